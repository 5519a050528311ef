// The added cities as the settings keep them: each city's entry, the round
// trip of any text, and the entries that are dropped on reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/counting_zones.h"
#include "tests/support/tz_reference.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/citysettings.h"

using windowlogic::CityEntryOf;
using windowlogic::CityPlaceFields;
using windowlogic::kMostAddedCities;
using windowlogic::Place;
using windowlogic::PlaceOfCity;
using windowlogic::ReadCities;
using windowlogic::ReadCityEntries;

namespace {

// One fixed instant serves every read and every expected place, so places built either way compare
// equal.
const std::int64_t kNow = testsupport::GmtSeconds(2026, 3, 1, 12);

// Reads against the real zone files, with a single shipped place, Tokyo, whose list text an entry
// can repeat.
class CitySettings : public ::testing::Test {
protected:
    ReadCities Read(const std::vector<std::string>& entries) { return ReadCityEntries(entries, shipped_, zones_, kNow); }
    Place PlaceOf(const CityPlaceFields& fields) { return PlaceOfCity(fields, zones_, kNow); }

    toolkit::SystemZoneDatabase zones_{testsupport::kZoneDirectory};
    // Invoked at once, so the shipped list is built in the member's initializer.
    std::vector<Place> shipped_ = [] {
        Place tokyo;
        tokyo.listText = "Tokyo (Japan)";
        tokyo.name = "Tokyo";
        tokyo.zone = "Asia/Tokyo";
        return std::vector<Place>{tokyo};
    }();
};

// An entry is the list text, zone, country code, latitude and longitude joined by tabs, with whole
// degrees written without a decimal point.
TEST_F(CitySettings, OneEntryEachFieldAfterATab) {
    EXPECT_EQ(CityEntryOf(CityPlaceFields{"Milwaukee (Wisconsin, United States of America)", "America/Chicago", "US",
                                          {43.0389, -87.90647}}),
              "Milwaukee (Wisconsin, United States of America)\tAmerica/Chicago\tUS\t43.0389\t-87.90647");
    // Whole degrees, and a text with a tab or a line end in it, kept on one line.
    EXPECT_EQ(CityEntryOf(CityPlaceFields{"Odd\tname\n(X, Y)", "Etc/UTC", "ZZ", {0, -180}}),
              "Odd name (X, Y)\tEtc/UTC\tZZ\t0\t-180");
}

// 0.1 + 0.2 and -1e-7 check that each number is written with enough digits to read back as the
// same double. The second expectation checks that writing a read place gives its entry back byte
// for byte.
TEST_F(CitySettings, EveryTextAndNumberSurvivesTheRoundTrip) {
    const std::vector<CityPlaceFields> added = {
        {"Milwaukee (Wisconsin, United States of America)", "America/Chicago", "US", {43.0389, -87.90647}},
        {"Washington, D.C. (District of Columbia, United States of America)", "America/New_York", "US",
         {38.89511, -77.03637}},
        {"Ma'alot \"Tarshiha\" (Northern District, Israel)", "Asia/Jerusalem", "IL", {33.01667, 35.28333}},
        {"札幌市 (北海道, 日本)", "Asia/Tokyo", "JP", {43.06417, 141.34694}},
        {"Kraków (Małopolskie, Polska)", "Europe/Warsaw", "PL", {50.06143, 19.93658}},
        {"Suva (Central, Fiji)", "Pacific/Fiji", "FJ", {-18.14161, 178.44149}},
        {"Nowhere (Exactly, Here)", "Etc/UTC", "ZZ", {-90, 180}},
        {"Tiny (Float, Bits)", "Etc/UTC", "ZZ", {0.1 + 0.2, -1e-7}},
    };
    std::vector<std::string> entries;
    for (const CityPlaceFields& fields : added) entries.push_back(CityEntryOf(fields));
    const ReadCities read = Read(entries);
    EXPECT_TRUE(read.drops.empty());
    ASSERT_EQ(read.places.size(), added.size());
    for (std::size_t k = 0; k < added.size(); ++k) {
        EXPECT_EQ(read.places[k], PlaceOf(added[k])) << added[k].listText;
        EXPECT_EQ(CityEntryOf(read.places[k]), entries[k]);
    }
    // The name is cut before the last group only, so the comma in "Washington, D.C." stays in it.
    EXPECT_EQ(read.places[3].name, "札幌市");
    EXPECT_EQ(read.places[1].name, "Washington, D.C.");
}

// Each bad entry sits between a good first entry and a last one with a sixth field, which is kept,
// so fields past the fifth are ignored. Numbers are read strictly: a blank, a comma, nan and inf
// are refused, and so are 90.5 and -180.01, while -90 and 180 pass in the round trip. A repeated
// list text is dropped whether it matches a shipped place or an earlier entry.
TEST_F(CitySettings, EachBadEntryDroppedAndSaidOnceTheRestKept) {
    const std::string good = "Milwaukee (Wisconsin, United States of America)\tAmerica/Chicago\tUS\t43.0389\t-87.90647";
    struct Case {
        const char* what;
        std::string entry;
        const char* said;
    };
    const Case cases[] = {
        {"no fields", "", "a field is missing"},
        {"four fields", "A (B, C)\tEtc/UTC\tZZ\t1", "a field is missing"},
        {"an empty zone", "A (B, C)\t\tZZ\t1\t2", "a field is missing"},
        {"an empty country", "A (B, C)\tEtc/UTC\t\t1\t2", "a field is missing"},
        {"a zone the database lacks", "A (B, C)\tMars/Olympus_Mons\tZZ\t1\t2", "the tz database has no zone \"Mars/Olympus_Mons\""},
        {"a path out of the database", "A (B, C)\t../../etc/passwd\tZZ\t1\t2", "the tz database has no zone"},
        {"latitude past the pole", "A (B, C)\tEtc/UTC\tZZ\t90.5\t2", "its latitude"},
        {"latitude not a number", "A (B, C)\tEtc/UTC\tZZ\tnorth\t2", "its latitude"},
        {"latitude with a comma", "A (B, C)\tEtc/UTC\tZZ\t43,5\t2", "its latitude"},
        {"latitude NaN", "A (B, C)\tEtc/UTC\tZZ\tnan\t2", "its latitude"},
        {"latitude with a blank", "A (B, C)\tEtc/UTC\tZZ\t 43\t2", "its latitude"},
        {"longitude past 180", "A (B, C)\tEtc/UTC\tZZ\t1\t-180.01", "its longitude"},
        {"longitude infinite", "A (B, C)\tEtc/UTC\tZZ\t1\tinf", "its longitude"},
        {"a shipped place's list text", "Tokyo (Japan)\tAsia/Tokyo\tJP\t35.6895\t139.69171", "already in the list"},
        {"an earlier entry's list text", good, "already in the list"},
    };
    std::vector<std::string> entries = {good};
    for (const Case& c : cases) entries.push_back(c.entry);
    entries.push_back("Last (Kept, Too)\tEtc/UTC\tZZ\t1\t2\tand a field from a later version");

    const ReadCities read = Read(entries);
    ASSERT_EQ(read.places.size(), 2U);
    EXPECT_EQ(read.places[0].listText, "Milwaukee (Wisconsin, United States of America)");
    EXPECT_EQ(read.places[1].listText, "Last (Kept, Too)");
    // Drops come in the order of the entries, so drops[k] belongs to cases[k].
    ASSERT_EQ(read.drops.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Each message must start with the stored-city prefix, give the case's reason and contain
        // no tab.
        EXPECT_TRUE(read.drops[k].starts_with("Varnelo: the stored city \"")) << read.drops[k];
        EXPECT_NE(read.drops[k].find(cases[k].said), std::string::npos) << cases[k].what << ": " << read.drops[k];
        EXPECT_EQ(read.drops[k].find('\t'), std::string::npos) << cases[k].what;
    }
}

// There are 52 good entries, with a bad one inserted after City 10. The bad one takes no place, so
// City 1 to City 50 are kept, and drops[0] is the bad zone, followed by City 51 and City 52.
TEST_F(CitySettings, AtMostFiftyTheFirstKept) {
    std::vector<std::string> entries;
    for (std::size_t k = 1; k <= kMostAddedCities + 2; ++k)
        entries.push_back("City " + std::to_string(k) + " (Region, Country)\tEtc/UTC\tZZ\t1\t2");
    entries.insert(entries.begin() + 10, "Bad (Zone, Here)\tNo/Such_Zone\tZZ\t1\t2");  // does not count
    const ReadCities read = Read(entries);
    ASSERT_EQ(read.places.size(), kMostAddedCities);
    EXPECT_EQ(read.places.back().listText, "City 50 (Region, Country)");
    ASSERT_EQ(read.drops.size(), 3U);
    EXPECT_NE(read.drops[1].find("City 51 (Region, Country)"), std::string::npos);
    EXPECT_NE(read.drops[1].find("at most 50 cities can be added"), std::string::npos);
    EXPECT_NE(read.drops[2].find("City 52 (Region, Country)"), std::string::npos);
}

// Starting with many cities stays cheap: each entry's zone is asked about
// once, the answer serving both the check and the place.
TEST_F(CitySettings, EachEntrysZoneIsAskedAboutOnce) {
    // CountingZones counts the questions put to it. 50 good entries and 1 bad one make 51, so the
    // dropped entry is asked about once too.
    testsupport::CountingZones counting;
    std::vector<std::string> entries;
    for (std::size_t k = 0; k < kMostAddedCities; ++k)
        entries.push_back("Town " + std::to_string(k) +
                          " (Wisconsin, United States of America)\tAmerica/Chicago\tUS\t43\t-88");
    entries.push_back("Bad (Zone, Here)\tNo/Such_Zone\tZZ\t1\t2");
    const ReadCities read = ReadCityEntries(entries, shipped_, counting, kNow);
    ASSERT_EQ(read.places.size(), kMostAddedCities);
    EXPECT_EQ(read.drops.size(), 1U);
    EXPECT_EQ(counting.questions, static_cast<int>(kMostAddedCities) + 1);
    // The place built from that single answer equals one built directly from the same fields.
    EXPECT_EQ(read.places[7],
              PlaceOf({"Town 7 (Wisconsin, United States of America)", "America/Chicago", "US", {43, -88}}));
}

}  // namespace
