// The TERM signal turned into a Qt signal: raised in this very process, it
// reaches the event loop as terminationRequested; a second TERM ends the
// process as the system would; the handler from before comes back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "toolkit/termsignal.h"

namespace {

using toolkit::TermSignal;

class TermSignalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { application_ = std::make_unique<QCoreApplication>(argc_, argv_); }
    static void TearDownTestSuite() { application_.reset(); }

    // Runs the event loop until `term` says it came, for at most 5 s; the number of times.
    static int Emissions(TermSignal& term) {
        int count = 0;
        QEventLoop loop;
        QObject::connect(&term, &TermSignal::terminationRequested, &loop, [&] {
            ++count;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);  // and any more that come
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        return count;
    }

    static inline int argc_ = 1;
    static inline char name_[] = "toolkit_test_termsignal";
    static inline char* argv_[] = {name_, nullptr};
    static inline std::unique_ptr<QCoreApplication> application_;
};

volatile sig_atomic_t ownHandlerRan = 0;
extern "C" void OwnHandler(int) { ownHandlerRan = 1; }

TEST_F(TermSignalTest, ATermReachesTheEventLoopOnce) {
    TermSignal term;
    ASSERT_TRUE(term.Handling());
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_EQ(Emissions(term), 1);
}

TEST_F(TermSignalTest, OneObjectAtATime) {
    TermSignal first;
    TermSignal second;
    EXPECT_TRUE(first.Handling());
    EXPECT_FALSE(second.Handling());
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_EQ(Emissions(first), 1);
}

TEST_F(TermSignalTest, TheHandlerFromBeforeComesBack) {
    const auto before = std::signal(SIGTERM, OwnHandler);
    { TermSignal term; }
    ownHandlerRan = 0;
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_EQ(ownHandlerRan, 1);
    std::signal(SIGTERM, before);
}

// In a child process: the first TERM is turned into the Qt signal's byte, the
// second ends the child as an unhandled TERM does.
TEST_F(TermSignalTest, ASecondTermEndsTheProcess) {
    TermSignal term;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        raise(SIGTERM);
        raise(SIGTERM);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    // The child's first TERM wrote into the pair it shares with this process.
    EXPECT_EQ(Emissions(term), 1);
}

}  // namespace
