// The selected place's clock: its offsets at the moment shown and at the
// present, and the texts that follow from them (the time, the daylight
// label, the bias strip). Each is worked out again only when what it depends
// on changed, so a tick within the same minute asks the tz database nothing
// and a tick that changes no text only compares.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "placeclock.h"
#include "timecalc/civillookup.h"
#include "timecalc/hostreading.h"
#include "words.h"

namespace toolkit {
class ZoneDatabase;
}

namespace windowlogic {

class SelectedClock {
public:
    // The database must outlive the clock.
    explicit SelectedClock(toolkit::ZoneDatabase& zones) : zones_(zones) {}

    // Another place (nullptr: none, the clock shows GMT). Everything is
    // worked out anew for it. The place must stay where it is until the next
    // Select.
    void Select(const Place* place);
    const Place* Selected() const { return place_; }

    // The clock at the moment shown; its offset is looked up again at a new
    // minute of that moment (the database looks at its files at most once a
    // minute, and offsets change on whole minutes).
    const PlaceClock& At(std::int64_t shownGmtSeconds);
    // The time at the moment shown in a clock pattern, formatted again only
    // when the text can have changed: at a new second for a pattern with
    // seconds ("General Date"), else at a new minute of the place's clock.
    const std::string& TimeText(const std::string& clockFormat);
    // The time at the present in a clock pattern (the minimised caption),
    // while another moment is shown; its offset looked up at a new minute.
    std::string PresentTimeText(std::int64_t nowGmtSeconds, const std::string& clockFormat);

    // DSTlabel's caption and the strip's three texts at the moment shown,
    // worked out again only when the offsets or the host's bias changed.
    struct Captions {
        std::string daylight;
        std::array<std::string, 3> strip;  // all empty: no place
        bool operator==(const Captions&) const = default;
    };
    const Captions& CaptionsAt(const timecalc::HostReading& shown, const Words& words);

    // The place's offsets as a function of the instant, for the searches and
    // the alarm: each call a lookup. GMT (0) with no place.
    timecalc::OffsetAt Offsets() const;

private:
    // One offset kept for the minute it was looked up in.
    struct KeptOffset {
        bool valid = false;
        std::int64_t minute = 0;
        PlaceOffset offset;
    };
    PlaceOffset OffsetAt(KeptOffset& kept, std::int64_t gmtSeconds);

    toolkit::ZoneDatabase& zones_;
    const Place* place_ = nullptr;
    KeptOffset shownOffset_;
    KeptOffset presentOffset_;
    PlaceClock clock_;
    // The time text and what it was formatted for.
    std::string timeText_;
    std::string timeFormat_;
    std::int64_t timeKey_ = 0;
    bool timeValid_ = false;
    // The captions and the offsets and bias they were worked out for.
    Captions captions_;
    bool captionsValid_ = false;
    PlaceClock captionsClock_;
    std::int16_t captionsBias_ = 0;
};

}  // namespace windowlogic
