// The moment the window shows: now, or another instant the user moved the
// clock to with the keys or the wheel (shownmoment.h has the steps and the
// line that says where it stands). The host's reading at that instant is
// kept until the present's minute turns, so a tick while it is shown asks
// the host's zone nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "timecalc/civillookup.h"
#include "timecalc/hostreading.h"
#include "words.h"

namespace toolkit {
class Clock;
}

namespace windowlogic {

class MomentShown {
public:
    // The clock must outlive this; it is asked only for the host's offset at
    // the moment moved to (Clock::At).
    explicit MomentShown(const toolkit::Clock& clock) : clock_(clock) {}

    // The instant moved to, GMT seconds; empty: now.
    std::optional<std::int64_t> Moved() const { return moved_; }
    // The instant shown at the present reading `now`.
    std::int64_t Instant(const timecalc::HostReading& now) const { return moved_.value_or(now.gmtSeconds); }
    // Moves to an instant (empty: back to now); false when it is already shown.
    bool MoveTo(std::optional<std::int64_t> instant);

    // Where a key on the map moves the moment: Right / Left to the next /
    // previous whole hour of the selected place's clock, PageDown / PageUp 24
    // hours of GMT on, back, Home and Escape back to now. `isMomentKey` false:
    // the key is not one of these.
    struct Step {
        bool isMomentKey = false;
        std::optional<std::int64_t> to;  // empty: now
    };
    Step StepOfKey(int keyCode, const timecalc::HostReading& now, const timecalc::OffsetAt& selected) const;
    // Where the wheel moves it: each notch away from the user a whole hour
    // of the selected place's clock earlier, towards the user one later.
    std::int64_t StepOfWheel(int notches, const timecalc::HostReading& now, const timecalc::OffsetAt& selected) const;

    // The reading shown: `now`, or the moment moved to with the host's
    // offset then.
    const timecalc::HostReading& Reading(const timecalc::HostReading& now);
    // The banner's second line, empty at now: "in 3 h 23 min · here Monday 06:00 pm".
    std::string Line(const timecalc::HostReading& now, const std::string& hourMinutePattern, const Words& words);

private:
    const toolkit::Clock& clock_;
    std::optional<std::int64_t> moved_;
    timecalc::HostReading reading_;       // the reading shown last
    bool movedReadingValid_ = false;      // reading_ holds the moment moved to, asked in readAtMinute_
    std::int64_t readAtMinute_ = 0;       // the present's minute when it was asked
};

}  // namespace windowlogic
