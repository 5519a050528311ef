// The real launcher starts programs directly, never through a shell, and
// refuses programs that are not installed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <thread>

#include "toolkit/launcher.h"

using toolkit::ProcessLauncher;
using toolkit::ProgramCall;

namespace {

// Polls every 10 ms, up to 500 times, so it waits about five seconds at most and returns as soon
// as the file appears. The started program runs on its own, so its file may not exist yet when
// Start returns.
bool WaitForFile(const QString& path) {
    for (int i = 0; i < 500; ++i) {
        if (QFileInfo::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

// Refused in three ways: a bare name not found on the path, an absolute path that does not exist,
// and an empty name. Start returns false for each of them.
TEST(ProcessLauncher, MissingProgramIsNotStarted) {
    ProcessLauncher launcher;
    EXPECT_FALSE(launcher.IsInstalled(QStringLiteral("varnelo-no-such-program")));
    EXPECT_FALSE(launcher.Start({QStringLiteral("varnelo-no-such-program"), {QStringLiteral("x")}}));
    EXPECT_FALSE(launcher.Start({QStringLiteral("/nonexistent/varnelo"), {}}));
    EXPECT_FALSE(launcher.Start({QString(), {}}));
}

TEST(ProcessLauncher, FindsProgramsOnThePath) {
    ProcessLauncher launcher;
    EXPECT_TRUE(launcher.IsInstalled(QStringLiteral("touch")));
    // The file exists but is not executable, so a path that exists is not enough to count as
    // installed.
    EXPECT_FALSE(launcher.IsInstalled(QStringLiteral("/etc/passwd")));  // not executable
}

TEST(ProcessLauncher, ArgumentsReachTheProgramUntouchedByAnyShell) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A shell would split this at the blank, run the part after ";" and
    // expand "$HOME"; started directly, it is one file name.
    const QString name = QStringLiteral("a b;touch c $HOME");
    const QString path = QDir(folder.path()).filePath(name);
    ProcessLauncher launcher;
    // The whole name, blanks, ";" and "$HOME" included, is passed as one argument to touch.
    ASSERT_TRUE(launcher.Start({QStringLiteral("touch"), {path}}));
    EXPECT_TRUE(WaitForFile(path));
    // Had the text after ";" run as a command, this file would exist.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("c"))));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

// Watching needs an event loop, so a QCoreApplication is built here. Qt requires argc and argv to
// stay valid for as long as the application object exists.
TEST(ProcessLauncher, AWatchedProgramThatFailsIsReportedAndOneThatSucceedsIsNot) {
    int argc = 1;
    char name[] = "test_launcher";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ProcessLauncher launcher;
    int failures = 0;
    // The end of a program is looked for every 200 ms.
    const auto runFor = [](std::chrono::milliseconds time, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < deadline && !done())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    ASSERT_TRUE(launcher.StartWatched({QStringLiteral("true"), {}}, [&] { ++failures; }));
    // done() never returns true, so the loop runs the full second, which spans several 200 ms
    // checks. That is long enough for the end of "true" to be seen and for no failure to be
    // reported.
    runFor(std::chrono::milliseconds(1000), [] { return false; });
    EXPECT_EQ(failures, 0);
    ASSERT_TRUE(launcher.StartWatched({QStringLiteral("false"), {}}, [&] { ++failures; }));
    // Stops as soon as the callback has run once; three seconds leaves room for many checks.
    runFor(std::chrono::milliseconds(3000), [&] { return failures > 0; });
    EXPECT_EQ(failures, 1);
    // A program that is not installed is refused at once, and its callback never runs.
    EXPECT_FALSE(launcher.StartWatched({QStringLiteral("varnelo-no-such-program"), {}}, [&] { ++failures; }));
    EXPECT_EQ(failures, 1);
}
