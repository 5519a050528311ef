// A place the window knows: what every part needs of it, worked out once
// when the place is made. The shipped places are made from the rows of the
// place file (PlacesOfTable); a place made any other way fits the same
// fields, and nothing in the window reads a table cell.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "locations/zonetable.h"

namespace windowlogic {

// A point of the 600 x 329 map picture, map pixels from its top left.
struct MapPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MapPoint&) const = default;
};

// Where a place is marked on the map.
struct MapMark {
    // Where it stands. A click is measured against it; selected, the place's
    // ring and list text are drawn there, unless x is 0 (no marker of its own).
    MapPoint point;
    // Its bare ring is drawn at `point` (with every place's markers, or pinned).
    bool ring = false;
    // A click near `point` may pick it.
    bool clickable = false;

    // Selected, its ring and list text are drawn.
    bool Named() const { return point.x != 0; }
    bool operator==(const MapMark&) const = default;
};

// Latitude north and longitude east, degrees.
struct GeoPoint {
    double latitude = 0;   // [-90:90]
    double longitude = 0;  // [-180:180]
    bool operator==(const GeoPoint&) const = default;
};

// The offset by the place's own record, for a zone the tz database does not
// have: field 5 (minutes east of GMT, an integer text) raised by an hour while
// the daylight rule codes of fields 3 and 4 say so (timecalc/systray.h).
struct RuleFallback {
    std::string standardOffset;  // "-360"
    std::string daylightStart;   // "LS 03 02"
    std::string daylightEnd;     // same as the start: no daylight time
    bool operator==(const RuleFallback&) const = default;
};

struct Place {
    std::string listText;  // "Tokyo (Japan)": the list's, the banner's and the messages' text
    std::string name;      // "Tokyo": the list text before its parenthesis
    std::string zone;      // the tz zone, "Asia/Tokyo"; empty: none named (the record's rules alone)
    std::string country;   // ISO 3166 code, "JP"; empty: none known (a Saturday-and-Sunday weekend)
    MapMark mark;
    std::optional<GeoPoint> position;  // where the sun is reckoned; empty: no sunrise or sunset shown
    RuleFallback rules;
    bool operator==(const Place&) const = default;
};

// A place's name: its list text before the parenthesis, blanks dropped
// ("Tokyo (Japan)": "Tokyo"); the whole text when nothing stands before it.
std::string NameOfListText(std::string_view listText);

// The country of a tz zone ("Asia/Tokyo": "JP"); empty when it has none.
using CountryOfZone = std::function<std::string(std::string_view zone)>;

// The shipped places: row r of `table` with list text listTexts[r], for
// every list text. The map mark as the place file's readers have it: the
// point read leniently (a text with no number reads 0), the ring only where
// both texts are numbers (read strictly), every row clickable. The position
// is the marker's map point read back through the map's projection, where
// both texts are numbers and x is not 0: Reykjavik, x 251 and y 39, stands
// at { 64.5, -21.9 }.
std::vector<Place> PlacesOfTable(const locations::ZoneTable& table, const std::vector<std::string>& listTexts,
                                 const CountryOfZone& countryOf);

}  // namespace windowlogic
