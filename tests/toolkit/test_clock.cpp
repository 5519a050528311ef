// The host's clock read as an instant: its local time and LocalBias are the
// C library's localtime_r of that same instant (its tm_gmtoff), so that
// GMT = host local time + LocalBias holds for every instant, both halves of a
// repeated hour included; and odd host zone settings are read as the C
// library reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/tz_reference.h"
#include "tests/support/fake_clock.h"
#include "toolkit/systemclock.h"
#include "timecalc/serialdate.h"

using namespace timecalc;
using testsupport::FakeClock;
using testsupport::CLocalTime;
using testsupport::GmtSeconds;
using testsupport::ScopedTz;

namespace {

// The reading the clock gives for `gmtSeconds` has the C library's offset of
// that instant, and its host time is the C library's local time. In a zone
// that counts leap seconds (`identity` false) the C library's local time is
// not GMT + offset; the reading keeps GMT + offset (the instant is what the
// window works from), so there only the offset is compared.
::testing::AssertionResult ReadsAsTheCLibrary(std::int64_t gmtSeconds, bool identity = true) {
    const HostReading reading = toolkit::LocalReadingOf(gmtSeconds);
    const std::tm local = CLocalTime(gmtSeconds);
    const SerialDate expected = MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                                MakeTime(local.tm_hour, local.tm_min, local.tm_sec);
    const long long readSecond = std::llround(reading.HostNow() * 86400.0);
    const bool timeAgrees = !identity || readSecond == std::llround(expected * 86400.0);
    if (!timeAgrees || reading.localBias != -local.tm_gmtoff / 60) {
        return ::testing::AssertionFailure()
               << "instant " << gmtSeconds << ": read " << YearOf(reading.HostNow()) << "-" << MonthOf(reading.HostNow())
               << "-" << DayOf(reading.HostNow()) << " " << HourOf(reading.HostNow()) << ":" << MinuteOf(reading.HostNow())
               << " bias " << reading.localBias << ", the C library " << local.tm_hour << ":" << local.tm_min
               << " offset " << local.tm_gmtoff;
    }
    const long long gmt = readSecond + 60LL * reading.localBias - kUnixEpochSerial * 86400LL;
    if (gmt != gmtSeconds)
        return ::testing::AssertionFailure() << "instant " << gmtSeconds << ": host time + bias gives " << gmt;
    return ::testing::AssertionSuccess();
}

class HostClock : public ::testing::Test {
protected:
    FakeClock clock_;
};

TEST_F(HostClock, EveryZoneAroundEachChangeAndAtEachNewYear) {
    const std::vector<std::string> zones = testsupport::Zone1970Names();
    ASSERT_GT(zones.size(), 300u) << "zone1970.tab missing or short: is tzdata installed?";
    const std::int64_t from = GmtSeconds(2026, 1, 1) - 86400, to = GmtSeconds(2028, 1, 1) + 86400;
    for (const std::string& zone : zones) {
        ScopedTz tz(zone.c_str());
        const std::vector<testsupport::CPeriod> periods = testsupport::CPeriods(from, to);
        for (std::size_t i = 1; i < periods.size(); ++i) {
            // Every minute from 3 hours before to 3 hours after the change.
            for (std::int64_t t = periods[i].from - 3 * 3600; t <= periods[i].from + 3 * 3600; t += 60)
                ASSERT_TRUE(ReadsAsTheCLibrary(t)) << zone;
            ASSERT_TRUE(ReadsAsTheCLibrary(periods[i].from - 1)) << zone;
        }
        for (int year = 2024; year <= 2040; ++year) {
            // 1 January 00:00:00 on the zone's own clock, and the second before.
            const std::int64_t newYear = GmtSeconds(year, 1, 1) - CLocalTime(GmtSeconds(year, 1, 1)).tm_gmtoff;
            ASSERT_TRUE(ReadsAsTheCLibrary(newYear)) << zone << " " << year;
            ASSERT_TRUE(ReadsAsTheCLibrary(newYear - 1)) << zone << " " << year;
        }
    }
}

TEST_F(HostClock, BothHalvesOfTheRepeatedHour) {
    // 01:30 twice in Chicago on 1 November 2026: 06:30 and 07:30 GMT.
    ScopedTz tz("America/Chicago");
    struct Case { std::int64_t gmt; int bias; };
    for (const Case c : {Case{GmtSeconds(2026, 11, 1, 6, 30), 300}, Case{GmtSeconds(2026, 11, 1, 7, 30), 360}}) {
        clock_.SetInstant(c.gmt);
        const HostReading reading = clock_.Read();
        EXPECT_EQ(HourOf(reading.HostNow()), 1);
        EXPECT_EQ(MinuteOf(reading.HostNow()), 30);
        EXPECT_EQ(reading.localBias, c.bias);
        EXPECT_EQ(reading.gmtSeconds, c.gmt);
    }
}

// A zone file made for the test, in a folder of its own.
class OddZoneFiles : public HostClock {
protected:
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = folder_ / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file.string();
    }
    static std::string Read(const std::string& zone) {
        std::ifstream in(std::filesystem::path(testsupport::kZoneDirectory) / zone, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("varnelo-clock-" + std::to_string(getpid()));
};

// The size of the version 1 block of a zone file, header included.
std::size_t FirstBlockSize(const std::string& file) {
    auto count = [&](std::size_t at) {
        return (static_cast<unsigned char>(file[at]) << 24) | (static_cast<unsigned char>(file[at + 1]) << 16) |
               (static_cast<unsigned char>(file[at + 2]) << 8) | static_cast<unsigned char>(file[at + 3]);
    };
    const std::size_t isUt = count(20), isStd = count(24), leap = count(28), times = count(32), types = count(36),
                      chars = count(40);
    return 44 + times * 5 + types * 6 + chars + leap * 8 + isStd + isUt;
}

TEST_F(OddZoneFiles, HostTimeAndBiasAreTheCLibrarys) {
    const std::string newYork = Read("America/New_York");
    ASSERT_GT(newYork.size(), 100u);
    ASSERT_EQ(newYork.substr(0, 4), "TZif");
    // Version 2 with an empty rule line: nothing beyond the table.
    const std::size_t footer = newYork.rfind('\n', newYork.size() - 2);
    const std::string withoutRule = Write("norule", newYork.substr(0, footer + 1) + "\n");
    // Version 1: the first block alone, marked as version 1.
    std::string versionOne = newYork.substr(0, FirstBlockSize(newYork));
    versionOne[4] = '\0';
    const std::string v1 = Write("v1", versionOne);
    const std::string missing = (folder_ / "no-such-zone").string();

    struct Case { std::string tz; bool identity; };
    const Case cases[] = {
        {withoutRule, true}, {v1, true},
        {"EST5EDT,M13.2.0,M11.1.0", true},  // month 13: the C library's own reading
        {"", true}, {missing, true}, {":", true},
        {"right/America/New_York", false},  // leap seconds: local time is not GMT + offset
    };
    for (const Case& c : cases) {
        ScopedTz tz(c.tz.c_str());
        const std::int64_t from = GmtSeconds(2026, 1, 1), to = GmtSeconds(2027, 1, 1);
        for (std::int64_t t = from; t < to; t += 6 * 3600 + 7 * 60)
            ASSERT_TRUE(ReadsAsTheCLibrary(t, c.identity)) << "TZ='" << c.tz << "'";
        for (const testsupport::CPeriod& change : testsupport::CPeriods(from, to))
            for (std::int64_t t = change.from - 3600; t <= change.from + 3600; t += 60)
                ASSERT_TRUE(ReadsAsTheCLibrary(t, c.identity)) << "TZ='" << c.tz << "'";
    }
}

TEST(FakeClock, FixedBiasUntilGivenAnInstant) {
    FakeClock clock(MakeDate(2026, 3, 8) + MakeTime(1, 59, 30));
    clock.SetLocalBias(300);
    EXPECT_EQ(clock.Read().localBias, 300);
    EXPECT_EQ(clock.Read().gmtSeconds, GmtSeconds(2026, 3, 8, 6, 59, 30));
    clock.AdvanceSeconds(30);
    EXPECT_EQ(MinuteOf(clock.HostNow()), 0);
    EXPECT_EQ(HourOf(clock.HostNow()), 2);
    ScopedTz tz("Asia/Tokyo");
    clock.SetInstant(GmtSeconds(2026, 3, 8, 0, 0));
    EXPECT_EQ(HourOf(clock.HostNow()), 9);
    EXPECT_EQ(clock.Read().localBias, -540);
}

}  // namespace
