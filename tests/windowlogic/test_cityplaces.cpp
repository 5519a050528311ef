// An added city as a place: its list text and name, its marker from the
// map's projection, its record's rules, and the rule by which a city of the
// data is one of the shipped places instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_zonedatabase.h"
#include "tests/support/tz_reference.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/cityplaces.h"
#include "windowlogic/mapprojection.h"

using testsupport::GmtSeconds;
using toolkit::City;
using windowlogic::CityListText;
using windowlogic::CityPlaceFields;
using windowlogic::FieldsOfCity;
using windowlogic::GeoPoint;
using windowlogic::MapMark;
using windowlogic::MarkOfPosition;
using windowlogic::NameOfCityListText;
using windowlogic::Place;
using windowlogic::PlaceOfCity;
using windowlogic::ShippedPlaceFinder;

namespace {

// A complete city whose position and zone are reused by the projection check and by the place
// built from it.
City Milwaukee() {
    City city;
    city.name = "Milwaukee";
    city.englishName = "Milwaukee";
    city.region = "Wisconsin";
    city.country = "United States of America";
    city.countryCode = "US";
    city.zone = "America/Chicago";
    city.latitude = 43.0389;
    city.longitude = -87.90647;
    city.population = 600155;
    return city;
}

// Lowers ASCII capitals only; any other byte, including those of a multi-byte UTF-8 character, is
// left as it is.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The list text is the name, then region and country in parentheses. With no region only the
// country remains, and a tab, a line end or a run of blanks in the name becomes one blank.
TEST(CityListText, NameRegionAndCountry) {
    City city = Milwaukee();
    EXPECT_EQ(CityListText(city), "Milwaukee (Wisconsin, United States of America)");
    city.region.clear();
    EXPECT_EQ(CityListText(city), "Milwaukee (United States of America)");
    city.name = "Orange\t (State of\nNew South Wales)";
    city.region = "New South Wales";
    city.country = "Australien";
    EXPECT_EQ(CityListText(city), "Orange (State of New South Wales) (New South Wales, Australien)");
}

// The name is whatever comes before the last balanced group. In "Isfahan (Isfahan, Iran
// (Islamische Republik))" that group holds a nested one, and the name is "Isfahan". A text that is
// only a group, or whose closing parentheses do not balance, stays whole, and blanks around the
// name are trimmed.
TEST(NameOfCityListText, AllBeforeTheLastGroup) {
    struct Case {
        const char* listText;
        const char* name;
    };
    const Case cases[] = {
        {"Milwaukee (Wisconsin, United States of America)", "Milwaukee"},
        {"Mülheim (Ruhr) (Nordrhein-Westfalen, Deutschland)", "Mülheim (Ruhr)"},
        {"Isfahan (Isfahan, Iran (Islamische Republik))", "Isfahan"},
        {"東京 (東京都, 日本)", "東京"},
        {"Somewhere", "Somewhere"},
        {"(Only, Parentheses)", "(Only, Parentheses)"},
        {"Unbalanced (Region, Country))", "Unbalanced (Region, Country))"},
        {"  Blanks  (Here, There)  ", "Blanks"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NameOfCityListText(c.listText), c.name) << c.listText;
}

// The expectations give the projection as x = (172.5 + longitude) * 600 / 360 and y = (84 -
// latitude) * 2. Milwaukee therefore sits near x 140.99, y 81.92, and 66 S comes out at y 300.
TEST(MarkOfPosition, OnTheMapOrNone) {
    const MapMark milwaukee = MarkOfPosition({43.0389, -87.90647});
    EXPECT_NEAR(milwaukee.point.x, (172.5 - 87.90647) * 600 / 360, 1e-9);
    EXPECT_NEAR(milwaukee.point.y, (84 - 43.0389) * 2, 1e-9);
    EXPECT_TRUE(milwaukee.ring);
    EXPECT_TRUE(milwaukee.clickable);
    EXPECT_TRUE(milwaukee.Named());

    // Beyond 84 N or 66 S: no marker at all.
    for (const GeoPoint beyond : {GeoPoint{84.5, 15.6}, GeoPoint{-77.8, 166.7}, GeoPoint{90, 0}}) {
        // A position off the map gives the default mark, equal to MapMark{} and unnamed, rather
        // than a clamped one.
        EXPECT_EQ(MarkOfPosition(beyond), MapMark{}) << beyond.latitude;
        EXPECT_FALSE(MarkOfPosition(beyond).Named());
    }
    EXPECT_TRUE(MarkOfPosition({-66, 0}).ring);
    EXPECT_TRUE(MarkOfPosition({84, 0}).ring);
}

// Built against the zone files of the test directory at a fixed instant, so the offsets below are
// those of real zones.
TEST(PlaceOfCity, APlaceLikeTheShippedOnes) {
    toolkit::SystemZoneDatabase zones(testsupport::kZoneDirectory);
    // In July, while Chicago keeps daylight time: the rules hold its standard offset.
    const Place place = PlaceOfCity(FieldsOfCity(Milwaukee()), zones, GmtSeconds(2026, 7, 1, 12));
    EXPECT_EQ(place.listText, "Milwaukee (Wisconsin, United States of America)");
    EXPECT_EQ(place.name, "Milwaukee");
    EXPECT_EQ(place.zone, "America/Chicago");
    EXPECT_EQ(place.country, "US");
    EXPECT_EQ(place.mark, MarkOfPosition({43.0389, -87.90647}));
    ASSERT_TRUE(place.position.has_value());
    EXPECT_EQ(*place.position, (GeoPoint{43.0389, -87.90647}));
    // The standard offset is in signed minutes, so Chicago's six hours behind GMT is "-360" even
    // in July.
    EXPECT_EQ(place.rules, (windowlogic::RuleFallback{"-360", "-- -- --", "-- -- --"}));

    // A half-hour zone, and one south of the map: still a place, without a marker.
    EXPECT_EQ(PlaceOfCity({"Kathmandu (Bagmati Province, Nepal)", "Asia/Kathmandu", "NP", {27.70169, 85.3206}}, zones,
                          GmtSeconds(2026, 1, 1))
                  .rules.standardOffset,
              "345");
    // McMurdo lies south of 66 S, so it has no marker, yet it keeps its position and its zone's
    // standard offset of 720, twelve hours.
    const Place mcMurdo =
        PlaceOfCity({"McMurdo (Antarctica)", "Antarctica/McMurdo", "AQ", {-77.846, 166.676}}, zones, GmtSeconds(2026, 1, 1));
    EXPECT_EQ(mcMurdo.mark, MapMark{});
    EXPECT_TRUE(mcMurdo.position.has_value());
    EXPECT_EQ(mcMurdo.rules.standardOffset, "720");
}

// With this database the offset comes from the longitude alone, and rounding longitude / 15 to the
// nearest hour fits every case. For example, 7.4 gives 0.49 and "0", 7.6 gives 0.51 and "60", and
// 172 gives 11.47 and "660".
TEST(PlaceOfCity, WithoutTheZoneTheOffsetOfItsLongitude) {
    testsupport::FakeZoneDatabase none;
    struct Case {
        double longitude;
        const char* offset;
    };
    for (const Case c : {Case{-87.9, "-360"}, Case{172, "660"}, Case{-179.9, "-720"}, Case{7.4, "0"}, Case{7.6, "60"}}) {
        const Place place = PlaceOfCity({"X (Y, Z)", "Nowhere/Gone", "ZZ", {10, c.longitude}}, none, 0);
        EXPECT_EQ(place.rules.standardOffset, c.offset) << c.longitude;
    }
}

// A shipped place with its marker at pixel (x, y); the cases pass false for ring to stand for a
// place without a marker.
Place Shipped(const char* name, double x, double y, bool ring = true) {
    Place place;
    place.name = name;
    place.listText = std::string(name) + " (Somewhere)";
    place.mark = {{x, y}, ring, true};
    return place;
}

// A city matches a shipped place only if their folded names are equal and the shipped marker, with
// its ring, lies within 2 px of the city's projected point: 2 px is in, 2.1 px is out. Find
// returns the list position, and of two matches the nearer one, here the one 0.5 px off over the
// one 1.5 px off.
TEST(ShippedPlaceFinder, SameNameWithinTwoPixels) {
    City reykjavik;
    reykjavik.name = reykjavik.englishName = "Reykjavík";  // the folding drops the accent
    reykjavik.latitude = 64.13548;
    reykjavik.longitude = -21.89541;  // x 251.0, y 39.7
    const double x = windowlogic::MapXOfLongitude(reykjavik.longitude);
    const double y = windowlogic::MapYOfLatitude(reykjavik.latitude);
    // Lowers the text and replaces the first occurrence of that two-byte sequence with "i", so the
    // city's name folds to the same text as the shipped "Reykjavik".
    const auto fold = [](std::string_view text) {
        std::string folded = Lower(text);
        if (const std::size_t accent = folded.find("\xc3\xad"); accent != std::string::npos) folded.replace(accent, 2, "i");
        return folded;
    };
    struct Case {
        const char* what;
        std::vector<Place> shipped;
        std::optional<std::size_t> found;
    };
    const Case cases[] = {
        {"the shipped place at its list position", {Shipped("Oslo", 299, 39), Shipped("Reykjavik", 251, 39)}, 1},
        {"2 pixels away is the same place", {Shipped("Reykjavik", x, y + 2)}, 0},
        {"2.1 pixels away is not", {Shipped("Reykjavik", x + 2.1, y)}, std::nullopt},
        {"another name is not", {Shipped("Reykjavik Harbour", x, y)}, std::nullopt},
        {"a shipped place without a marker is not", {Shipped("Reykjavik", x, y, false)}, std::nullopt},
        {"of two, the nearer", {Shipped("Reykjavik", x + 1.5, y), Shipped("Reykjavik", x, y + 0.5)}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ShippedPlaceFinder(c.shipped, fold).Find(reykjavik), c.found) << c.what;

    // Across the map's edge the distance goes round the world.
    City edge = reykjavik;
    edge.englishName = "Edge";
    // x wraps to about 599.98, so going round the edge puts the shipped marker at x 1 about 1.02
    // px away.
    edge.longitude = -172.51;  // x 599.98
    EXPECT_EQ(ShippedPlaceFinder({Shipped("Edge", 1, y)}, fold).Find(edge), 0U);
    // A city beyond the map's latitudes has no marker to be near.
    edge.latitude = 85;
    EXPECT_EQ(ShippedPlaceFinder({Shipped("Edge", 1, 0)}, fold).Find(edge), std::nullopt);
}

}  // namespace
