// The map's marker layer as last drawn (mapmarkers.h says which markers are
// drawn and where): drawn again only when the places, the selected place,
// the pins or the markers switch changed.
#pragma once

#include <cstdint>
#include <vector>

#include "mapmarkers.h"
#include "place.h"
#include "timeboxview.h"

namespace windowlogic {

class MarkerLayer {
public:
    // The markers into the map's view, its revision moved when they changed.
    // `placesRevision` moves whenever the list of places does.
    void Show(const std::vector<Place>& places, std::uint64_t placesRevision, int selected,
              const std::vector<int>& pinned, bool allMarkers, int mapWidth, TimeboxView::Map& view);

private:
    struct Drawn {
        bool valid = false;
        std::uint64_t placesRevision = 0;
        int selected = -1;
        std::vector<int> pinned;
        bool allMarkers = false;
    } drawn_;
};

}  // namespace windowlogic
