// The wakeup panel (Frame1): the alarm time with its scroll bar, the
// countdown, and the Set, Sound Test, Snooze and Cancel buttons. It owns its
// controls, shows the piece of the view it is given (itself in front of the
// map or hidden behind it included), and gives back the user's intent as
// signals.
#pragma once

#include <QGroupBox>
#include <QString>

#include "windowlogic/timeboxview.h"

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
    // Built hidden; the first Show fills it.
    explicit WakeupPanel(QWidget* parent);

    // In front of the map or hidden, the caption (Label1, whole: a long name
    // gets a smaller font), the alarm text (rewritten only where it differs
    // from the text typed), the countdown and the buttons' enabled states.
    void Show(const windowlogic::TimeboxView::Panel& view);
    void FocusAlarmTime();

signals:
    void SetClicked();        // Command3
    void SoundTestClicked();  // Command4
    void SnoozeClicked();     // Command2
    void CancelClicked();     // Command1
    void ScrollChanged(int minutes);  // HScroll1 let go at a new value: minutes after midnight [0:1439]
    void AlarmTextEdited(const QString& text);  // AlarmTime typed into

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
