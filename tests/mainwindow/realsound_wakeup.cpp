// The wakeup call heard for real: the window plays through the desktop's
// sound stack into a private PulseAudio server's null sink (started by
// with_private_pulse.sh), the sink's monitor is recorded and sox measures the
// recording against alarm.wav itself.
//
// The NoSoundServer tests run without any server (PULSE_SERVER names a
// socket that does not exist): the window must neither hang nor crash.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>
#include <string>
#include <vector>

#include "mainwindow/timebox.h"
#include "soundcheck.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_places.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_fixture.h"
#include "timecalc/serialdate.h"
#include "toolkit/controls.h"
#include "toolkit/notifications.h"
#include "toolkit/sound.h"
#include "toolkit/timer.h"

using soundcheck::Span;
using timecalc::MakeDate;
using timecalc::MakeTime;
using toolkit::PlayOutcome;

using testsupport::ui;

namespace {

// The real player, with a log of what each call did and when.
class LoggedPlayer final : public toolkit::WavePlayer {
public:
    struct Entry {
        qint64 atMs;
        bool wait;
        PlayOutcome outcome;
    };
    explicit LoggedPlayer(std::string themeEventId = toolkit::kThemeAlarmEventId) : real_(std::move(themeEventId)) {
        clock_.start();
    }
    PlayOutcome PlayWave(const QString& path, bool wait) override {
        const PlayOutcome outcome = real_.PlayWave(path, wait);
        log_.push_back({clock_.elapsed(), wait, outcome});
        return outcome;
    }
    void Stop() override { real_.Stop(); }
    bool IsPlaying() const override { return real_.IsPlaying(); }

    const std::vector<Entry>& Log() const { return log_; }
    std::vector<Entry> Started() const {
        std::vector<Entry> started;
        for (const Entry& entry : log_)
            if (entry.outcome != PlayOutcome::StillPlaying && entry.outcome != PlayOutcome::NoPath)
                started.push_back(entry);
        return started;
    }
    qint64 NowMs() const { return clock_.elapsed(); }

private:
    toolkit::CanberraWavePlayer real_;
    QElapsedTimer clock_;
    std::vector<Entry> log_;
};

QString AlarmWav() { return QString::fromStdString((testsupport::AppDir() / "alarm.wav").string()); }

// The audible part of alarm.wav: from its first to its last sound.
Span AudibleSpanOfAlarmWav() {
    const std::optional<std::vector<Span>> spans = soundcheck::SoundSpans(AlarmWav(), 0.02, 10.0);
    if (!spans || spans->size() != 1) return {0, 0};
    return spans->front();
}

class WindowWithSound : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    toolkit::CanberraWavePlayer ownPlayer_;
    void TearDown() override {
        window_.reset();
    }

    // Opens the window on a data folder, with the given player (nullptr: the
    // window's own). The host's clock stands at 06:59:58 on 15 June 2026 and
    // the first place, Abidjan, keeps GMT all year, so the place's clock is
    // the host's. The test ticks by hand.
    void Open(const std::filesystem::path& appDirectory, toolkit::WavePlayer* player) {
        // The window's own player: the desktop's sound server, as main.cpp makes it.
        clock_.Set(MakeDate(2026, 6, 15) + MakeTime(6, 59, 58));
        window_ = std::make_unique<Timebox>(TimeboxServices{.appDirectory = appDirectory, .places = testsupport::PlacesIn(appDirectory), .clock = clock_, .settings = fakes.settings, .zones = *fakes.zones, .wavePlayer = player != nullptr ? *player : ownPlayer_, .notifier = notifier_, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = [](const QString&, const QString&) {}});
        window_->BuildWakeupPanel();  // the tests work its controls directly
        ui(window_).Timer1()->SetEnabled(false);
        window_->show();
        window_->Tick();
        ASSERT_EQ(window_->LastShown().place.ZoneNow(), clock_.HostNow()) << "the first place should keep GMT";
    }

    // Sets the alarm for 07:00 and ticks into the alarm minute.
    void RingAtSeven() {
        ui(window_).AlarmTime()->setPlainText(QStringLiteral("07:00 am"));
        ui(window_).Command3()->click();
        ASSERT_TRUE(ui(window_).Command1()->isEnabled());
        clock_.Set(MakeDate(2026, 6, 15) + MakeTime(7, 0, 0));
        window_->Tick();
    }
    // Ticks once a second of real time, the fake clock keeping step.
    void TickFor(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            testsupport::ProcessEventsFor(1000);
            clock_.AdvanceSeconds(1);
            window_->Tick();
        }
    }

    testsupport::FakeClock clock_;
    testsupport::FakeNotifier notifier_;
    std::unique_ptr<Timebox> window_;
    QTemporaryDir work_;
};

class RealSound : public WindowWithSound {
protected:
    void SetUp() override {
        if (soundcheck::MonitorSource().isEmpty()) GTEST_SKIP() << "needs with_private_pulse.sh";
        ASSERT_TRUE(work_.isValid());
        audible_ = AudibleSpanOfAlarmWav();
        ASSERT_GT(audible_.Length(), 0.5) << "alarm.wav should hold one stretch of sound";
        fileLevel_ = soundcheck::LevelOf(AlarmWav(), audible_.start, audible_.end);
        ASSERT_TRUE(fileLevel_.has_value());
    }

    QString RecordingPath() const { return work_.filePath(QStringLiteral("heard.wav")); }
    std::vector<Span> Heard() {
        const std::optional<std::vector<Span>> spans = soundcheck::SoundSpans(RecordingPath());
        EXPECT_TRUE(spans.has_value()) << "sox could not read the recording";
        return spans.value_or(std::vector<Span>{});
    }

    Span audible_{};
    std::optional<soundcheck::Level> fileLevel_;
};

TEST_F(RealSound, SoundTestDeliversTheWholeFileAtItsLevel) {
    LoggedPlayer player;
    Open(testsupport::AppDir(), &player);
    {
        soundcheck::MonitorRecording recording(RecordingPath());
        ASSERT_TRUE(recording.Started());
        testsupport::ProcessEventsFor(300);
        ui(window_).Command4()->click();
        EXPECT_TRUE(player.IsPlaying()) << "the click returns while the sound plays";
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !player.IsPlaying(); }, 10000));
        testsupport::ProcessEventsFor(500);
        ASSERT_TRUE(recording.Stop());
    }
    ASSERT_EQ(player.Log().size(), 1U);
    EXPECT_EQ(player.Log()[0].outcome, PlayOutcome::File);

    const std::vector<Span> heard = Heard();
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_NEAR(heard[0].Length(), audible_.Length(), 0.2);
    const std::optional<soundcheck::Level> level = soundcheck::LevelOf(RecordingPath(), heard[0].start, heard[0].end);
    ASSERT_TRUE(level.has_value());
    EXPECT_NEAR(level->rms / fileLevel_->rms, 1.0, 0.1);
    EXPECT_NEAR(level->peak / fileLevel_->peak, 1.0, 0.1);
}

// The sound server is told the sound is an event's, and the desktop's alarm
// sound (played when alarm.wav is missing) that it is the alarm clock's, so
// the desktop's volume per role and do-not-disturb rules treat it as such.
TEST_F(RealSound, PlaysInTheRoleOfAnEvent) {
    struct Case {
        const char* name;
        bool alarmWav;          // alarm.wav beside the program
        const char* property;   // of the program's stream on the server
    };
    const std::vector<Case> cases = {
        {"alarm.wav", true, "media.role = \"event\""},
        {"the desktop's alarm sound", false, "event.id = \"alarm-clock-elapsed\""},
        {"the desktop's alarm sound's role", false, "media.role = \"event\""},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = work_.filePath(QStringLiteral("role") + QString::number(index++));
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const char* file : {"maindata.dat", "alarm.wav"}) {
            if (!c.alarmWav && std::string_view(file) == "alarm.wav") continue;
            ASSERT_TRUE(QFile::copy(QString::fromStdString((testsupport::AppDir() / file).string()),
                                    folder + QLatin1Char('/') + QLatin1String(file)));
        }
        Open(folder.toStdString(), nullptr);
        ui(window_).Command4()->click();  // Sound Test
        QString streams;
        const auto listed = [&] {
            QProcess pactl;
            pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
            pactl.waitForFinished(5000);
            streams = QString::fromUtf8(pactl.readAllStandardOutput());
            return streams.contains(QStringLiteral("application.name = \"Varnelo\""));
        };
        ASSERT_TRUE(testsupport::WaitUntil(listed, 5000)) << "no stream of the program on the server";
        EXPECT_TRUE(streams.contains(QLatin1String(c.property))) << streams.toStdString();
        window_.reset();  // stops the sound
    }
}

TEST_F(RealSound, RingingAlarmRepeatsTheWholeFileWithoutOverlap) {
    LoggedPlayer player;
    Open(testsupport::AppDir(), &player);
    {
        soundcheck::MonitorRecording recording(RecordingPath());
        ASSERT_TRUE(recording.Started());
        testsupport::ProcessEventsFor(300);
        RingAtSeven();
        EXPECT_TRUE(player.IsPlaying()) << "the tick returns while the sound plays";
        TickFor(8);
        ui(window_).Command1()->click();  // Cancel
        testsupport::ProcessEventsFor(500);
        ASSERT_TRUE(recording.Stop());
    }
    // The alarm minute's ticks start it only once the last one has ended.
    const std::vector<LoggedPlayer::Entry> started = player.Started();
    ASSERT_GE(started.size(), 2U);
    for (const LoggedPlayer::Entry& entry : started) EXPECT_EQ(entry.outcome, PlayOutcome::File);
    EXPECT_GT(player.Log().size(), started.size()) << "some ticks found it still playing";

    const std::vector<Span> heard = Heard();
    ASSERT_EQ(heard.size(), started.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        if (i + 1 < heard.size()) {  // the last one may be cut off by Cancel
            EXPECT_NEAR(heard[i].Length(), audible_.Length(), 0.2);
        }
        if (i > 0) {  // as far apart as the starts were
            EXPECT_NEAR(heard[i].start - heard[i - 1].start, (started[i].atMs - started[i - 1].atMs) / 1000.0, 0.15);
        }
    }
    // Two sounds on top of each other would add up above the file's peak.
    const std::optional<soundcheck::Level> level =
        soundcheck::LevelOf(RecordingPath(), heard.front().start, heard.back().end);
    ASSERT_TRUE(level.has_value());
    EXPECT_LE(level->peak, fileLevel_->peak * 1.1);
}

TEST_F(RealSound, SnoozeSilencesTheRingingWithinHalfASecond) {
    LoggedPlayer player;
    Open(testsupport::AppDir(), &player);
    constexpr double kPlayedBeforeSnooze = 0.4;  // seconds
    ASSERT_GT(audible_.Length(), kPlayedBeforeSnooze + 0.5 + 0.2) << "alarm.wav too short to tell";
    qint64 startedMs = 0;
    qint64 snoozedMs = 0;
    {
        soundcheck::MonitorRecording recording(RecordingPath());
        ASSERT_TRUE(recording.Started());
        testsupport::ProcessEventsFor(300);
        RingAtSeven();
        ASSERT_EQ(player.Started().size(), 1U);
        startedMs = player.Started().front().atMs;
        testsupport::WaitUntil([&] { return player.NowMs() - startedMs >= kPlayedBeforeSnooze * 1000; });
        ASSERT_TRUE(ui(window_).Command2()->isEnabled());
        ui(window_).Command2()->click();  // Snooze
        snoozedMs = player.NowMs();
        EXPECT_FALSE(player.IsPlaying());
        TickFor(2);  // still 07:00, but snoozed to 07:10: no more ringing
        ASSERT_TRUE(recording.Stop());
    }
    EXPECT_EQ(player.Started().size(), 1U);
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("07:10 am"));
    const std::vector<Span> heard = Heard();
    ASSERT_EQ(heard.size(), 1U);
    const double playedBeforeSnooze = (snoozedMs - startedMs) / 1000.0;
    EXPECT_GT(heard[0].Length(), playedBeforeSnooze - 0.2);
    EXPECT_LT(heard[0].Length(), playedBeforeSnooze + 0.5);
}

// A missing or unreadable alarm.wav still makes a sound: the desktop's alarm
// sound, else (no such sound in the theme) the chime built into the program.
TEST_F(RealSound, BrokenAlarmWavStillMakesSound) {
    struct Case {
        const char* name;
        std::optional<QByteArray> alarmWav;  // nothing: no file at all
        std::string themeEventId;
        PlayOutcome expected;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, toolkit::kThemeAlarmEventId, PlayOutcome::ThemeAlarm},
        {"not a wave file", QByteArray("RIFF this is no sound at all"), toolkit::kThemeAlarmEventId,
         PlayOutcome::ThemeAlarm},
        {"empty file", QByteArray(), toolkit::kThemeAlarmEventId, PlayOutcome::ThemeAlarm},
        {"missing, no theme sound", std::nullopt, "varnelo-test-no-such-sound", PlayOutcome::Chime},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = work_.filePath(QString::number(index++));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(QString::fromStdString((testsupport::AppDir() / "maindata.dat").string()),
                                folder + QStringLiteral("/maindata.dat")));
        if (c.alarmWav) {
            QFile file(folder + QStringLiteral("/alarm.wav"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.alarmWav);
        }
        LoggedPlayer player(c.themeEventId);
        Open(folder.toStdString(), &player);
        {
            soundcheck::MonitorRecording recording(RecordingPath());
            ASSERT_TRUE(recording.Started());
            testsupport::ProcessEventsFor(300);
            ui(window_).Command4()->click();
            testsupport::ProcessEventsFor(1500);
            ui(window_).Command4()->click();  // without waiting: cuts off and starts again
            EXPECT_TRUE(testsupport::WaitUntil([&] { return !player.IsPlaying(); }, 15000));
            ASSERT_TRUE(recording.Stop());
        }
        ASSERT_EQ(player.Log().size(), 2U);
        EXPECT_EQ(player.Log()[0].outcome, c.expected);
        EXPECT_EQ(player.Log()[1].outcome, c.expected);
        const std::vector<Span> heard = Heard();
        ASSERT_FALSE(heard.empty());
        double total = 0;
        for (const Span& span : heard) total += span.Length();
        EXPECT_GT(total, 1.0);
        window_.reset();
    }
}

// --- without any sound server ------------------------------------------------

class NoSoundServer : public WindowWithSound {
protected:
    void SetUp() override {
        if (!soundcheck::MonitorSource().isEmpty()) GTEST_SKIP() << "runs without a sound server";
        ASSERT_TRUE(qEnvironmentVariable("PULSE_SERVER").contains(QStringLiteral("no-such-server")))
            << "PULSE_SERVER should name a server that does not exist";
    }
};

TEST_F(NoSoundServer, SoundTestAndRingingRingTheBellAndTheWindowGoesOn) {
    LoggedPlayer player;
    Open(testsupport::AppDir(), &player);
    ui(window_).Command4()->click();
    RingAtSeven();
    TickFor(2);
    for (const LoggedPlayer::Entry& entry : player.Log()) EXPECT_EQ(entry.outcome, PlayOutcome::Bell);
    EXPECT_EQ(player.Log().size(), 4U) << "the sound test and three ringing ticks";
    EXPECT_FALSE(player.IsPlaying());
    ui(window_).Command2()->click();  // Snooze
    TickFor(1);
    EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("00:09:57"));
    EXPECT_EQ(player.Log().size(), 4U);
}

TEST_F(NoSoundServer, WindowsOwnPlayerNeitherHangsNorCrashes) {
    Open(testsupport::AppDir(), nullptr);
    ui(window_).Command4()->click();
    RingAtSeven();
    TickFor(2);
    ui(window_).Command1()->click();  // Cancel
    EXPECT_TRUE(ui(window_).Command3()->isEnabled());
    EXPECT_EQ(window_->LastShown().wakeupAt, 0.0);
}

}  // namespace
