// The pinned places: up to kMostPinned places whose times and working hours
// the window shows at once (the row under the strip, the labels on the map),
// in pin order, and the search for an hour within all their working hours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "place.h"
#include "timeboxview.h"
#include "words.h"
#include "workinghours.h"

namespace toolkit {
class WorkWeek;
class ZoneDatabase;
}  // namespace toolkit

namespace windowlogic {

// At most this many places are pinned.
inline constexpr std::size_t kMostPinned = 8;

class PinnedPlaces {
public:
    // `places` is the window's list; it and the services must outlive this.
    PinnedPlaces(const std::vector<Place>& places, toolkit::ZoneDatabase& zones, toolkit::WorkWeek& workWeek,
                 const Words& words)
        : places_(places), zones_(zones), workWeek_(workWeek), words_(words) {}

    // The stored pins: of the first kMostPinned list texts, those found in
    // the list, each once; the others are dropped.
    void Restore(const std::vector<std::string>& listTexts);
    // The list texts to store, in pin order.
    std::vector<std::string> ToSave() const;

    // Pins a place, or unpins it; false: it is not pinned and kMostPinned are.
    bool Toggle(int index);
    bool IsPinned(int index) const;
    // The place at `index` left the list: its pin is dropped, and the pins of
    // the places after it follow them down one position.
    void Removed(int index);
    bool Empty() const { return pins_.empty(); }
    const std::vector<int>& Pins() const { return pins_; }

    // The row and the map's labels at the moment shown: worked out again at
    // a new minute of it, for another selected place or pattern, or after the
    // pins changed; the labels' revision moves when they change.
    void Show(std::int64_t shownGmtSeconds, int selected, int selectedZoneBias, const std::string& hourMinutePattern,
              TimeboxView& view);

    // Next (Previous) Shared Working Hour: from `from`, the first whole hour
    // of the selected place's clock or of any pinned place's clock, within
    // kSharedHourSearchDays, at which every pinned place is at work for the
    // whole hour (workinghours.h). Not found: `fewest` indexes the pin that
    // shares the fewest hours.
    SharedHour Search(std::int64_t from, bool forwards, const timecalc::OffsetAt& selected) const;

private:
    timecalc::OffsetAt OffsetsOf(int index) const;

    const std::vector<Place>& places_;
    toolkit::ZoneDatabase& zones_;
    toolkit::WorkWeek& workWeek_;
    const Words& words_;
    std::vector<int> pins_;  // place indices, in pin order
    // What the row was last worked out for.
    struct Shown {
        bool valid = false;
        std::int64_t minute = 0;
        int selected = -1;
        int selectedZoneBias = 0;
        std::string pattern;
        bool operator==(const Shown&) const = default;
    } shown_;
};

}  // namespace windowlogic
