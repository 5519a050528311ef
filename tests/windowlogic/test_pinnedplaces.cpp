// Several places at a glance: the bands of a place's clock, the pinned
// places kept between runs, and the search for the next hour that suits them
// all, on the shipped places with the system's tz database and ICU's weeks.
// Times are checked against the C library with TZ set.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/english_words.h"
#include "tests/support/host_at_gmt.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_places.h"
#include "tests/support/tz_reference.h"
#include "timecalc/instant.h"
#include "toolkit/clock.h"
#include "toolkit/workweek.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/chooser.h"
#include "windowlogic/labelplacement.h"
#include "windowlogic/timeboxmodel.h"
#include "windowlogic/workinghours.h"

namespace {

using testsupport::GmtSeconds;
using windowlogic::Band;
using windowlogic::TimeboxModel;

using testsupport::At;
using testsupport::HostAtGmt;

// The C library's local seconds of an instant in a zone.
std::int64_t CLocal(const char* zone, std::int64_t gmtSeconds) {
    testsupport::ScopedTz tz(zone);
    return testsupport::CLocalSeconds(gmtSeconds);
}

// The instant at which a zone's clock reads a local time (the first, if twice).
std::int64_t CInstant(const char* zone, int year, int month, int day, int hour, int minute) {
    testsupport::ScopedTz tz(zone);
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&fields));
}

class Pinned : public ::testing::Test {
protected:
    int Row(const std::string& text) const {
        return static_cast<int>(std::find_if(places_.begin(), places_.end(),
                                             [&text](const windowlogic::Place& place) { return place.listText == text; }) -
                                places_.begin());
    }
    // Started on `selected` with `pinned` stored, in the 12-hour format.
    TimeboxModel& Start(const std::string& selected, std::vector<std::string> pinned, std::int64_t now) {
        model_.emplace(places_, zones_, weeks_, host_, testsupport::EnglishWords(), "hh:mm", 600);
        model_->Start({std::to_string(Row(selected)), "1", "0", std::move(pinned), {}, {}}, At(now));
        return *model_;
    }
    windowlogic::WorkingPlace Place(const std::string& text) {
        const windowlogic::Place& place = places_[static_cast<std::size_t>(Row(text))];
        return {[this, &place](std::int64_t t) { return windowlogic::PlaceOffsetAt(place, t, &zones_).zoneBias; },
                weeks_.WeekendOf(place.country)};
    }

    std::vector<windowlogic::Place> places_ = testsupport::PlacesIn(testsupport::SourceDir() / "assets");
    toolkit::SystemZoneDatabase zones_;
    toolkit::IcuWorkWeek weeks_;
    HostAtGmt host_;
    std::optional<TimeboxModel> model_;
};

TEST_F(Pinned, BandsChangeOnTheMinuteOfThePlacesOwnClockAcrossAChangeOfOffset) {
    // New York on Monday 15 March 2027, the day after its clocks went forward,
    // and on Friday 12 March before it: the same local minutes, other instants.
    struct Case {
        int day, hour, minute;
        Band band;
    };
    const Case cases[] = {
        {15, 6, 59, Band::Night},        {15, 7, 0, Band::OffHours},      {15, 8, 59, Band::OffHours},
        {15, 9, 0, Band::WorkingHours},  {15, 16, 59, Band::WorkingHours}, {15, 17, 0, Band::OffHours},
        {15, 21, 59, Band::OffHours},    {15, 22, 0, Band::Night},        {12, 16, 59, Band::WorkingHours},
        {12, 17, 0, Band::OffHours},     {13, 10, 0, Band::OffHours},     {14, 3, 0, Band::Night},
    };
    const windowlogic::WorkingPlace newYork = Place("New York (USA)");
    for (const Case& c : cases) {
        const std::int64_t instant = CInstant("America/New_York", 2027, 3, c.day, c.hour, c.minute);
        EXPECT_EQ(windowlogic::BandOf(timecalc::LocalSecondsOf(instant, newYork.offsets), newYork.weekend), c.band)
            << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(timecalc::LocalSecondsOf(instant, newYork.offsets), CLocal("America/New_York", instant));
    }
}

TEST_F(Pinned, WeekendsFollowThePlacesCountry) {
    struct Case {
        const char* place;
        toolkit::Weekend weekend;
    };
    constexpr toolkit::Weekend kSun = 1U << 0, kThu = 1U << 4, kFri = 1U << 5, kSat = 1U << 6;
    const Case cases[] = {{"Riyadh (Saudi Arabia)", kFri | kSat}, {"Jerusalem (Israel)", kFri | kSat},
                          {"Kabul (Afghanistan)", kThu | kFri},   {"Tehran (Iran)", kFri},
                          {"New Delhi (India)", kSun},            {"New York (USA)", kSat | kSun},
                          {"Paris (France)", kSat | kSun},        {"Kathmandu (Nepal)", kSat | kSun}};
    for (const Case& c : cases) EXPECT_EQ(Place(c.place).weekend, c.weekend) << c.place;
    EXPECT_EQ(weeks_.CountryOf("Etc/UTC"), "");  // a zone of no country
    EXPECT_EQ(weeks_.WeekendOf(""), toolkit::kSaturdaySunday);
}

TEST_F(Pinned, F3FindsTheHoursLondonAndNewYorkShare) {
    // Monday 11 January 2027, 10:00 in London, London selected, both pinned.
    const std::int64_t monday = CInstant("Europe/London", 2027, 1, 11, 10, 0);
    TimeboxModel& model = Start("London (UK)", {"London (UK)", "New York (USA)"}, monday);
    // 14:00 to 17:00 London time: New York's 09:00 to 12:00.
    for (int hour : {14, 15, 16}) {
        model.SharedWorkingHour(true, At(monday));
        EXPECT_EQ(model.View().banner.time, "Monday:  0" + std::to_string(hour - 12) + ":00 pm");
    }
    // Then Tuesday 14:00; Shift+F3 goes back to Monday 16:00.
    model.SharedWorkingHour(true, At(monday));
    EXPECT_EQ(model.View().banner.time, "Tuesday:  02:00 pm");
    model.SharedWorkingHour(false, At(monday));
    EXPECT_EQ(model.View().banner.time, "Monday:  04:00 pm");
    // Friday 16:00 is followed by Monday 14:00: the weekend is off.
    const std::int64_t friday = CInstant("Europe/London", 2027, 1, 15, 16, 30);
    EXPECT_EQ(windowlogic::FindSharedHour(friday, true, {Place("London (UK)").offsets, Place("New York (USA)").offsets},
                                          {Place("London (UK)"), Place("New York (USA)")})
                  .instant,
              CInstant("Europe/London", 2027, 1, 18, 14, 0));
    // The pinned row shows them at the moment found, by band.
    ASSERT_EQ(model.View().pinned.size(), 2U);
    EXPECT_EQ(model.View().pinned[1].accessibleName,
              "Pinned place, New York (USA), Monday 11:00 am, working hours");
    EXPECT_EQ(model.View().pinned[1].weekdayTime, "Mon 11:00 am");
    EXPECT_EQ(model.View().pinned[1].name, "New York");
}

TEST_F(Pinned, WithNoSharedHourTheMessageNamesThePlaceThatSharesTheFewest) {
    // Auckland, London and Los Angeles in January: never all at work at once.
    const std::int64_t now = CInstant("Europe/London", 2027, 1, 11, 10, 0);
    TimeboxModel& model = Start("London (UK)", {"Auckland (New Zealand)", "London (UK)", "Los Angeles (USA)"}, now);
    const std::string before = model.View().banner.time;
    const windowlogic::TimeboxView& view = model.SharedWorkingHour(true, At(now));
    ASSERT_TRUE(view.effects.message.has_value());
    // By the C library: the hours each pair shares over London's whole hours
    // of the next 14 days; the smallest sum over the others, the first pinned
    // on a tie. (Auckland and Los Angeles share their mornings and
    // afternoons; London shares none with either.)
    const auto working = [](const char* zone, std::int64_t t, int weekendA, int weekendB) {
        const std::int64_t start = CLocal(zone, t), end = CLocal(zone, t + 3599);
        const int weekday = static_cast<int>(timecalc::FloorMod(timecalc::FloorDiv(start, 86400) + 4, 7));
        const std::int64_t second = timecalc::FloorMod(start, 86400);
        return end - start == 3599 && weekday != weekendA && weekday != weekendB && second >= 9 * 3600 &&
               second + 3600 <= 17 * 3600;
    };
    const char* zones[] = {"Pacific/Auckland", "Europe/London", "America/Los_Angeles"};
    const char* names[] = {"Auckland (New Zealand)", "London (UK)", "Los Angeles (USA)"};
    int shared[3][3] = {};
    for (std::int64_t t = now + 3600; t <= now + 14 * 86400; t += 3600)  // London's whole hours
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                shared[a][b] += a != b && working(zones[a], t, 0, 6) && working(zones[b], t, 0, 6);
    int fewest = 0;
    for (int a = 1; a < 3; ++a)
        if (shared[a][0] + shared[a][1] + shared[a][2] < shared[fewest][0] + shared[fewest][1] + shared[fewest][2])
            fewest = a;
    EXPECT_GT(shared[0][2], 0);
    EXPECT_EQ(view.effects.message->text,
              "No shared working hour in the next 14 days: " + windowlogic::Unbroken(names[fewest]) + " shares the fewest.");
    EXPECT_EQ(model.View().banner.time, before);  // the moment stays
    ASSERT_TRUE(model.SharedWorkingHour(false, At(now)).effects.message.has_value());
    EXPECT_EQ(model.View().effects.message->text.substr(0, 44), "No shared working hour in the previous 14 da");
}

TEST_F(Pinned, TheStepsAreTheWholeHoursOfEveryPinnedPlacesClock) {
    // Kathmandu (+05:45) alone, London selected: the steps are London's whole
    // hours (Kathmandu's hh:45) and Kathmandu's own; 09:00-17:00 there holds
    // starts from 09:00 to 16:00.
    const std::int64_t now = CInstant("Asia/Kathmandu", 2027, 1, 11, 6, 0);  // Monday
    TimeboxModel& model = Start("London (UK)", {"Kathmandu (Nepal)"}, now);
    std::vector<std::string> steps;
    for (int step = 0; step < 4; ++step) {
        model.SharedWorkingHour(true, At(now));
        steps.push_back(model.View().pinned[0].weekdayTime);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Mon 09:00 am", "Mon 09:45 am", "Mon 10:00 am", "Mon 10:45 am"}));
    for (int step = 0; step < 11; ++step) model.SharedWorkingHour(true, At(now));
    EXPECT_EQ(model.View().pinned[0].weekdayTime, "Mon 04:00 pm");  // the last that ends by 17:00
    model.SharedWorkingHour(true, At(now));
    EXPECT_EQ(model.View().pinned[0].weekdayTime, "Tue 09:00 am");
}

TEST_F(Pinned, KathmanduAndLondonMeetOnEithersWholeHour) {
    // London selected, both pinned, from Monday 1 March 2027 17:30 GMT:
    // Tuesday 09:00, 09:15 (Kathmandu's 15:00), then 10:00 London time.
    const std::int64_t from = GmtSeconds(2027, 3, 1, 17, 30);
    TimeboxModel& model = Start("London (UK)", {"Kathmandu (Nepal)", "London (UK)"}, from);
    std::vector<std::string> times;
    for (int step = 0; step < 3; ++step) {
        model.SharedWorkingHour(true, At(from));
        times.push_back(model.View().banner.time);
        EXPECT_EQ(model.ShownReading().gmtSeconds % 900, 0);
    }
    EXPECT_EQ(times, (std::vector<std::string>{"Tuesday:  09:00 am", "Tuesday:  09:15 am", "Tuesday:  10:00 am"}));
    EXPECT_EQ(CLocal("Europe/London", model.ShownReading().gmtSeconds) % 86400, 10 * 3600);
    // Backwards from there: 09:15, then 09:00.
    model.SharedWorkingHour(false, At(from));
    EXPECT_EQ(model.View().banner.time, "Tuesday:  09:15 am");
}

TEST_F(Pinned, WhetherAnHourIsSharedDoesNotDependOnThePlaceSelected) {
    // Chicago and Berlin share Chicago's 09:00-10:00 on working days; with a
    // :30 or :45 clock selected it is found all the same.
    const std::int64_t from = GmtSeconds(2027, 1, 11, 12, 0);  // Monday
    for (const char* selected : {"Chicago (USA)", "Mumbai (India)", "Kathmandu (Nepal)"}) {
        TimeboxModel& model = Start(selected, {"Chicago (USA)", "Berlin (Germany)"}, from);
        const windowlogic::TimeboxView& view = model.SharedWorkingHour(true, At(from));
        EXPECT_FALSE(view.effects.message.has_value()) << selected;
        EXPECT_EQ(CLocal("America/Chicago", model.ShownReading().gmtSeconds) % 86400, 9 * 3600) << selected;
        EXPECT_EQ(model.View().pinned[0].weekdayTime, "Mon 09:00 am") << selected;
    }
}

TEST_F(Pinned, WithNoPlaceSelectedTheSearchesAreInactive) {
    const std::int64_t now = GmtSeconds(2027, 1, 11, 12, 0);
    TimeboxModel& model = Start("London (UK)", {"Chicago (USA)", "Berlin (Germany)"}, now);
    EXPECT_TRUE(model.View().menus.canSearch);
    model.Pick(-1, At(now));
    EXPECT_FALSE(model.View().menus.canSearch);
    const std::int64_t shown = model.ShownReading().gmtSeconds;
    model.SharedWorkingHour(true, At(now));
    EXPECT_EQ(model.ShownReading().gmtSeconds, shown);
}

TEST_F(Pinned, TheLabelsFollowTheMinuteAndATickWithinItOnlyCompares) {
    const std::int64_t now = GmtSeconds(2027, 1, 11, 12, 0, 10);
    TimeboxModel& model = Start("London (UK)", {"Tokyo (Japan)", "Chicago (USA)"}, now);
    ASSERT_EQ(model.View().map.labels.size(), 2U);
    EXPECT_EQ(model.View().map.labels[0].text, "Tokyo 09:00 pm");
    EXPECT_EQ(model.View().map.labels[1].text, "Chicago 06:00 am");
    const std::uint64_t revision = model.View().map.markersRevision;
    model.Tick(At(now + 30));
    EXPECT_EQ(model.View().map.markersRevision, revision);
    model.Tick(At(now + 50));  // 12:01:00
    EXPECT_NE(model.View().map.markersRevision, revision);
    EXPECT_EQ(model.View().map.labels[0].text, "Tokyo 09:01 pm");
    EXPECT_EQ(model.View().pinned[1].weekdayTime, "Mon 06:01 am");
}

TEST_F(Pinned, APinnedRingHasItsTooltipWithTheMarkersOff) {
    const std::int64_t now = GmtSeconds(2027, 1, 11, 12, 0);
    TimeboxModel& model = Start("London (UK)", {"Tokyo (Japan)"}, now);
    ASSERT_FALSE(model.View().menus.markers);
    const windowlogic::Place& tokyo = places_[static_cast<std::size_t>(Row("Tokyo (Japan)"))];
    EXPECT_EQ(model.TooltipAt(tokyo.mark.point.x + 2, tokyo.mark.point.y - 3, At(now)),
              "Tokyo (Japan) \xC2\xB7 Monday 09:00 pm \xC2\xB7 GMT+09:00");
    // An unpinned place's ring is not drawn, so it has none.
    const windowlogic::Place& sydney = places_[static_cast<std::size_t>(Row("Sydney (Australia)"))];
    EXPECT_EQ(model.TooltipAt(sydney.mark.point.x, sydney.mark.point.y, At(now)), "");
}

TEST_F(Pinned, TheSearchLooksFourteenDaysAhead) {
    // One place in Riyadh: Friday and Saturday off. From Thursday 20:00 the
    // next hour is Sunday 09:00; a 14-day window holds it, a search from
    // further on finds it too, and the window's edge is kept to the hour.
    const std::int64_t thursday = CInstant("Asia/Riyadh", 2027, 1, 14, 20, 0);
    const windowlogic::WorkingPlace riyadh = Place("Riyadh (Saudi Arabia)");
    EXPECT_EQ(windowlogic::FindSharedHour(thursday, true, {riyadh.offsets}, {riyadh}).instant,
              CInstant("Asia/Riyadh", 2027, 1, 17, 9, 0));
    // A place never at work (a weekend of every day) is not found in 14 days.
    windowlogic::WorkingPlace never = riyadh;
    never.weekend = 0x7F;
    const windowlogic::SharedHour none = windowlogic::FindSharedHour(thursday, true, {riyadh.offsets}, {never});
    EXPECT_FALSE(none.instant.has_value());
    EXPECT_EQ(none.fewest, 0);
}

TEST_F(Pinned, PinsAreKeptByTheirListTextsAtMostEight) {
    const std::int64_t now = GmtSeconds(2027, 1, 11, 12, 0);
    // A text with commas, one no longer in the list, and more than eight.
    TimeboxModel& model =
        Start("London (UK)",
              {"Anchorage (Alaska, USA)", "Atlantis (Sea)", "Paris (France)", "Rome (Italy)", "Oslo (Norway)",
               "Vienna (Austria)", "Prague (Czechia)", "Berlin (Germany)", "Madrid (Spain)", "Zurich (Switzerland)"},
              now);
    // The first eight texts count; the gone one is dropped.
    EXPECT_EQ(model.ToSave().pinned,
              (std::vector<std::string>{"Anchorage (Alaska, USA)", "Paris (France)", "Rome (Italy)", "Oslo (Norway)",
                                        "Vienna (Austria)", "Prague (Czechia)", "Berlin (Germany)"}));
    EXPECT_FALSE(model.View().menus.pinned);
    model.TogglePin(At(now));  // London, the eighth
    EXPECT_TRUE(model.View().menus.pinned);
    EXPECT_EQ(model.View().pinned.size(), 8U);
    model.Pick(Row("Zurich (Switzerland)"), At(now));  // a ninth is refused
    EXPECT_EQ(model.TogglePin(At(now)).effects.message->text, "At most 8 places can be pinned.");
    EXPECT_EQ(model.View().pinned.size(), 8U);
    model.Pick(Row("Paris (France)"), At(now));  // pinned: unpinned
    EXPECT_TRUE(model.View().menus.pinned);
    model.TogglePin(At(now));
    EXPECT_FALSE(model.View().menus.pinned);
    EXPECT_EQ(model.View().pinned.size(), 7U);
    // A place pinned and selected keeps its own name on the map, no label.
    model.Pick(Row("London (UK)"), At(now));
    EXPECT_EQ(model.View().map.labels.size(), 6U);
    // Nothing pinned: the searches are inactive.
    Start("London (UK)", {}, now);
    EXPECT_FALSE(model_->View().menus.canSearch);
    EXPECT_TRUE(model_->View().pinned.empty());
}

TEST(LabelPlacement, EightLabelsCrowdedInEuropeNeitherOverlapNorLeaveTheMap) {
    // Markers a few pixels apart, labels about 70 x 13 pixels; the selected
    // place's name already drawn beside London.
    const double markers[][2] = {{295, 63}, {309, 63}, {294, 66}, {308, 56}, {301, 67}, {291, 70}, {311, 67}, {305, 48}};
    std::vector<windowlogic::LabelWish> wishes;
    for (const auto& marker : markers) wishes.push_back({marker[0], marker[1], 72, 13});
    const std::vector<windowlogic::LabelBox> taken = {{285, 59, 80, 16}};
    const std::vector<windowlogic::LabelBox> boxes = windowlogic::PlaceLabels(wishes, taken, 600, 329);
    ASSERT_EQ(boxes.size(), wishes.size());
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        EXPECT_FALSE(boxes[a].Overlaps(taken[0])) << a;
        EXPECT_GE(boxes[a].left, 0);
        EXPECT_LE(boxes[a].left + boxes[a].width, 600);
        EXPECT_GE(boxes[a].top, 0);
        EXPECT_LE(boxes[a].top + boxes[a].height, 329);
        for (std::size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(boxes[a].Overlaps(boxes[b])) << a << " " << b;
    }
    // Near the right edge a label goes left of its marker.
    const auto edge = windowlogic::PlaceLabels({{595, 100, 60, 13}}, {}, 600, 329);
    EXPECT_LT(edge[0].left + edge[0].width, 595);
}

}  // namespace
