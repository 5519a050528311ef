// One running program per user, in temporary folders: two objects in this
// process meet as two starts would; a start killed while running leaves its
// socket and lock file behind and does not block the next; folders that are
// not this user's own are not used; requests that are not "show" do nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "toolkit/singleinstance.h"

namespace {

using toolkit::SingleInstance;
using Start = SingleInstance::Start;

class SingleInstanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { application_ = std::make_unique<QCoreApplication>(argc_, argv_); }
    static void TearDownTestSuite() { application_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(temporary_.isValid());
        folder_ = temporary_.filePath("runtime");
        ASSERT_TRUE(QDir().mkdir(folder_));
        ASSERT_TRUE(QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Runs the event loop for `milliseconds`; how often `instance` was asked to show.
    static int ShowRequests(SingleInstance& instance, int milliseconds = 300) {
        int count = 0;
        QEventLoop loop;
        QObject::connect(&instance, &SingleInstance::showRequested, &loop, [&] { ++count; });
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        return count;
    }

    // Sends `bytes` to the socket as a client of its own would, and closes.
    void Send(const QByteArray& bytes) const {
        const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(client, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder_ + "/varnelo.socket");
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (!bytes.isEmpty()) ASSERT_EQ(send(client, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0), bytes.size());
        close(client);
    }

    QStringList Entries() const { return QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name); }

    static inline int argc_ = 1;
    static inline char name_[] = "toolkit_test_singleinstance";
    static inline char* argv_[] = {name_, nullptr};
    static inline std::unique_ptr<QCoreApplication> application_;
    QTemporaryDir temporary_;
    QString folder_;
};

TEST_F(SingleInstanceTest, ASecondStartAsksTheFirstToShowItself) {
    SingleInstance first(folder_);
    ASSERT_EQ(first.Claim(), Start::First);
    EXPECT_EQ(Entries(), (QStringList{"varnelo.lock", "varnelo.socket"}));
    {
        SingleInstance second(folder_);
        EXPECT_EQ(second.Claim(), Start::AnotherRuns);
    }
    EXPECT_EQ(ShowRequests(first), 1);
    SingleInstance third(folder_);
    EXPECT_EQ(third.Claim(), Start::AnotherRuns);
    SingleInstance fourth(folder_);
    EXPECT_EQ(fourth.Claim(), Start::AnotherRuns);
    EXPECT_EQ(ShowRequests(first), 2);
    // The ones that ended left the first's socket alone.
    EXPECT_EQ(Entries(), (QStringList{"varnelo.lock", "varnelo.socket"}));
}

TEST_F(SingleInstanceTest, WhenTheFirstEndsTheNextStartIsFirst) {
    {
        SingleInstance first(folder_);
        ASSERT_EQ(first.Claim(), Start::First);
    }
    EXPECT_EQ(Entries(), QStringList{"varnelo.lock"});
    SingleInstance next(folder_);
    EXPECT_EQ(next.Claim(), Start::First);
}

// A start killed while it runs leaves its socket and lock file; the next
// start is first all the same, and hears the one after it.
TEST_F(SingleInstanceTest, WhatACrashedStartLeftDoesNotBlockTheNext) {
    // Forked as it is, so the child claims this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            SingleInstance crashed(folder_);
            if (crashed.Claim() == Start::First) raise(SIGKILL);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(Entries(), (QStringList{"varnelo.lock", "varnelo.socket"}));
    SingleInstance next(folder_);
    ASSERT_EQ(next.Claim(), Start::First);
    SingleInstance after(folder_);
    EXPECT_EQ(after.Claim(), Start::AnotherRuns);
    EXPECT_EQ(ShowRequests(next), 1);
}

// Anything else at the socket's name, and the lock file made another user's
// or a link, by someone who could write into the folder.
TEST_F(SingleInstanceTest, AFileAtTheSocketsNameIsReplaced) {
    QFile leftover(folder_ + "/varnelo.socket");
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    SingleInstance first(folder_);
    ASSERT_EQ(first.Claim(), Start::First);
    SingleInstance second(folder_);
    EXPECT_EQ(second.Claim(), Start::AnotherRuns);
    EXPECT_EQ(ShowRequests(first), 1);
}

TEST_F(SingleInstanceTest, ALockFileThatIsALinkIsNotFollowed) {
    const QString target = temporary_.filePath("elsewhere");
    ASSERT_TRUE(QFile::link(target, folder_ + "/varnelo.lock"));
    SingleInstance start(folder_);
    EXPECT_EQ(start.Claim(), Start::Alone);
    EXPECT_FALSE(QFile::exists(target));
}

// Folders that are not this user's own are not used, and nothing is made in them.
TEST_F(SingleInstanceTest, OnlyAPrivateFolderOfThisUsersIsUsed) {
    const QString open = temporary_.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0755), 0);
    const QString link = temporary_.filePath("link");
    ASSERT_TRUE(QFile::link(folder_, link));
    QStringList folders = {open, link, temporary_.filePath("missing"), "runtime", ""};
    if (geteuid() == 0) {
        const QString others = temporary_.filePath("others");
        ASSERT_TRUE(QDir().mkdir(others));
        ASSERT_EQ(chmod(QFile::encodeName(others).constData(), 0700), 0);
        ASSERT_EQ(chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
        folders.append(others);
    }
    for (const QString& folder : folders) {
        SingleInstance start(folder);
        EXPECT_EQ(start.Claim(), Start::Alone) << folder.toStdString();
        if (QDir::isAbsolutePath(folder)) {
            EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << folder.toStdString();
        }
    }
    EXPECT_TRUE(Entries().isEmpty());
}

// The lock held, and nobody listening: after 2 s of trying, the start runs alone.
TEST_F(SingleInstanceTest, ALockHeldByNobodyListeningLetsTheStartRunAlone) {
    const int held = open(QFile::encodeName(folder_ + "/varnelo.lock").constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    SingleInstance start(folder_);
    EXPECT_EQ(start.Claim(), Start::Alone);
    close(held);
}

TEST_F(SingleInstanceTest, RequestsOtherThanShowDoNothing) {
    SingleInstance first(folder_);
    ASSERT_EQ(first.Claim(), Start::First);
    Send("");
    Send("hello\n");
    Send("show");  // not whole
    Send("show\nshow\n" + QByteArray(100, 'x'));  // the first line counts
    Send(QByteArray(200, 's'));
    Send("SHOW\n");
    EXPECT_EQ(ShowRequests(first), 1);
    Send("show\n");
    EXPECT_EQ(ShowRequests(first), 1);
}

TEST_F(SingleInstanceTest, TheDefaultFolderIsTheRuntimeFolderWhenItIsPrivate) {
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_));
    EXPECT_EQ(SingleInstance::DefaultFolder(), folder_);

    ASSERT_EQ(chmod(QFile::encodeName(folder_).constData(), 0755), 0);
    qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
    const QString fallback = temporary_.filePath(QStringLiteral("varnelo-%1").arg(geteuid()));
    EXPECT_EQ(SingleInstance::DefaultFolder(), fallback);
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(fallback).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    SingleInstance start(fallback);
    EXPECT_EQ(start.Claim(), Start::First);

    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleInstance::DefaultFolder(), fallback);
    savedRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", savedRuntime);
    savedTemporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", savedTemporary);
}

}  // namespace
