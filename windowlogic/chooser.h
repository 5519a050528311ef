// The location chooser's decisions, kept apart from the widgets: which place a
// click on the map picks, and where a key press moves the list selection.
// List positions index the places; map positions are pixels of the map
// picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "place.h"

namespace windowlogic {

// Host virtual-key codes the chooser reacts to.
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;
// The keys that move the moment shown (shownmoment.h).
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kFirstCharacterKey = 65;  // 'A'
inline constexpr int kLastCharacterKey = 122;  // 'z'

// The place whose marker a click at (x, y) map pixels picks: among the
// clickable places, a map point within 10 pixels above or below the click and
// less than 30 pixels to either side; the horizontally nearest wins
// (distance rounded to an integer, halves to the even neighbour), the earlier
// place on a tie. Nothing when no marker is in range.
std::optional<int> NearestMarker(const std::vector<Place>& places, double x, double y);
// The same among the given places only, in their order: the marker under a
// pointer that rests on the map, among the markers drawn there.
std::optional<int> NearestMarkerAmong(const std::vector<Place>& places, const std::vector<int>& indices, double x,
                                      double y);

// Where a key moves the list selection: up (38) goes one item back unless on
// the first, down (40) one item on unless on the last; codes 65..122 select the
// first item, from the top, whose first character is exactly that character
// ("D" from a later D still finds the first D; 97..122 are a..z). Any other key,
// or no match, changes nothing. `selected` is the present position, -1 for none.
std::optional<int> ListKeyNav(int keyCode, int selected, const std::vector<Place>& places);

}  // namespace windowlogic
