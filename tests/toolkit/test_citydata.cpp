// The cities of Debian's libgeonames: every city with its fields, its zone
// named as the tz database names it, its names in English and, from the
// library's own catalogue, in the program's language whatever the C
// library's locale; and an orderly answer where the data is not installed.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/tz_reference.h"
#include "toolkit/citydata.h"
#include "toolkit/zonenames.h"

using toolkit::City;
using toolkit::GeonamesCityData;

namespace {

const char kNotInstalled[] = "the city data is not installed (libgeonames0, scripts/deps.sh)";

std::vector<City> CitiesIn(const std::string& language, GeonamesCityData::Sources sources = {}) {
    std::optional<std::vector<City>> cities = GeonamesCityData(language, std::move(sources)).Cities();
    return cities ? std::move(*cities) : std::vector<City>{};
}

const City* Named(const std::vector<City>& cities, std::string_view english, std::string_view countryCode) {
    for (const City& city : cities) {
        if (city.englishName == english && city.countryCode == countryCode) return &city;
    }
    return nullptr;
}

TEST(GeonamesCityData, EveryCityWithItsFields) {
    const std::vector<City> cities = CitiesIn("");
    ASSERT_GE(cities.size(), 24000U) << kNotInstalled;
    const City* milwaukee = Named(cities, "Milwaukee", "US");
    ASSERT_NE(milwaukee, nullptr);
    City expected;
    expected.name = expected.englishName = "Milwaukee";
    expected.region = "Wisconsin";
    expected.country = "United States of America";
    expected.countryCode = "US";
    expected.zone = "America/Chicago";
    expected.latitude = 43.0389;
    expected.longitude = -87.90647;
    expected.population = 600155;
    EXPECT_EQ(*milwaukee, expected);

    // Every field of every city is there, and sound.
    toolkit::ZoneNames zones(testsupport::kZoneDirectory);
    std::map<std::string, int> ofZone;
    for (const City& city : cities) {
        EXPECT_FALSE(city.name.empty());
        EXPECT_EQ(city.name, city.englishName);  // no catalogue for English
        EXPECT_EQ(city.countryCode.size(), 2U) << city.name;
        EXPECT_LE(std::abs(city.latitude), 90) << city.name;
        EXPECT_LE(std::abs(city.longitude), 180) << city.name;
        EXPECT_EQ(city.name.find("  "), std::string::npos) << city.name;
        ++ofZone[city.zone];
    }
    // The zones are the database's own names: none is a link.
    for (const auto& [zone, count] : ofZone) EXPECT_EQ(zones.Canonical(zone), zone) << count << " cities";
    EXPECT_EQ(ofZone.count("Europe/Kiev"), 0U);
    EXPECT_GE(ofZone["Europe/Kyiv"], 202 + 30 + 7);  // with those of Zaporozhye and Uzhgorod
}

TEST(GeonamesCityData, NamesInTheProgramsLanguageFromTheCatalogue) {
    // Whatever the C library's locale and LANGUAGE say: here UTF-8 with
    // Japanese messages, where gettext would answer in Japanese.
    setenv("LANGUAGE", "ja", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    const std::vector<City> german = CitiesIn("de");
    const std::vector<City> austrian = CitiesIn("de_XX");  // no such catalogue: the German one
    const std::vector<City> brazilian = CitiesIn("pt_BR");
    std::setlocale(LC_ALL, "C");
    unsetenv("LANGUAGE");

    const City* munich = Named(german, "Munich", "DE");
    ASSERT_NE(munich, nullptr) << kNotInstalled;
    EXPECT_EQ(munich->name, "München");
    EXPECT_EQ(munich->region, "Bayern");
    EXPECT_EQ(munich->country, "Deutschland");
    EXPECT_EQ(munich->zone, "Europe/Berlin");
    ASSERT_NE(Named(austrian, "Munich", "DE"), nullptr);
    EXPECT_EQ(Named(austrian, "Munich", "DE")->name, "München");
    // A name the catalogue does not translate stays as it is.
    const City* milwaukee = Named(german, "Milwaukee", "US");
    ASSERT_NE(milwaukee, nullptr);
    EXPECT_EQ(milwaukee->name, "Milwaukee");
    EXPECT_EQ(milwaukee->country, "Vereinigte Staaten");
    EXPECT_EQ(milwaukee->region, "Wisconsin");
    const City* saoPaulo = Named(brazilian, "São Paulo", "BR");
    ASSERT_NE(saoPaulo, nullptr);
    EXPECT_EQ(saoPaulo->country, "Brasil");
}

TEST(GeonamesCityData, NotInstalledIsAnAnswer) {
    GeonamesCityData::Sources missing;
    missing.library = "libgeonames-not-here.so.0";
    EXPECT_EQ(GeonamesCityData("de", missing).Cities(), std::nullopt);
    missing.library = "libz.so.1";  // a library, but not this one
    EXPECT_EQ(GeonamesCityData("de", missing).Cities(), std::nullopt);

    // Without the catalogues: the names in English.
    GeonamesCityData::Sources noCatalogues;
    noCatalogues.catalogues = "/nonexistent";
    const std::vector<City> english = CitiesIn("de", noCatalogues);
    ASSERT_NE(Named(english, "Munich", "DE"), nullptr) << kNotInstalled;
    EXPECT_EQ(Named(english, "Munich", "DE")->name, "Munich");
    // A language that is no name of one is no path either.
    const std::vector<City> notALanguage = CitiesIn("../de");
    ASSERT_NE(Named(notALanguage, "Munich", "DE"), nullptr);
    EXPECT_EQ(Named(notALanguage, "Munich", "DE")->name, "Munich");
}

TEST(GeonamesCityData, ACityWhoseZoneTheDatabaseLacksIsNotOffered) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "citydata_zones";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Europe");
    std::filesystem::copy_file(std::filesystem::path(testsupport::kZoneDirectory) / "Europe/Kyiv", folder / "Europe/Kyiv");
    std::filesystem::create_symlink("Kyiv", folder / "Europe/Kiev");
    GeonamesCityData::Sources sources;
    sources.zones = folder;
    const std::vector<City> cities = CitiesIn("", sources);
    std::filesystem::remove_all(folder);

    ASSERT_GE(cities.size(), 202U) << kNotInstalled;
    for (const City& city : cities) EXPECT_EQ(city.zone, "Europe/Kyiv") << city.name;
    EXPECT_NE(Named(cities, "Kyiv", "UA"), nullptr);
    EXPECT_EQ(Named(cities, "Berlin", "DE"), nullptr);
}

}  // namespace
