// The added cities as the settings keep them: the text list "Cities", one
// text per city in the order they were added,
//   list text <TAB> zone <TAB> country code <TAB> latitude <TAB> longitude
// with the numbers written with a dot whatever the locale. An added city is
// whole from its entry: starting never needs the city data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cityplaces.h"
#include "place.h"
#include "toolkit/zonedatabase.h"

namespace windowlogic {

// The most cities that can be added.
inline constexpr std::size_t kMostAddedCities = 50;

// The entry of an added city. A tab or line end in a text is written as a
// blank; the numbers as the shortest text that reads back the same.
std::string CityEntryOf(const CityPlaceFields& fields);
// The entry of an added city's place (its list text, zone, country and position).
std::string CityEntryOf(const Place& place);

struct ReadCities {
    std::vector<Place> places;       // the entries kept, as places (PlaceOfCity), in their order
    std::vector<std::string> drops;  // one line for stderr for each entry dropped, in their order
};

// The added cities of the stored entries, after the shipped places. An entry
// is dropped, and the rest kept, when it has a missing (or empty) field, a
// zone the tz database does not have at `gmtSeconds`, a latitude or longitude
// that is no number or is beyond 90 or 180 degrees, a list text already in
// the list (a shipped place's or an earlier entry's), or when kMostAddedCities
// were kept before it. Fields past the fifth are ignored.
ReadCities ReadCityEntries(const std::vector<std::string>& entries, const std::vector<Place>& shipped,
                           toolkit::ZoneDatabase& zones, std::int64_t gmtSeconds);

}  // namespace windowlogic
