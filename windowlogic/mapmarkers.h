// Where the map's marker texts go. A place is marked with a ring "°" at its
// map position; its name is written beside the ring, to the left of it in the
// right third of the map so that it stays on the map, to the right elsewhere.
// Positions are map pixels; a text's y is its top.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace windowlogic {

inline constexpr std::string_view kRing = "\xC2\xB0";  // "°" in UTF-8

struct MarkerText {
    enum class Align { Left, Right };  // which edge of the text stands at x
    double x = 0;                      // map pixels
    double y = 0;                      // map pixels, the text's top
    Align align = Align::Left;
    std::string text;                  // UTF-8
};

// True when x lies in the right third of a map mapWidth pixels wide
// (x > mapWidth * 2 / 3; for 600 pixels, x > 400).
bool InRightThird(double x, int mapWidth);

// The selected place's ring and name, from its record's map x and y texts read
// leniently. In the right third: right-aligned at x + 5, name + " °"; elsewhere
// left-aligned at x - 2, "° " + name; the top at y - 5. Nothing when x is 0
// (the place has no marker; a text with no number reads as 0).
std::optional<MarkerText> SelectedMarkerText(std::string_view xText, std::string_view yText,
                                             std::string_view name, int mapWidth);

// A bare ring for one place of the "all markers" layer, placed as above, with
// x and y read strictly: nothing for a record whose position is not a number.
// x 0 is drawn, at the map's left edge.
std::optional<MarkerText> BareMarkerText(std::string_view xText, std::string_view yText,
                                         int mapWidth);

}  // namespace windowlogic
