// Where the pinned places' labels go on the map: each beside its marker, on
// whichever side is free, never over another label or the selected place's
// name, never off the map. Positions are map pixels.
#pragma once

#include <vector>

namespace windowlogic {

struct LabelBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool Overlaps(const LabelBox& other) const {
        return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
               other.top < top + height;
    }
};

// A label to place: its marker (x, y) and the size of its text.
struct LabelWish {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Boxes for the labels, in their order: first to the right of the marker
// (its text centred on the marker's height), else to its left, else the
// nearest free place a line higher or lower on either side, further and
// further, else the free place on the map nearest the marker. `taken` are
// boxes already drawn (the selected place's name). A label that finds no free
// place at all (a map too small for them) goes to the right of its marker.
std::vector<LabelBox> PlaceLabels(const std::vector<LabelWish>& wishes, std::vector<LabelBox> taken, double mapWidth,
                                  double mapHeight);

}  // namespace windowlogic
