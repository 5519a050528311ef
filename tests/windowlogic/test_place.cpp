// The shipped places as the window takes them: made once from the place
// file's rows, every reading of a cell done there.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_paths.h"
#include "tests/support/test_places.h"
#include "windowlogic/place.h"

namespace {

using windowlogic::Place;

TEST(PlacesOfTable, TheShippedFileGivesEveryPlaceItsZoneCountryMarkAndPosition) {
    const std::vector<Place> places = testsupport::PlacesIn(testsupport::SourceDir() / "assets");
    ASSERT_EQ(places.size(), 201U);
    const auto find = [&places](const char* text) {
        return *std::find_if(places.begin(), places.end(), [text](const Place& place) { return place.listText == text; });
    };
    const Place tokyo = find("Tokyo (Japan)");
    EXPECT_EQ(tokyo.name, "Tokyo");
    EXPECT_EQ(tokyo.zone, "Asia/Tokyo");
    EXPECT_EQ(tokyo.country, "JP");
    EXPECT_TRUE(tokyo.mark.ring);
    EXPECT_TRUE(tokyo.mark.Named());
    EXPECT_TRUE(tokyo.mark.clickable);
    ASSERT_TRUE(tokyo.position);
    EXPECT_NEAR(tokyo.position->latitude, 35.7, 1.0);
    EXPECT_NEAR(tokyo.position->longitude, 139.7, 1.0);
    EXPECT_EQ(find("Anchorage (Alaska, USA)").name, "Anchorage");
    EXPECT_EQ(find("Anchorage (Alaska, USA)").country, "US");
    // Every shipped place has a zone, a ring and a position.
    for (const Place& place : places) {
        EXPECT_FALSE(place.zone.empty()) << place.listText;
        EXPECT_TRUE(place.mark.ring && place.position) << place.listText;
    }
}

// Each case sets only the map x and y cells of row 0 in an otherwise empty table, so the ring,
// name, click and position results come from those two cells alone.
TEST(PlacesOfTable, MapTextsAreReadOnceTheWaysTheMapReadsThem) {
    struct Case {
        const char *x, *y;
        windowlogic::MapPoint point;
        bool ring, named, position;
    };
    // A ring needs both cells to read as plain numbers, and x 0 still gets one but no name;
    // "12abc" and " 5 0" are read leniently as 12 and 50, giving a name but no ring; a non-number
    // coordinate becomes 0; only the first case gets a position.
    const Case cases[] = {
        {"251", "39", {251, 39}, true, true, true},
        {"0", "39", {0, 39}, true, false, false},             // x 0: a ring at the left edge, no name
        {"12abc", " 5 0", {12, 50}, false, true, false},      // read leniently for the name, no ring
        {"east", "100", {0, 100}, false, false, false},
        {"", "", {0, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        locations::ZoneTable table;
        table.Cell(0, locations::kMapX) = c.x;
        table.Cell(0, locations::kMapY) = c.y;
        const Place place = testsupport::PlaceOfRow(table, 0);
        EXPECT_EQ(place.mark.point, c.point) << c.x;
        EXPECT_EQ(place.mark.ring, c.ring) << c.x;
        EXPECT_EQ(place.mark.Named(), c.named) << c.x;
        // Every case stays clickable, whatever the cells hold.
        EXPECT_TRUE(place.mark.clickable) << c.x;
        EXPECT_EQ(place.position.has_value(), c.position) << c.x;
    }
}

// The name is the list text before its parenthesis, without the space before it; with no
// parenthesis, or one at the very start, the whole text is kept, and multibyte UTF-8 text is cut
// the same way.
TEST(NameOfListText, TheTextBeforeTheParenthesis) {
    EXPECT_EQ(windowlogic::NameOfListText("Tokyo (Japan)"), "Tokyo");
    EXPECT_EQ(windowlogic::NameOfListText("Milwaukee (Wisconsin, United States of America)"), "Milwaukee");
    EXPECT_EQ(windowlogic::NameOfListText("Tokyo Japan"), "Tokyo Japan");
    EXPECT_EQ(windowlogic::NameOfListText("(Japan)"), "(Japan)");
    EXPECT_EQ(windowlogic::NameOfListText("\xE6\x9D\xB1\xE4\xBA\xAC (\xE6\x97\xA5\xE6\x9C\xAC)"), "\xE6\x9D\xB1\xE4\xBA\xAC");
}

}  // namespace
