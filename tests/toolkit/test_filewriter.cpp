// Writing a file whole or not at all, on the real file system: in a
// temporary folder, under a regular file (a folder nobody can write in, root
// included, as the tests run), and with the process's file size limit set so
// that the write itself fails halfway.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "toolkit/filewriter.h"

namespace {

using toolkit::DiskFileWriter;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
    DiskFileWriter writer_;
};

TEST_F(FileWriterTest, WritesANewFileWithTheUsualPermissions) {
    const mode_t old = umask(022);
    const auto failure = writer_.WriteWhole(Path("2027-01-14 23.00 meeting.ics"), "BEGIN:VCALENDAR\r\n");
    umask(old);
    ASSERT_FALSE(failure.has_value()) << failure->toStdString();
    EXPECT_EQ(Entries(folder_.path()), QStringList{"2027-01-14 23.00 meeting.ics"});
    EXPECT_EQ(Contents(Path("2027-01-14 23.00 meeting.ics")), "BEGIN:VCALENDAR\r\n");
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(Path("2027-01-14 23.00 meeting.ics")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(FileWriterTest, ReplacesAnOlderFileWhole) {
    QFile older(Path("meeting.ics"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(QByteArray(10000, 'x'));
    older.close();
    EXPECT_FALSE(writer_.WriteWhole(Path("meeting.ics"), "short").has_value());
    EXPECT_EQ(Contents(Path("meeting.ics")), "short");
    EXPECT_EQ(Entries(folder_.path()), QStringList{"meeting.ics"});
}

// Places nobody can write, root included: under a regular file, in a folder
// that is not there, over a folder. Each says why and leaves nothing.
TEST_F(FileWriterTest, AFolderThatCannotBeWrittenGivesTheReasonAndLeavesNothing) {
    QFile plain(Path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("kept");
    plain.close();
    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder"));
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {Path("plain/meeting.ics"), "Not a directory"},
        {Path("missing/meeting.ics"), "No such file or directory"},
        {Path("folder"), ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const auto failure = writer_.WriteWhole(c.path, "BEGIN:VCALENDAR\r\n");
        ASSERT_TRUE(failure.has_value()) << c.path.toStdString();
        EXPECT_FALSE(failure->isEmpty()) << c.path.toStdString();
        if (!c.reason.isEmpty()) EXPECT_EQ(failure->toStdString(), c.reason.toStdString());
        EXPECT_EQ(Entries(folder_.path()), (QStringList{"folder", "plain"})) << c.path.toStdString();
        EXPECT_EQ(Entries(Path("folder")), QStringList{}) << c.path.toStdString();
        EXPECT_EQ(Contents(Path("plain")), "kept");
    }
}

// A write that fails halfway (here at the process's file size limit, as a
// full disk would): the older file stays as it was, and no temporary file is
// left beside it.
TEST_F(FileWriterTest, AWriteThatFailsHalfwayLeavesTheOlderFile) {
    QFile older(Path("meeting.ics"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older event");
    older.close();

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = writer_.WriteWhole(Path("meeting.ics"), QByteArray(256 * 1024, 'y'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->toStdString(), "File too large");
    EXPECT_EQ(Contents(Path("meeting.ics")), "older event");
    EXPECT_EQ(Entries(folder_.path()), QStringList{"meeting.ics"});
}

}  // namespace
