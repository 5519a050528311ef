// The wakeup call of the main window: the panel, the alarm's setting,
// snoozing and cancelling, and the check at the end of every tick. The alarm's
// states live in mainwindow::WakeupCall; these handlers feed it the place's
// time and the alarm text, and show what it returns.
//
// The sound never holds up the window: a ringing alarm starts alarm.wav and
// the tick returns at once; the next tick starts it again only once it has
// played to its end, so it repeats through the alarm minute without overlap,
// and Snooze or Cancel silence it at once.
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "timebox.h"
#include "toolkit/controls.h"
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
    Frame1->setVisible(inFront);
    if (inFront) {
        Frame1->raise();
        AlarmTime->setFocus(Qt::OtherFocusReason);
    } else {
        Picture1->raise();
        Picture1->setFocus(Qt::OtherFocusReason);
    }
}

void Timebox::HScroll1_Change() {
    AlarmTime->setPlainText(QString::fromStdString(WakeupCall::AlarmTextOfScroll(HScroll1->value(), AlarmFormat)));
}

void Timebox::Command1_Click() { ShowWakeupUpdate(wakeupCall_.Cancel()); }

void Timebox::Command2_Click() { ShowWakeupUpdate(wakeupCall_.Snooze(AlarmFormat)); }

void Timebox::Command3_Click() {
    ShowWakeupUpdate(wakeupCall_.Set(AlarmTime->toPlainText().toStdString(), AlarmFormat, ZoneNow));
}

void Timebox::Command4_Click() { AlarmPlayer().PlayWave(AlarmWavePath(), false); }

void Timebox::AlarmCheck() { ShowWakeupUpdate(wakeupCall_.Tick(ZoneNow)); }

void Timebox::ShowWakeupUpdate(const WakeupCall::Update& update) {
    if (update.stopSound) AlarmPlayer().Stop();
    if (update.showMap) {
        ShowPanel(false);
        mWakeup->setChecked(false);
    }
    if (update.alarmText) AlarmTime->setPlainText(QString::fromStdString(*update.alarmText));
    if (update.remaining) AlarmRemaining->SetCaption(QString::fromStdString(*update.remaining));

    WakeupAt = wakeupCall_.WakeupAt();
    const WakeupCall::Buttons buttons = wakeupCall_.EnabledButtons();
    Command3->setEnabled(buttons.set);
    Command1->setEnabled(buttons.cancel);
    Command2->setEnabled(buttons.snooze);

    if (update.ring) AlarmPlayer().PlayWave(AlarmWavePath(), true);
    if (update.invalidTime) {
        ShowMessage(QStringLiteral("Invalid Alarm Time Specified"));
        AlarmTime->setFocus();
    }
}

toolkit::WavePlayer& Timebox::AlarmPlayer() {
    if (services_.wavePlayer != nullptr) return *services_.wavePlayer;
    if (!ownAlarmPlayer_) ownAlarmPlayer_ = std::make_shared<toolkit::CanberraWavePlayer>();
    return *ownAlarmPlayer_;
}

QString Timebox::AlarmWavePath() const {
    return QFile::decodeName(QByteArray::fromStdString((services_.appDirectory / "alarm.wav").string()));
}
