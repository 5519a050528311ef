// The chooser's decisions: the marker a map click picks and the list position
// a key moves to.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "locations/zonetable.h"
#include "tests/support/test_places.h"
#include "windowlogic/chooser.h"

using windowlogic::ListKeyNav;
using windowlogic::NearestMarker;

namespace {

// Map texts as strings, so a case can hand the table text such as " 2 0 5" or "100px" and see how
// leniently it is read.
struct Marker {
    std::string x, y;
};

// The places of place file records with these map texts.
std::vector<windowlogic::Place> PlacesOf(const std::vector<Marker>& markers) {
    auto table = std::make_unique<locations::ZoneTable>();  // on the heap: large for a stack frame
    // Marker k fills row k, and only its map X and Y cells, so a place's index is its marker's
    // position in the case.
    for (size_t row = 0; row < markers.size(); ++row) {
        table->Cell(static_cast<int>(row), locations::kMapX) = markers[row].x;
        table->Cell(static_cast<int>(row), locations::kMapY) = markers[row].y;
    }
    // One empty string per row keeps the second argument as long as the table's rows, so the
    // places differ only in their markers.
    return windowlogic::PlacesOfTable(*table, std::vector<std::string>(markers.size()), {});
}

TEST(NearestMarker, PicksWithinReach) {
    struct Case {
        const char* what;
        std::vector<Marker> markers;
        double x, y;
        std::optional<int> picked;
    };
    const Case cases[] = {
        {"12 px either side: the earlier row", {{"188", "100"}, {"212", "100"}}, 200, 100, 0},
        {"12 px either side, rows swapped", {{"212", "100"}, {"188", "100"}}, 200, 100, 0},
        {"the nearer one wins over an earlier row", {{"220", "100"}, {"195", "100"}}, 200, 100, 1},
        {"29 px to the right is picked", {{"229", "100"}}, 200, 100, 0},
        {"29 px to the left is picked", {{"171", "100"}}, 200, 100, 0},
        {"30 px to the right is not", {{"230", "100"}}, 200, 100, std::nullopt},
        {"30 px to the left is not", {{"170", "100"}}, 200, 100, std::nullopt},
        {"10 px above counts", {{"200", "90"}}, 200, 100, 0},
        {"10 px below counts", {{"200", "110"}}, 200, 100, 0},
        {"11 px above does not", {{"200", "89"}}, 200, 100, std::nullopt},
        {"11 px below does not", {{"200", "111"}}, 200, 100, std::nullopt},
        {"right on the marker", {{"200", "100"}}, 200, 100, 0},
        {"29.5 px rounds to the even 30: out", {{"229.5", "100"}}, 200, 100, std::nullopt},
        {"28.5 px rounds to the even 28: in", {{"228.5", "100"}}, 200, 100, 0},
        {"2.5 and 3 px: 2.5 rounds to 2 and wins", {{"203", "100"}, {"202.5", "100"}}, 200, 100, 1},
        {"3.5 and 4 px: 3.5 rounds to 4, a tie, earlier row", {{"204", "100"}, {"203.5", "100"}},
         200, 100, 0},
        {"a marker far away in y is ignored however near in x",
         {{"200", "300"}, {"220", "100"}}, 200, 100, 1},
        {"positions read leniently", {{" 2 0 5", "100px"}}, 200, 100, 0},
        {"no marker in range", {{"500", "300"}}, 200, 100, std::nullopt},
    };
    // Each case builds its own places, and the streamed text names the case that failed.
    for (const Case& c : cases) {
        EXPECT_EQ(NearestMarker(PlacesOf(c.markers), c.x, c.y), c.picked)
            << c.what;
    }
}

// Places built by PlacesOf start clickable, as the first pick shows. Once row 1 is not clickable,
// the other marker is 200 px off in x and out of reach, so nothing is picked.
TEST(NearestMarker, LooksOnlyAtClickablePlaces) {
    std::vector<windowlogic::Place> places = PlacesOf({{"400", "50"}, {"200", "100"}});
    EXPECT_EQ(NearestMarker(places, 200, 100), 1);
    places[1].mark.clickable = false;  // a place with no marker on the map
    EXPECT_EQ(NearestMarker(places, 200, 100), std::nullopt);
    EXPECT_EQ(NearestMarker({}, 400, 50), std::nullopt);
}

// Places with these list texts.
std::vector<windowlogic::Place> Listed(const std::vector<std::string>& texts) {
    // Only the list text is set; every other field of a place keeps its default.
    std::vector<windowlogic::Place> places(texts.size());
    for (std::size_t index = 0; index < texts.size(); ++index) places[index].listText = texts[index];
    return places;
}

// The cases depend on this order: Denver is 1, Dublin 2, the lower-case darwin 3 and Zurich 4.
const std::vector<windowlogic::Place> kItems = Listed({
    "Amsterdam Netherlands", "Denver USA", "Dublin Ireland", "darwin Australia",
    "Zurich Switzerland",
});

// Up and down (38, 40) step by one and do nothing at either end, and down with no selection (-1)
// goes to 0. A letter code jumps to the first item in list order whose first character has exactly
// that code, so 68 goes to Denver even from Dublin, and 100 goes to darwin.
TEST(ListKeyNav, MovesTheSelection) {
    struct Case {
        const char* what;
        int key;
        int selected;
        std::optional<int> moved;
    };
    const Case cases[] = {
        {"up from the middle", 38, 2, 1},
        {"up on the first does nothing", 38, 0, std::nullopt},
        {"up with nothing selected does nothing", 38, -1, std::nullopt},
        {"down from the middle", 40, 2, 3},
        {"down on the last does nothing", 40, 4, std::nullopt},
        {"down with nothing selected goes to the first", 40, -1, 0},
        {"D finds the first D", 68, 0, 1},
        {"D from a later D still finds the first D", 68, 2, 1},
        {"D from the last D goes back to the first", 68, 1, 1},
        {"Z", 90, 0, 4},
        {"A", 65, 4, 0},
        {"a letter nobody starts with", 81, 2, std::nullopt},
        {"97..122 are lower case: d", 100, 0, 3},
        {"lower case a matches no capital A", 97, 0, std::nullopt},
        {"122 is z, matches nothing here", 122, 0, std::nullopt},
        {"64 is below the range", 64, 2, std::nullopt},
        {"123 is above the range", 123, 2, std::nullopt},
        {"left arrow", 37, 2, std::nullopt},
        {"right arrow", 39, 2, std::nullopt},
        {"a digit", 49, 2, std::nullopt},
        {"no key", 0, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListKeyNav(c.key, c.selected, kItems), c.moved) << c.what;
    }
}

// An empty list moves nowhere for any key. " Denver" starts with a blank and "" has no first
// character, so 68 passes both and lands on 2.
TEST(ListKeyNav, EmptyListAndEmptyItems) {
    EXPECT_EQ(ListKeyNav(40, -1, {}), std::nullopt);
    EXPECT_EQ(ListKeyNav(38, -1, {}), std::nullopt);
    EXPECT_EQ(ListKeyNav(68, -1, {}), std::nullopt);
    const std::vector<windowlogic::Place> items = Listed({"", " Denver", "Denver USA"});
    EXPECT_EQ(ListKeyNav(68, 0, items), 2);
}

TEST(ListKeyNav, ANonAsciiFirstCharacterMatchesNoCode) {
    // "Érd" in UTF-8 begins with the byte 0xC3, which no key code may match.
    const std::vector<windowlogic::Place> items = Listed({"\xC3\x89rd Hungary", "Essen Germany"});
    // Of all codes from 65 to 122, only 'E' (69) finds an item, Essen at 1; the first item's
    // leading byte matches none of them.
    for (int key = 65; key <= 122; ++key) {
        const std::optional<int> moved = ListKeyNav(key, 0, items);
        if (key == 'E') {
            EXPECT_EQ(moved, 1);
        } else {
            EXPECT_EQ(moved, std::nullopt) << key;
        }
    }
}

}  // namespace
