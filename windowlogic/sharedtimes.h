// What Copy the Times and Save as Calendar Event hand on: the moment shown on
// the selected place's clock and on each pinned place's, as a text for a
// message (copiedtimes.h) and as a calendar event (calendarevent.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "copiedtimes.h"
#include "place.h"

namespace toolkit {
class ZoneDatabase;
}

namespace windowlogic {

// The places a moment is handed on for: the selected place (`selected`, -1:
// none), then the pinned places (`pins`, place indices) in pin order, the
// selected one not repeated; each with its offset at `moment`. Indices
// outside `places` are left out.
std::vector<CopiedPlace> PlacesToShare(const std::vector<Place>& places, int selected, const std::vector<int>& pins,
                                       std::int64_t moment, toolkit::ZoneDatabase* zones);

// The calendar event of a moment: the file's name on the selected place's
// clock (`selectedOffset`, minutes east of GMT at the moment) and its
// contents, an hour from `moment`, stamped `now`, the copied times as its
// description. Either empty: the moment cannot be written as one.
struct CalendarFileToSave {
    std::string fileName;  // "2027-01-14 23.00 meeting.ics"
    std::string contents;  // the iCalendar text, CRLF line ends
    bool operator==(const CalendarFileToSave&) const = default;
};
CalendarFileToSave CalendarFileOf(std::int64_t moment, std::int64_t now, int selectedOffset,
                                  const std::array<std::uint8_t, 16>& uidBytes, std::string summary,
                                  std::string copiedTimes);

}  // namespace windowlogic
