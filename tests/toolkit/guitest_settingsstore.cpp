// The settings store on disk: where the file lives, what it holds, atomic
// replacement, and unreadable or unwritable storage.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "tests/support/fake_services.h"
#include "toolkit/settingsstore.h"

namespace {

// kApp is used as both the application name and the section name. File() shows where it puts the
// file.
const QString kApp = QStringLiteral("VizuvOrev");

class IniSettingsStoreTest : public ::testing::Test {
protected:
    // XDG_CONFIG_HOME points at a fresh temporary folder, so every store in a test reads and
    // writes there. TearDown puts the earlier value back.
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        previous = qEnvironmentVariable("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", previous.toLocal8Bit()); }
    QString File() const { return config.path() + QStringLiteral("/VizuvOrev/VizuvOrev.ini"); }
    // Plants raw bytes at the settings path before a store is made, making the folder first.
    void Write(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(File()).path());
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QTemporaryDir config;
    QString previous;
};

TEST_F(IniSettingsStoreTest, KeepsTheKeysInASectionOfTheApplicationsFile) {
    EXPECT_EQ(toolkit::IniSettingsStore::FileOf(kApp), File());
    {
        toolkit::IniSettingsStore store;
        // A key that is missing reads as false.
        EXPECT_FALSE(store.GetSetting(kApp, kApp, QStringLiteral("Default")));
        store.SaveSetting(kApp, kApp, QStringLiteral("Default"), QStringLiteral("12"));
        store.SaveSetting(kApp, kApp, QStringLiteral("Left"), QStringLiteral("6300"));
        // The store lives in a block, so it is gone before the file is read. Flush returns true
        // when the file was written.
        EXPECT_TRUE(store.Flush());
    }
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[VizuvOrev]")) << text.constData();
    EXPECT_TRUE(text.contains("Default=12")) << text.constData();
    EXPECT_TRUE(text.contains("Left=6300")) << text.constData();
    toolkit::IniSettingsStore again;
    EXPECT_EQ(again.GetSetting(kApp, kApp, QStringLiteral("Left")), "6300");
}

TEST_F(IniSettingsStoreTest, HandWrittenTextsReadBackAsWritten) {
    // Values are not checked as numbers; each text comes back as written. The one exception is "a,
    // b", which reads back as "a,b" without the space.
    Write("[VizuvOrev]\nLeft=abc\nTop=1e300\nDefault=-5\nTimeFormat=7\nOther=a, b\n");
    toolkit::IniSettingsStore store;
    EXPECT_EQ(store.GetSetting(kApp, kApp, QStringLiteral("Left")), "abc");
    EXPECT_EQ(store.GetSetting(kApp, kApp, QStringLiteral("Top")), "1e300");
    EXPECT_EQ(store.GetSetting(kApp, kApp, QStringLiteral("Default")), "-5");
    EXPECT_EQ(store.GetSetting(kApp, kApp, QStringLiteral("TimeFormat")), "7");
    EXPECT_EQ(store.GetSetting(kApp, kApp, QStringLiteral("Other")), "a,b");
}

TEST_F(IniSettingsStoreTest, GarbledFileReadsWithoutHarmAndIsReplacedOnSaving) {
    // The length 26 is given explicitly so the leading zero byte does not end the data.
    Write(QByteArray("\x00\xff[Vizuv\n==\n[[\"\nTop=\"12\n\xc3\x28", 26));
    toolkit::IniSettingsStore store;
    (void)store.GetSetting(kApp, kApp, QStringLiteral("Top"));
    EXPECT_FALSE(store.GetSetting(kApp, kApp, QStringLiteral("Default")));
    store.SaveSetting(kApp, kApp, QStringLiteral("Default"), QStringLiteral("0"));
    // Flush's result is ignored here. The new store reading 0 is what shows the garbled file was
    // replaced.
    store.Flush();
    toolkit::IniSettingsStore again;
    EXPECT_EQ(again.GetSetting(kApp, kApp, QStringLiteral("Default")), "0");
}

TEST_F(IniSettingsStoreTest, SavingReplacesTheFileRatherThanRewritingItInPlace) {
    {
        toolkit::IniSettingsStore store;
        store.SaveSetting(kApp, kApp, QStringLiteral("Top"), QStringLiteral("750"));
        ASSERT_TRUE(store.Flush());
    }
    // A different inode after the second save means the path now names a new file, not the old one
    // rewritten in place.
    struct stat before {};
    ASSERT_EQ(stat(File().toLocal8Bit().constData(), &before), 0);
    // A reader holding the old file keeps seeing it whole.
    QFile old(File());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    {
        toolkit::IniSettingsStore store;
        store.SaveSetting(kApp, kApp, QStringLiteral("Top"), QStringLiteral("1500"));
        ASSERT_TRUE(store.Flush());
    }
    struct stat after {};
    ASSERT_EQ(stat(File().toLocal8Bit().constData(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_TRUE(old.readAll().contains("Top=750"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(QFileInfo(File()).path()).entryList(QDir::Files).size(), 1);
}

TEST_F(IniSettingsStoreTest, UnwritableFolderLosesTheSettingsButDoesNotBlock) {
    // A regular file where the config folder should be: nothing can be made
    // under it, not even by root.
    const QString blocker = config.path() + QStringLiteral("/blocked");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
    toolkit::IniSettingsStore store;
    EXPECT_FALSE(store.GetSetting(kApp, kApp, QStringLiteral("Default")));
    store.SaveSetting(kApp, kApp, QStringLiteral("Default"), QStringLiteral("3"));
    // The value is kept only in memory. Flush reports false and returns instead of blocking.
    EXPECT_FALSE(store.Flush());
}

// What a settings path may name besides a settings file, made in the test's
// own folder.
enum class Node { Fifo, Device, LinkToFifo, LinkToDevice, DanglingLink, Folder };

struct NodeCase {
    Node node;
    const char* name;
};

// Gives googletest the readable name to print for each parameter.
void PrintTo(const NodeCase& given, std::ostream* out) { *out << given.name; }

class NotASettingsFile : public IniSettingsStoreTest, public ::testing::WithParamInterface<NodeCase> {
protected:
    // Makes the node at the settings path; false when this machine does not
    // let the test make it (a device node needs the right to).
    bool Make(Node node) {
        // The parent folder is made first. The target lives in the temporary folder, outside the
        // application's folder, so its type is checked apart from the path's.
        QDir().mkpath(QFileInfo(File()).path());
        const QByteArray path = QFile::encodeName(File());
        const QByteArray target = QFile::encodeName(config.path() + QStringLiteral("/target"));
        switch (node) {
            case Node::Fifo: return mkfifo(path.constData(), 0600) == 0;
            // A node like /dev/null's, in the test's folder.
            case Node::Device: return mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
            // The target is made before the link, and && makes no link if making the target fails.
            case Node::LinkToFifo: return mkfifo(target.constData(), 0600) == 0 && symlink(target, path) == 0;
            case Node::LinkToDevice:
                return mknod(target.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0 && symlink(target, path) == 0;
            // No target is made here, so the link points at nothing.
            case Node::DanglingLink: return symlink(target, path) == 0;
            // mkpath on the file's own path puts a folder where the settings file belongs.
            case Node::Folder: return QDir().mkpath(File());
        }
        // Reached only for a value outside the enum.
        return false;
    }
    // The type bits of what the path and its link target are now.
    mode_t TypeAt(const QString& path) const {
        struct stat status {};
        // lstat does not follow links, so a link path gives the link's own type. A path with
        // nothing there gives 0, as for the dangling link's target.
        if (lstat(QFile::encodeName(path).constData(), &status) != 0) return 0;
        return status.st_mode & S_IFMT;
    }
    QString Target() const { return config.path() + QStringLiteral("/target"); }
};

// The node appears after the store has read its (absent) settings, as when
// someone replaces the file while the program runs: saving leaves it as it is,
// loses the settings and says so.
TEST_P(NotASettingsFile, IsNeitherReadNorSavedOver) {
    const Node node = GetParam().node;
    toolkit::IniSettingsStore store;
    EXPECT_FALSE(store.GetSetting(kApp, kApp, QStringLiteral("Default")));
    // Making a character device may need privileges the test lacks; the case is then skipped, not
    // failed.
    if (!Make(node)) GTEST_SKIP() << "cannot make a " << GetParam().name << " here";
    // Both types are recorded before saving, so later checks show nothing was replaced, removed or
    // written through.
    const mode_t pathType = TypeAt(File());
    const mode_t targetType = TypeAt(Target());
    store.SaveSetting(kApp, kApp, QStringLiteral("Default"), QStringLiteral("3"));
    // stderr is captured around Flush to find a message naming the path and the words "not a
    // regular file".
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Flush());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(TypeAt(File()), pathType);
    EXPECT_EQ(TypeAt(Target()), targetType);
    EXPECT_NE(said.find(File().toStdString()), std::string::npos) << said;
    EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;

    // A store made while the node is there reads nothing from it (a fifo
    // would block a reader) and saves nothing over it either.
    testing::internal::CaptureStderr();
    // This store is made while the node exists, so its constructor meets the node before any read
    // is done.
    toolkit::IniSettingsStore later;
    EXPECT_FALSE(later.GetSetting(kApp, kApp, QStringLiteral("Default")));
    later.SaveSetting(kApp, kApp, QStringLiteral("Default"), QStringLiteral("4"));
    EXPECT_FALSE(later.Flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a regular file"), std::string::npos);
    EXPECT_EQ(TypeAt(File()), pathType);
    EXPECT_EQ(TypeAt(Target()), targetType);
}

// One run for each kind of node, each named by its text.
INSTANTIATE_TEST_SUITE_P(Nodes, NotASettingsFile,
                         ::testing::Values(NodeCase{Node::Fifo, "fifo"}, NodeCase{Node::Device, "device"},
                                           NodeCase{Node::LinkToFifo, "link to a fifo"},
                                           NodeCase{Node::LinkToDevice, "link to a device"},
                                           NodeCase{Node::DanglingLink, "dangling link"},
                                           NodeCase{Node::Folder, "folder"}));

TEST_F(IniSettingsStoreTest, ALinkToASettingsFileIsFollowed) {
    // The target is a regular file outside the application's folder, and the settings path is a
    // link to it. Reading through the link gives 2, and after saving 5 a new store reads 5.
    QDir().mkpath(QFileInfo(File()).path());
    const QString target = config.path() + QStringLiteral("/kept.ini");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[VizuvOrev]\nDefault=2\n");
    }
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(File()).constData()), 0);
    {
        toolkit::IniSettingsStore store;
        EXPECT_EQ(store.GetSetting(kApp, kApp, QStringLiteral("Default")), "2");
        store.SaveSetting(kApp, kApp, QStringLiteral("Default"), QStringLiteral("5"));
        EXPECT_TRUE(store.Flush());
    }
    toolkit::IniSettingsStore again;
    EXPECT_EQ(again.GetSetting(kApp, kApp, QStringLiteral("Default")), "5");
}

TEST(MemorySettingsStore, KeepsTextsByApplicationSectionAndKey) {
    // The in-memory store keys texts by application, section and key, so another section misses.
    // FlushCount counts calls to Flush.
    testsupport::MemorySettingsStore store;
    store.SaveSetting(QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("1"));
    EXPECT_EQ(store.GetSetting(QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("K")), "1");
    EXPECT_FALSE(store.GetSetting(QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("K")));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.FlushCount(), 1);
}

}  // namespace
