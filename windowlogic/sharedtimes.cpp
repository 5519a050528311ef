/*
 * Builds what is handed on for a moment: the places with their offsets then, and the calendar
 * file's name and text.
 */
#include "sharedtimes.h"

#include <algorithm>

#include "calendarevent.h"
#include "placeoffset.h"

namespace windowlogic {

std::vector<CopiedPlace> PlacesToShare(const std::vector<Place>& places, int selected, const std::vector<int>& pins,
                                       std::int64_t moment, toolkit::ZoneDatabase* zones) {
    std::vector<int> order;
    // Selected goes first, and a pin equal to it or to an earlier pin is skipped: selected 2 with
    // pins {5, 2, 5} gives {2, 5}.
    if (selected >= 0) order.push_back(selected);
    for (const int pin : pins)
        if (std::find(order.begin(), order.end(), pin) == order.end()) order.push_back(pin);
    std::vector<CopiedPlace> shared;
    for (const int index : order) {
        // The range is checked after removing duplicates, so a bad index drops only itself.
        if (index < 0 || index >= static_cast<int>(places.size())) continue;
        const Place& place = places[static_cast<std::size_t>(index)];
        // Each offset is looked up at the moment itself, not at the present, so a place's daylight
        // state is the one at that moment.
        shared.push_back({place.listText, PlaceOffsetAt(place, moment, zones).zoneBias});
    }
    return shared;
}

CalendarFileToSave CalendarFileOf(std::int64_t moment, std::int64_t now, int selectedOffset,
                                  const std::array<std::uint8_t, 16>& uidBytes, std::string summary,
                                  std::string copiedTimes) {
    CalendarFileToSave file;
    file.fileName = CalendarFileName(moment, selectedOffset, kCalendarFileName);
    file.contents = CalendarFile({.start = moment,
                                  .stamp = now,
                                  .uid = UuidText(uidBytes),
                                  .summary = std::move(summary),
                                  .description = std::move(copiedTimes)});
    // If either the name or the contents come back empty, the whole result is empty, so a caller
    // tests a single value.
    if (file.fileName.empty() || file.contents.empty()) return {};
    return file;
}

}  // namespace windowlogic
