/*
 * Decides which place a map click or hover selects, and where a key moves the list selection.
 * NearestMarker collects the indices of clickable places in order and hands them to
 * NearestMarkerAmong. That function keeps the horizontally closest marker inside the vertical
 * band. ListKeyNav works only on list positions and the first byte of each place's list text.
 */
#include "chooser.h"

#include <algorithm>
#include <cmath>


namespace windowlogic {
namespace {

constexpr double kVerticalReach = 10;     // pixels above and below, inclusive
constexpr double kHorizontalReach = 30;   // pixels to either side, exclusive

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    // 2.5 has fraction 0.5 and an even floor, so it gives 2. 3.5 has an odd floor, so it gives 4.
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

std::optional<int> NearestMarker(const std::vector<Place>& places, double x, double y) {
    std::vector<int> clickable;
    clickable.reserve(places.size());
    for (std::size_t index = 0; index < places.size(); ++index)
        if (places[index].mark.clickable) clickable.push_back(static_cast<int>(index));
    return NearestMarkerAmong(places, clickable, x, y);
}

std::optional<int> NearestMarkerAmong(const std::vector<Place>& places, const std::vector<int>& indices, double x,
                                      double y) {
    // Starting at the reach with a strict comparison excludes a rounded distance of 30: 29.5
    // rounds to 30 and misses, while 28.5 rounds to 28 and hits. Ties keep the earlier index in
    // `indices`, and every index must be a valid position in places.
    double best = kHorizontalReach;
    std::optional<int> found;
    for (const int index : indices) {
        const MapPoint& point = places[static_cast<std::size_t>(index)].mark.point;
        if (point.y < y - kVerticalReach || point.y > y + kVerticalReach) continue;
        const double distance = RoundHalfEven(std::fabs(point.x - x));
        if (distance < best) {
            best = distance;
            found = index;
        }
    }
    return found;
}

std::optional<int> ListKeyNav(int keyCode, int selected, const std::vector<Place>& places) {
    const int count = static_cast<int>(places.size());
    if (keyCode == kKeyUp) {
        if (selected > 0) return selected - 1;
        return std::nullopt;
    }
    if (keyCode == kKeyDown) {
        // With no selection (-1), down picks item 0. With no items, both keys give nothing.
        if (selected < count - 1) return selected + 1;
        return std::nullopt;
    }
    if (keyCode >= kFirstCharacterKey && keyCode <= kLastCharacterKey) {
        // Codes in this range are plain ASCII, so comparing the first byte of
        // the UTF-8 item text is an exact comparison of the first character.
        const char wanted = static_cast<char>(keyCode);
        // The search ignores `selected` and compares bytes exactly, so 'd' (100) does not find
        // "Dublin".
        for (int position = 0; position < count; ++position) {
            const std::string& item = places[static_cast<size_t>(position)].listText;
            if (!item.empty() && item.front() == wanted) return position;
        }
    }
    return std::nullopt;
}

}  // namespace windowlogic
