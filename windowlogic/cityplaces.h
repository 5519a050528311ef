// An added city as a place like the shipped ones (place.h): its list text,
// its zone and country, its marker from the map's projection, and its
// position for the sun; and the rule by which a city of the data is one of
// the shipped places rather than a place of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cityindex.h"
#include "place.h"
#include "toolkit/citydata.h"
#include "toolkit/zonedatabase.h"

namespace windowlogic {

// The list text of a city: its name and, in parentheses, its region and
// country, "Milwaukee (Wisconsin, United States of America)"; a part the
// data leaves empty is left out, and blanks, tabs and line ends are made
// single blanks.
std::string CityListText(const toolkit::City& city);

// The name in a city's list text: all before its last parenthesis group,
// which may itself hold parentheses ("Mülheim (Ruhr) (Nordrhein-Westfalen,
// Deutschland)": "Mülheim (Ruhr)"); the whole text, blanks at its ends
// dropped, when it does not end in such a group or nothing stands before it.
std::string NameOfCityListText(std::string_view listText);

// The marker of a position: at its map point, drawn and clickable; a
// latitude beyond the map's (84 N to 66 S) has none (point 0, 0, no ring,
// not clickable).
MapMark MarkOfPosition(const GeoPoint& position);

// What an added city is made of; all that is kept of it in the settings.
struct CityPlaceFields {
    std::string listText;  // "Milwaukee (Wisconsin, United States of America)"
    std::string zone;      // "America/Chicago"
    std::string country;   // "US"
    GeoPoint position;
};

// The fields of a city of the data (list text in the language it has now).
CityPlaceFields FieldsOfCity(const toolkit::City& city);

// The place of an added city: its list text and name, zone, country, marker
// and position. Its record's rules, used only where the tz database does not
// have its zone, are the zone's standard offset at `gmtSeconds` with no
// daylight time; where the database cannot tell even that, the offset of the
// city's longitude (15 degrees an hour, to the nearest hour).
Place PlaceOfCity(const CityPlaceFields& fields, toolkit::ZoneDatabase& zones, std::int64_t gmtSeconds);
// The same with the zone's state at that instant already looked up (nothing
// where the database does not have the zone).
Place PlaceOfCity(const CityPlaceFields& fields, const std::optional<toolkit::ZoneState>& state);

// The shipped place a city of the data is, if any: the shipped place whose
// name is the city's English name, case and accents ignored, and whose
// marker is within kSamePlacePixels map pixels of where the city's would be.
// Of two such, the nearer; then the first.
inline constexpr double kSamePlacePixels = 2;

class ShippedPlaceFinder {
public:
    // `shipped`: the shipped places, in list order; `fold` as the index's.
    ShippedPlaceFinder(const std::vector<Place>& shipped, SearchFold fold);
    // The list position of the shipped place `city` is; nothing when none.
    std::optional<std::size_t> Find(const toolkit::City& city) const;

private:
    struct Shipped {
        std::string name;  // folded
        MapPoint point;
        std::size_t index = 0;
    };
    std::vector<Shipped> shipped_;
    SearchFold fold_;
};

}  // namespace windowlogic
