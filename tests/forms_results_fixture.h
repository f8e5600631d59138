#pragma once

#include "forms_fixture.h"

#include "forms/Km.h"
#include "forms/Optimal.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

// The program with every model of the structure, optimisation and distance windows under test
// as well.
struct ResultsProgram : Program
{
    ResultsProgram()
    {
        for (QWidget *window : {static_cast<QWidget *>(str()), static_cast<QWidget *>(optimal()),
                                static_cast<QWidget *>(km())})
            for (GridModel *model : window->findChildren<GridModel *>())
                testers.push_back(std::make_unique<QAbstractItemModelTester>(
                    model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    TResultStrForm *str() { return state.resultStrForm(); }
    TOptimalForm *optimal() { return state.optimalForm(); }
    TKmForm *km() { return state.kmForm(); }

    // The coefficient command, then the structure command, from the main window's buttons; the
    // structure window is left active.
    bool runStructure()
    {
        QTest::mouseClick(main()->KoefBtn, Qt::LeftButton);
        QTest::mouseClick(main()->StructureBtn, Qt::LeftButton);
        return QTest::qWaitForWindowActive(str());
    }
};

// The text the view shows in cell [col, row].
inline QString shown(QAbstractItemView *view, int col, int row)
{
    return view->model()->index(row, col).data().toString();
}

// Runs `check` once the modal window `dialog` is up and active, then closes the window unless
// `check` did, so that a failing check cannot leave the test waiting in the window's loop. Returns
// whether the window was seen open.
inline std::shared_ptr<bool> whileModal(QDialog *dialog, std::function<void()> check)
{
    auto seen = std::make_shared<bool>(false);
    auto *timer = new QTimer(dialog);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, timer, check, seen] {
        if (QApplication::activeModalWidget() != dialog || !dialog->isActiveWindow())
            return;
        timer->stop();
        timer->deleteLater();
        *seen = true;
        check();
        if (dialog->isVisible())
            dialog->close();
    });
    timer->start();
    return seen;
}

// Clicks the radio button as the user would.
inline void clickRadio(QRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Steps an arrow control `count` times in the direction of `delta`.
inline void stepTimes(UpDown *arrows, int delta, int count)
{
    for (int i = 0; i < count; ++i)
        QTest::mouseClick(delta > 0 ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
}
