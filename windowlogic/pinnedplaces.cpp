/*
 * Keeps the pins as indices into the window's list. shown_ records what the row and labels were
 * last built for, and every change to the pins resets it so the next Show rebuilds. Show turns
 * each pin into a row entry, and a map label where it applies. Search hands the selected clock and
 * each pin's offsets and weekend to FindSharedHour. Restore and ToSave match stored pins to places
 * by list text, not by index.
 */
#include "pinnedplaces.h"

#include <algorithm>

#include "placeoffset.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"
#include "toolkit/workweek.h"

namespace windowlogic {

void PinnedPlaces::Restore(const std::vector<std::string>& listTexts) {
    pins_.clear();
    // Only the first kMostPinned texts are read: of nine texts, the ninth is dropped even when an
    // earlier one matched nothing.
    for (std::size_t at = 0; at < listTexts.size() && at < kMostPinned; ++at) {
        const std::string& text = listTexts[at];
        const auto found = std::find_if(places_.begin(), places_.end(),
                                        [&text](const Place& place) { return place.listText == text; });
        const int index = static_cast<int>(found - places_.begin());
        // A text that matches no place, or a place already pinned, adds nothing; find_if takes the
        // first place with that text.
        if (found != places_.end() && !IsPinned(index)) pins_.push_back(index);
    }
    shown_ = {};
}

std::vector<std::string> PinnedPlaces::ToSave() const {
    std::vector<std::string> texts;
    for (const int index : pins_) texts.push_back(places_[static_cast<std::size_t>(index)].listText);
    return texts;
}

bool PinnedPlaces::Toggle(int index) {
    if (const auto pinned = std::find(pins_.begin(), pins_.end(), index); pinned != pins_.end()) {
        pins_.erase(pinned);
    } else if (pins_.size() >= kMostPinned) {
        return false;
    } else {
        pins_.push_back(index);
    }
    shown_ = {};
    return true;
}

bool PinnedPlaces::IsPinned(int index) const { return std::find(pins_.begin(), pins_.end(), index) != pins_.end(); }

void PinnedPlaces::Removed(int index) {
    std::erase(pins_, index);
    // Pins {2, 5, 7} with place 5 removed become {2, 6}.
    for (int& pin : pins_)
        if (pin > index) --pin;
    shown_ = {};
}

void PinnedPlaces::Show(std::int64_t shownGmtSeconds, int selected, int selectedZoneBias,
                        const std::string& hourMinutePattern, TimeboxView& view) {
    // A tick within the minute shown only compares.
    const Shown now{true, timecalc::MinuteNumber(shownGmtSeconds), selected,
                    selectedZoneBias, hourMinutePattern};
    // now always has valid set, so a reset shown_ (valid false) never compares equal and forces a
    // rebuild.
    if (now == shown_) return;
    shown_ = now;
    // The selected place's local day number, used to tell which labels fall on another day.
    const std::int64_t selectedDay = timecalc::FloorDiv(
        shownGmtSeconds + timecalc::kSecondsPerMinute * selectedZoneBias, timecalc::kSecondsPerDay);
    std::vector<TimeboxView::Pinned> pinned;
    std::vector<TimeboxView::Map::Label> labels;
    for (const int index : pins_) {
        const Place& place = places_[static_cast<std::size_t>(index)];
        const int offset = PlaceOffsetAt(place, shownGmtSeconds, &zones_).zoneBias;
        const std::int64_t local = shownGmtSeconds + timecalc::kSecondsPerMinute * offset;
        const timecalc::SerialDate clock = timecalc::SerialOfSeconds(local);
        const std::string time = timecalc::Format(clock, hourMinutePattern);
        const std::string weekday = timecalc::Format(clock, "ddd");
        TimeboxView::Pinned entry;
        entry.name = place.name;
        entry.weekdayTime = weekday + " " + time;
        entry.band = BandOf(local, workWeek_.WeekendOf(place.country));
        entry.bandWord = entry.band == Band::WorkingHours ? words_.workingHours
                         : entry.band == Band::Night      ? words_.night
                                                          : words_.offHours;
        entry.accessibleName =
            Fill(words_.pinnedPlace, {place.listText, timecalc::Format(clock, "dddd"), time, entry.bandWord});
        // A label names the place and time, and adds the weekday only when the place's local day
        // differs from the selected place's.
        if (index != selected && place.mark.ring && place.mark.Named()) {
            const bool otherDay = timecalc::FloorDiv(local, timecalc::kSecondsPerDay) != selectedDay;
            labels.push_back({place.mark.point.x, place.mark.point.y,
                              entry.name + " " + (otherDay ? weekday + " " : std::string()) + time, entry.band});
        }
        pinned.push_back(std::move(entry));
    }
    view.pinned = std::move(pinned);
    // The row is always replaced, but the labels and their revision change only when the labels
    // differ, so the map does not redraw unchanged markers.
    if (labels != view.map.labels) {
        view.map.labels = std::move(labels);
        ++view.map.markersRevision;
    }
}

timecalc::OffsetAt PinnedPlaces::OffsetsOf(int index) const {
    // The lambda holds a pointer into places_ and a reference to the zones, so it stays usable
    // only while that list element and the zone database live.
    return [place = &places_[static_cast<std::size_t>(index)], &zones = zones_](std::int64_t gmtSeconds) -> int {
        return PlaceOffsetAt(*place, gmtSeconds, &zones).zoneBias;
    };
}

SharedHour PinnedPlaces::Search(std::int64_t from, bool forwards, const timecalc::OffsetAt& selected) const {
    std::vector<WorkingPlace> places;
    // The selected clock leads clocks, followed by each pin's offsets; only the pins go into
    // places, which are the ones that must be at work.
    std::vector<timecalc::OffsetAt> clocks{selected};
    for (const int index : pins_) {
        places.push_back({OffsetsOf(index), workWeek_.WeekendOf(places_[static_cast<std::size_t>(index)].country)});
        clocks.push_back(places.back().offsets);
    }
    return FindSharedHour(from, forwards, clocks, places);
}

}  // namespace windowlogic
