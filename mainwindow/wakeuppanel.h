// The wakeup panel (Frame1): the alarm time with its scroll bar, the
// countdown, and the Set, Sound Test, Snooze and Cancel buttons. It owns its
// controls and shows what the window gives it; the buttons and the scroll bar
// are reported as signals.
#pragma once

#include <QGroupBox>
#include <QString>

class QPushButton;
class QScrollBar;
class QTextEdit;

namespace toolkit {
class Image;
class Label;
}  // namespace toolkit

namespace mainwindow {

class WakeupPanel : public QGroupBox {
    Q_OBJECT
public:
    // Built hidden, with `alarmText` in AlarmTime ("06:00 am\n").
    WakeupPanel(QWidget* parent, const QString& alarmText);

    QString AlarmText() const;
    void ShowAlarmText(const QString& text);
    void ShowRemaining(const QString& text);  // AlarmRemaining
    // Enabled states of Set, Cancel and Snooze.
    void ShowButtons(bool set, bool cancel, bool snooze);
    // Label1: the caption over the place's name, whole (a long name gets a
    // smaller font).
    void ShowCaption(const QString& caption);
    // The scroll bar's position as an alarm text: minutes after midnight [0:1439].
    int ScrollMinutes() const;
    void FocusAlarmTime();

signals:
    void SetClicked();        // Command3
    void SoundTestClicked();  // Command4
    void SnoozeClicked();     // Command2
    void CancelClicked();     // Command1
    void ScrollChanged();     // HScroll1 let go at a new value

private:
    toolkit::Label* Label1_;
    toolkit::Image* Image2_;
    QTextEdit* AlarmTime_;
    QScrollBar* HScroll1_;  // minutes after midnight [0:1439]
    toolkit::Label* Label2_;
    toolkit::Label* AlarmRemaining_;
    QPushButton* Command1_;  // "Cancel"
    QPushButton* Command2_;  // "Snooze"
    QPushButton* Command3_;  // "Set"
    QPushButton* Command4_;  // "Sound Test"
};

}  // namespace mainwindow
