// The widget tests of each suite run in one application object, on the
// offscreen platform unless the environment names another.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // tests close windows on purpose
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
