// The index of the cities of the world: what a typed text finds, and in
// which order. The folding of accents is the toolkit's (its own tests, and
// the search over the real data in tests/toolkit/test_citysearch.cpp); here
// a plain ASCII folding stands in, as the index takes whatever folding it is
// handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windowlogic/cityindex.h"

using toolkit::City;
using windowlogic::CityIndex;
using windowlogic::kMostCityResults;

namespace {

// Lower case, every run of other characters than letters and digits one blank.
std::string AsciiFold(std::string_view text) {
    std::string folded;
    bool gap = false;
    for (const char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!keep) {
            gap = !folded.empty();
            continue;
        }
        if (gap) folded.push_back(' ');
        gap = false;
        folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return folded;
}

City MakeCity(std::string name, std::string region, std::uint32_t population, std::string english = {},
              std::string country = "United States of America") {
    City city;
    city.englishName = english.empty() ? name : english;
    city.name = std::move(name);
    city.region = std::move(region);
    city.country = std::move(country);
    city.countryCode = "US";
    city.zone = "America/Chicago";
    city.latitude = 40;
    city.longitude = -90;
    city.population = population;
    return city;
}

std::vector<std::string> Shown(const std::vector<City>& found) {
    std::vector<std::string> shown;
    for (const City& city : found) shown.push_back(city.name + ", " + city.region);
    return shown;
}

TEST(CityIndex, ExactThenStartThenWordStartByPopulationWithinEach) {
    const CityIndex index({MakeCity("Yorkton", "Saskatchewan", 15000, {}, "Canada"),
                           MakeCity("New York City", "New York", 8000000),
                           MakeCity("York", "Pennsylvania", 44000),
                           MakeCity("West New York", "New Jersey", 53000),
                           MakeCity("York", "England", 150000, {}, "United Kingdom"),
                           MakeCity("Yorktown", "Virginia", 20000),
                           MakeCity("Dorkyorkshire", "Nowhere", 9000000)},  // "york" inside a word: not found
                          AsciiFold);
    EXPECT_EQ(Shown(index.Find("york")),
              (std::vector<std::string>{"York, England", "York, Pennsylvania", "Yorktown, Virginia",
                                        "Yorkton, Saskatchewan", "New York City, New York", "West New York, New Jersey"}));
    // Case, blanks and punctuation as the folding makes them.
    EXPECT_EQ(Shown(index.Find("  NEW-york ")),
              (std::vector<std::string>{"New York City, New York", "West New York, New Jersey"}));
    EXPECT_EQ(Shown(index.Find("new york city")), (std::vector<std::string>{"New York City, New York"}));
    EXPECT_TRUE(index.Find("ork").empty());
    EXPECT_TRUE(index.Find("york city west").empty());
}

TEST(CityIndex, FindsByTheEnglishNameToo) {
    const CityIndex index({MakeCity("Muenchen", "Bayern", 1260391, "Munich", "Deutschland"),
                           MakeCity("Munising", "Michigan", 2000),
                           MakeCity("Koeln", "Nordrhein-Westfalen", 1075935, "Cologne", "Deutschland")},
                          AsciiFold);
    // The English name's exact match ranks as exact.
    EXPECT_EQ(Shown(index.Find("munich")), (std::vector<std::string>{"Muenchen, Bayern"}));
    EXPECT_EQ(Shown(index.Find("mun")), (std::vector<std::string>{"Muenchen, Bayern", "Munising, Michigan"}));
    EXPECT_EQ(Shown(index.Find("muenchen")), (std::vector<std::string>{"Muenchen, Bayern"}));
    // The city comes back whole, in both names.
    const std::vector<City> found = index.Find("cologne");
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0], MakeCity("Koeln", "Nordrhein-Westfalen", 1075935, "Cologne", "Deutschland"));
}

TEST(CityIndex, AtMostTwelveResultsTheMostPopulousFirst) {
    std::vector<City> cities;
    for (int k = 1; k <= 30; ++k) cities.push_back(MakeCity("Springfield", "State " + std::to_string(k), k * 1000U));
    const CityIndex index(cities, AsciiFold);
    const std::vector<City> found = index.Find("spring");
    ASSERT_EQ(found.size(), kMostCityResults);
    for (std::size_t k = 0; k < found.size(); ++k) EXPECT_EQ(found[k].region, "State " + std::to_string(30 - k));
}

TEST(CityIndex, OfCitiesThatWouldShowAlikeOnlyTheMostPopulous) {
    const CityIndex index({MakeCity("Springfield", "Illinois", 116565), MakeCity("Springfield", "Missouri", 166810),
                           MakeCity("Springfield", "Missouri", 5000), MakeCity("Springfield", "Missouri", 200000),
                           MakeCity("Springfield", "Missouri", 12, {}, "Canada")},
                          AsciiFold);
    EXPECT_EQ(index.Size(), 3U);
    const std::vector<City> found = index.Find("springfield");
    ASSERT_EQ(found.size(), 3U);
    EXPECT_EQ(found[0].region, "Missouri");
    EXPECT_EQ(found[0].population, 200000U);
    EXPECT_EQ(found[1].region, "Illinois");
    EXPECT_EQ(found[2].country, "Canada");
}

TEST(CityIndex, NothingForNothing) {
    const CityIndex index({MakeCity("Austin", "Texas", 900000)}, AsciiFold);
    EXPECT_TRUE(index.Find("").empty());
    EXPECT_TRUE(index.Find(" - . ").empty());
    EXPECT_TRUE(index.Find("Austin Texas").empty());  // the region is not the name
    EXPECT_TRUE(CityIndex().Find("Austin").empty());
    EXPECT_GT(index.MemoryBytes(), 0U);
}

}  // namespace
