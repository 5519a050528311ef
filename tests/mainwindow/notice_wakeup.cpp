// The wakeup call's desktop notice, sent by the window's own notifier over a
// private session bus (the test runs under dbus-run-session with
// tests/support/private-session-bus.conf, which starts no service by itself).
// A notification service of the test's own, on a second connection to that
// bus, records what it is told and picks actions like a user.
//
// NoticeWithoutService runs there with no service at all, and once more with
// no session bus (the address names a socket that does not exist): the alarm
// rings as before and the tick never waits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QVariantMap>

#include <memory>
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

using testsupport::ui;

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kConnectionName = QStringLiteral("test-notification-service");

}  // namespace

// org.freedesktop.Notifications, as far as the window uses it.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        QString appName, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout;
    };

    // answers == false: Notify is received but never answered.
    explicit NotificationService(bool answers) : answers_(answers) {}
    ~NotificationService() override { QDBusConnection::disconnectFromBus(kConnectionName); }

    bool Register() {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName);
        return bus.isConnected() && bus.registerService(kService) &&
               bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    }

    // The user picks an action on notice id.
    void InvokeAction(uint id, const QString& key) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
        signal << id << key;
        QDBusConnection(kConnectionName).send(signal);
    }

    const std::vector<Notice>& Notices() const { return notices_; }
    const std::vector<uint>& Closed() const { return closed_; }
    void ClearClosed() { closed_.clear(); }

public slots:
    uint Notify(const QString& appName, uint /*replacesId*/, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout,
                const QDBusMessage& message) {
        notices_.push_back({appName, icon, summary, body, actions, hints, expireTimeout});
        if (!answers_) message.setDelayedReply(true);  // and never answered
        return static_cast<uint>(100 + notices_.size());
    }
    void CloseNotification(uint id) { closed_.push_back(id); }

private:
    bool answers_;
    std::vector<Notice> notices_;
    std::vector<uint> closed_;
};

namespace {

// The real window with its own notifier; a fake clock and sound player.
// Place: Abidjan (GMT, no daylight time), so the place's clock is the host's.
class NoticeWindow : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    toolkit::DBusNotifier notifier_{Timebox::kTitle};  // the desktop's, on the test's session bus
    void SetUp() override {
        window_ = std::make_unique<Timebox>(TimeboxServices{.appDirectory = testsupport::TestDataDir() / "timebox", .places = testsupport::PlacesIn(testsupport::TestDataDir() / "timebox"), .clock = clock_, .settings = fakes.settings, .zones = *fakes.zones, .wavePlayer = player_, .notifier = notifier_, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
        window_->BuildWakeupPanel();  // the tests work its controls directly
        ui(window_).Timer1()->SetEnabled(false);  // the test ticks by hand
        window_->show();
        At(6, 59, 40);
        ui(window_).AlarmTime()->setPlainText(QStringLiteral("07:00 am"));
        ui(window_).Command3()->click();
        ASSERT_TRUE(ui(window_).Command1()->isEnabled());
    }
    void TearDown() override {
        window_.reset();
    }

    // A tick at this time of 15 June 2026; returns how long it took, ms.
    qint64 At(int h, int m, int s) {
        clock_.Set(MakeDate(2026, 6, 15) + MakeTime(h, m, s));
        QElapsedTimer took;
        took.start();
        window_->Tick();
        return took.elapsed();
    }

    // Ticks through the alarm minute and on: it rings as before, and each
    // tick returns well before the notifier would give up on the service.
    void ExpectRingsWithoutWaiting() {
        for (const int second : {0, 1, 2, 30, 59}) {
            SCOPED_TRACE(second);
            player_.ClearCalls();
            EXPECT_LT(At(7, 0, second), toolkit::DBusNotifier::kDefaultTimeoutMs);
            EXPECT_EQ(player_.Calls().size(), 1U) << "rings";
            testsupport::ProcessEventsFor(50);
        }
        EXPECT_LT(At(7, 1, 0), toolkit::DBusNotifier::kDefaultTimeoutMs);
        EXPECT_EQ(ui(window_).AlarmRemaining()->Caption(), QStringLiteral("00:01:00")) << "the countdown goes on";
    }

    testsupport::FakeClock clock_;
    testsupport::FakeWavePlayer player_;
    std::unique_ptr<Timebox> window_;
};

class NoticeWithService : public NoticeWindow {
protected:
    void SetUp() override {
        service_ = std::make_unique<NotificationService>(ServiceAnswers());
        ASSERT_TRUE(service_->Register()) << "needs a session bus (run under dbus-run-session)";
        NoticeWindow::SetUp();
    }
    void TearDown() override {
        NoticeWindow::TearDown();
        service_.reset();
    }
    virtual bool ServiceAnswers() const { return true; }

    // Ticks into a ring and waits for its notice; returns the notice's id.
    uint RingAndWaitForNotice(int h, int m) {
        const std::size_t before = service_->Notices().size();
        At(h, m, 0);
        EXPECT_TRUE(testsupport::WaitUntil([&] { return service_->Notices().size() == before + 1; }));
        return static_cast<uint>(100 + before + 1);  // the service's numbering
    }
    bool WaitUntilClosed(uint id) {
        return testsupport::WaitUntil([&] { return service_->Closed() == std::vector<uint>{id}; });
    }

    std::unique_ptr<NotificationService> service_;
};

// The program in German: the notification service is sent the notice in it.
class NoticeInGerman : public NoticeWithService {
protected:
    void SetUp() override {
        ASSERT_TRUE(german_.load(QStringLiteral(":/translations/varnelo_de.qm")));
        QCoreApplication::installTranslator(&german_);
        NoticeWithService::SetUp();
    }
    void TearDown() override {
        NoticeWithService::TearDown();
        QCoreApplication::removeTranslator(&german_);
    }
    QTranslator german_;
};

TEST_F(NoticeInGerman, TitleBodyAndActionsAreGerman) {
    RingAndWaitForNotice(7, 0);
    const NotificationService::Notice& notice = service_->Notices().back();
    EXPECT_EQ(notice.summary, QStringLiteral("Weckruf"));
    EXPECT_EQ(notice.body, QStringLiteral("07:00 am in ") + ui(window_).cboText()->Caption());
    EXPECT_EQ(notice.actions, (QStringList{QStringLiteral("snooze"), QStringLiteral("Schlummern"),
                                           QStringLiteral("cancel"), QStringLiteral("Abbrechen")}));
}

TEST_F(NoticeWithService, RingShowsTheNoticeAndItsMinuteEndWithdrawsIt) {
    const uint id = RingAndWaitForNotice(7, 0);
    ASSERT_EQ(service_->Notices().size(), 1U);
    const NotificationService::Notice& notice = service_->Notices()[0];
    EXPECT_EQ(notice.appName, QStringLiteral("Varnelo"));
    EXPECT_EQ(notice.icon, QStringLiteral("varnelo"));
    EXPECT_EQ(notice.summary, QStringLiteral("Wakeup Call"));
    EXPECT_EQ(notice.body, QStringLiteral("07:00 am in ") + ui(window_).cboText()->Caption());
    EXPECT_EQ(notice.actions, (QStringList{"snooze", "Snooze", "cancel", "Cancel"}));
    EXPECT_EQ(notice.hints.value(QStringLiteral("urgency")), QVariant::fromValue(uchar{2})) << "critical";
    EXPECT_TRUE(notice.hints.contains(QStringLiteral("image-data"))) << "the alarm clock's picture";
    EXPECT_EQ(notice.expireTimeout, 0) << "stays until withdrawn";

    At(7, 0, 59);
    testsupport::ProcessEventsFor(200);
    EXPECT_EQ(service_->Notices().size(), 1U) << "shown once a ring";
    EXPECT_TRUE(service_->Closed().empty());
    At(7, 1, 0);
    EXPECT_TRUE(WaitUntilClosed(id)) << "withdrawn when the minute is over";
}

// The notice's actions do what the buttons do, and withdraw the notice:
// Snooze at 07:00, then Cancel on the snoozed ring at 07:10.
TEST_F(NoticeWithService, ActionsSnoozeAndCancelLikeTheButtons) {
    struct Step {
        int ringMinute;
        const char* key;
        QString alarmText;         // AlarmTime afterwards
        bool set, cancel, snooze;  // buttons enabled afterwards
    };
    const std::vector<Step> steps = {
        {0, "snooze", QStringLiteral("07:10 am"), false, true, true},
        {10, "cancel", QStringLiteral("07:10 am"), true, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        service_->ClearClosed();
        const uint id = RingAndWaitForNotice(7, step.ringMinute);
        ASSERT_TRUE(player_.IsPlaying());

        service_->InvokeAction(id, QString::fromLatin1(step.key));
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !player_.IsPlaying(); })) << "silenced";
        EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), step.alarmText);
        EXPECT_EQ(ui(window_).Command3()->isEnabled(), step.set);
        EXPECT_EQ(ui(window_).Command1()->isEnabled(), step.cancel);
        EXPECT_EQ(ui(window_).Command2()->isEnabled(), step.snooze);
        EXPECT_TRUE(WaitUntilClosed(id)) << "the notice is withdrawn";
        player_.ClearCalls();
        At(7, step.ringMinute, 30);
        EXPECT_TRUE(player_.Calls().empty()) << "the ringing is over";
    }
}

// A service that hears the call but never answers.
class NoticeWithSilentService : public NoticeWithService {
protected:
    bool ServiceAnswers() const override { return false; }
};

TEST_F(NoticeWithSilentService, TickNeverWaitsForTheAnswer) {
    ExpectRingsWithoutWaiting();
    EXPECT_EQ(service_->Notices().size(), 1U) << "the notice was asked for";
}

using NoticeWithoutService = NoticeWindow;

TEST_F(NoticeWithoutService, AlarmRingsAsBeforeAndTheTickNeverWaits) {
    ExpectRingsWithoutWaiting();
    ui(window_).Command2()->click();  // Snooze still works
    EXPECT_EQ(ui(window_).AlarmTime()->toPlainText(), QStringLiteral("07:10 am"));
}

}  // namespace

#include "notice_wakeup.moc"
