// Added cities in the window's plain logic: a city chosen in the find box
// goes to the end of the list as a place like the others (its time from its
// tz zone, checked against the C library with TZ set; its marker; its pin),
// is refused past the 50th, selects the shipped place it is or the city
// already added, leaves the list and its pin on removal, and comes back from
// the settings after a restart with "Pinned" and "Default" finding it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/english_words.h"
#include "tests/support/host_at_gmt.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_places.h"
#include "tests/support/tz_reference.h"
#include "toolkit/clock.h"
#include "toolkit/workweek.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/citysettings.h"
#include "windowlogic/pinnedplaces.h"
#include "windowlogic/timeboxmodel.h"

namespace {

using testsupport::GmtSeconds;
using toolkit::City;
using windowlogic::TimeboxModel;
using windowlogic::TimeboxView;

using testsupport::At;
using testsupport::HostAtGmt;

// Case folded, ASCII only: enough for the names here (the window folds with Qt).
std::string Fold(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

City CityOf(std::string name, std::string region, std::string zone, double latitude, double longitude,
            std::string country = "United States of America", std::string code = "US") {
    City city;
    city.name = name;
    city.englishName = std::move(name);
    city.region = std::move(region);
    city.country = std::move(country);
    city.countryCode = std::move(code);
    city.zone = std::move(zone);
    city.latitude = latitude;
    city.longitude = longitude;
    city.population = 100000;
    return city;
}

City Milwaukee() { return CityOf("Milwaukee", "Wisconsin", "America/Chicago", 43.0389, -87.90647); }

// The C library's hours and minutes of an instant in a zone.
std::string CTime(const char* zone, std::int64_t gmtSeconds) {
    testsupport::ScopedTz tz(zone);
    const std::tm local = testsupport::CLocalTime(gmtSeconds);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

class AddedCities : public ::testing::Test {
protected:
    TimeboxModel& Start(windowlogic::StoredSettings stored, std::int64_t now) {
        model_.emplace(shipped_, zones_, weeks_, host_, testsupport::EnglishWords(), "hh:mm", 600);
        model_->Start(stored, At(now));
        return *model_;
    }
    // Types nothing, finds `city` and chooses it.
    const TimeboxView& Add(const City& city, std::int64_t now) {
        model_->OpenFinder(At(now));
        model_->FoundCities({city}, At(now));
        return model_->ChooseCity(0, Fold, At(now));
    }
    int Shipped() const { return static_cast<int>(shipped_.size()); }

    std::vector<windowlogic::Place> shipped_ = testsupport::PlacesIn(testsupport::SourceDir() / "assets");
    toolkit::SystemZoneDatabase zones_;
    toolkit::IcuWorkWeek weeks_;
    HostAtGmt host_;
    std::optional<TimeboxModel> model_;
};

TEST_F(AddedCities, ACityGoesToTheEndOfTheListWithItsZonesTimeAcrossTheSkippedHour) {
    // Chicago's clocks skip 02:00-02:59 on 14 March 2027: a minute before and after.
    const std::int64_t before = GmtSeconds(2027, 3, 14, 7, 59, 0);
    TimeboxModel& model = Start({"0", "2", "0", {}, {}, {}}, before);
    const std::uint64_t revision = model.View().banner.placesRevision;
    const TimeboxView& view = Add(Milwaukee(), before);
    ASSERT_EQ(model.Places().size(), shipped_.size() + 1);
    EXPECT_EQ(view.banner.row, Shipped());
    EXPECT_EQ(view.banner.place, "Milwaukee (Wisconsin, United States of America)");
    EXPECT_NE(view.banner.placesRevision, revision);
    EXPECT_TRUE(view.effects.picked);
    EXPECT_FALSE(view.finder.open);
    EXPECT_EQ(view.effects.focus, TimeboxView::Focus::Map);
    EXPECT_TRUE(view.menus.canRemoveCity);
    const auto shows = [](const std::string& time, const std::string& hourMinute) {
        return time.ends_with(" " + hourMinute);
    };
    EXPECT_TRUE(shows(view.banner.time, CTime("America/Chicago", before))) << view.banner.time;
    EXPECT_TRUE(shows(model.Tick(At(before + 60)).banner.time, CTime("America/Chicago", before + 60)))
        << model.View().banner.time;
    EXPECT_EQ(CTime("America/Chicago", before + 60), "03:00");
    // Its marker is on the map, named when selected.
    const auto& markers = model.View().map.markers;
    EXPECT_TRUE(std::any_of(markers.begin(), markers.end(), [](const windowlogic::MarkerText& marker) {
        return marker.text.find("Milwaukee (Wisconsin, United States of America)") != std::string::npos;
    }));
}

TEST_F(AddedCities, FoundResultsShowRegionCountryAndTimeAndAreNamedWhole) {
    const std::int64_t now = GmtSeconds(2027, 1, 1, 0, 0, 0);  // the first minute of a year
    TimeboxModel& model = Start({"0", "1", "0", {}, {}, {}}, now);
    EXPECT_EQ(model.OpenFinder(At(now)).effects.focus, TimeboxView::Focus::CityField);
    const std::uint64_t before = model.View().finder.resultsRevision;
    const TimeboxView& view = model.FoundCities(
        {CityOf("Springfield", "Illinois", "America/Chicago", 39.8, -89.64),
         CityOf("Springfield", "Massachusetts", "America/New_York", 42.1, -72.59)}, At(now));
    ASSERT_TRUE(view.finder.open);
    ASSERT_EQ(view.finder.results.size(), 2U);
    EXPECT_NE(view.finder.resultsRevision, before);
    EXPECT_EQ(view.finder.results[0].accessibleName, "Springfield, Illinois, United States of America, 06:00 pm");
    EXPECT_EQ(view.finder.results[1].where, "Massachusetts, United States of America");
    EXPECT_EQ(view.finder.results[1].time, "07:00 pm");
    // A tick rewrites no results; Escape closes the box, and the map takes the keys.
    EXPECT_EQ(model.Tick(At(now + 1)).finder.resultsRevision, view.finder.resultsRevision);
    EXPECT_EQ(model.CloseFinder(At(now + 2)).effects.focus, TimeboxView::Focus::Map);
    EXPECT_FALSE(model.View().finder.open);
    EXPECT_EQ(model.Places().size(), shipped_.size());
    // The wakeup panel coming to the front closes the box, and Add a City is inactive then.
    model.OpenFinder(At(now));
    const TimeboxView& panel = model.ToggleWakeup(At(now + 3));
    EXPECT_FALSE(panel.finder.open);
    EXPECT_FALSE(panel.menus.canAddCity);
    EXPECT_FALSE(model.OpenFinder(At(now + 4)).finder.open);
}

TEST_F(AddedCities, AShippedPlaceOrACityAlreadyAddedIsSelectedAndNothingAdded) {
    const std::int64_t now = GmtSeconds(2027, 6, 1, 12, 0, 0);
    TimeboxModel& model = Start({"0", "2", "0", {}, {}, {}}, now);
    // London, where the shipped London's marker is.
    const TimeboxView& london =
        Add(CityOf("London", "England", "Europe/London", 51.50853, -0.12574, "United Kingdom", "GB"), now);
    EXPECT_EQ(london.banner.place, "London (UK)");
    EXPECT_EQ(model.Places().size(), shipped_.size());
    Add(Milwaukee(), now);
    model.Pick(0, At(now));
    EXPECT_EQ(Add(Milwaukee(), now).banner.row, Shipped());
    EXPECT_EQ(model.Places().size(), shipped_.size() + 1);
}

TEST_F(AddedCities, TheFiftyFirstIsRefusedWithTheMessage) {
    const std::int64_t now = GmtSeconds(2027, 6, 1, 12, 0, 0);
    TimeboxModel& model = Start({"0", "2", "0", {}, {}, {}}, now);
    for (int at = 0; at < 50; ++at)
        Add(CityOf("Town " + std::to_string(at), "Wisconsin", "America/Chicago", 43, -88 + at * 0.01), now);
    ASSERT_EQ(model.Places().size(), shipped_.size() + 50);
    const TimeboxView& refused = Add(Milwaukee(), now);
    ASSERT_TRUE(refused.effects.message);
    EXPECT_EQ(refused.effects.message->text, "At most 50 cities can be added.");
    EXPECT_EQ(model.Places().size(), shipped_.size() + 50);
    EXPECT_EQ(refused.banner.place, "Town 49 (Wisconsin, United States of America)");
}

TEST_F(AddedCities, RemovingDropsItsPinShiftsTheLaterPinsAndSelectsThePlaceBefore) {
    const std::int64_t now = GmtSeconds(2027, 6, 1, 12, 0, 0);
    TimeboxModel& model = Start({"0", "2", "0", {}, {}, {}}, now);
    EXPECT_FALSE(model.View().menus.canRemoveCity);
    Add(Milwaukee(), now);
    model.TogglePin(At(now));
    Add(CityOf("Porto", "Porto", "Europe/Lisbon", 41.14961, -8.61099, "Portugal", "PT"), now);
    model.TogglePin(At(now));
    Add(CityOf("Cebu City", "Central Visayas", "Asia/Manila", 10.31672, 123.89071, "Philippines", "PH"), now);
    model.TogglePin(At(now));
    model.Pick(Shipped() + 1, At(now));  // Porto
    const TimeboxView& view = model.RemoveCity(At(now));
    EXPECT_EQ(view.banner.row, Shipped());
    EXPECT_EQ(view.banner.place, "Milwaukee (Wisconsin, United States of America)");
    ASSERT_EQ(view.pinned.size(), 2U);
    EXPECT_EQ(view.pinned[0].name, "Milwaukee");
    EXPECT_EQ(view.pinned[1].name, "Cebu City");
    EXPECT_EQ(model.ToSave().pinned,
              (std::vector<std::string>{"Milwaukee (Wisconsin, United States of America)",
                                        "Cebu City (Central Visayas, Philippines)"}));
    // A shipped place is not removed.
    model.Pick(3, At(now));
    EXPECT_FALSE(model.View().menus.canRemoveCity);
    model.RemoveCity(At(now));
    EXPECT_EQ(model.Places().size(), shipped_.size() + 2);
}

TEST_F(AddedCities, ARestartFindsTheCitiesTheirPinsAndTheSelectionAgain) {
    const std::int64_t now = GmtSeconds(2027, 6, 1, 12, 0, 0);
    TimeboxModel& model = Start({"0", "2", "0", {}, {}, {}}, now);
    Add(CityOf("Kraków", "Lesser Poland", "Europe/Warsaw", 50.06143, 19.93658, "Poland", "PL"), now);
    Add(CityOf("Ōsaki, \"Miyagi\"", "Miyagi, Japan", "Asia/Tokyo", 38.58, 140.95, "日本", "JP"), now);
    model.TogglePin(At(now));
    const windowlogic::SettingsToSave saved = model.ToSave();
    ASSERT_EQ(saved.cities.size(), 2U);
    EXPECT_EQ(saved.row, Shipped() + 1);

    // Stored again with a bad entry before them: "Default" counts without it.
    std::vector<std::string> cities = {"Nowhere\tNo/Such_Zone\tXX\t1\t1"};
    cities.insert(cities.end(), saved.cities.begin(), saved.cities.end());
    TimeboxModel& again = Start({std::to_string(saved.row), "2", "0", saved.pinned, cities, {}}, now);
    ASSERT_EQ(again.Places().size(), shipped_.size() + 2);
    EXPECT_EQ(again.View().banner.place, "Ōsaki, \"Miyagi\" (Miyagi, Japan, 日本)");
    ASSERT_EQ(again.View().pinned.size(), 1U);
    EXPECT_EQ(again.View().pinned[0].name, "Ōsaki, \"Miyagi\"");
    EXPECT_EQ(again.View().effects.warnings.size(), 1U);
    EXPECT_NE(again.View().banner.placesRevision, 0U);  // the list shows the cities read
    EXPECT_EQ(again.ToSave().cities, saved.cities);
}

TEST(PinnedPlacesRemoved, DropsThePinAndShiftsTheLaterIndices) {
    const std::vector<windowlogic::Place> places(6);
    toolkit::SystemZoneDatabase zones;
    toolkit::IcuWorkWeek weeks;
    windowlogic::PinnedPlaces pinned(places, zones, weeks, testsupport::EnglishWords());
    for (const int index : {5, 1, 3, 4}) ASSERT_TRUE(pinned.Toggle(index));
    pinned.Removed(3);
    EXPECT_EQ(pinned.Pins(), (std::vector<int>{4, 1, 3}));
    pinned.Removed(0);
    EXPECT_EQ(pinned.Pins(), (std::vector<int>{3, 0, 2}));
}

}  // namespace
