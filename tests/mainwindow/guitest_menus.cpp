// The menu commands on the real window: the date-and-time settings and help
// reach the launcher with the right program and arguments (a fake launcher
// records them), a missing program changes nothing, About opens modally and
// afresh, Exit closes and saves, and a press on the time pops up Options.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#include "aboutbox/about.h"
#include "mainwindow/timebox.h"
#include "tests/support/window_fixture.h"
#include "tests/support/test_places.h"
#include "tests/support/gui_wait.h"
#include "toolkit/controls.h"
#include "toolkit/launcher.h"
#include "toolkit/settingsstore.h"

// Qt's own entry for delivering a key press to the shortcut map, as a real
// key press from the window system would be (exported by QtGui).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

using testsupport::FakeLauncher;
using toolkit::ProgramCall;

using testsupport::ui;

namespace {

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (old_) qputenv(name_, *old_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

class Menus : public testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    void SetUp() override {
        ASSERT_TRUE(appFolder_.isValid());
        window_ = std::make_unique<Timebox>(TimeboxServices{.appDirectory = appFolder_.path().toStdString(), .places = testsupport::PlacesIn(appFolder_.path().toStdString()), .clock = fakes.clock, .settings = settings_, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = launcher_, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = [this](const QString& text, const QString& caption) {
            messages_.push_back(caption + QStringLiteral(": ") + text);
        }});
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(testsupport::WaitUntil([this] { return window_->isActiveWindow(); }));
    }

    // What the window shows and keeps, to see that a command changed nothing.
    QStringList Snapshot() const {
        return {window_->windowTitle(), ui(window_).cboText()->Caption(), QString::number(window_->LastShown().place.offset.zoneBias),
                QString::number(window_->isVisible()), QString::number(ui(window_).CheckedFormat())};
    }

    QTemporaryDir appFolder_;
    testsupport::MemorySettingsStore settings_;
    FakeLauncher launcher_;
    QStringList messages_;  // "caption: text" of each message box
    std::unique_ptr<Timebox> window_;
    ScopedEnv desktop_{"XDG_CURRENT_DESKTOP", "KDE"};
};

// Runs `look` on the About box once it is open modally, then closes it;
// returns once the opening command has returned.
struct AboutSeen {
    bool open = false;
    bool modal = false;
    QWidget* owner = nullptr;
    QString title;
    int firstGlobe = 0;
};

AboutSeen OpenAbout(QAction* mAbout) {
    AboutSeen seen;
    testsupport::LookAtModal(*mAbout, [&](QWidget& modal) {
        auto* about = qobject_cast<aboutbox::About*>(&modal);
        if (about == nullptr) return;
        seen.open = true;
        seen.modal = about->isModal();
        seen.owner = about->parentWidget();
        seen.title = about->windowTitle();
        about->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        about->Timer1_Timer();
        seen.firstGlobe = about->PaintedGlobe();
    });
    return seen;
}

}  // namespace

TEST_F(Menus, DateAndTimeSettingsStartTheDesktopsOwnProgram) {
    launcher_.Install(QStringLiteral("gnome-control-center"));
    launcher_.Install(QStringLiteral("kcmshell6"));
    ui(window_).mLocal()->trigger();
    const std::vector<ProgramCall> expected{{QStringLiteral("kcmshell6"), {QStringLiteral("kcm_clock")}}};
    EXPECT_EQ(launcher_.Started(), expected);
}

TEST_F(Menus, DateAndTimeSettingsWithNoProgramInstalledSaySoAndChangeNothing) {
    const QStringList before = Snapshot();
    ui(window_).mLocal()->trigger();
    EXPECT_TRUE(launcher_.Started().empty());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(messages_, QStringList{QStringLiteral("Varnelo: No program for the date and time settings was found.")});
}

TEST_F(Menus, DateAndTimeSettingsThatFailSaySo) {
    launcher_.Install(QStringLiteral("kcmshell6"));
    ui(window_).mLocal()->trigger();
    EXPECT_TRUE(messages_.isEmpty());
    launcher_.FailLastWatched();
    EXPECT_EQ(messages_, QStringList{QStringLiteral("Varnelo: The date and time settings could not be opened.")});
}

TEST_F(Menus, HelpTopicsOpenThePageBesideTheProgram) {
    launcher_.Install(QStringLiteral("xdg-open"));
    ui(window_).mHelpTopics()->trigger();
    const QString page = QDir(appFolder_.path()).filePath(QStringLiteral("Pellicor.html"));
    const std::vector<ProgramCall> expected{{QStringLiteral("xdg-open"), {page}}};
    EXPECT_EQ(launcher_.Started(), expected);
}

TEST_F(Menus, F1OpensHelp) {
    launcher_.Install(QStringLiteral("xdg-open"));
    EXPECT_TRUE(qt_sendShortcutOverrideEvent(window_.get(), 0, Qt::Key_F1, Qt::NoModifier, QString(), false, 1));
    ASSERT_EQ(launcher_.Started().size(), 1U);
    EXPECT_EQ(launcher_.Started()[0].program, QStringLiteral("xdg-open"));
}

TEST_F(Menus, HelpWithoutAViewerSaysWhereThePageIsAndChangesNothing) {
    const QStringList before = Snapshot();
    ui(window_).mHelpTopics()->trigger();
    EXPECT_TRUE(launcher_.Started().empty());
    EXPECT_EQ(launcher_.Refused(), 1);
    EXPECT_EQ(Snapshot(), before);
    const QString page = QDir(appFolder_.path()).filePath(QStringLiteral("Pellicor.html"));
    EXPECT_EQ(messages_,
              QStringList{QStringLiteral("Varnelo: The help page could not be opened. It is the file\n") + page});
}

TEST_F(Menus, AHelpViewerThatFailsSaysWhereThePageIs) {
    launcher_.Install(QStringLiteral("xdg-open"));
    ui(window_).mHelpTopics()->trigger();
    ASSERT_EQ(launcher_.Started().size(), 1U);
    EXPECT_TRUE(messages_.isEmpty());
    launcher_.FailLastWatched();  // xdg-open found no viewer
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].endsWith(QDir(appFolder_.path()).filePath(QStringLiteral("Pellicor.html"))));
}

TEST_F(Menus, AboutOpensModallyOverTheWindowAndAfreshEachTime) {
    for (int opening = 1; opening <= 2; ++opening) {
        const AboutSeen seen = OpenAbout(ui(window_).mAbout());
        ASSERT_TRUE(seen.open) << "opening " << opening;
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.owner, window_.get());
        EXPECT_EQ(seen.title, QStringLiteral("About Varnelo"));
        EXPECT_EQ(seen.firstGlobe, 211) << "opening " << opening;
        // Released on closing.
        EXPECT_TRUE(window_->findChildren<aboutbox::About*>().isEmpty());
    }
}

TEST_F(Menus, ExitClosesTheWindowAndKeepsTheSettings) {
    ui(window_).mExit()->trigger();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(settings_.GetSetting(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                   QStringLiteral("TimeFormat")),
              QString::number(ui(window_).CheckedFormat()));
    EXPECT_GE(settings_.FlushCount(), 1);
}

TEST_F(Menus, PressOnTheTimePopsUpOptionsAtThePointer) {
    // Partly past the screen's left edge, so the menu (as wide as its longest
    // item and shortcut) has room to open right of the time, which sits at
    // the banner's right end, without being moved back.
    window_->move(-200, 0);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint local(5, 5);
        const QPoint global = ui(window_).TimeLabel()->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(global), button, button, Qt::NoModifier);
        QApplication::sendEvent(ui(window_).TimeLabel(), &press);
        ASSERT_TRUE(testsupport::WaitUntil([this] { return ui(window_).mOptions()->isVisible(); }));
        EXPECT_LE((ui(window_).mOptions()->pos() - global).manhattanLength(), 2);
        ui(window_).mOptions()->hide();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(global), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(ui(window_).TimeLabel(), &release);
    }
}
