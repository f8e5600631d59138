#include "forms/MAIN.h"
#include "forms/appstate.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTimer>
#include <QWindow>

namespace {

// Runs once, when the window first reaches the screen.
class OnFirstExpose : public QObject
{
public:
    OnFirstExpose(QWindow *window, std::function<void()> action)
        : QObject(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(object);
        if (event->type() == QEvent::Expose && window && window->isExposed() && m_action) {
            // After the expose has been painted.
            QTimer::singleShot(0, m_action);
            m_action = nullptr;
        }
        return QObject::eventFilter(object, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppState state;
    state.createMainWindow();
    TMainForm *main = state.mainForm();
    // Closing the main window ends the program, whichever other windows are open.
    QObject::connect(main, &TMainForm::closed, &app, &QApplication::quit);
    main->show();
    // The hidden windows follow in their order as soon as the main window is up, so that the
    // user does not wait for them; anything that needs one earlier creates them at that moment.
    // Qt's own texts (file dialogs, standard buttons, edit menus) in Russian as well; they are
    // only needed once the user can act, so loading them does not delay the window either.
    QTranslator qtTexts;
    new OnFirstExpose(main->windowHandle(), [&state, &qtTexts] {
        state.createHiddenWindows();
        if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtTexts);
    });
    return app.exec();
}
