/*
 * Produces the panel icon's lines and caches them with the inputs they came from, so a tick within
 * the same minute only compares. Show puts the selected place first, then each pin other than it.
 * For each place, Line finds its offset at now and its local clock text, adds the band word for a
 * pin, and fills the matching Words template.
 */
#include "panellines.h"

#include <algorithm>

#include "placeoffset.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"
#include "toolkit/workweek.h"
#include "workinghours.h"

namespace windowlogic {

const std::vector<std::string>& PanelLines::Show(bool on, std::int64_t now, int selected,
                                                 const std::vector<int>& pins, const std::string& hourMinutePattern) {
    // A tick within the minute only compares, nothing copied.
    const std::int64_t minute = on ? timecalc::MinuteNumber(now) : 0;
    if (shown_.valid && shown_.on == on && shown_.minute == minute && shown_.selected == selected &&
        shown_.pins == pins && shown_.pattern == hourMinutePattern)
        return lines_;
    shown_ = {true, on, minute, selected, pins, hourMinutePattern};
    lines_.clear();
    if (!on) return lines_;
    const int count = static_cast<int>(places_.size());
    if (selected >= 0 && selected < count) lines_.push_back(Line(selected, now, hourMinutePattern, false));
    for (const int index : pins)
        if (index != selected && index >= 0 && index < count) lines_.push_back(Line(index, now, hourMinutePattern, true));
    return lines_;
}

std::string PanelLines::Line(int index, std::int64_t now, const std::string& pattern, bool withBand) const {
    const Place& place = places_[static_cast<std::size_t>(index)];
    const int offset = PlaceOffsetAt(place, now, &zones_).zoneBias;
    // zoneBias is added as minutes: 540 gives now + 32400 seconds.
    const std::int64_t local = now + timecalc::kSecondsPerMinute * offset;
    const std::string time = timecalc::Format(timecalc::SerialOfSeconds(local), pattern);
    if (!withBand) return Fill(words_.panelPlace, {place.name, time});
    const Band band = BandOf(local, workWeek_.WeekendOf(place.country));
    const std::string& word = band == Band::WorkingHours ? words_.workingHours
                              : band == Band::Night      ? words_.night
                                                         : words_.offHours;
    return Fill(words_.panelPinnedPlace, {place.name, time, word});
}

}  // namespace windowlogic
