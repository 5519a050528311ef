// The wakeup call as a state machine in plain code: an alarm on the selected
// place's clock that the tick checks once a second. The window passes in the
// place's present moment (ZoneNow) and the alarm text's pattern, and shows
// what each step returns; nothing here touches a widget or a sound.
//
//   state     WakeupAt  Set       Cancel    Snooze
//   Idle      0         enabled   disabled  disabled
//   Armed     moment    disabled  enabled   disabled until the first ring
//   Ringing   moment    disabled  enabled   enabled
//
// Only the hour and minute of WakeupAt decide when it rings, so an alarm that
// is neither snoozed nor cancelled rings again at the same time the next day.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "timecalc/serialdate.h"

namespace mainwindow {

class WakeupCall {
public:
    enum class State { Idle, Armed, Ringing };

    // Enabled states of the panel's buttons.
    struct Buttons {
        bool set;     // Command3 "Set"
        bool cancel;  // Command1 "Cancel"
        bool snooze;  // Command2 "Snooze"
        friend bool operator==(const Buttons&, const Buttons&) = default;
    };

    // What one step changed, for the window to show. Empty fields: unchanged.
    struct Update {
        std::optional<std::string> alarmText;  // new text of AlarmTime
        std::optional<std::string> remaining;  // new caption of AlarmRemaining
        bool invalidTime = false;  // show "Invalid Alarm Time Specified", focus AlarmTime
        bool ring = false;         // play alarm.wav with waiting (never over a sound still playing)
        bool stopSound = false;    // silence a ringing sound at once
        bool showMap = false;      // map to the front, mWakeup unchecked
    };

    // Set: arms the alarm at the text's hour and minute on the place's clock,
    // today or, when that moment is not after zoneNow, tomorrow. Seconds are
    // dropped. "06:00 am" at 07:00 arms 06:00 the next day, 23:00:00 to go.
    // A text that does not read as a time changes nothing but asks for the
    // message. Offered in Idle only.
    Update Set(std::string_view alarmText, std::string_view alarmFormat, timecalc::SerialDate zoneNow);

    // Snooze: moves the alarm ten minutes on and stops the ringing. Offered
    // once the alarm has rung.
    Update Snooze(std::string_view alarmFormat);

    // Cancel: disarms and hides the panel. The countdown keeps its last text.
    // Offered while armed or ringing.
    Update Cancel();

    // The alarm check, the tick's last step: rings through the alarm minute,
    // otherwise counts down (after the alarm minute the countdown shows the
    // time since the alarm). While ringing the countdown keeps its text.
    Update Tick(timecalc::SerialDate zoneNow);

    State CurrentState() const;
    Buttons EnabledButtons() const;
    // The armed moment on the place's clock; 0 when none.
    timecalc::SerialDate WakeupAt() const { return wakeupAt_; }

    // The alarm text for a scroll bar value, minutes after midnight [0:1439]:
    // 1439 gives "11:59 pm" with "hh:mm am/pm" and "23:59" with "hh:mm".
    static std::string AlarmTextOfScroll(int minutes, std::string_view alarmFormat);

    // Caption of Label1 while the panel shows, for the chosen place's caption:
    // two lines, "Wakeup Call will occur at:" and "<place> time".
    static std::string PanelCaption(std::string_view placeCaption);

private:
    timecalc::SerialDate wakeupAt_ = 0;  // 0: no alarm
    bool hasRung_ = false;               // Snooze enabled: the alarm has rung since it was set
    bool ringing_ = false;               // the last tick fell in the alarm minute
};

}  // namespace mainwindow
