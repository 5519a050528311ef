/*
 * Turns cities into places for the clock list and matches them with shipped places. CityListText
 * builds a city's list text "Name (Region, Country)", and NameOfCityListText recovers the name
 * from it. MarkOfPosition places the map marker, and PlaceOfCity fills a Place with a standard
 * offset taken from the zone state or, without one, from the longitude. ShippedPlaceFinder folds
 * the shipped names once, then finds the nearest same-named shipped marker for a city.
 */
#include "cityplaces.h"

#include <cmath>

#include "mapprojection.h"

namespace windowlogic {

namespace {

// The daylight rule text of a place without daylight time (timecalc/systray.h).
constexpr char kNoDaylight[] = "-- -- --";

// `text` with every run of blanks, tabs and line ends made one blank, none at either end.
std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            // A blank is noted only after some text and written only before the next character, so
            // "  New\tYork \n" gives "New York".
            blank = !line.empty();
            continue;
        }
        if (blank) line.push_back(' ');
        blank = false;
        line.push_back(c);
    }
    return line;
}

bool IsMarkerOnShippedMap(const MapMark& mark) { return mark.ring && mark.point.x != 0; }

}  // namespace

std::string CityListText(const toolkit::City& city) {
    std::string where = OneLine(city.region);
    const std::string country = OneLine(city.country);
    if (!where.empty() && !country.empty()) where += ", ";
    where += country;
    std::string text = OneLine(city.name);
    // "Paris", "Île-de-France" and "France" give "Paris (Île-de-France, France)". An empty name
    // gives "(Île-de-France, France)" with no leading blank.
    if (!where.empty()) text += (text.empty() ? "(" : " (") + where + ")";
    return text;
}

std::string NameOfCityListText(std::string_view listText) {
    const auto trimmed = [](std::string_view text) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return std::string(text);
    };
    const std::string_view text = listText.substr(0, listText.find_last_not_of(' ') + 1);
    if (text.empty() || text.back() != ')') return trimmed(listText);
    int depth = 0;
    // Scanning back with a depth count finds the "(" that opens the final group, so "Washington
    // (D.C.) (District of Columbia, United States)" gives "Washington (D.C.)". Unbalanced text, or
    // an empty name before the group, gives the whole trimmed text.
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == ')') ++depth;
        if (text[i] == '(' && --depth == 0) {
            const std::string name = trimmed(text.substr(0, i));
            return name.empty() ? trimmed(listText) : name;
        }
    }
    return trimmed(listText);
}

MapMark MarkOfPosition(const GeoPoint& position) {
    if (!std::isfinite(position.latitude) || !std::isfinite(position.longitude) ||
        !MapShowsLatitude(position.latitude))
        return {};
    MapMark mark;
    mark.point = {MapXOfLongitude(position.longitude), MapYOfLatitude(position.latitude)};
    mark.ring = true;
    mark.clickable = true;
    return mark;
}

CityPlaceFields FieldsOfCity(const toolkit::City& city) {
    return {CityListText(city), city.zone, city.countryCode, {city.latitude, city.longitude}};
}

Place PlaceOfCity(const CityPlaceFields& fields, toolkit::ZoneDatabase& zones, std::int64_t gmtSeconds) {
    return PlaceOfCity(fields, zones.StateAt(fields.zone, gmtSeconds));
}

Place PlaceOfCity(const CityPlaceFields& fields, const std::optional<toolkit::ZoneState>& state) {
    Place place;
    place.listText = fields.listText;
    place.name = NameOfCityListText(place.listText);
    place.zone = fields.zone;
    place.country = fields.country;
    place.mark = MarkOfPosition(fields.position);
    place.position = fields.position;
    // Without a zone state, the offset is the longitude in whole 15-degree steps, times 60. So
    // 139.7 gives 9 steps and 540, and -73.9 gives -5 steps and -300.
    const long standard = state ? state->standardOffset : std::lround(fields.position.longitude / 15) * 60;
    place.rules = {std::to_string(standard), kNoDaylight, kNoDaylight};
    return place;
}

ShippedPlaceFinder::ShippedPlaceFinder(const std::vector<Place>& shipped, SearchFold fold) : fold_(std::move(fold)) {
    for (std::size_t index = 0; index < shipped.size(); ++index) {
        const Place& place = shipped[index];
        // Only shipped places with a ring and a nonzero x are matched; the stored index is the
        // place's position in `shipped`.
        if (!IsMarkerOnShippedMap(place.mark)) continue;
        shipped_.push_back({fold_ ? fold_(place.name) : place.name, place.mark.point, index});
    }
}

std::optional<std::size_t> ShippedPlaceFinder::Find(const toolkit::City& city) const {
    const MapMark mark = MarkOfPosition({city.latitude, city.longitude});
    if (!mark.ring) return std::nullopt;
    const std::string name = fold_ ? fold_(city.englishName) : city.englishName;
    std::optional<std::size_t> nearest;
    // A first match may sit exactly at kSamePlacePixels. After that only a strictly closer one
    // replaces it, so the earlier shipped place wins a tie.
    double nearestDistance = kSamePlacePixels;
    for (const Shipped& place : shipped_) {
        if (place.name != name) continue;
        // Across the map's edge the distance is taken round the world.
        double dx = std::fabs(place.point.x - mark.point.x);
        // Two points 5 pixels from opposite edges are thus 10 pixels apart, not nearly a map
        // width.
        dx = std::min(dx, kMapWidth - dx);
        const double distance = std::hypot(dx, place.point.y - mark.point.y);
        if (distance <= nearestDistance && (!nearest || distance < nearestDistance)) {
            nearest = place.index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace windowlogic
