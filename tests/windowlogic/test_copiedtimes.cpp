// The copied times: a moment on several places' clocks, a line per place.
// The places are zones of the tz database read through the C library (TZ set
// for the place, its offset localtime_r's tm_gmtoff), and each line's date
// and time are checked against the C library's own strftime of the same
// instant under that TZ, never against the arithmetic the text is made with.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "timecalc/format.h"
#include "tests/support/tz_reference.h"
#include "windowlogic/copiedtimes.h"

namespace {

using testsupport::CLocalTime;
using testsupport::GmtSeconds;
using testsupport::ScopedTz;
using windowlogic::CopiedPlace;
using windowlogic::CopiedTimes;
using windowlogic::kCopiedTimesLine;

constexpr std::string_view k12 = timecalc::kTime12;
constexpr std::string_view k24 = timecalc::kTime24;

struct Zone {
    const char* listText;
    const char* tz;
};

// The place as the window hands it in: its offset at the moment, here the C
// library's.
CopiedPlace PlaceAt(const Zone& zone, std::int64_t moment) {
    ScopedTz tz(zone.tz);
    return {zone.listText, static_cast<int>(CLocalTime(moment).tm_gmtoff / 60)};
}

std::string Strftime(const char* format, const std::tm& fields) {
    char text[128];
    return std::string(text, std::strftime(text, sizeof text, format, &fields));
}

// The line the C library reads for the place: strftime's weekday, day, month
// and year, its hours and minutes (12-hour: "%I:%M" and am/pm, lower case),
// and the offset from tm_gmtoff.
std::string CLine(const Zone& zone, std::int64_t moment, bool twelveHour) {
    ScopedTz tz(zone.tz);
    const std::tm local = CLocalTime(moment);
    const long minutes = local.tm_gmtoff / 60;
    char offset[16];
    std::snprintf(offset, sizeof offset, "%c%02ld:%02ld", minutes < 0 ? '-' : '+', std::labs(minutes) / 60,
                  std::labs(minutes) % 60);
    const std::string time =
        twelveHour ? Strftime("%I:%M ", local) + (local.tm_hour < 12 ? "am" : "pm") : Strftime("%H:%M", local);
    return std::string(zone.listText) + ": " + Strftime("%A %-d %B %Y", local) + ", " + time + " (GMT" + offset +
           ")\n";
}

const Zone kKiritimati{"Kiritimati (Kiribati)", "Pacific/Kiritimati"};  // +14:00
const Zone kTokyo{"Tokyo (Japan)", "Asia/Tokyo"};                       // +09:00
const Zone kHonolulu{"Honolulu (USA)", "Pacific/Honolulu"};             // -10:00
const Zone kPagoPago{"Pago Pago (American Samoa)", "Pacific/Pago_Pago"};  // -11:00
const Zone kApia{"Apia (Samoa)", "Pacific/Apia"};                        // +13:00
const Zone kKolkata{"Kolkata (India)", "Asia/Kolkata"};                  // +05:30
const Zone kStJohns{"St. John's (Canada)", "America/St_Johns"};          // -03:30 / -02:30
const Zone kNewYork{"New York (USA)", "America/New_York"};
const Zone kLondon{"London (UK)", "Europe/London"};

TEST(CopiedTimes, TokyoAsTheWindowShowsIt) {
    const std::int64_t moment = GmtSeconds(2027, 1, 14, 14, 0);
    EXPECT_EQ(CopiedTimes(moment, {{"Tokyo (Japan)", 540}}, k24, kCopiedTimesLine),
              "Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)\n");
}

// Three places either side of the date line, at moments away from noon where
// the dates part: the first minute of a year on one side, the last on the
// other; both formats. Neighbours across the line show the same time a day
// apart (Apia and Pago Pago).
TEST(CopiedTimes, PlacesAcrossTheDateLineMatchTheCLibrary) {
    struct Case {
        std::int64_t moment;
        std::vector<Zone> zones;
    };
    const std::vector<Case> cases = {
        // 2027-01-01 00:00 at Kiritimati is still 2026 in Honolulu.
        {GmtSeconds(2026, 12, 31, 10, 0), {kKiritimati, kHonolulu, kTokyo}},
        {GmtSeconds(2026, 12, 31, 9, 59), {kKiritimati, kHonolulu, kTokyo}},
        // Apia and Pago Pago, 24 hours apart on the clock; a half-hour zone.
        {GmtSeconds(2027, 7, 4, 23, 45), {kApia, kPagoPago, kKolkata}},
        // Noon and midnight, where 12-hour clocks read 12.
        {GmtSeconds(2027, 2, 28, 22, 0), {kTokyo, kHonolulu, kLondon}},
        {GmtSeconds(2027, 2, 28, 3, 0), {kTokyo, kHonolulu, kLondon}},
        // A leap day at Kiritimati, 28 February in Pago Pago.
        {GmtSeconds(2028, 2, 29, 0, 30), {kKiritimati, kPagoPago, kStJohns}},
    };
    for (const Case& c : cases) {
        std::vector<CopiedPlace> places;
        std::string expected12, expected24;
        for (const Zone& zone : c.zones) {
            places.push_back(PlaceAt(zone, c.moment));
            expected12 += CLine(zone, c.moment, true);
            expected24 += CLine(zone, c.moment, false);
        }
        EXPECT_EQ(CopiedTimes(c.moment, places, k12, kCopiedTimesLine), expected12) << c.moment;
        EXPECT_EQ(CopiedTimes(c.moment, places, k24, kCopiedTimesLine), expected24) << c.moment;
    }
}

// New York's clocks in 2027: the hour skipped on 14 March and the hour shown
// twice on 7 November. Each line carries the offset of its instant, so the two
// 01:30s of November read apart.
TEST(CopiedTimes, AroundChangesOfOffsetEachInstantHasItsOwnOffset) {
    const std::int64_t instants[] = {
        GmtSeconds(2027, 3, 14, 6, 59),  // 01:59 EST
        GmtSeconds(2027, 3, 14, 7, 0),   // 03:00 EDT
        GmtSeconds(2027, 11, 7, 5, 30),  // 01:30 EDT
        GmtSeconds(2027, 11, 7, 6, 30),  // 01:30 EST
        GmtSeconds(2027, 3, 14, 5, 30),  // St. John's skips 02:00-02:59 too, at 02:00 NST
    };
    for (const std::int64_t moment : instants) {
        const std::vector<CopiedPlace> places = {PlaceAt(kNewYork, moment), PlaceAt(kStJohns, moment)};
        EXPECT_EQ(CopiedTimes(moment, places, k12, kCopiedTimesLine),
                  CLine(kNewYork, moment, true) + CLine(kStJohns, moment, true))
            << moment;
    }
    const std::int64_t first = GmtSeconds(2027, 11, 7, 5, 30);
    const std::int64_t second = GmtSeconds(2027, 11, 7, 6, 30);
    EXPECT_EQ(CopiedTimes(first, {PlaceAt(kNewYork, first)}, k24, kCopiedTimesLine),
              "New York (USA): Sunday 7 November 2027, 01:30 (GMT-04:00)\n");
    EXPECT_EQ(CopiedTimes(second, {PlaceAt(kNewYork, second)}, k24, kCopiedTimesLine),
              "New York (USA): Sunday 7 November 2027, 01:30 (GMT-05:00)\n");
}

// The desktop's short time and a translation's own order of the parts.
TEST(CopiedTimes, PatternsOrderTheParts) {
    const std::int64_t moment = GmtSeconds(2027, 1, 14, 14, 5);
    const std::vector<CopiedPlace> places = {{"Tokyo (Japan)", 540}, {"St. John's (Canada)", -210}};
    EXPECT_EQ(CopiedTimes(moment, places, "hh.mm", "%1 — %5-%3 %4 (%2) %6 GMT%7"),
              "Tokyo (Japan) — 2027-14 January (Thursday) 23.05 GMT+09:00\n"
              "St. John's (Canada) — 2027-14 January (Thursday) 10.35 GMT-03:30\n");
    EXPECT_EQ(CopiedTimes(moment, places, "AM/PM hh:mm", "%6"), "PM 11:05\nAM 10:35\n");
}

// Parts are put in once: a list text with a % in it stays as it is, and a
// pattern's %8 (no such part) and a lone % stay too.
TEST(CopiedTimes, PartsAreNotReadAsPatterns) {
    const std::int64_t moment = GmtSeconds(2027, 1, 14, 14, 0);
    EXPECT_EQ(CopiedTimes(moment, {{"100% %2 %7", 0}}, k24, "%1 %8 % %%6"), "100% %2 %7 %8 % %14:00\n");
}

TEST(CopiedTimes, NothingToSayGivesTheEmptyText) {
    const std::int64_t moment = GmtSeconds(2027, 1, 14, 14, 0);
    EXPECT_EQ(CopiedTimes(moment, {}, k24, kCopiedTimesLine), "");
    // Beyond the calendar's years, or an offset no clock has.
    EXPECT_EQ(CopiedTimes(GmtSeconds(9999, 12, 31, 20, 0), {{"Tokyo (Japan)", 540}}, k24, kCopiedTimesLine), "");
    EXPECT_EQ(CopiedTimes(INT64_MAX, {{"Tokyo (Japan)", 540}}, k24, kCopiedTimesLine), "");
    EXPECT_EQ(CopiedTimes(INT64_MIN, {{"Tokyo (Japan)", 540}}, k24, kCopiedTimesLine), "");
    EXPECT_EQ(CopiedTimes(moment, {{"Tokyo (Japan)", 540}, {"Nowhere", 1440}}, k24, kCopiedTimesLine), "");
    EXPECT_EQ(CopiedTimes(moment, {{"Nowhere", -1440}}, k24, kCopiedTimesLine), "");
    // The last minute of 9999 still has a date.
    EXPECT_EQ(CopiedTimes(GmtSeconds(9999, 12, 31, 14, 59), {{"Tokyo (Japan)", 540}}, k24, kCopiedTimesLine),
              "Tokyo (Japan): Friday 31 December 9999, 23:59 (GMT+09:00)\n");
}

// A German LC_TIME: the machine's own if it has one, else one made here by
// localedef from the system's locale sources into a private folder (LOCPATH).
class GermanTimeNames : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::setlocale(LC_TIME, "de_DE.UTF-8") != nullptr) return;
        const std::filesystem::path sources = "/usr/share/i18n/locales/de_DE";
        if (!std::filesystem::exists(sources)) GTEST_SKIP() << "no German locale and none to make";
        char pattern[] = "/tmp/varnelo-locale.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) GTEST_SKIP() << "localedef could not make de_DE.UTF-8";
        setenv("LOCPATH", folder_.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_TIME, "de_DE.UTF-8"), nullptr);
    }
    void TearDown() override {
        std::setlocale(LC_TIME, "C");
        unsetenv("LOCPATH");
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(GermanTimeNames, WeekdayAndMonthComeFromTheCLibrary) {
    const std::int64_t moment = GmtSeconds(2027, 3, 14, 6, 59);
    const std::vector<CopiedPlace> places = {PlaceAt(kTokyo, moment), PlaceAt(kNewYork, moment)};
    EXPECT_EQ(CopiedTimes(moment, places, k24, "%1: %2, %3. %4 %5, %6 Uhr (GMT%7)"),
              "Tokyo (Japan): Sonntag, 14. März 2027, 15:59 Uhr (GMT+09:00)\n"
              "New York (USA): Sonntag, 14. März 2027, 01:59 Uhr (GMT-05:00)\n");
}

}  // namespace
