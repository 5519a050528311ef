/*
 * Chooses which places get markers and where their texts stand. MarkersDrawn picks the named place
 * and the ring indices. MarkerTexts turns those into texts, with Placed choosing the side by the
 * right-third test. DrawnMarkerNear hit-tests the same indices, so drawing and tooltips agree.
 */
#include "mapmarkers.h"

#include <algorithm>

#include "chooser.h"

namespace windowlogic {
namespace {

constexpr double kRightTextGap = 5;  // pixels from the place to a right-aligned text's end
constexpr double kLeftTextGap = 2;   // pixels from a left-aligned text's start to the place
constexpr double kTextRise = 5;      // pixels from the place up to the text's top

// On a 600-pixel map, (450, 100) gives a right-aligned text at x 455; (100, 100) gives a
// left-aligned one at x 98. Both have their top at y 95.
MarkerText Placed(const MapPoint& point, int mapWidth) {
    MarkerText marker;
    marker.y = point.y - kTextRise;
    if (InRightThird(point.x, mapWidth)) {
        marker.x = point.x + kRightTextGap;
        marker.align = MarkerText::Align::Right;
    } else {
        marker.x = point.x - kLeftTextGap;
        marker.align = MarkerText::Align::Left;
    }
    return marker;
}

}  // namespace

// Strict: x 400 on a 600-pixel map is not in the right third.
bool InRightThird(double x, int mapWidth) { return x > mapWidth * 2.0 / 3.0; }

std::optional<MarkerText> SelectedMarkerText(const MapMark& mark, std::string_view name, int mapWidth) {
    if (!mark.Named()) return std::nullopt;
    MarkerText marker = Placed(mark.point, mapWidth);
    if (marker.align == MarkerText::Align::Right) {
        // The ring ends a right-aligned text and starts a left-aligned one, so it is the part
        // nearest the point.
        marker.text = std::string(name) + " " + std::string(kRing);
    } else {
        marker.text = std::string(kRing) + " " + std::string(name);
    }
    return marker;
}

MarkerText BareMarkerText(const MapPoint& point, int mapWidth) {
    MarkerText marker = Placed(point, mapWidth);
    marker.text = std::string(kRing);
    return marker;
}

DrawnMarkers MarkersDrawn(const std::vector<Place>& places, int selected, const std::vector<int>& pinned,
                          bool allMarkers) {
    const int count = static_cast<int>(places.size());
    const auto at = [&places](int index) -> const Place& { return places[static_cast<std::size_t>(index)]; };
    DrawnMarkers drawn;
    // An out-of-range or unnamed selection leaves `named` empty.
    if (selected >= 0 && selected < count && at(selected).mark.Named()) drawn.named = selected;
    if (allMarkers) {
        // This path can list the selected place both as named and among the rings.
        for (int index = 0; index < count; ++index)
            if (at(index).mark.ring) drawn.rings.push_back(index);
    } else {
        // Rings follow the order of `pinned`; indices outside the list are skipped.
        for (const int index : pinned)
            if (index != selected && index >= 0 && index < count && at(index).mark.ring) drawn.rings.push_back(index);
    }
    return drawn;
}

std::vector<MarkerText> MarkerTexts(const DrawnMarkers& drawn, const std::vector<Place>& places, int mapWidth) {
    std::vector<MarkerText> texts;
    texts.reserve(drawn.rings.size() + 1);
    if (drawn.named) {
        const Place& place = places[static_cast<std::size_t>(*drawn.named)];
        if (std::optional<MarkerText> named = SelectedMarkerText(place.mark, place.listText, mapWidth))
            texts.push_back(std::move(*named));
    }
    for (const int index : drawn.rings)
        texts.push_back(BareMarkerText(places[static_cast<std::size_t>(index)].mark.point, mapWidth));
    return texts;
}

std::optional<int> DrawnMarkerNear(const DrawnMarkers& drawn, const std::vector<Place>& places, double x, double y) {
    std::vector<int> indices;
    indices.reserve(drawn.rings.size() + 1);
    if (drawn.named) indices.push_back(*drawn.named);
    // Drops an index already listed, such as the selected place when all markers are shown.
    for (const int index : drawn.rings)
        if (std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
    // In list order, so that on a tie the earlier place wins, as a click's does.
    std::sort(indices.begin(), indices.end());
    return NearestMarkerAmong(places, indices, x, y);
}

}  // namespace windowlogic
