// The yardstick of the program's start-up: a Qt Widgets main window of the program's size that
// shows one label, mapped as soon as it can be.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8("Одна надпись"));
    window.setCentralWidget(new QLabel(QString::fromUtf8("Исходные данные"), &window));
    window.resize(612, 472);
    window.show();
    return app.exec();
}
