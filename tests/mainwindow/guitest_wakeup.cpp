// The wakeup panel on the real window, with a fake clock, a fake sound player,
// a fake notifier and a recorded message box: the panel and its caption, the
// scroll bar, Set with a good and a bad text, the ringing tick, an alarm
// minute slept through, Snooze, Cancel and the sound test. Place: Abidjan (GMT, no daylight time), so the place's clock is the
// host's.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_places.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_fixture.h"
#include "timecalc/serialdate.h"
#include "toolkit/controls.h"
#include "toolkit/notifications.h"
#include "toolkit/sound.h"
#include "toolkit/timer.h"

using timecalc::MakeDate;
using timecalc::MakeTime;
using toolkit::PlayOutcome;

using testsupport::ui;

namespace {

struct Message {
    QString text;
    QString caption;
};

class WakeupWindow : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    void SetUp() override {
        window_ = std::make_unique<Timebox>(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "timebox", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox"), .clock = clock_, .settings = fakes.settings, .zones = *fakes.zones, .wavePlayer = player_, .notifier = notifier_, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = [this](const QString& text, const QString& caption) {
            messages_.push_back({text, caption});
        }});
        window_->BuildWakeupPanel();  // the tests work its controls directly
        ui(window_).Timer1()->SetEnabled(false);  // the test ticks by hand
        window_->show();
        At(6, 59, 40);
        ASSERT_TRUE(ui(window_).cboText()->Caption().startsWith(QStringLiteral("Abidjan")));
        ASSERT_EQ(window_->LastShown().place.ZoneNow(), clock_.HostNow());
    }
    void TearDown() override {
        window_.reset();
    }

    // A tick at this time of 15 June 2026.
    void At(int h, int m, int s) { At(MakeDate(2026, 6, 15) + MakeTime(h, m, s)); }
    void At(timecalc::SerialDate hostNow) {
        clock_.Set(hostNow);
        window_->Tick();
    }
    void SetAlarm(const QString& text) {
        ui(window_).AlarmTime()->setPlainText(text);
        ui(window_).Command3()->click();
    }
    struct Enabled {
        bool set, cancel, snooze;
        friend bool operator==(const Enabled&, const Enabled&) = default;
    };
    Enabled Buttons() const {
        return {ui(window_).Command3()->isEnabled(), ui(window_).Command1()->isEnabled(), ui(window_).Command2()->isEnabled()};
    }
    // Whether the panel lies in front of the map.
    bool PanelInFront() const {
        const QObjectList& children = ui(window_).Surface()->children();
        return children.indexOf(ui(window_).Frame1()) > children.indexOf(ui(window_).Picture1());
    }
    QString AlarmPath() const {
        return QString::fromStdString((testsupport::TestDataDir() / "timebox" / "alarm.wav").string());
    }

    testsupport::FakeClock clock_;
    testsupport::FakeWavePlayer player_;
    testsupport::FakeNotifier notifier_;
    std::vector<Message> messages_;
    std::unique_ptr<Timebox> window_;
};

TEST_F(WakeupWindow, MenuItemShowsThePanelWithThePlaceAndHidesItAgain) {
    EXPECT_FALSE(PanelInFront());
    ui(window_).mWakeup()->trigger();
    EXPECT_TRUE(ui(window_).mWakeup()->isChecked());
    EXPECT_TRUE(PanelInFront());
    EXPECT_EQ(ui(window_).Label1()->Caption(), QStringLiteral("Wakeup Call will occur at:\n") + ui(window_).cboText()->Caption().replace(QLatin1Char(' '), QChar(0xA0)) + QStringLiteral(" time"));

    SetAlarm(QStringLiteral("07:00 am"));
    ui(window_).mWakeup()->trigger();
    EXPECT_FALSE(ui(window_).mWakeup()->isChecked());
    EXPECT_FALSE(PanelInFront());
    EXPECT_EQ(ui(window_).Command1()->isEnabled(), true) << "hiding the panel does not disarm";
    At(7, 0, 0);
    ASSERT_EQ(player_.Calls().size(), 1U) << "the alarm rings while the map shows";
}

TEST_F(WakeupWindow, ScrollBarWritesTheTextInTheAlarmFormat) {
    ui(window_).HScroll1()->setValue(1439);
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("11:59 pm"));
    ui(window_).mFormat()[2]->trigger();
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("23:59"));
    ui(window_).HScroll1()->setValue(360);
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("06:00"));
}

TEST_F(WakeupWindow, SetArmsAndCountsDown) {
    SetAlarm(QStringLiteral("7:00 AM\n"));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("07:00 am"));
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("00:00:20"));
    EXPECT_DOUBLE_EQ(window_->LastShown().wakeupAt, MakeDate(2026, 6, 15) + MakeTime(7, 0, 0));
    EXPECT_EQ(Buttons(), (Enabled{false, true, false}));
    At(6, 59, 50);
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("00:00:10"));
    EXPECT_TRUE(player_.Calls().empty());
}

TEST_F(WakeupWindow, TextThatIsNoTimeShowsTheMessageAndLeavesTheAlarm) {
    ui(window_).mWakeup()->trigger();
    SetAlarm(QStringLiteral("half past six"));
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0].text, QStringLiteral("Invalid Alarm Time Specified"));
    EXPECT_EQ(messages_[0].caption, QStringLiteral("Varnelo"));
    EXPECT_EQ(window_->focusWidget(), ui(window_).AlarmTime());
    EXPECT_EQ(window_->LastShown().wakeupAt, 0.0);
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("half past six"));
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("00:00:00"));
    EXPECT_EQ(Buttons(), (Enabled{true, false, false}));
}

// The ringing minute: each tick starts the whole sound with waiting unless it
// still plays; Snooze silences it at once and the next tick counts down.
TEST_F(WakeupWindow, RingsThroughTheMinuteWithoutOverlapUntilSnoozed) {
    SetAlarm(QStringLiteral("07:00 am"));
    At(7, 0, 0);
    EXPECT_EQ(Buttons(), (Enabled{false, true, true}));
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("00:00:20")) << "kept while ringing";
    At(7, 0, 1);  // still playing
    At(7, 0, 2);
    player_.FinishSound();
    At(7, 0, 3);  // played to its end: starts again
    const std::vector<PlayOutcome> expected = {PlayOutcome::File, PlayOutcome::StillPlaying,
                                               PlayOutcome::StillPlaying, PlayOutcome::File};
    ASSERT_EQ(player_.Calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(player_.Calls()[i].path, AlarmPath());
        EXPECT_TRUE(player_.Calls()[i].wait);
        EXPECT_EQ(player_.Calls()[i].outcome, expected[i]);
    }

    ui(window_).Command2()->click();  // Snooze
    EXPECT_FALSE(player_.IsPlaying());
    EXPECT_EQ(player_.StopCount(), 1);
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("07:10 am"));
    player_.ClearCalls();
    At(7, 0, 4);
    EXPECT_TRUE(player_.Calls().empty());
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("00:09:56"));
    EXPECT_EQ(Buttons(), (Enabled{false, true, true}));
}

// The host's clock jumps once, from a minute before the alarm (a suspend, or
// the clock set forward or back). A passed alarm minute that began at most an
// hour ago rings at once for a minute, with a late notice; further back the
// alarm stays silent until its minute comes again.
TEST_F(WakeupWindow, AlarmMinuteSleptThroughRingsUpToAnHourLate) {
    const timecalc::SerialDate start = MakeDate(2026, 6, 15) + MakeTime(6, 59, 0);
    const auto june = [](int day, int h, int m) { return MakeDate(2026, 6, day) + MakeTime(h, m, 0); };
    struct Case {
        const char* jump;
        timecalc::SerialDate after;
        const char* title;  // of the notice shown at once; nullptr: silent
        timecalc::SerialDate next;  // ringing: its end; silent: the next ring
    };
    const std::vector<Case> cases = {
        {"90 seconds", start + MakeTime(0, 0, 90), "Wakeup Call", june(15, 7, 1)},
        {"5 minutes", june(15, 7, 4), "Wakeup Call 07:00 am (4 minutes late)", june(15, 7, 5)},
        {"60 minutes", june(15, 7, 59), "Wakeup Call 07:00 am (59 minutes late)", june(15, 8, 0)},
        {"61 minutes", june(15, 8, 0), "Wakeup Call 07:00 am (60 minutes late)", june(15, 8, 1)},
        {"62 minutes", june(15, 8, 1), nullptr, june(16, 7, 0)},
        {"a day and 3 hours", june(16, 9, 59), nullptr, june(17, 7, 0)},
        {"a day", june(16, 6, 59), nullptr, june(16, 7, 0)},
        {"back an hour", june(15, 5, 59), nullptr, june(15, 7, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        if (ui(window_).Command1()->isEnabled()) ui(window_).Command1()->click();  // Cancel the case before
        At(start);
        SetAlarm(QStringLiteral("07:00 am"));
        player_.ClearCalls();
        player_.FinishSound();
        const std::size_t noticesBefore = notifier_.Shown().size();

        At(c.after);
        if (c.title != nullptr) {
            ASSERT_EQ(player_.Calls().size(), 1U) << "rings at once";
            ASSERT_EQ(notifier_.Shown().size(), noticesBefore + 1);
            EXPECT_EQ(notifier_.Shown().back().title, QString::fromLatin1(c.title));
            At(c.next - MakeTime(0, 0, 1));
            EXPECT_TRUE(notifier_.Showing()) << "rings for a minute";
            At(c.next);
            EXPECT_FALSE(notifier_.Showing()) << "the notice goes when the minute is over";
            EXPECT_EQ(Buttons(), (Enabled{false, true, true}));
        } else {
            EXPECT_TRUE(player_.Calls().empty()) << "silent";
            // Past the hour a missed ring is not rung, but said; before the
            // alarm's instant nothing was missed.
            const bool missed = c.after > june(15, 7, 0);
            EXPECT_EQ(notifier_.Shown().size(), noticesBefore + (missed ? 1 : 0));
            if (missed) EXPECT_EQ(notifier_.Shown().back().title, QStringLiteral("Wakeup Call 07:00 am missed"));
            At(c.next - MakeTime(0, 0, 1));
            EXPECT_TRUE(player_.Calls().empty()) << "silent until the minute comes";
            At(c.next);
            EXPECT_EQ(player_.Calls().size(), 1U) << "rings when the minute comes";
            ASSERT_EQ(notifier_.Shown().size(), noticesBefore + (missed ? 2 : 1));
            EXPECT_EQ(notifier_.Shown().back().title, QStringLiteral("Wakeup Call"));
        }
    }
}

TEST_F(WakeupWindow, CountdownShowsTheTimeSinceAMinuteSleptThroughLongAgo) {
    At(6, 59, 0);
    SetAlarm(QStringLiteral("07:00 am"));
    At(8, 1, 0);
    EXPECT_TRUE(player_.Calls().empty());
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("01:01:00"));
}

TEST_F(WakeupWindow, CancelSilencesDisarmsAndShowsTheMap) {
    ui(window_).mWakeup()->trigger();
    SetAlarm(QStringLiteral("07:00 am"));
    At(7, 0, 0);
    ASSERT_TRUE(player_.IsPlaying());
    ui(window_).Command1()->click();  // Cancel
    EXPECT_FALSE(player_.IsPlaying());
    EXPECT_EQ(window_->LastShown().wakeupAt, 0.0);
    EXPECT_FALSE(ui(window_).mWakeup()->isChecked());
    EXPECT_FALSE(PanelInFront());
    EXPECT_EQ(Buttons(), (Enabled{true, false, false}));
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("00:00:20")) << "keeps its last text";
    player_.ClearCalls();
    At(7, 0, 30);
    EXPECT_TRUE(player_.Calls().empty());
}

// While the map is in front the panel's controls are hidden: no focus, and
// screen readers find them invisible. In front, the panel takes the focus in
// the alarm text.
TEST_F(WakeupWindow, ThePanelIsHiddenFromKeysAndScreenReadersBehindTheMap) {
    const std::vector<QWidget*> controls = {ui(window_).AlarmTime(), ui(window_).HScroll1(), ui(window_).Command3(),
                                            ui(window_).Command4(),  ui(window_).Command2(), ui(window_).Command1()};
    const auto hidden = [&] {
        for (QWidget* control : controls) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
            if (control->isVisible() || reader == nullptr || !reader->state().invisible) return false;
        }
        return !ui(window_).Frame1()->isVisible() && window_->focusWidget() == ui(window_).Picture1();
    };
    EXPECT_TRUE(hidden()) << "at the start";

    ui(window_).mWakeup()->trigger();
    EXPECT_TRUE(ui(window_).Frame1()->isVisible());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(ui(window_).Command3())->state().invisible);
    EXPECT_EQ(window_->focusWidget(), ui(window_).AlarmTime());
    ui(window_).mWakeup()->trigger();
    EXPECT_TRUE(hidden()) << "after the menu item";

    ui(window_).mWakeup()->trigger();
    SetAlarm(QStringLiteral("07:00 am"));
    ui(window_).Command1()->click();  // Cancel
    EXPECT_TRUE(hidden()) << "after Cancel";
}

// Tab and Shift+Tab, typed into the window, go round the panel's controls
// that are enabled; the alarm text keeps its time.
TEST_F(WakeupWindow, TabMovesThroughThePanel) {
    window_->activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([this] { return window_->isActiveWindow(); }));
    ui(window_).mWakeup()->trigger();
    ASSERT_EQ(QApplication::focusWidget(), ui(window_).AlarmTime());
    const QString text = ui(window_).AlarmTime()->toPlainText();
    const auto type = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    };
    // Snooze and Cancel are disabled while no alarm is armed.
    const std::vector<QWidget*> forward = {ui(window_).HScroll1(), ui(window_).Command3(), ui(window_).Command4(),
                                           ui(window_).AlarmTime()};
    for (QWidget* next : forward) {
        type(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui(window_).Command4());
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), text);
    // Set by the keyboard: Tab to it from the text, then Space.
    ui(window_).AlarmTime()->setFocus();
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui(window_).Command3());
    type(Qt::Key_Space);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Buttons(), (Enabled{false, true, false}));
}

TEST_F(WakeupWindow, TheInitialAlarmTextEndsWithALineBreak) {
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("06:00 am\n"));
    SetAlarm(ui(window_).AlarmTime()->toPlainText());
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("23:00:20"));
}

// What a screen reader finds: fixed names, the changing texts as
// descriptions, the strip's three segments.
TEST_F(WakeupWindow, InformationHasNamesAScreenReaderReads) {
    struct Named {
        QWidget* control;
        QString name;
        QString description;
    };
    const std::vector<Named> expected = {
        {ui(window_).cboText(), QStringLiteral("Place"), ui(window_).cboText()->Caption()},
        {ui(window_).TimeLabel(), QStringLiteral("Place time"), QStringLiteral("Monday:  06:59 am")},
        {ui(window_).DSTlabel(), QStringLiteral("Daylight saving"), QStringLiteral("Standard Time")},
        {ui(window_).AlarmRemaining(), QStringLiteral("Time remaining until the wakeup call"), QStringLiteral("00:00:00")},
        {ui(window_).Picture1(), QStringLiteral("World time-zone map"), ui(window_).cboText()->Caption()},
    };
    // A label that shows a value carries it in its name, as screen readers
    // announce labels by their names; the map's name is its own.
    for (const Named& item : expected) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item.control);
        ASSERT_NE(reader, nullptr);
        const bool showsValue = item.control != ui(window_).Picture1();
        EXPECT_EQ(reader->text(QAccessible::Name),
                  showsValue ? item.name + QStringLiteral(", ") + item.description : item.name);
        EXPECT_EQ(reader->text(QAccessible::Description), item.description) << item.name.toStdString();
    }
    // The strip: three children read as text.
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(ui(window_).StatusBar());
    QStringList segments;
    for (int child = 0; child < strip->childCount(); ++child)
        segments << strip->child(child)->text(QAccessible::Name) + QStringLiteral(" | ") +
                        strip->child(child)->text(QAccessible::Description);
    EXPECT_EQ(segments, (QStringList{QStringLiteral("Std. GMT Bias, Std. GMT Bias: +00:00 Hours | Std. GMT Bias: +00:00 Hours"),
                                     QStringLiteral("Current GMT Bias, Current GMT Bias: +00:00 Hours | Current GMT Bias: +00:00 Hours"),
                                     QStringLiteral("Local Time Bias, Local Time Bias: +00:00 Hours | Local Time Bias: +00:00 Hours")}));
    // The globe.
    QStringList names;
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(ui(window_).Surface());
    for (int child = 0; child < surface->childCount(); ++child) names << surface->child(child)->text(QAccessible::Name);
    EXPECT_TRUE(names.contains(QStringLiteral("Globe facing the noon meridian"))) << names.join(u',').toStdString();
}

TEST_F(WakeupWindow, SoundTestPlaysWithoutWaiting) {
    ui(window_).Command4()->click();
    ui(window_).Command4()->click();
    ASSERT_EQ(player_.Calls().size(), 2U);
    for (const testsupport::FakeWavePlayer::Call& call : player_.Calls()) {
        EXPECT_EQ(call.path, AlarmPath());
        EXPECT_FALSE(call.wait);
        EXPECT_EQ(call.outcome, PlayOutcome::File);
    }
}

}  // namespace
