// Finding a city of the real data as a user types: the index of the
// window's plain logic over libgeonames' cities, with the toolkit's folding
// of case and accents; the names in the program's language where the C
// library's locale is "C"; and the shipped places that are cities of the data.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "locations/zonetable.h"
#include "tests/support/test_paths.h"
#include "timecalc/format.h"
#include "toolkit/citydata.h"
#include "toolkit/searchfold.h"
#include "toolkit/translations.h"
#include "windowlogic/cityindex.h"
#include "windowlogic/cityplaces.h"
#include "windowlogic/mapprojection.h"

using toolkit::City;
using windowlogic::CityIndex;

namespace {

const char kNotInstalled[] = "the city data is not installed (libgeonames0, scripts/deps.sh)";

// The index over the cities in English, built once for the file's tests.
const CityIndex& EnglishIndex() {
    static const CityIndex index(toolkit::GeonamesCityData("").Cities().value_or(std::vector<City>{}),
                                 toolkit::FoldForSearch);
    return index;
}

std::vector<std::string> Shown(const std::vector<City>& found) {
    std::vector<std::string> shown;
    for (const City& city : found) shown.push_back(city.name + ", " + city.region + ", " + city.country);
    return shown;
}

TEST(CitySearch, CaseAndAccentsIgnored) {
    ASSERT_GT(EnglishIndex().Size(), 24000U) << kNotInstalled;
    struct Case {
        const char* typed;
        const char* first;
    };
    const Case cases[] = {
        {"Sao Paulo", "São Paulo, São Paulo, Brazil"},
        {"SÃO PAULO", "São Paulo, São Paulo, Brazil"},
        {"krakow", "Krakow, Lesser Poland Voivodeship, Poland"},
        {"Kraków", "Krakow, Lesser Poland Voivodeship, Poland"},
        {"Zurich", "Zurich, Canton of Zurich, Switzerland"},
        {"zürich", "Zurich, Canton of Zurich, Switzerland"},
        {"milwaukee", "Milwaukee, Wisconsin, United States of America"},
        {"kyiv", "Kyiv, Kyiv City, Ukraine"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> shown = Shown(EnglishIndex().Find(c.typed));
        ASSERT_FALSE(shown.empty()) << c.typed;
        EXPECT_EQ(shown.front(), c.first) << c.typed;
    }
    // München is found so in German (below): its English name is Munich.
    EXPECT_TRUE(EnglishIndex().Find("munchen").empty());
}

TEST(CitySearch, TheStartOfAnyWordBestFirst) {
    const std::vector<std::string> york = Shown(EnglishIndex().Find("york"));
    ASSERT_GE(york.size(), 3U) << kNotInstalled;
    // The exact names first, the more populous first; then names that start
    // with it; then names with a word that does, New York the most populous.
    EXPECT_EQ(york[0], "York, England, United Kingdom");
    EXPECT_EQ(york[1], "York, Pennsylvania, United States of America");
    const auto newYork = std::find(york.begin(), york.end(), "New York, New York, United States of America");
    ASSERT_NE(newYork, york.end());
    for (auto before = york.begin() + 2; before != newYork; ++before) EXPECT_TRUE(before->starts_with("York")) << *before;
    EXPECT_EQ(*(newYork + 1), "West New York, New Jersey, United States of America");
}

TEST(CitySearch, SpringfieldsToldApartByTheirRegions) {
    const std::vector<City> found = EnglishIndex().Find("Springfield");
    ASSERT_EQ(found.size(), 11U) << kNotInstalled;
    std::vector<std::string> regions;
    for (std::size_t k = 0; k < found.size() && found[k].name == "Springfield"; ++k) {
        if (k > 0) EXPECT_GE(found[k - 1].population, found[k].population);
        regions.push_back(found[k].region);
    }
    EXPECT_EQ(regions, (std::vector<std::string>{"Missouri", "Massachusetts", "Illinois", "Oregon", "Ohio",
                                                 "Virginia", "Pennsylvania", "Tennessee"}));
    EXPECT_EQ(std::set<std::string>(regions.begin(), regions.end()).size(), regions.size());
    // Then the names that start with it, then a later word: West Springfield.
    EXPECT_EQ(Shown({found.begin() + 8, found.end()}),
              (std::vector<std::string>{"Springfield Gardens, New York, United States of America",
                                        "West Springfield, Massachusetts, United States of America",
                                        "West Springfield, Virginia, United States of America"}));
}

TEST(CitySearch, TwelveAtMost) {
    for (const char* typed : {"a", "san", "new", "al "}) {
        EXPECT_EQ(EnglishIndex().Find(typed).size(), windowlogic::kMostCityResults) << typed << ". " << kNotInstalled;
    }
    EXPECT_TRUE(EnglishIndex().Find("qqqxz").empty());
}

// As on a new machine whose C library's locale is C, with LANGUAGE=de: the
// program's catalogues choose German, and so do the city names, in UTF-8.
TEST(CitySearch, GermanNamesUnderTheCLocale) {
    setenv("LANGUAGE", "de", 1);
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
    int argc = 1;
    char name[] = "test_citysearch";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    const std::string language = toolkit::InstallTranslations(application).toStdString();
    ASSERT_EQ(language, "de");
    ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");

    const CityIndex german(toolkit::GeonamesCityData(language).Cities().value_or(std::vector<City>{}),
                           toolkit::FoldForSearch);
    for (const char* typed : {"Munich", "München", "munchen", "MÜNCH"}) {
        const std::vector<std::string> shown = Shown(german.Find(typed));
        ASSERT_FALSE(shown.empty()) << typed << ". " << kNotInstalled;
        EXPECT_EQ(shown.front(), "München, Bayern, Deutschland") << typed;
    }
    EXPECT_EQ(Shown(german.Find("Cologne")).front(), "Köln, Nordrhein-Westfalen, Deutschland");
}

// The shipped places of assets/maindata.dat as the window makes them: the
// name and the marker, where both of its texts are numbers.
std::vector<windowlogic::Place> ShippedPlaces() {
    locations::ZoneTable table;
    const std::vector<std::string> listTexts =
        locations::ReadLocationFile(testsupport::SourceDir() / "assets" / "maindata.dat", table);
    std::vector<windowlogic::Place> places;
    for (std::size_t row = 0; row < listTexts.size(); ++row) {
        windowlogic::Place place;
        place.listText = listTexts[row];
        place.name = table.Cell(static_cast<int>(row), locations::kPlaceName);
        const auto x = timecalc::StrictNumber<double>(table.Cell(static_cast<int>(row), locations::kMapX));
        const auto y = timecalc::StrictNumber<double>(table.Cell(static_cast<int>(row), locations::kMapY));
        place.mark = {{x.value_or(0), y.value_or(0)}, x && y, true};
        places.push_back(std::move(place));
    }
    return places;
}

TEST(CitySearch, TheShippedPlacesThatAreCitiesOfTheData) {
    const std::vector<windowlogic::Place> shipped = ShippedPlaces();
    ASSERT_EQ(shipped.size(), 201U);
    const std::optional<std::vector<City>> cities = toolkit::GeonamesCityData("").Cities();
    ASSERT_TRUE(cities.has_value()) << kNotInstalled;
    const windowlogic::ShippedPlaceFinder finder(shipped, toolkit::FoldForSearch);

    std::set<std::size_t> found;
    for (const City& city : *cities) {
        const std::optional<std::size_t> place = finder.Find(city);
        if (!place) continue;
        found.insert(*place);
        // The projection puts the city where the place file marks the place.
        const windowlogic::MapPoint point = shipped[*place].mark.point;
        EXPECT_NEAR(windowlogic::MapXOfLongitude(city.longitude), point.x, 2) << city.name;
        EXPECT_NEAR(windowlogic::MapYOfLatitude(city.latitude), point.y, 2) << city.name;
        EXPECT_EQ(toolkit::FoldForSearch(city.englishName), toolkit::FoldForSearch(shipped[*place].name));
    }
    EXPECT_EQ(found.size(), 184U);
    std::set<std::string> without;
    for (std::size_t k = 0; k < shipped.size(); ++k) {
        if (!found.contains(k)) without.insert(shipped[k].name);
    }
    // Islands and a few cities the data names otherwise ("Frankfurt am
    // Main", "Saint Petersburg"), or whose city of that name is elsewhere.
    EXPECT_EQ(without, (std::set<std::string>{"Abu Dhabi", "Chatham Islands", "Easter Island", "Eucla",
                                              "Fernando de Noronha", "Frankfurt", "Galapagos Islands", "Kiritimati",
                                              "Lord Howe Island", "Marquesas Islands", "Norfolk Island",
                                              "Petropavlovsk-Kamchatsky", "Rarotonga", "Singapore", "St. Petersburg",
                                              "Stanley", "Washington"}));
}

}  // namespace
