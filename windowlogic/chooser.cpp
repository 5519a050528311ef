#include "chooser.h"

#include <algorithm>
#include <cmath>

#include "timecalc/format.h"

namespace windowlogic {
namespace {

constexpr double kVerticalReach = 10;     // pixels above and below, inclusive
constexpr double kHorizontalReach = 30;   // pixels to either side, exclusive

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

std::optional<int> NearestMarker(const locations::ZoneTable& table, int listCount, double x,
                                 double y) {
    std::vector<int> rows(static_cast<std::size_t>(std::max(listCount, 0)));
    for (int row = 0; row < listCount; ++row) rows[static_cast<std::size_t>(row)] = row;
    return NearestMarkerAmong(table, rows, x, y);
}

std::optional<int> NearestMarkerAmong(const locations::ZoneTable& table, const std::vector<int>& rows, double x,
                                      double y) {
    double best = kHorizontalReach;
    std::optional<int> found;
    for (const int row : rows) {
        const double markerY = timecalc::NumberOfText(table.Cell(row, locations::kMapY));
        if (markerY < y - kVerticalReach || markerY > y + kVerticalReach) continue;
        const double markerX = timecalc::NumberOfText(table.Cell(row, locations::kMapX));
        const double distance = RoundHalfEven(std::fabs(markerX - x));
        if (distance < best) {
            best = distance;
            found = row;
        }
    }
    return found;
}

std::optional<int> ListKeyNav(int keyCode, int selected, const std::vector<std::string>& items) {
    const int count = static_cast<int>(items.size());
    if (keyCode == kKeyUp) {
        if (selected > 0) return selected - 1;
        return std::nullopt;
    }
    if (keyCode == kKeyDown) {
        if (selected < count - 1) return selected + 1;
        return std::nullopt;
    }
    if (keyCode >= kFirstCharacterKey && keyCode <= kLastCharacterKey) {
        // Codes in this range are plain ASCII, so comparing the first byte of
        // the UTF-8 item text is an exact comparison of the first character.
        const char wanted = static_cast<char>(keyCode);
        for (int position = 0; position < count; ++position) {
            const std::string& item = items[static_cast<size_t>(position)];
            if (!item.empty() && item.front() == wanted) return position;
        }
    }
    return std::nullopt;
}

}  // namespace windowlogic
