/*
 * Keeps the last shading and the last sun line with what each was worked out for, returning early
 * when nothing they depend on changed.
 */
#include "sunandnight.h"

#include "timecalc/instant.h"

namespace windowlogic {

std::optional<SunAndNight::Shade> SunAndNight::ShadeAt(bool on, std::int64_t shownGmtSeconds) {
    const std::int64_t minute = timecalc::MinuteNumber(shownGmtSeconds);
    // nullopt tells the caller to keep what is drawn. Switching on or off, or a new GMT minute,
    // gives a fresh Shade.
    if (shaded_ && on == shadeOn_ && minute == shadeMinute_) return std::nullopt;
    shaded_ = true;
    shadeOn_ = on;
    shadeMinute_ = minute;
    Shade shade;
    shade.night = on;
    // The sun is set only when on; off gives night false with a default sun.
    if (on) shade.sun = timecalc::SunPositionAt(shownGmtSeconds);
    return shade;
}

const std::string& SunAndNight::SunLine(bool on, const Place* place, const timecalc::OffsetAt& placeOffsets,
                                        std::int64_t shownGmtSeconds, const std::string& hourMinutePattern,
                                        const Words& words) {
    // Off, nothing is worked out.
    if (!on || place == nullptr || !place->position) return empty_;
    // The day is the half-open span [start, end) of the place's clock, so its midnight starts a
    // new day.
    const bool sameDay = shownGmtSeconds >= lineDay_.start && shownGmtSeconds < lineDay_.end;
    // The list text is compared besides the pointer, so a place whose text changed at the same
    // address is worked out again.
    if (place == linePlace_ && place->listText == lineListText_ && sameDay && hourMinutePattern == linePattern_)
        return line_;
    linePlace_ = place;
    lineListText_ = place->listText;
    lineDay_ = CivilDayOf(placeOffsets, shownGmtSeconds);
    linePattern_ = hourMinutePattern;
    line_ = SunTimesText(SunTimesForDay(*place->position, placeOffsets, shownGmtSeconds), placeOffsets,
                         hourMinutePattern, words);
    return line_;
}

}  // namespace windowlogic
