// The data check of assets/maindata.dat: every place's offset and daylight
// rule against the tz database the system ships, on every day of 2026 and
// 2027 at 12:00 on the place's standard clock and at each of the zone's
// changes (the minute before and the minute of it); every marker on land of
// its band's colour on assets/map.bmp; every number where the program needs
// one. What the six rule codes cannot say is listed in
// assets/maindata-exceptions.txt, and nothing else may disagree.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "locations/zonetable.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "timecalc/instant.h"
#include "timecalc/serialdate.h"
#include "timecalc/systray.h"

namespace {

using timecalc::SerialDate;

std::filesystem::path AssetsDir() { return testsupport::SourceDir() / "assets"; }

// The eight fields of each record, read here on their own (field 6, the tz
// zone, is one the program's reader discards): comma-separated, text in
// double quotes.
std::vector<std::vector<std::string>> ReadRecords(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> records;
    std::ifstream input(file);
    std::string line;
    while (std::getline(input, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields(1);
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) fields.emplace_back();
            else fields.back() += c;
        }
        records.push_back(fields);
    }
    return records;
}

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Serial day of a "YYYY-MM-DD" text.
std::optional<int> SerialDay(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = WholeNumber(text.substr(0, 4));
    const auto month = WholeNumber(text.substr(5, 2));
    const auto day = WholeNumber(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    return static_cast<int>(timecalc::MakeDate(*year, *month, *day));
}

// The lines of assets/maindata-exceptions.txt: "zone first-day last-day" for
// days whose 12:00 is wrong, "zone change day" for a change that the rules
// put at another hour (or amount) on that day (on the place's standard clock).
struct Exceptions {
    std::map<std::string, std::set<int>> days;     // zone -> serial days
    std::map<std::string, std::set<int>> changes;  // zone -> serial days
};
Exceptions ReadExceptions(const std::filesystem::path& file) {
    Exceptions exceptions;
    std::ifstream input(file);
    std::string line;
    while (std::getline(input, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string zone, first, last;
        words >> zone >> first >> last;
        if (first == "change") {
            const auto day = SerialDay(last);
            EXPECT_TRUE(day) << "unreadable exception line: " << line;
            if (day) exceptions.changes[zone].insert(*day);
            continue;
        }
        const auto from = SerialDay(first), to = SerialDay(last);
        EXPECT_TRUE(from && to && *from <= *to) << "unreadable exception line: " << line;
        if (!from || !to) continue;
        for (int day = *from; day <= *to; ++day) exceptions.days[zone].insert(day);
    }
    return exceptions;
}

std::string IsoDay(int serial) {
    const SerialDate day = serial;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", timecalc::YearOf(day), timecalc::MonthOf(day),
                  timecalc::DayOf(day));
    return text;
}

// Sets TZ for its lifetime and puts the old value back afterwards.
class ScopedTimeZone {
public:
    ScopedTimeZone() {
        if (const char* old = std::getenv("TZ")) saved_ = old;
    }
    ~ScopedTimeZone() {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    void Use(const std::string& zone) {
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    // Minutes east of UTC at a UTC instant, as the C library reads the zone.
    static int OffsetMinutes(std::time_t utc) {
        std::tm local{};
        localtime_r(&utc, &local);
        return static_cast<int>(local.tm_gmtoff / 60);
    }

private:
    std::optional<std::string> saved_;
};

// The map's colour key (assets/README.md): the land colour of a standard offset.
QRgb BandColour(int minutes) {
    static const QRgb whole[6] = {qRgb(255, 255, 150), qRgb(150, 220, 120), qRgb(255, 190, 130),
                                  qRgb(130, 205, 245), qRgb(245, 165, 200), qRgb(195, 175, 245)};
    const int rest = ((minutes % 60) + 60) % 60;
    const int hours = (minutes - rest) / 60;  // rounded down
    if (rest == 0) return whole[((hours % 6) + 6) % 6];
    if (rest == 30) return ((hours % 2) + 2) % 2 == 0 ? qRgb(230, 80, 50) : qRgb(200, 50, 130);
    return qRgb(130, 80, 30);
}

std::filesystem::path ZoneInfoDir() {
    const char* dir = std::getenv("TZDIR");
    return dir ? dir : "/usr/share/zoneinfo";
}

class MainData : public ::testing::Test {
protected:
    void SetUp() override {
        records_ = ReadRecords(AssetsDir() / "maindata.dat");
        ASSERT_FALSE(records_.empty());
    }
    std::vector<std::vector<std::string>> records_;
};

TEST_F(MainData, ProgramReaderReadsEveryRecordAsWritten) {
    locations::ZoneTable table;
    const auto items = locations::ReadLocationFile(AssetsDir() / "maindata.dat", table);
    ASSERT_LE(records_.size(), 201u);
    ASSERT_EQ(items.size(), records_.size());
    for (size_t row = 0; row < records_.size(); ++row) {
        const auto& f = records_[row];
        ASSERT_EQ(f.size(), 8u) << "record " << row;
        const int r = static_cast<int>(row);
        EXPECT_EQ(items[row], f[0] + " " + f[1]);
        EXPECT_EQ(table.Cell(r, locations::kPlaceName), f[0]);
        EXPECT_EQ(table.Cell(r, locations::kDaylightStart), f[2]);
        EXPECT_EQ(table.Cell(r, locations::kDaylightEnd), f[3]);
        EXPECT_EQ(table.Cell(r, locations::kStandardOffset), f[4]);
        EXPECT_EQ(table.Cell(r, locations::kMapX), f[6]);
        EXPECT_EQ(table.Cell(r, locations::kMapY), f[7]);
    }
}

TEST_F(MainData, FieldsAreWellFormedAndSorted) {
    std::set<int> offsets;
    for (size_t row = 0; row < records_.size(); ++row) {
        const auto& f = records_[row];
        ASSERT_EQ(f.size(), 8u) << "record " << row;
        EXPECT_FALSE(f[0].empty());
        EXPECT_GE(f[2].size(), 8u) << f[0];
        EXPECT_GE(f[3].size(), 8u) << f[0];
        const auto offset = WholeNumber(f[4]);
        ASSERT_TRUE(offset) << f[0] << ": offset " << f[4];
        EXPECT_GE(*offset, -720);
        EXPECT_LE(*offset, 840);
        offsets.insert(*offset);
        const auto x = WholeNumber(f[6]), y = WholeNumber(f[7]);
        ASSERT_TRUE(x && y) << f[0] << ": marker " << f[6] << "," << f[7];
        EXPECT_GE(*x, 1) << f[0];
        EXPECT_LE(*x, 599) << f[0];
        EXPECT_GE(*y, 0) << f[0];
        EXPECT_LE(*y, 328) << f[0];
        EXPECT_TRUE(std::filesystem::exists(ZoneInfoDir() / f[5])) << f[0] << ": zone " << f[5];
        if (row > 0) {
            auto lower = [](std::string s) {
                for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return s;
            };
            EXPECT_LT(lower(records_[row - 1][0]), lower(f[0])) << "order at " << f[0];
        }
    }
    for (int needed : {-570, -210, 210, 270, 330, 345, 390, 525, 570, 765, 780, 840}) {
        EXPECT_TRUE(offsets.count(needed)) << "no place with standard offset " << needed;
    }
}

TEST_F(MainData, OffsetsAgreeWithTheTzDatabase) {
    const Exceptions exceptions = ReadExceptions(AssetsDir() / "maindata-exceptions.txt");
    const int firstDay = static_cast<int>(timecalc::MakeDate(2026, 1, 1));
    const int endDay = static_cast<int>(timecalc::MakeDate(2028, 1, 1));
    constexpr int kUnixEpochSerial = static_cast<int>(timecalc::kUnixEpochSerial);  // 1 January 1970
    long checked = 0, disagreed = 0, listedButRight = 0;
    std::vector<std::string> unlisted;  // lines the exceptions file lacks
    ScopedTimeZone timeZone;
    for (const auto& f : records_) {
        ASSERT_EQ(f.size(), 8u);
        const auto standard = WholeNumber(f[4]);
        ASSERT_TRUE(standard) << f[0];
        timeZone.Use(f[5]);
        // The offset the rule texts give at a UTC instant, read on the
        // place's standard clock as the program reads them.
        auto ours = [&](std::time_t utc) {
            // Whole days plus the second of the day, as a change moment is made
            // (MakeDate + MakeTime), so that the exact moment compares equal.
            const std::time_t local = utc + *standard * 60;
            const std::time_t days = local / 86400 - (local % 86400 < 0);
            const SerialDate placeStandard = static_cast<double>(days + kUnixEpochSerial) +
                                             static_cast<double>(local - days * 86400) / 86400.0;
            return *standard + (timecalc::IsZoneDaylight(placeStandard, f[2], f[3]) ? 60 : 0);
        };
        auto listedIn = [&](const std::map<std::string, std::set<int>>& list, int day) {
            const auto zone = list.find(f[5]);
            return zone != list.end() && zone->second.count(day) > 0;
        };
        std::set<int> wrongDays;
        for (int day = firstDay; day < endDay; ++day) {
            // 12:00 on the place's standard clock.
            const std::time_t utc = static_cast<std::time_t>(day - kUnixEpochSerial) * 86400 + 43200 - *standard * 60;
            ++checked;
            const bool wrong = ours(utc) != ScopedTimeZone::OffsetMinutes(utc);
            disagreed += wrong;
            if (wrong && !listedIn(exceptions.days, day)) wrongDays.insert(day);
            if (!wrong && listedIn(exceptions.days, day)) ++listedButRight;
        }
        // Runs of days, in the file's form.
        for (auto day = wrongDays.begin(); day != wrongDays.end();) {
            auto last = day;
            while (std::next(last) != wrongDays.end() && *std::next(last) == *last + 1) ++last;
            unlisted.push_back(f[5] + " " + IsoDay(*day) + " " + IsoDay(*last));
            day = std::next(last);
        }
        // The minute before each change and the minute of it.
        const std::int64_t from = static_cast<std::int64_t>(firstDay - kUnixEpochSerial) * 86400;
        const std::int64_t to = static_cast<std::int64_t>(endDay - kUnixEpochSerial) * 86400;
        const std::vector<testsupport::CPeriod> periods = testsupport::CPeriods(from, to);
        for (std::size_t i = 1; i < periods.size(); ++i) {
            const std::time_t change = periods[i].from;
            const int day = static_cast<int>((change + *standard * 60) / 86400) + kUnixEpochSerial;
            checked += 2;
            const bool wrong = ours(change - 60) != ScopedTimeZone::OffsetMinutes(change - 60) ||
                               ours(change) != ScopedTimeZone::OffsetMinutes(change);
            disagreed += wrong;
            if (wrong && !listedIn(exceptions.changes, day) && !listedIn(exceptions.days, day))
                unlisted.push_back(f[5] + " change " + IsoDay(day));
        }
    }
    std::cout << "maindata.dat: checked " << checked << " place-moments against the tz database, "
              << disagreed << " disagreed, all listed in assets/maindata-exceptions.txt but "
              << unlisted.size() << std::endl;
    std::string missing;
    for (const std::string& line : unlisted) missing += line + "\n";
    EXPECT_TRUE(unlisted.empty()) << "moments on which the file is wrong and no exception is listed:\n" << missing;
    EXPECT_EQ(listedButRight, 0) << "listed exception days on which the file is right: the list is stale";
}

TEST_F(MainData, EveryMarkerStandsOnLandOfItsBand) {
    const QString file = QString::fromStdString((AssetsDir() / "map.bmp").string());
    const QImage map(file);
    ASSERT_FALSE(map.isNull()) << file.toStdString();
    ASSERT_EQ(map.width(), 600);
    ASSERT_EQ(map.height(), 329);
    int onBand = 0;
    for (const auto& f : records_) {
        ASSERT_EQ(f.size(), 8u);
        const auto standard = WholeNumber(f[4]);
        const auto x = WholeNumber(f[6]), y = WholeNumber(f[7]);
        ASSERT_TRUE(standard && x && y) << f[0];
        ASSERT_TRUE(map.valid(*x, *y)) << f[0];
        const QRgb pixel = map.pixel(*x, *y) & RGB_MASK;
        const QRgb expected = BandColour(*standard) & RGB_MASK;
        EXPECT_EQ(pixel, expected) << f[0] << " at (" << *x << ", " << *y << ") shows "
                                   << QColor(pixel).name().toStdString() << ", its band is "
                                   << QColor(expected).name().toStdString();
        if (pixel == expected) ++onBand;
    }
    std::cout << "map.bmp: " << onBand << " of " << records_.size()
              << " markers on land of their band's colour" << std::endl;
}

}  // namespace
