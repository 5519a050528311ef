#include "mapmarkers.h"

#include "timecalc/format.h"

namespace windowlogic {
namespace {

constexpr double kRightTextGap = 5;  // pixels from the place to a right-aligned text's end
constexpr double kLeftTextGap = 2;   // pixels from a left-aligned text's start to the place
constexpr double kTextRise = 5;      // pixels from the place up to the text's top

MarkerText Placed(double x, double y, int mapWidth) {
    MarkerText marker;
    marker.y = y - kTextRise;
    if (InRightThird(x, mapWidth)) {
        marker.x = x + kRightTextGap;
        marker.align = MarkerText::Align::Right;
    } else {
        marker.x = x - kLeftTextGap;
        marker.align = MarkerText::Align::Left;
    }
    return marker;
}

}  // namespace

bool InRightThird(double x, int mapWidth) { return x > mapWidth * 2.0 / 3.0; }

std::optional<MarkerText> SelectedMarkerText(std::string_view xText, std::string_view yText,
                                             std::string_view name, int mapWidth) {
    const double x = timecalc::NumberOfText(xText);
    const double y = timecalc::NumberOfText(yText);
    if (x == 0) return std::nullopt;
    MarkerText marker = Placed(x, y, mapWidth);
    if (marker.align == MarkerText::Align::Right) {
        marker.text = std::string(name) + " " + std::string(kRing);
    } else {
        marker.text = std::string(kRing) + " " + std::string(name);
    }
    return marker;
}

std::optional<MarkerText> BareMarkerText(std::string_view xText, std::string_view yText,
                                         int mapWidth) {
    const std::optional<double> x = timecalc::StrictNumber<double>(xText);
    const std::optional<double> y = timecalc::StrictNumber<double>(yText);
    if (!x || !y) return std::nullopt;
    MarkerText marker = Placed(*x, *y, mapWidth);
    marker.text = std::string(kRing);
    return marker;
}

}  // namespace windowlogic
