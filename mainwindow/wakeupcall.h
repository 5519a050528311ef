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
//
// A minute slept through still rings: when a tick finds that the place's
// clock passed the alarm minute since the tick before, with no tick inside it
// (the machine was suspended, or the clock was set forward), and that minute
// began at most 60 minutes ago, the alarm rings at once for a minute, late.
// Further back, it stays silent until the minute comes again.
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
        bool ringBegins = false;   // a ring began: show the desktop notice, ask for the user's attention
        int minutesLate = 0;       // with ringBegins: whole minutes since the alarm minute began [0:60]
        bool ringEnds = false;     // the ring is over (minute passed, Snooze, Cancel): withdraw the notice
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
    // once the alarm has rung. A late ring is snoozed as if its minute had
    // been the alarm's: rung late at 07:04:30, it rings again at 07:14.
    Update Snooze(std::string_view alarmFormat);

    // Cancel: disarms and hides the panel. The countdown keeps its last text.
    // Offered while armed or ringing.
    Update Cancel();

    // The alarm check, the tick's last step: rings through the alarm minute,
    // otherwise counts down (after the alarm minute the countdown shows the
    // time since the alarm). While ringing the countdown keeps its text.
    // Looks back to the previous tick's zoneNow for an alarm minute passed
    // without a tick: with the alarm at 07:00 and the previous tick at
    // 06:59:40, a tick at 07:04:10 rings 4 minutes late until 07:05:10; a
    // tick at 08:01:10 (61 minutes) stays silent.
    Update Tick(timecalc::SerialDate zoneNow);

    // The place's clock moved without time passing (another place chosen, or
    // its daylight time began or ended): the next tick does not look back.
    void ClockMoved();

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

    // The desktop notice of a ring. alarmText: the alarm time in the alarm
    // format. On time: "Wakeup Call", "07:00 am in Osaka (Japan)". Late by 4
    // minutes: "Wakeup Call 07:00 am (4 minutes late)", same body.
    struct Notice {
        std::string title;
        std::string body;
        friend bool operator==(const Notice&, const Notice&) = default;
    };
    static Notice NoticeOf(std::string_view alarmText, std::string_view placeCaption, int minutesLate);

private:
    timecalc::SerialDate wakeupAt_ = 0;  // 0: no alarm
    bool hasRung_ = false;               // Snooze enabled: the alarm has rung since it was set
    bool ringing_ = false;               // the last tick rang (alarm minute or a late ring's minute)
    // zoneNow of the last Set or tick while armed, whole seconds on the
    // place's clock; empty: nothing to look back to.
    std::optional<long long> previousTick_;
    // zoneNow at which a late ring began, whole seconds on the place's clock;
    // it rings for the 60 seconds from there. Empty: none.
    std::optional<long long> lateRingSince_;
};

}  // namespace mainwindow
