/*
 * Runs the GUI tests in one QApplication, offscreen unless a platform is already set.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/ui.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::useProgramLook();
    // Closing a test's last window must not quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
