// Test main for widget tests; the platform comes from QT_QPA_PLATFORM (offscreen in the suite).
#include <QApplication>
#include <gtest/gtest.h>

#include "tests/support/ScratchDataHome.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The backups every completed read keeps go to a data folder of this run's own.
    larkspur::test::UseScratchDataHome();
    return RUN_ALL_TESTS();
}
