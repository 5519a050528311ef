// The list of places: the shipped places in the place file's order, then the
// cities the user added, at most kMostAddedCities, in the order added. A list
// position is a place; the shipped places keep theirs whatever is added.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cityindex.h"
#include "citysettings.h"
#include "place.h"
#include "toolkit/citydata.h"

namespace toolkit {
class ZoneDatabase;
}

namespace windowlogic {

class PlaceList {
public:
    // Room is kept for every city that can be added, so a place's address
    // stays while cities are added.
    explicit PlaceList(std::vector<Place> shipped);

    const std::vector<Place>& All() const { return places_; }
    // Moves whenever the list changes.
    std::uint64_t Revision() const { return revision_; }
    bool IsAdded(int index) const;

    // The stored cities ("Cities") read back after the shipped places; the
    // lines to say on stderr for the entries dropped.
    std::vector<std::string> Restore(const std::vector<std::string>& entries, toolkit::ZoneDatabase& zones,
                                     std::int64_t gmtSeconds);
    // The entries to store, in the order added.
    std::vector<std::string> Entries() const;

    // A city chosen in the find box: the shipped place it is, a city added
    // already, else the city added at the end; `full` when it would be past
    // the most.
    struct Choice {
        std::optional<int> index;  // the place to select
        bool full = false;
    };
    Choice Choose(const toolkit::City& city, const SearchFold& fold, toolkit::ZoneDatabase& zones,
                  std::int64_t gmtSeconds);
    // An added city removed.
    void Remove(int index);

private:
    std::vector<Place> places_;
    std::size_t shippedCount_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace windowlogic
