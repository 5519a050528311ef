// The wakeup call: an alarm at a time of day on the selected place's clock,
// a state machine in plain code that the window's tick checks once a second.
// It is handed the host clock's instant (GMT seconds) and the place's offset
// as a function of the instant, and answers with what the window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "timecalc/civillookup.h"
#include "timecalc/serialdate.h"
#include "words.h"

namespace windowlogic {

// The wakeup call's rules in full
// -------------------------------
// Nothing here touches a widget or a sound: the window shows what each step
// returns.
//
// The alarm is held as what the user set: a time of day on the place's clock
// (and the civil day it next falls on). The instant at which it rings is that
// day and time looked up on the place's offsets (timecalc/civillookup.h): it
// rings when the host's instant reaches it, through the minute that follows,
// and then the next day's instant of the same time of day is armed. The
// instant is worked out again from the day and time at each new minute, so
// that zone rules read anew while running move it; a place chosen anew moves it
// too (PlaceChanged). Neither ever rings late: the next instant still to come
// is armed.
//
// A time the clocks skip rings when they skip it: 02:30 in New York on 14
// March 2027 rings at 03:00 EDT, the first instant that reads later (07:00
// GMT). A time the clocks show twice rings the first time only: 01:30 on 7
// November 2027 rings at 01:30 EDT (05:30 GMT), not again at 01:30 EST. Set
// between the two (at 01:10 EST), it rings at the second.
//
// A ring is never lost without a word. Whatever took the host's instant past
// the armed one without a tick there (a suspend, a clock set forward, the
// place's own clock skipping over the time), the next tick finds it: at most
// 60 minutes back it rings at once for a minute, late, and says by how many
// minutes (asleep from 00:30 EST to 07:20 EDT on 14 March 2027 with the alarm
// at 07:00: 20 minutes late); further back it stays silent and asks for a
// "missed" notice. Either way the next day's instant is armed.
//
// Each instant rings once. A host clock set back over an instant that has
// rung does not ring it again: the armed instant is already the next day's
// (rung at 07:00, set back to 06:58: the countdown shows the time since the
// ring, and 07:00 passes silently until the next day). Nor does it ring the
// second showing of a repeated time whose first showing rang. A clock set
// back by over a day arms again the next instant still to come that has not
// rung (armed at 06:00 for 07:00 and set back a day: the 07:00 a day earlier).
//
// The countdown is the real time between instants: set at 22:00 EST on 13
// March 2027 for 07:00 it shows 08:00:00. After a ring it shows the time since
// that ring's alarm instant, until Snooze, Set or the next ring.
class WakeupCall {
public:
    // The states, each set by the transition that enters it, and the buttons
    // each offers (EnabledButtons):
    //   state     WakeupAt              Set       Cancel    Snooze
    //   Idle      0                     enabled   disabled  disabled
    //   Armed     day and time armed    disabled  enabled   disabled until the first ring
    //   Ringing   (the next day's)      disabled  enabled   enabled
    // Idle --Set--> Armed --armed instant reached (Tick)--> Ringing for a
    // minute, with the next day's instant armed --minute over (Tick)--> Armed.
    // Snooze (Armed after a ring, or Ringing) --> Armed ten minutes on;
    // Cancel --> Idle.
    enum class State { Idle, Armed, Ringing };

    // Minutes east of GMT of the selected place at an instant.
    using OffsetAt = timecalc::OffsetAt;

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
        int minutesLate = 0;       // with ringBegins: whole minutes since the alarm instant [0:60]
        bool ringEnds = false;     // the ring is over (minute passed, Snooze, Cancel): withdraw the notice
        bool stopSound = false;    // silence a ringing sound at once
        bool showMap = false;      // map to the front, mWakeup unchecked
        bool missed = false;       // the alarm instant passed over 60 minutes ago unrung: the missed notice, no sound
    };

    // Set: arms the alarm at the text's hour and minute on the place's clock,
    // the next instant at which that clock reaches it. Seconds are dropped.
    // "06:00 am" at 07:00 arms 06:00 the next day, 23:00:00 to go. Set within
    // the alarm's own minute (07:00:20 for 07:00), it rings at once until
    // 07:01:00 and arms the next day's. A text that does not read as a time
    // changes nothing but asks for the message. Offered in Idle only.
    Update Set(std::string_view alarmText, std::string_view alarmFormat, std::int64_t now, const OffsetAt& place);

    // Snooze: stops the ringing and moves the alarm to ten minutes after the
    // start of the ring it answers, on time or late (07:10 for the 07:00
    // ring; 07:40 for a late ring that began at 07:30); when that has passed
    // already, to ten minutes from now. Seconds are dropped, and the new time
    // of day becomes the alarm's, shown in AlarmTime. Offered once the alarm
    // has rung.
    Update Snooze(std::string_view alarmFormat, std::int64_t now, const OffsetAt& place);

    // Cancel: disarms and hides the panel. The countdown keeps its last text.
    // Offered while armed or ringing.
    Update Cancel();

    // The alarm check, the tick's last step, with the host clock's instant
    // (GMT seconds): rings through the alarm minute, rings late or reports a
    // missed ring when the armed instant was passed unseen, otherwise counts
    // down. While ringing the countdown keeps its text. With the alarm at
    // 07:00 and no tick from 06:59:40, a tick at 07:04:10 rings 4 minutes late
    // until 07:05:10; a tick at 08:01:10 (61 minutes) reports it missed.
    Update Tick(std::int64_t now, const OffsetAt& place);

    // Another place was chosen: the alarm's time of day is now on its clock,
    // and the next instant at which that clock reaches it is armed. Never a
    // late ring for the change; a ring in progress runs out its minute.
    void PlaceChanged(std::int64_t now, const OffsetAt& place);

    State CurrentState() const;
    Buttons EnabledButtons() const;
    // The armed day and time of day on the place's clock, for display; 0 when
    // idle. A skipped time stays what was set (02:30, not 03:00).
    timecalc::SerialDate WakeupAt() const;

    // The alarm text for a scroll bar value, minutes after midnight [0:1439]:
    // 1439 gives "11:59 pm" with "hh:mm am/pm" and "23:59" with "hh:mm".
    static std::string AlarmTextOfScroll(int minutes, std::string_view alarmFormat);

    // Caption of Label1 while the panel shows, for the chosen place's caption:
    // two lines, "Wakeup Call will occur at:" and "<place> time".
    static std::string PanelCaption(std::string_view placeCaption, const Words& words);

    // The desktop notice of a ring or a missed one. alarmText: the alarm time
    // in the alarm format. On time: "Wakeup Call", "07:00 am in Osaka
    // (Japan)". Late by 4 minutes: "Wakeup Call 07:00 am (4 minutes late)",
    // same body; late by any number of minutes, 1 included, the form of
    // words.minutesLate for that count (a catalogue's one-count form says
    // "(1 minute late)"). Missed: "Wakeup Call 07:00 am missed", same body,
    // and of normal urgency where a ring's notice is critical.
    struct Notice {
        std::string title;
        std::string body;
        bool critical = true;
        friend bool operator==(const Notice&, const Notice&) = default;
    };
    static Notice NoticeOf(std::string_view alarmText, std::string_view placeCaption, int minutesLate, bool missed,
                           const Words& words);

private:
    // One day's alarm on the place's clock.
    struct Occurrence {
        std::int64_t day = 0;  // days since 1970-01-01 on the place's clock
        bool later = false;    // the second of a time shown twice that day
    };

    std::int64_t InstantOf(const Occurrence& occurrence, const OffsetAt& place) const;
    // The first occurrence from `fromDay` on whose instant is after `after`;
    // the second showing of a time shown twice only when the first has not rung.
    Occurrence NextAfter(std::int64_t fromDay, std::int64_t after, const OffsetAt& place) const;
    // The latest occurrence at or before `now` from the armed one on, and its instant.
    std::pair<Occurrence, std::int64_t> LatestReached(std::int64_t now, const OffsetAt& place) const;
    void Arm(const Occurrence& occurrence, const OffsetAt& place);
    // The tick's steps: the armed instant looked up again at a new minute
    // (and the next one armed when the host's clock went back a day or
    // more), then a reached instant rung on time, late or reported missed.
    void Rearm(std::int64_t now, const OffsetAt& place);
    void Reach(std::int64_t now, const OffsetAt& place, Update& update);
    // No ring due or rung: Snooze not offered, the countdown to the armed
    // instant. Set and Cancel start from here, each then entering its state.
    void ForgetRings();
    std::string Countdown(std::int64_t now) const;

    State state_ = State::Idle;
    int minuteOfDay_ = 0;             // the alarm's time of day, minutes [0:1439]; unless Idle
    Occurrence armed_;                // the armed day
    std::int64_t armedAt_ = 0;        // its instant as last worked out, GMT seconds
    std::int64_t checkedMinute_ = 0;  // the minute (timecalc::MinuteNumber) at which armedAt_ was last looked up
    bool hasRung_ = false;            // Snooze enabled: the alarm has rung since it was set
    // The ring now due: [ringFrom_, ringUntil_), GMT seconds. Empty: none.
    std::optional<std::int64_t> ringFrom_;
    std::int64_t ringUntil_ = 0;
    std::optional<std::int64_t> lastRingStart_;  // start of the latest ring, for Snooze
    std::optional<std::int64_t> lastReached_;    // the alarm instant that last rang (or was missed)
    bool countSince_ = false;                    // the countdown shows the time since lastReached_
};

}  // namespace windowlogic
