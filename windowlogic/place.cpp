/*
 * Builds the window's places from the zone table, pairing row r with list text r, and derives each
 * place's name from its list text.
 */
#include "place.h"

#include "nightshade.h"
#include "timecalc/format.h"

namespace windowlogic {

std::string NameOfListText(std::string_view listText) {
    // Everything before the first '(' with trailing blanks dropped: "(Japan)" leaves nothing, so
    // the whole text is kept.
    std::string name(listText.substr(0, listText.find('(')));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? std::string(listText) : name;
}

std::vector<Place> PlacesOfTable(const locations::ZoneTable& table, const std::vector<std::string>& listTexts,
                                 const CountryOfZone& countryOf) {
    std::vector<Place> places;
    places.reserve(listTexts.size());
    for (std::size_t index = 0; index < listTexts.size(); ++index) {
        const int row = static_cast<int>(index);
        Place place;
        place.listText = listTexts[index];
        place.name = NameOfListText(place.listText);
        place.zone = table.Cell(row, locations::kZoneName);
        // A row with no zone, or no country lookup, keeps an empty country.
        if (!place.zone.empty() && countryOf) place.country = countryOf(place.zone);
        const std::string& xText = table.Cell(row, locations::kMapX);
        const std::string& yText = table.Cell(row, locations::kMapY);
        place.mark.point = {timecalc::NumberOfText(xText), timecalc::NumberOfText(yText)};
        const std::optional<double> x = timecalc::StrictNumber<double>(xText);
        const std::optional<double> y = timecalc::StrictNumber<double>(yText);
        // The point is read leniently but the ring strictly, so an x of "abc" gives point x 0 and
        // no ring.
        place.mark.ring = x && y;
        place.mark.clickable = true;
        // An x of 0 means no marker of its own, so such a place gets no position and shows no
        // sunrise or sunset.
        if (x && y && *x != 0) place.position = GeoPoint{LatitudeOfMapY(*y), LongitudeOfMapX(*x)};
        place.rules = {table.Cell(row, locations::kStandardOffset), table.Cell(row, locations::kDaylightStart),
                       table.Cell(row, locations::kDaylightEnd)};
        places.push_back(std::move(place));
    }
    return places;
}

}  // namespace windowlogic
