// Entry of every window test: the offscreen platform, the C locale, GMT, and a
// fresh per-run XDG config folder so no test reads or writes a real setting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "test_environment.h"

int main(int argc, char** argv) {
    testsupport::UseTestEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
