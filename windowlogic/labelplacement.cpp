/*
 * Places labels one at a time in the order given. Each box placed joins `taken`, so later labels
 * avoid it. A label first tries both sides of its marker at growing vertical shifts, then the free
 * grid box nearest the marker, then the right side regardless.
 */
#include "labelplacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace windowlogic {
namespace {

constexpr double kGap = 4;  // between a marker and its label, map pixels

// Overlaps uses strict comparisons, so boxes that only touch edges count as free of each other.
bool Free(const LabelBox& box, const std::vector<LabelBox>& taken, double mapWidth, double mapHeight) {
    if (box.left < 0 || box.top < 0 || box.left + box.width > mapWidth || box.top + box.height > mapHeight)
        return false;
    return std::none_of(taken.begin(), taken.end(), [&](const LabelBox& other) { return box.Overlaps(other); });
}

std::optional<LabelBox> Beside(const LabelWish& wish, const std::vector<LabelBox>& taken, double mapWidth,
                               double mapHeight) {
    // Centres the label's height on the marker's y.
    const double top = wish.y - wish.height / 2;
    const LabelBox right{wish.x + kGap, top, wish.width, wish.height};
    const LabelBox left{wish.x - kGap - wish.width, top, wish.width, wish.height};
    // Enough one-height steps to cross the map: a map 300 high with labels 14 high gives 22; the
    // 1.0 floor avoids dividing by a zero height.
    const int lines = static_cast<int>(mapHeight / std::max(1.0, wish.height)) + 1;
    for (int line = 0; line <= lines; ++line) {
        for (int sign : {1, -1}) {
            // A zero shift is tried once. The order is then down one height, up one, down two, and
            // so on, right before left at each.
            if (line == 0 && sign < 0) continue;
            const double shift = sign * line * wish.height;
            for (LabelBox box : {right, left}) {
                box.top += shift;
                if (Free(box, taken, mapWidth, mapHeight)) return box;
            }
        }
    }
    return std::nullopt;
}

std::optional<LabelBox> Nearest(const LabelWish& wish, const std::vector<LabelBox>& taken, double mapWidth,
                                double mapHeight) {
    std::optional<LabelBox> best;
    double bestDistance = 0;
    // Steps of 2 pixels. A strict "<" keeps the first box found at a tied distance, and Free runs
    // only for boxes that would beat the best.
    for (double top = 0; top + wish.height <= mapHeight; top += 2) {
        for (double left = 0; left + wish.width <= mapWidth; left += 2) {
            const LabelBox box{left, top, wish.width, wish.height};
            const double distance = std::hypot(left + wish.width / 2 - wish.x, top + wish.height / 2 - wish.y);
            if ((!best || distance < bestDistance) && Free(box, taken, mapWidth, mapHeight)) {
                best = box;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace

std::vector<LabelBox> PlaceLabels(const std::vector<LabelWish>& wishes, std::vector<LabelBox> taken, double mapWidth,
                                  double mapHeight) {
    std::vector<LabelBox> boxes;
    boxes.reserve(wishes.size());
    for (const LabelWish& wish : wishes) {
        std::optional<LabelBox> box = Beside(wish, taken, mapWidth, mapHeight);
        if (!box) box = Nearest(wish, taken, mapWidth, mapHeight);
        // This fallback may overlap other boxes or leave the map.
        if (!box) box = LabelBox{wish.x + kGap, wish.y - wish.height / 2, wish.width, wish.height};
        boxes.push_back(*box);
        // `taken` is a copy, so the caller's vector is not changed.
        taken.push_back(*box);
    }
    return boxes;
}

}  // namespace windowlogic
