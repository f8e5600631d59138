#include <QApplication>

#include <gtest/gtest.h>

// The picture draws text, which needs a GUI application. The tests never need a display, also
// when CTest lists them without their environment.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
