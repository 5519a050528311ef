// Finding a city of the real data as a user types: the index of the
// window's plain logic over libgeonames' cities, with the toolkit's folding
// of case and accents; the names in the program's language where the C
// library's locale is "C".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "toolkit/citydata.h"
#include "toolkit/searchfold.h"
#include "toolkit/translations.h"
#include "windowlogic/cityindex.h"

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

}  // namespace
