/*
 * Keeps the find box's results and writes them into the view. Found stores the cities, plus a
 * Place for each built for that moment, in the same order, and marks the results changed. Close
 * empties both and also marks them changed. Show always copies the open and missing flags. It then
 * rebuilds the rows only when the results changed, the minute moved or the pattern differs.
 */
#include "cityfinding.h"

#include "cityplaces.h"
#include "placeoffset.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace windowlogic {

void CityFinding::Close() {
    open_ = false;
    cities_.clear();
    places_.clear();
    changed_ = true;
}

void CityFinding::Found(std::vector<toolkit::City> cities, std::int64_t gmtSeconds) {
    cities_ = std::move(cities);
    places_.clear();
    // places_ must stay index-aligned with cities_, because Show reads places_[at] for
    // cities_[at].
    for (const toolkit::City& city : cities_) places_.push_back(PlaceOfCity(FieldsOfCity(city), zones_, gmtSeconds));
    changed_ = true;
}

std::optional<toolkit::City> CityFinding::At(int row) const {
    if (row < 0 || row >= static_cast<int>(cities_.size())) return std::nullopt;
    return cities_[static_cast<std::size_t>(row)];
}

void CityFinding::Show(std::int64_t gmtSeconds, const std::string& hourMinutePattern, TimeboxView::Finder& view) {
    view.open = open_;
    view.missing = missing_ && open_;
    // FloorDiv keeps times before 1970 in the right minute, so the rows are recomputed once per
    // minute, not on every call.
    const std::int64_t minute = timecalc::FloorDiv(gmtSeconds, timecalc::kSecondsPerMinute);
    if (!changed_ && minute == shownMinute_ && hourMinutePattern == shownPattern_) return;
    shownMinute_ = minute;
    shownPattern_ = hourMinutePattern;
    std::vector<TimeboxView::Finder::Result> results;
    for (std::size_t at = 0; at < cities_.size(); ++at) {
        const toolkit::City& city = cities_[at];
        const int offset = PlaceOffsetAt(places_[at], gmtSeconds, &zones_).zoneBias;
        const timecalc::SerialDate clock =
            timecalc::SerialOfSeconds(gmtSeconds + timecalc::kSecondsPerMinute * offset);
        TimeboxView::Finder::Result result;
        result.name = city.name;
        result.where = city.region.empty() ? city.country
                       : city.country.empty() ? city.region
                                              : city.region + ", " + city.country;
        result.time = timecalc::Format(clock, hourMinutePattern);
        result.accessibleName = result.name + (result.where.empty() ? "" : ", " + result.where) + ", " + result.time;
        results.push_back(std::move(result));
    }
    // A new minute rewrites the times; only cities found anew select the first again.
    if (changed_ || results != view.results) {
        // Only a new find bumps the revision. A new minute that changes only the times replaces
        // the rows without bumping it.
        if (changed_) ++view.resultsRevision;
        view.results = std::move(results);
    }
    changed_ = false;
}

}  // namespace windowlogic
