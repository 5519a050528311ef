/*
 * Keeps the shipped places first and the added cities after them in one vector, with shippedCount_
 * marking the boundary so shipped indices never shift. Restore and Choose append, Remove erases
 * only past the boundary, and each change moves revision_. Entries writes back only the part past
 * the boundary, in list order.
 */
#include "placelist.h"

#include <algorithm>

#include "cityplaces.h"
#include "citysettings.h"

namespace windowlogic {

PlaceList::PlaceList(std::vector<Place> shipped) : places_(std::move(shipped)), shippedCount_(places_.size()) {
    // With the vector's capacity set up front, a push_back in Restore or Choose does not
    // reallocate while at most kMostAddedCities cities are added.
    places_.reserve(shippedCount_ + kMostAddedCities);
}

bool PlaceList::IsAdded(int index) const {
    return index >= static_cast<int>(shippedCount_) && index < static_cast<int>(places_.size());
}

std::vector<std::string> PlaceList::Restore(const std::vector<std::string>& entries, toolkit::ZoneDatabase& zones,
                                            std::int64_t gmtSeconds) {
    // Each whole from its entry.
    ReadCities cities = ReadCityEntries(entries, places_, zones, gmtSeconds);
    for (Place& city : cities.places) places_.push_back(std::move(city));
    // The revision moves only when something was appended; when every entry is dropped it stays as
    // it was.
    if (!cities.places.empty()) ++revision_;
    return std::move(cities.drops);
}

std::vector<std::string> PlaceList::Entries() const {
    std::vector<std::string> entries;
    for (std::size_t at = shippedCount_; at < places_.size(); ++at) entries.push_back(CityEntryOf(places_[at]));
    return entries;
}

PlaceList::Choice PlaceList::Choose(const toolkit::City& city, const SearchFold& fold, toolkit::ZoneDatabase& zones,
                                    std::int64_t gmtSeconds) {
    // The finder sees only the shipped part, so a match there is always an index below
    // shippedCount_.
    const std::vector<Place> shipped(places_.begin(), places_.begin() + static_cast<std::ptrdiff_t>(shippedCount_));
    if (const std::optional<std::size_t> same = ShippedPlaceFinder(shipped, fold).Find(city))
        return {static_cast<int>(*same)};
    const std::string text = CityListText(city);
    // Matching is by list text over the whole vector, shipped places included.
    const auto added = std::find_if(places_.begin(), places_.end(), [&](const Place& p) { return p.listText == text; });
    if (added != places_.end()) return {static_cast<int>(added - places_.begin())};
    // The cap counts only the added part: once kMostAddedCities are added, a new city gets no
    // index and full is set.
    if (places_.size() - shippedCount_ >= kMostAddedCities) return {std::nullopt, true};
    places_.push_back(PlaceOfCity(FieldsOfCity(city), zones, gmtSeconds));
    ++revision_;
    return {static_cast<int>(places_.size()) - 1};
}

void PlaceList::Remove(int index) {
    // Shipped and out-of-range indices are ignored, and the revision stays unchanged.
    if (!IsAdded(index)) return;
    places_.erase(places_.begin() + index);
    ++revision_;
}

}  // namespace windowlogic
