// The wakeup call of the main window: the panel, the alarm's setting,
// snoozing and cancelling, and the check at the end of every tick. The alarm's
// states live in mainwindow::WakeupCall; these handlers feed it the place's
// time and the alarm text, and show what it returns.
//
// The sound never holds up the window: a ringing alarm starts alarm.wav and
// the tick returns at once; the next tick starts it again only once it has
// played to its end, so it repeats through the alarm minute without overlap,
// and Snooze or Cancel silence it at once.
//
// A ring reaches a user who is not looking: it shows a desktop notice with
// Snooze and Cancel (withdrawn when the ring is over), and a window that is
// minimised or not active asks for attention (the taskbar shows it).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "timebox.h"
#include "timecalc/format.h"
#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/notifications.h"
#include "toolkit/sound.h"

using mainwindow::WakeupCall;

namespace {

// The panel caption's font size, points, and the smallest it is made for a
// long place name.
constexpr qreal kLabel1Points = 12;
constexpr qreal kLabel1SmallestPoints = 9;

}  // namespace

void Timebox::mWakeup_Click() {
    mWakeup->setChecked(!mWakeup->isChecked());
    if (mWakeup->isChecked()) {
        WakeupPanel();
        // The place's name on a line of its own (a label shows no carriage
        // return), whole: a long name gets a smaller font.
        Label1->setFont(toolkit::SansFont(kLabel1Points, true));
        Label1->SetCaption(QString::fromStdString(WakeupCall::PanelCaption(cboText->Caption().toStdString())));
        toolkit::ShrinkFontToFit(Label1, kLabel1SmallestPoints);
        ShowPanel(true);
    } else {
        ShowPanel(false);  // an armed alarm stays armed
    }
}

void Timebox::ShowPanel(bool inFront) {
    if (inFront) {
        WakeupPanel()->show();
        Frame1->raise();
        AlarmTime->setFocus(Qt::OtherFocusReason);
    } else {
        if (Frame1 != nullptr) Frame1->hide();
        Picture1->raise();
        Picture1->setFocus(Qt::OtherFocusReason);
    }
}

void Timebox::HScroll1_Change() {
    WakeupPanel();
    AlarmTime->setPlainText(QString::fromStdString(WakeupCall::AlarmTextOfScroll(HScroll1->value(), AlarmFormat)));
}

void Timebox::Command1_Click() { ShowWakeupUpdate(wakeupCall_.Cancel()); }

void Timebox::Command2_Click() { ShowWakeupUpdate(wakeupCall_.Snooze(AlarmFormat)); }

void Timebox::Command3_Click() {
    WakeupPanel();
    ShowWakeupUpdate(wakeupCall_.Set(AlarmTime->toPlainText().toStdString(), AlarmFormat, ZoneNow));
}

void Timebox::Command4_Click() { AlarmPlayer().PlayWave(AlarmWavePath(), false); }

void Timebox::AlarmCheck() {
    // Another place, or its daylight time beginning or ending, moves the
    // place's clock without time passing: no alarm minute was slept through.
    if (ZoneBias != alarmZoneBias_) {
        alarmZoneBias_ = ZoneBias;
        wakeupCall_.ClockMoved();
    }
    ShowWakeupUpdate(wakeupCall_.Tick(ZoneNow));
}

void Timebox::ShowWakeupUpdate(const WakeupCall::Update& update) {
    if (update.stopSound) AlarmPlayer().Stop();
    if (update.showMap) {
        ShowPanel(false);
        mWakeup->setChecked(false);
    }
    WakeupAt = wakeupCall_.WakeupAt();
    // A step with texts to show needs the panel; otherwise a panel not yet
    // built takes the buttons' state when it is.
    if (update.alarmText || update.remaining || update.invalidTime) WakeupPanel();
    if (Frame1 != nullptr) {
        if (update.alarmText) AlarmTime->setPlainText(QString::fromStdString(*update.alarmText));
        if (update.remaining) AlarmRemaining->SetCaption(QString::fromStdString(*update.remaining));
        ShowEnabledButtons();
    }

    if (update.ringEnds) RingNotifier().Withdraw();
    if (update.ringBegins) AnnounceRing(update.minutesLate);
    if (update.ring) AlarmPlayer().PlayWave(AlarmWavePath(), true);
    if (update.invalidTime) {
        ShowMessage(QStringLiteral("Invalid Alarm Time Specified"));
        AlarmTime->setFocus();
    }
}

void Timebox::ShowEnabledButtons() {
    const WakeupCall::Buttons buttons = wakeupCall_.EnabledButtons();
    Command3->setEnabled(buttons.set);
    Command1->setEnabled(buttons.cancel);
    Command2->setEnabled(buttons.snooze);
}

toolkit::WavePlayer& Timebox::AlarmPlayer() {
    if (services_.wavePlayer != nullptr) return *services_.wavePlayer;
    if (!ownAlarmPlayer_) ownAlarmPlayer_ = std::make_shared<toolkit::CanberraWavePlayer>();
    return *ownAlarmPlayer_;
}

toolkit::Notifier& Timebox::RingNotifier() {
    toolkit::Notifier* notifier = services_.notifier;
    if (notifier == nullptr) {
        if (!ownNotifier_) ownNotifier_ = std::make_shared<toolkit::DBusNotifier>(kTitle);
        notifier = ownNotifier_.get();
    }
    if (!notifierActionsSet_) {
        notifierActionsSet_ = true;
        notifier->SetActionHandler([window = QPointer<Timebox>(this)](const QString& key) {
            if (window.isNull()) return;
            if (key == QLatin1String("snooze")) window->Command2_Click();
            if (key == QLatin1String("cancel")) window->Command1_Click();
        });
    }
    return *notifier;
}

void Timebox::AnnounceRing(int minutesLate) {
    const WakeupCall::Notice notice = WakeupCall::NoticeOf(timecalc::Format(WakeupAt, AlarmFormat),
                                                           cboText->Caption().toStdString(), minutesLate);
    toolkit::Notification notification;
    notification.title = QString::fromStdString(notice.title);
    notification.body = QString::fromStdString(notice.body);
    notification.iconName = QStringLiteral("varnelo");
    notification.image = toolkit::LoadPicture(QStringLiteral(":/icons/alarm32.png")).toImage();
    notification.critical = true;
    notification.actions = {{QStringLiteral("snooze"), QStringLiteral("Snooze")},
                            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
    RingNotifier().Show(notification);
    if (isMinimized() || !isActiveWindow()) QApplication::alert(this);
}

QString Timebox::AlarmWavePath() const {
    return QFile::decodeName(QByteArray::fromStdString((services_.appDirectory / "alarm.wav").string()));
}
