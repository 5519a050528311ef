/*
 * Redraws the map's markers only when what they depend on has changed, then moves the view's
 * revision so the map knows to repaint them.
 */
#include "markerlayer.h"

namespace windowlogic {

void MarkerLayer::Show(const std::vector<Place>& places, std::uint64_t placesRevision, int selected,
                       const std::vector<int>& pinned, bool allMarkers, int mapWidth, TimeboxView::Map& view) {
    // Pins are compared element by element, so the same pins in another order still redraw.
    if (drawn_.valid && drawn_.placesRevision == placesRevision && drawn_.selected == selected &&
        drawn_.allMarkers == allMarkers && drawn_.pinned == pinned)
        return;
    drawn_ = {true, placesRevision, selected, pinned, allMarkers};
    view.markers = MarkerTexts(MarkersDrawn(places, selected, pinned, allMarkers), places, mapWidth);
    ++view.markersRevision;
}

}  // namespace windowlogic
