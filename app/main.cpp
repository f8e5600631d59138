#include "forms/MAIN.h"
#include "forms/appstate.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppState state;
    state.createWindows();
    // Closing the main window ends the program, whichever other windows are open.
    QObject::connect(state.mainForm(), &TMainForm::closed, &app, &QApplication::quit);
    state.mainForm()->show();
    return app.exec();
}
