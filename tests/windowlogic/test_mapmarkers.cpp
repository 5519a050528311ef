// Where the marker texts go on the 600-pixel map.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/test_places.h"
#include "windowlogic/mapmarkers.h"

using windowlogic::BareMarkerText;
using windowlogic::InRightThird;
using windowlogic::MarkerText;
using windowlogic::SelectedMarkerText;
using Align = MarkerText::Align;

namespace {

// Width handed to both marker functions; the right third begins past two thirds of it, so x 400 of
// 600 is outside it and x 400.5 is inside.
constexpr int kMapWidth = 600;
// Held as a std::string so the expected texts below can join it to a name with +.
const std::string kRing(windowlogic::kRing);

// The map mark of a place file record whose map texts are x and y.
windowlogic::MapMark MarkOf(const char* x, const char* y) {
    // A one-row table with only the map x and y cells filled; the place is read from it through
    // testsupport::PlaceOfRow, as it would be from the place file.
    locations::ZoneTable table;
    table.Cell(0, locations::kMapX) = x;
    table.Cell(0, locations::kMapY) = y;
    return testsupport::PlaceOfRow(table, 0).mark;
}

// The test is strictly greater than two thirds of the width: 400 of 600 sits exactly on it and is
// out, and 67 of 100 is past 66.67 and is in.
TEST(InRightThird, Boundary) {
    EXPECT_FALSE(InRightThird(400, 600));
    EXPECT_TRUE(InRightThird(400.5, 600));
    EXPECT_TRUE(InRightThird(401, 600));
    EXPECT_FALSE(InRightThird(0, 600));
    EXPECT_TRUE(InRightThird(67, 100));   // 66.67
    EXPECT_FALSE(InRightThird(66, 100));
}

TEST(SelectedMarkerText, Placement) {
    struct Case {
        const char* what;
        const char *x, *y;
        std::optional<MarkerText> expected;
    };
    // Expected x is x + 5 right-aligned in the right third with the ring after the name, else x -
    // 2 left-aligned with the ring first; y is always y - 5. Reading is lenient: "12abc" gives 12,
    // so x 10, and y 45 means " 5 0" is read as 50. An x that reads as 0 gives no marker, but a y
    // of 0 still places one at -5.
    const Case cases[] = {
        {"x 450: name to the left of the ring", "450", "100",
         MarkerText{455, 95, Align::Right, "Tokyo Japan " + kRing}},
        {"x 400: name to the right of the ring", "400", "100",
         MarkerText{398, 95, Align::Left, kRing + " Tokyo Japan"}},
        {"x 401 is in the right third", "401", "7",
         MarkerText{406, 2, Align::Right, "Tokyo Japan " + kRing}},
        {"near the left edge", "3", "328", MarkerText{1, 323, Align::Left, kRing + " Tokyo Japan"}},
        {"x 0: no marker", "0", "100", std::nullopt},
        {"x empty reads as 0: no marker", "", "100", std::nullopt},
        {"x not a number reads as 0: no marker", "east", "100", std::nullopt},
        {"positions read leniently", "12abc", " 5 0", MarkerText{10, 45, Align::Left, kRing + " Tokyo Japan"}},
        {"y not a number reads as 0", "120", "north", MarkerText{118, -5, Align::Left, kRing + " Tokyo Japan"}},
    };
    for (const Case& c : cases) {
        const std::optional<MarkerText> got = SelectedMarkerText(MarkOf(c.x, c.y), "Tokyo Japan", kMapWidth);
        // ASSERT stops the case before the dereferences below if only one side has a value; when
        // neither has one, continue skips the field checks.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (!got) continue;
        EXPECT_EQ(got->x, c.expected->x) << c.what;
        EXPECT_EQ(got->y, c.expected->y) << c.what;
        EXPECT_EQ(got->align, c.expected->align) << c.what;
        EXPECT_EQ(got->text, c.expected->text) << c.what;
    }
}

TEST(BareMarkerText, Placement) {
    struct Case {
        const char* what;
        const char *x, *y;
        std::optional<MarkerText> expected;
    };
    // Unlike the selected text, x 0 is still drawn (at -2, -5) and decimals are kept (250.5 gives
    // 248.5), while any position that is not wholly a number gives no ring at all.
    const Case cases[] = {
        {"right third: right-aligned at x + 5", "450", "100", MarkerText{455, 95, Align::Right, kRing}},
        {"elsewhere: left-aligned at x - 2", "400", "100", MarkerText{398, 95, Align::Left, kRing}},
        {"x 0 is drawn at the left edge", "0", "0", MarkerText{-2, -5, Align::Left, kRing}},
        {"decimal positions", "250.5", "12.25", MarkerText{248.5, 7.25, Align::Left, kRing}},
        {"x not a number: skipped", "east", "100", std::nullopt},
        {"y not a number: skipped", "100", "north", std::nullopt},
        {"x with trailing text: skipped", "12abc", "100", std::nullopt},
        {"empty position: skipped", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const windowlogic::MapMark mark = MarkOf(c.x, c.y);
        // BareMarkerText takes only the point, so whether the record's position read as a number
        // is checked here through mark.ring.
        const std::optional<MarkerText> got =
            mark.ring ? std::optional(BareMarkerText(mark.point, kMapWidth)) : std::nullopt;
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (!got) continue;
        EXPECT_EQ(got->x, c.expected->x) << c.what;
        EXPECT_EQ(got->y, c.expected->y) << c.what;
        EXPECT_EQ(got->align, c.expected->align) << c.what;
        EXPECT_EQ(got->text, c.expected->text) << c.what;
    }
}

// Which markers are drawn, for the map and its tooltips alike.
TEST(MarkersDrawn, TheSelectedNameThenEveryRingOrThePinnedOnes) {
    // Five places at x 100, 150, 200, 250 and 300, all at y 100, with both flags of each mark set.
    std::vector<windowlogic::Place> places(5);
    for (std::size_t index = 0; index < places.size(); ++index)
        places[index].mark = {{100.0 + 50 * static_cast<double>(index), 100}, true, true};
    places[3].mark.ring = false;  // a record whose position is not a number
    places[4].mark.point.x = 0;   // no marker of its own when selected
    struct Case {
        const char* what;
        int selected;
        std::vector<int> pinned;
        bool all;
        std::optional<int> named;
        std::vector<int> rings;
    };
    // With markers off, the rings are the pinned places that have a ring, minus the selected one:
    // pins {1, 2, 3} with 1 selected leave {2}, since 3 has no ring. With markers on, every place
    // with a ring is drawn, the selected one included. The name goes to the selected place unless
    // its x is 0.
    const Case cases[] = {
        {"markers off: the selected one alone", 1, {}, false, 1, {}},
        {"markers off: the pinned rings too, but the selected", 1, {1, 2, 3}, false, 1, {2}},
        {"markers on: every ring", 1, {2}, true, 1, {0, 1, 2, 4}},
        {"nothing selected, markers on", -1, {}, true, std::nullopt, {0, 1, 2, 4}},
        {"nothing selected, a pin", -1, {0}, false, std::nullopt, {0}},
        {"a selected place with x 0 has no name", 4, {}, false, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const windowlogic::DrawnMarkers drawn = windowlogic::MarkersDrawn(places, c.selected, c.pinned, c.all);
        EXPECT_EQ(drawn.named, c.named) << c.what;
        EXPECT_EQ(drawn.rings, c.rings) << c.what;
    }
    // The tooltip looks at the drawn markers only: a pinned ring, drawn with
    // the markers off, is found; an unpinned one is not.
    const windowlogic::DrawnMarkers pinned = windowlogic::MarkersDrawn(places, 1, {2}, false);
    // (203, 104) lies by place 2, a drawn pinned ring; (103, 104) lies by place 0, which is not
    // drawn; (148, 98) lies by place 1, the named selected place, which counts as drawn too.
    EXPECT_EQ(windowlogic::DrawnMarkerNear(pinned, places, 203, 104), 2);
    EXPECT_EQ(windowlogic::DrawnMarkerNear(pinned, places, 103, 104), std::nullopt);
    EXPECT_EQ(windowlogic::DrawnMarkerNear(pinned, places, 148, 98), 1);
}

}  // namespace
