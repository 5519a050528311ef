// The sun on the window, with "Day and Night" on: the night side shaded on
// the map, worked out once a minute of the moment shown, and the selected
// place's sunrise and sunset (suntimestext.h), worked out once for each day
// of its clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "place.h"
#include "suntimestext.h"
#include "timecalc/sunposition.h"
#include "words.h"

namespace windowlogic {

class SunAndNight {
public:
    // The shading at the moment shown: worked out at a new minute of it, or
    // when switched. Empty when it is as last given.
    struct Shade {
        bool night = false;         // the night side shaded
        timecalc::SunPosition sun;  // with `night`: the sun at the moment shown
    };
    std::optional<Shade> ShadeAt(bool on, std::int64_t shownGmtSeconds);

    // The line of sunrise and sunset for the place on its civil day holding
    // the moment shown; empty when off, with no place, or for a place with no
    // position. Worked out again only for another day, place or pattern.
    const std::string& SunLine(bool on, const Place* place, const timecalc::OffsetAt& placeOffsets,
                               std::int64_t shownGmtSeconds, const std::string& hourMinutePattern,
                               const Words& words);

private:
    bool shaded_ = false;
    bool shadeOn_ = false;
    std::int64_t shadeMinute_ = 0;
    // The line last worked out, and what for.
    std::string line_;
    const Place* linePlace_ = nullptr;
    std::string lineListText_;
    CivilDaySpan lineDay_;
    std::string linePattern_;
    const std::string empty_;
};

}  // namespace windowlogic
