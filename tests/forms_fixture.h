#pragma once

#include "compute/texts.h"
#include "compute/warnings.h"
#include "forms/MAIN.h"
#include "forms/ResultKoef.h"
#include "forms/ResultStructure.h"
#include "forms/appstate.h"
#include "forms/filedialogs.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "forms/pagecontrol.h"
#include "forms/updown.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

// Records every warning; `onShow` sees the state at the moment the box would be up.
class RecordingWarnings : public compute::Warnings
{
public:
    void show(const std::string &text) override
    {
        texts << QString::fromStdString(text);
        if (onShow)
            onShow();
    }
    QStringList texts;
    std::function<void()> onShow;
};

// The program as it stands after start-up, with the warnings and error boxes recorded.
struct Program
{
    // settingsPath: a folder of settings to share with another run; by default one of its own,
    // so that no window or recent file of a user leaks in.
    explicit Program(const QString &settingsPath = QString())
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           settingsPath.isEmpty() ? settingsDir.path() : settingsPath);
        state.setWarnings(&warnings);
        setErrorBox([this](QWidget *, const QString &message) { errors << message; });
        // Giving up a modified design asks; unless a test queues answers, it is not saved.
        setSaveChangesBox([this](QWidget *) {
            ++saveQuestions;
            return saveAnswers.isEmpty() ? SaveChoice::Discard : saveAnswers.takeFirst();
        });
        state.createWindows();
        for (QWidget *window : {static_cast<QWidget *>(state.mainForm()),
                                static_cast<QWidget *>(state.resultKoefForm())})
            for (GridModel *model : window->findChildren<GridModel *>())
                testers.push_back(std::make_unique<QAbstractItemModelTester>(
                    model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        main()->show();
    }
    ~Program()
    {
        setErrorBox({});
        setSaveChangesBox({});
    }

    TMainForm *main() const { return state.mainForm(); }
    TResultKoefForm *results() { return state.resultKoefForm(); }
    compute::Design &design() { return state.design; }

    // Types keys into cell [col, row] of a grid as the user would, the first key starting the
    // edit, then presses Enter and lets the editor store the text.
    static void typeInto(GridView *view, int col, int row, const QString &keys, bool enter = true)
    {
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(view->model()->index(row, col));
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        if (enter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!view->isEditing());
        }
    }

    QTemporaryDir settingsDir;
    AppState state;
    RecordingWarnings warnings;
    QStringList errors;
    QList<SaveChoice> saveAnswers;
    int saveQuestions = 0;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// Brings the page that holds widget to the front of its page control.
inline void showPageOf(QWidget *widget)
{
    for (QWidget *w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (auto *pages = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
            pages && pages->indexOf(w) >= 0)
            pages->setCurrentWidget(w);
}

// Clicks a check box on its indicator, as the user would.
inline void clickBox(QAbstractButton *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Empties cell [col, row] with the keys F2, Delete and Enter.
inline void clearCell(GridView *view, int col, int row)
{
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(row, col));
    QTest::keyClick(view, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!view->isEditing());
}

inline QString cellText(const grid::TextGrid &g, int col, int row)
{
    return QString::fromStdString(g.cell(col, row));
}
