// The host's zone record checked against the tz database the system ships,
// read through the C library at local wall-clock readings (mktime with TZ
// set), a path of its own beside the sampling of instants the record is
// built from.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/tz_reference.h"
#include "timecalc/serialdate.h"
#include "toolkit/hostzone.h"

using namespace timecalc;

namespace {

using testsupport::kZoneDirectory;
using testsupport::ScopedTz;

SerialDate At(int year, int month, int day, int hour = 0, int minute = 0) {
    return MakeDate(year, month, day) + MakeTime(hour, minute, 0);
}

// The C library's bias at a local wall-clock reading under the current TZ:
// minutes, GMT = local + bias.
int CLibraryBias(SerialDate local) {
    std::tm fields{};
    fields.tm_year = YearOf(local) - 1900;
    fields.tm_mon = MonthOf(local) - 1;
    fields.tm_mday = DayOf(local);
    fields.tm_hour = HourOf(local);
    fields.tm_min = MinuteOf(local);
    fields.tm_isdst = -1;
    const std::time_t instant = std::mktime(&fields);
    std::tm back{};
    localtime_r(&instant, &back);
    return static_cast<int>(-back.tm_gmtoff / 60);
}

// The 1st and 15th of every month of 2026 at 12:00 local time.
std::vector<SerialDate> Noons2026() {
    std::vector<SerialDate> moments;
    for (int month = 1; month <= 12; ++month) {
        moments.push_back(At(2026, month, 1, 12));
        moments.push_back(At(2026, month, 15, 12));
    }
    return moments;
}

// A version 1 zone file with one transition, in 1970, to type `typeIndex`;
// its one type is one hour east of GMT.
std::string OneTransitionFile(char typeIndex) {
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::string file = "TZif" + std::string(16, '\0');
    file += u32(0) + u32(0) + u32(0) + u32(1) + u32(1) + u32(4);  // ut, std, leap, times, types, chars
    file += u32(3600);                                            // the transition
    file += typeIndex;
    file += u32(3600) + std::string{'\0', '\0'};                   // offset, daylight flag, name index
    file += std::string("CET", 4);
    return file;
}

bool IsZeroed(const TIME_ZONE_INFORMATION& zone) {
    const TIME_ZONE_INFORMATION zero{};
    auto same = [](const SYSTEMTIME& a, const SYSTEMTIME& b) {
        return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDayOfWeek == b.wDayOfWeek && a.wDay == b.wDay &&
               a.wHour == b.wHour && a.wMinute == b.wMinute && a.wSecond == b.wSecond &&
               a.wMilliseconds == b.wMilliseconds;
    };
    return zone.Bias == 0 && zone.StandardBias == 0 && zone.DaylightBias == 0 &&
           same(zone.StandardDate, zero.StandardDate) && same(zone.DaylightDate, zero.DaylightDate) &&
           zone.StandardName[0] == 0 && zone.DaylightName[0] == 0;
}

class HostZone : public ::testing::Test {
protected:
    // Our bias and the C library's at the local reading `hostNow`.
    void ExpectBiasAgrees(SerialDate hostNow, const std::string& what) {
        EXPECT_EQ(BiasAt(hostNow), CLibraryBias(hostNow))
            << what << " at " << YearOf(hostNow) << "-" << MonthOf(hostNow) << "-" << DayOf(hostNow) << " "
            << HourOf(hostNow) << ":" << MinuteOf(hostNow);
    }

    static TIME_ZONE_INFORMATION RecordAt(SerialDate hostNow) { return toolkit::GetTimeZoneInformation(hostNow); }

    // The record's bias at the local reading hostNow.
    static std::int16_t BiasAt(SerialDate hostNow) { return GetLocalBias(RecordAt(hostNow), hostNow); }
};

// A change of the absolute form: month [1:12], day [1:31], hour [0:23] and
// minute on the clock in force before it, in `year`.
void ExpectChange(const SYSTEMTIME& date, int year, std::array<int, 4> when, const std::string& what) {
    EXPECT_EQ(date.wYear, year) << what;
    EXPECT_EQ(date.wMonth, when[0]) << what;
    EXPECT_EQ(date.wDay, when[1]) << what;
    EXPECT_EQ(date.wHour, when[2]) << what;
    EXPECT_EQ(date.wMinute, when[3]) << what;
}

}  // namespace

TEST_F(HostZone, EveryZoneOfTheDatabaseAgreesWithTheCLibraryThrough2026) {
    const std::vector<std::string> zones = testsupport::Zone1970Names();
    ASSERT_GT(zones.size(), 300u) << "zone1970.tab missing or short: is tzdata installed?";
    const std::vector<SerialDate> moments = Noons2026();
    int checked = 0;
    int changingZones = 0;
    for (const std::string& name : zones) {
        ScopedTz tz(name.c_str());
        const TIME_ZONE_INFORMATION june = RecordAt(At(2026, 6, 15, 12));
        ASSERT_FALSE(IsZeroed(june) && CLibraryBias(At(2026, 6, 15, 12)) != 0) << name << " was not read";
        if (june.StandardDate.wMonth != 0) ++changingZones;
        for (SerialDate moment : moments) {
            ExpectBiasAgrees(moment, name);
            ++checked;
        }
    }
    std::cout << "[ zones    ] " << zones.size() << " zones of zone1970.tab at " << moments.size()
              << " moments each, " << checked << " checks; " << changingZones << " zones change in 2026\n";
}

TEST_F(HostZone, YearlyRulesGiveTheYearsActualChanges) {
    struct Case {
        const char* zone;
        int bias, daylightBias;
        std::array<int, 4> start;  // month, day, hour, minute on the clock before the change
        std::array<int, 4> end;
    };
    const Case cases[] = {
        {"America/New_York", 300, -60, {3, 8, 2, 0}, {11, 1, 2, 0}},
        {"Australia/Sydney", -600, -60, {10, 4, 2, 0}, {4, 5, 3, 0}},
        {"Europe/London", 0, -60, {3, 29, 1, 0}, {10, 25, 2, 0}},
        // The database's winter "daylight" time of -1 hour reads as summer time.
        {"Europe/Dublin", 0, -60, {3, 29, 1, 0}, {10, 25, 2, 0}},
        {"Australia/Lord_Howe", -630, -30, {10, 4, 2, 0}, {4, 5, 2, 0}},
        {"America/St_Johns", 210, -60, {3, 8, 2, 0}, {11, 1, 2, 0}},
        {"Pacific/Easter", 360, -60, {9, 5, 22, 0}, {4, 4, 22, 0}},
    };
    for (const Case& c : cases) {
        ScopedTz tz(c.zone);
        const TIME_ZONE_INFORMATION zone = RecordAt(At(2026, 2, 1, 12));
        EXPECT_EQ(zone.Bias, c.bias) << c.zone;
        EXPECT_EQ(zone.StandardBias, 0) << c.zone;
        EXPECT_EQ(zone.DaylightBias, c.daylightBias) << c.zone;
        ExpectChange(zone.DaylightDate, 2026, c.start, c.zone);
        ExpectChange(zone.StandardDate, 2026, c.end, c.zone);
    }
}

TEST_F(HostZone, OtherRulesTakeTheAbsoluteFormOfTheYear) {
    struct Case { const char* zone; int year; };
    const Case cases[] = {
        // Changes at hours 24, 26, -1 or 50, at 2:45, or on listed dates only.
        {"Africa/Cairo", 2026}, {"Asia/Jerusalem", 2026}, {"America/Nuuk", 2026}, {"Asia/Gaza", 2026},
        {"Pacific/Chatham", 2026}, {"Africa/Casablanca", 2026}, {"Africa/Casablanca", 2031},
        // A year the zone's present rule did not yet hold: its own changes.
        {"America/New_York", 2006}, {"Europe/Moscow", 2010}, {"Australia/Sydney", 2007},
    };
    for (const Case& c : cases) {
        ScopedTz tz(c.zone);
        const TIME_ZONE_INFORMATION zone = RecordAt(At(c.year, 6, 15, 12));
        EXPECT_EQ(zone.StandardDate.wYear, c.year) << c.zone;
        EXPECT_EQ(zone.DaylightDate.wYear, c.year) << c.zone;
        EXPECT_LT(zone.DaylightBias, 0) << c.zone;
        for (int month = 1; month <= 12; ++month) {
            ExpectBiasAgrees(At(c.year, month, 1, 12), c.zone);
            ExpectBiasAgrees(At(c.year, month, 15, 12), c.zone);
        }
    }
}

TEST_F(HostZone, ChangesOneMinuteEitherSide) {
    // Local readings on the clock in force before each change. At the exact
    // moment a northern zone reads standard time and a southern zone daylight
    // time, as GetLocalBias decides for any zone record.
    struct Case { const char* zone; SerialDate change; int before, at, after; };
    const Case cases[] = {
        {"America/New_York", At(2026, 3, 8, 2), 300, 300, 240},
        {"America/New_York", At(2026, 11, 1, 2), 240, 300, 300},
        {"Europe/Berlin", At(2026, 3, 29, 2), -60, -60, -120},
        {"Europe/Berlin", At(2026, 10, 25, 3), -120, -60, -60},
        {"Australia/Sydney", At(2026, 4, 5, 3), -660, -660, -600},
        {"Australia/Sydney", At(2026, 10, 4, 2), -600, -660, -660},
        {"Europe/Dublin", At(2026, 3, 29, 1), 0, 0, -60},
        {"Europe/Dublin", At(2026, 10, 25, 2), -60, 0, 0},
        // Nuuk's rule says hour -1 of Sunday 29 March and hour 0 of Sunday 25 October.
        {"America/Nuuk", At(2026, 3, 28, 23), 120, 120, 60},
        {"America/Nuuk", At(2026, 10, 25, 0), 60, 120, 120},
    };
    const SerialDate minute = MakeTime(0, 1, 0);
    for (const Case& c : cases) {
        ScopedTz tz(c.zone);
        EXPECT_EQ(BiasAt(c.change - minute), c.before) << c.zone << ", a minute before";
        EXPECT_EQ(BiasAt(c.change), c.at) << c.zone << ", exactly";
        EXPECT_EQ(BiasAt(c.change + minute), c.after) << c.zone << ", a minute after";
    }
}

TEST_F(HostZone, ZonesWithoutDaylightTimeThisYear) {
    struct Case { const char* zone; int bias; };
    const Case cases[] = {
        {"Asia/Kolkata", -330}, {"Asia/Tehran", -210},  // Tehran ended daylight time in 2022
        {"Europe/Istanbul", -180}, {"America/Phoenix", 420}, {"UTC", 0}, {"Asia/Kathmandu", -345},
    };
    for (const Case& c : cases) {
        ScopedTz tz(c.zone);
        const TIME_ZONE_INFORMATION zone = RecordAt(At(2026, 6, 15, 12));
        EXPECT_EQ(zone.Bias, c.bias) << c.zone;
        EXPECT_EQ(zone.StandardDate.wMonth, 0) << c.zone;
        EXPECT_EQ(zone.DaylightDate.wMonth, 0) << c.zone;
        EXPECT_EQ(BiasAt(At(2026, 1, 15, 12)), c.bias) << c.zone;
    }
    // Tehran in 2020 still changed, on listed dates: the absolute form.
    ScopedTz tz("Asia/Tehran");
    EXPECT_EQ(RecordAt(At(2020, 6, 15, 12)).StandardDate.wYear, 2020);
    EXPECT_EQ(BiasAt(At(2020, 6, 15, 12)), -270);
    EXPECT_EQ(BiasAt(At(2020, 1, 15, 12)), -210);
}

TEST_F(HostZone, PosixRuleTexts) {
    struct Case { const char* tz; int bias, daylightBias; std::array<int, 4> start, end; };
    const Case cases[] = {
        {"EST5EDT,M3.2.0,M11.1.0", 300, -60, {3, 8, 2, 0}, {11, 1, 2, 0}},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", -600, -60, {10, 4, 2, 0}, {4, 5, 3, 0}},
        {"<-04>4<-03>,M9.1.6/22,M4.1.6/22", 240, -60, {9, 5, 22, 0}, {4, 4, 22, 0}},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", 0, -60, {3, 29, 1, 0}, {10, 25, 2, 0}},
        // No rules: the C library takes New York's dates (its posixrules
        // file) and changes at hours of its own; the record follows it.
        {"CET-1CEST", -60, -60, {3, 8, 14, 0}, {11, 1, 8, 0}},
    };
    for (const Case& c : cases) {
        ScopedTz tz(c.tz);
        const TIME_ZONE_INFORMATION zone = RecordAt(At(2026, 1, 1, 12));
        EXPECT_EQ(zone.Bias, c.bias) << c.tz;
        EXPECT_EQ(zone.DaylightBias, c.daylightBias) << c.tz;
        ExpectChange(zone.DaylightDate, 2026, c.start, c.tz);
        ExpectChange(zone.StandardDate, 2026, c.end, c.tz);
        for (SerialDate moment : Noons2026()) ExpectBiasAgrees(moment, c.tz);
    }
}

TEST_F(HostZone, PosixRuleTextsOfOtherDays) {
    const char* texts[] = {
        "<+0330>-3:30<+0430>,J80/0,J264/0",  // days of the year
        "<-02>2<-01>,M3.5.0/-1,M10.5.0/0",   // an hour before midnight
        "EET-2EEST,M3.4.4/50,M10.4.4/50",    // 50 hours after the day began
        "XST-3XDT,60/1,300/1",               // zero-based days, 29 February counted
    };
    for (const char* text : texts) {
        ScopedTz tz(text);
        for (int year : {2026, 2028}) {
            EXPECT_EQ(RecordAt(At(year, 1, 1, 12)).StandardDate.wYear, year) << text;
            for (int month = 1; month <= 12; ++month) {
                ExpectBiasAgrees(At(year, month, 1, 12), text);
                ExpectBiasAgrees(At(year, month, 15, 12), text);
            }
        }
    }
    // Daylight time all year, as the text means it; the C library leaves
    // five hours of standard time at the end of 31 December, and the record
    // follows the C library.
    ScopedTz tz("EST5EDT,0/0,J365/25");
    for (SerialDate moment : Noons2026()) ExpectBiasAgrees(moment, "EST5EDT,0/0,J365/25");
    EXPECT_EQ(BiasAt(At(2026, 12, 31, 12)), 240);
    ExpectBiasAgrees(At(2026, 12, 31, 21), "EST5EDT,0/0,J365/25 in its last hours");
}

TEST_F(HostZone, NamesColonsAndPaths) {
    const std::string path = std::string(kZoneDirectory) + "/Asia/Tokyo";
    const char* settings[] = {":Europe/Paris", path.c_str(), "America/Sao_Paulo", "Pacific/Kiritimati"};
    for (const char* setting : settings) {
        ScopedTz tz(setting);
        for (SerialDate moment : Noons2026()) ExpectBiasAgrees(moment, setting);
    }
}

TEST_F(HostZone, TzUnsetReadsTheSystemSetting) {
    ScopedTz tz(nullptr);
    for (SerialDate moment : Noons2026()) ExpectBiasAgrees(moment, "/etc/localtime");
}

TEST_F(HostZone, UnreadableZonesReadAsGmt) {
    // The C library takes an unknown name as GMT, and so does the record:
    // Bias 0 and no changes.
    for (const char* setting : {"Nowhere/Land", "Mars", ":Nowhere", "/nonexistent/zone", kZoneDirectory, "/dev/zero"}) {
        ScopedTz tz(setting);
        const TIME_ZONE_INFORMATION zone = RecordAt(At(2026, 7, 1, 12));
        EXPECT_EQ(zone.Bias, 0) << setting;
        EXPECT_EQ(zone.StandardDate.wMonth, 0) << setting;
        EXPECT_EQ(zone.DaylightDate.wMonth, 0) << setting;
        EXPECT_EQ(BiasAt(At(2026, 7, 1, 12)), 0) << setting;
        EXPECT_EQ(CLibraryBias(At(2026, 7, 1, 12)), 0) << setting;
    }
    // An empty TZ (or a lone ':') is GMT, for the C library as here.
    for (const char* setting : {"", ":"}) {
        ScopedTz tz(setting);
        EXPECT_EQ(BiasAt(At(2026, 7, 1, 12)), 0) << "'" << setting << "'";
        EXPECT_EQ(CLibraryBias(At(2026, 7, 1, 12)), 0) << "'" << setting << "'";
    }
}

TEST_F(HostZone, DamagedZoneFilesGiveZeroOrTheTrueBias) {
    std::ifstream source(std::filesystem::path(kZoneDirectory) / "America/New_York", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 100u);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("varnelo-hostzone-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "zone";
    const SerialDate july = At(2026, 7, 1, 12);

    auto biasOf = [&](const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        ScopedTz tz(file.c_str());
        return BiasAt(july);
    };
    for (std::size_t length = 0; length < whole.size(); length += 13) {
        const int bias = biasOf(whole.substr(0, length));
        EXPECT_TRUE(bias == 0 || bias == 240) << "cut at " << length << " gives " << bias;
    }
    EXPECT_EQ(biasOf(whole), 240);
    // Counts far beyond the file's size.
    std::string huge = whole;
    for (std::size_t i = 20; i < 44; ++i) huge[i] = '\xff';
    EXPECT_EQ(biasOf(huge), 0);
    // Headers only, and a transition naming a type that does not exist.
    EXPECT_EQ(biasOf(std::string("TZif2") + std::string(39, '\0')), 0);
    EXPECT_EQ(biasOf(OneTransitionFile(0)), -60);
    EXPECT_EQ(biasOf(OneTransitionFile(5)), 0);
    std::filesystem::remove_all(folder);
}
