// The map's markers: which places are marked, and where their texts go. A
// place is marked with a ring "°" at its map point; the selected place's
// list text is written beside its ring, to the left of it in the right third
// of the map so that it stays on the map, to the right elsewhere. Positions
// are map pixels; a text's y is its top.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "place.h"

namespace windowlogic {

inline constexpr std::string_view kRing = "\xC2\xB0";  // "°" in UTF-8

struct MarkerText {
    enum class Align { Left, Right };  // which edge of the text stands at x
    double x = 0;                      // map pixels
    double y = 0;                      // map pixels, the text's top
    Align align = Align::Left;
    std::string text;                  // UTF-8
    bool operator==(const MarkerText&) const = default;
};

// True when x lies in the right third of a map mapWidth pixels wide
// (x > mapWidth * 2 / 3; for 600 pixels, x > 400).
bool InRightThird(double x, int mapWidth);

// The selected place's ring and name. In the right third: right-aligned at
// x + 5, name + " °"; elsewhere left-aligned at x - 2, "° " + name; the top at
// y - 5. Nothing when the mark is not named (x is 0: no marker of its own).
std::optional<MarkerText> SelectedMarkerText(const MapMark& mark, std::string_view name, int mapWidth);

// A bare ring at a point, placed as above. x 0 is drawn, at the map's left edge.
MarkerText BareMarkerText(const MapPoint& point, int mapWidth);

// The markers drawn on the map, by place index: the selected place's ring and
// name (when it is named), then the bare rings: every place's that has one
// while "World Location Markers" is on, else the pinned places' but the
// selected one. The drawing and the tooltips both take them from here.
struct DrawnMarkers {
    std::optional<int> named;
    std::vector<int> rings;
};
DrawnMarkers MarkersDrawn(const std::vector<Place>& places, int selected, const std::vector<int>& pinned,
                          bool allMarkers);

// Their texts, the selected one first.
std::vector<MarkerText> MarkerTexts(const DrawnMarkers& drawn, const std::vector<Place>& places, int mapWidth);

// The place whose drawn marker lies within a click's reach of (x, y) map
// pixels (chooser.h), for the tooltip of a pointer resting on the map.
std::optional<int> DrawnMarkerNear(const DrawnMarkers& drawn, const std::vector<Place>& places, double x, double y);

}  // namespace windowlogic
