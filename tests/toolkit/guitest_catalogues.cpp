// The catalogues of the program's texts are built into it: the desktop's
// language comes from them, a language without one is English without a
// word, and a catalogue file beside the program is never read. Qt's reader
// trusts a catalogue, so a damaged one read from there would crash the
// program at its first text; here the real program starts in German with
// each kind of damaged translations/varnelo_de.qm beside it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/test_paths.h"
#include "toolkit/translations.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

QString Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

// What InstallTranslations put on the application, taken off again (a
// translator removes itself when deleted).
void RemoveTranslations() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) delete translator;
}

struct LanguageCase {
    const char* desktop;   // the desktop's locale
    const char* language;  // the program's catalogue in use, "" for English
    const char* file;      // "&File" in it
    const char* cancel;    // Qt's own "Cancel" in it
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.desktop; }

class Catalogues : public ::testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override { RemoveTranslations(); }
};

TEST_P(Catalogues, DesktopLanguageFromTheBuiltInCatalogueSilently) {
    const LanguageCase& c = GetParam();
    ::testing::internal::CaptureStderr();
    const QString language = toolkit::InstallTranslations(*qApp, QLocale(QString::fromLatin1(c.desktop)));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.desktop;
    EXPECT_EQ(language, QString::fromLatin1(c.language)) << c.desktop;
    EXPECT_EQ(Tr("Menus", "&File"), QString::fromUtf8(c.file)) << c.desktop;
    EXPECT_EQ(Tr("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel)) << c.desktop;
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogues,
                         ::testing::Values(LanguageCase{"de_DE", "de", "&Datei", "Abbrechen"},
                                           LanguageCase{"de_AT", "de", "&Datei", "Abbrechen"},  // the language's own
                                           LanguageCase{"pt_BR", "pt_BR", "&Arquivo", "Cancelar"},
                                           LanguageCase{"ja_JP", "ja", "ファイル(&F)", "キャンセル"},
                                           LanguageCase{"sv_SE", "", "&File", "Cancel"},  // none: English
                                           LanguageCase{"en_US", "", "&File", "Cancel"}));

// The program's English is its source text, which gives a counted text once,
// for many; the English catalogue gives the form for one. It is in use
// whenever the program speaks English: for an English desktop, and for a
// desktop language without a catalogue of its own.
struct CountCase {
    const char* desktop;
    int count;
    const char* late;  // "Wakeup Call %1 (%n minutes late)" with that count
};
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.desktop << " " << c.count; }

class CountedTexts : public ::testing::TestWithParam<CountCase> {
protected:
    void TearDown() override { RemoveTranslations(); }
};

TEST_P(CountedTexts, EveryLanguageGivesTheFormForTheCount) {
    const CountCase& c = GetParam();
    ::testing::internal::CaptureStderr();
    toolkit::InstallTranslations(*qApp, QLocale(QString::fromLatin1(c.desktop)));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.desktop;
    EXPECT_EQ(toolkit::TranslateText("Words", "Wakeup Call %1 (%n minutes late)", nullptr, c.count), c.late);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CountedTexts,
    ::testing::Values(CountCase{"en_US", 1, "Wakeup Call %1 (1 minute late)"},
                      CountCase{"en_US", 4, "Wakeup Call %1 (4 minutes late)"},
                      CountCase{"en_GB", 0, "Wakeup Call %1 (0 minutes late)"},
                      CountCase{"sv_SE", 1, "Wakeup Call %1 (1 minute late)"},  // no catalogue: English
                      CountCase{"sv_SE", 4, "Wakeup Call %1 (4 minutes late)"},
                      CountCase{"de_DE", 1, "Weckruf %1 (1 Minute zu spät)"},
                      CountCase{"de_DE", 4, "Weckruf %1 (4 Minuten zu spät)"},
                      CountCase{"fr_FR", 1, "Réveil %1 (1\u00a0minute de retard)"},
                      CountCase{"pl_PL", 1, "Budzik na %1 (1 minuta spóźnienia)"},
                      CountCase{"pl_PL", 3, "Budzik na %1 (3 minuty spóźnienia)"},
                      CountCase{"pl_PL", 12, "Budzik na %1 (12 minut spóźnienia)"},
                      CountCase{"ja_JP", 1, "%1のアラーム（1分遅れ）"}));

// The help page a language opens: its own beside the program, else English.
TEST(HelpPages, TheProgramsLanguageOrElseEnglish) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"Pellicor.html", "Pellicor_de.html", "Pellicor_pt_BR.html"}) {
        QFile page(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Pellicor_fr.html")));  // a folder is no page
    const QString english = folder.filePath(QStringLiteral("Pellicor.html"));
    const struct {
        const char* language;
        QString page;
    } cases[] = {
        {"de", folder.filePath(QStringLiteral("Pellicor_de.html"))},
        {"pt_BR", folder.filePath(QStringLiteral("Pellicor_pt_BR.html"))},
        {"", english},
        {"en", english},
        {"ja", english},        // no page in the language
        {"fr", english},        // not a file
        {"../de", english},     // not a language
        {"de/../de", english},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolkit::HelpPagePath(folder.path(), QString::fromLatin1(c.language)), c.page) << c.language;
}

TEST(HelpPages, TheLanguageIsTheInstalledCatalogues) {
    EXPECT_EQ(toolkit::InstalledLanguage(), QString());
    for (const char* desktop : {"de_DE", "pt_BR", "ja_JP", "en_US", "sv_SE"}) {
        const QString installed = toolkit::InstallTranslations(*qApp, QLocale(QString::fromLatin1(desktop)));
        EXPECT_EQ(toolkit::InstalledLanguage(), installed) << desktop;
        RemoveTranslations();
    }
    EXPECT_EQ(toolkit::InstalledLanguage(), QString());
}

// ---------------------------------------------------------------------------
// The real program with a damaged catalogue beside it.

struct Damage {
    const char* name;
    QByteArray (*make)(const QByteArray& good);
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

QByteArray Empty(const QByteArray&) { return {}; }

QByteArray Random(const QByteArray&) {
    std::mt19937 random(7);
    QByteArray bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

QByteArray Truncated(const QByteArray& good) { return good.left(good.size() / 2); }

// 200 bytes past the 16-byte magic number, each set to another value.
QByteArray BytesChanged(const QByteArray& good) {
    std::mt19937 random(11);
    std::uniform_int_distribution<qsizetype> where(16, good.size() - 1);
    std::set<qsizetype> places;
    while (places.size() < 200) places.insert(where(random));
    QByteArray bytes = good;
    for (qsizetype at : places) bytes[at] = static_cast<char>(bytes[at] + 1 + random() % 255);
    return bytes;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the program's folder (the program and its data files), in which
// each case puts its own translations/varnelo_de.qm.
class DamagedCatalogue : public ::testing::TestWithParam<Damage> {
protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir();
        ASSERT_TRUE(folder_->isValid());
        const fs::path copy = folder_->path().toStdString();
        fs::create_directory(copy / "app");
        for (const fs::directory_entry& entry : fs::directory_iterator(testsupport::AppDir()))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / "app" / entry.path().filename());
        fs::create_directory(copy / "app" / "translations");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path Folder() { return folder_->path().toStdString(); }

    // Starts the copied program with a German desktop, its output in `log`.
    static pid_t Start(const fs::path& config, const fs::path& log) {
        // A runtime folder of its own: the program meets no other running
        // start of the same user there (one program per user).
        const fs::path runtime = config / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view variable(*entry);
            const bool ours = variable.starts_with("QT_QPA_PLATFORM=") || variable.starts_with("LANGUAGE=") ||
                              variable.starts_with("LC_ALL=") || variable.starts_with("XDG_CONFIG_HOME=") ||
                              variable.starts_with("XDG_RUNTIME_DIR=");
            if (!ours) environment.emplace_back(variable);
        }
        environment.insert(environment.end(), {"QT_QPA_PLATFORM=offscreen", "LANGUAGE=de", "LC_ALL=C.UTF-8",
                                               "XDG_CONFIG_HOME=" + config.string(), "XDG_RUNTIME_DIR=" + runtime.string()});
        std::vector<char*> envp;
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        const std::string program = (Folder() / "app" / "varnelo").string();
        std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return failed == 0 ? pid : -1;
    }

    static inline QTemporaryDir* folder_ = nullptr;
};

// The program starts, builds its window and stays up; SIGTERM then ends it,
// with no report from the address or undefined-behaviour checkers. That it
// has gone past its first texts and built its window shows in its settings:
// the settings file's place is taken by a folder, which the window says on
// reading its settings at its start.
TEST_P(DamagedCatalogue, ProgramStartsAndStaysUp) {
    QFile good(QStringLiteral(":/translations/varnelo_de.qm"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = good.readAll();
    ASSERT_GT(goodBytes.size(), 1000);
    const QByteArray damaged = GetParam().make(goodBytes);
    ASSERT_NE(damaged, goodBytes);
    {
        QFile catalogue(QString::fromStdString((Folder() / "app" / "translations" / "varnelo_de.qm").string()));
        ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(catalogue.write(damaged), damaged.size());
    }
    const fs::path config = Folder() / (std::string("config-") + GetParam().name);
    fs::create_directories(config / "VizuvOrev" / "VizuvOrev.ini");
    const fs::path log = Folder() / (std::string(GetParam().name) + ".log");

    const pid_t pid = Start(config, log);
    ASSERT_GT(pid, 0);
    int status = 0;
    bool exited = false;
    bool windowBuilt = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!windowBuilt && !exited && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        exited = waitpid(pid, &status, WNOHANG) == pid;
        windowBuilt = ReadFile(log).find("is not a regular file") != std::string::npos;
    }
    if (windowBuilt && !exited) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        exited = waitpid(pid, &status, WNOHANG) == pid;
    }
    EXPECT_TRUE(windowBuilt) << GetParam().name;
    EXPECT_FALSE(exited) << GetParam().name << ": the program ended by itself, status " << status;
    if (!exited) {
        // A TERM ends the program in order, its settings saved, as File > Exit does.
        kill(pid, SIGTERM);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << GetParam().name << ": status " << status;
    }
    const std::string output = ReadFile(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << GetParam().name << ":\n" << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << GetParam().name << ":\n" << output;
    EXPECT_EQ(output.find("was not used"), std::string::npos) << GetParam().name << ":\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedCatalogue,
                         ::testing::Values(Damage{"empty", Empty}, Damage{"random", Random},
                                           Damage{"truncated", Truncated}, Damage{"bytes_changed", BytesChanged}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
