// The zone-file parser: the system's own zone files against the C library's
// reading of them, files built here in each shape the format allows and in
// the ways one can be broken, and the rule texts that close a file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/tz_reference.h"
#include "timecalc/tzfile.h"

using testsupport::GmtSeconds;
namespace tzfile = timecalc::tzfile;

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A rule as text, every field shown: "EST -18000 EDT -14400 M3.2.0/7200
// M11.1.0/7200" (offsets and times in seconds), or "EST -18000" without
// daylight time.
std::string Describe(const tzfile::RuleDay& day) {
    char text[48];
    switch (day.kind) {
        case tzfile::RuleDay::Kind::Julian:
            std::snprintf(text, sizeof text, "J%d/%d", day.day, day.time);
            break;
        case tzfile::RuleDay::Kind::ZeroBased:
            std::snprintf(text, sizeof text, "%d/%d", day.day, day.time);
            break;
        case tzfile::RuleDay::Kind::MonthWeekDay:
            std::snprintf(text, sizeof text, "M%d.%d.%d/%d", day.month, day.occurrence, day.weekday, day.time);
            break;
    }
    return text;
}

std::string Describe(const tzfile::PosixZone& zone) {
    std::string text = zone.standardName + " " + std::to_string(zone.standardOffset);
    if (!zone.hasDaylight) return text;
    return text + " " + zone.daylightName + " " + std::to_string(zone.daylightOffset) + " " + Describe(zone.start) +
           " " + Describe(zone.end);
}

// Rule texts as zone files end with them, and texts that are no rule.
struct RuleText {
    const char* text;
    const char* reading;     // Describe() of the rule; "" when it is none
    std::int64_t start2024;  // GMT seconds of daylight time's start in 2024, by the calendar; 0 without
};

const RuleText kRuleTexts[] = {
    // Second Sunday of March 2024 is the 10th, 02:00 EST.
    {"EST5EDT,M3.2.0,M11.1.0", "EST -18000 EDT -14400 M3.2.0/7200 M11.1.0/7200", GmtSeconds(2024, 3, 10, 7)},
    // A daylight name without rules takes the US rules.
    {"EST5EDT", "EST -18000 EDT -14400 M3.2.0/7200 M11.1.0/7200", GmtSeconds(2024, 3, 10, 7)},
    // Lord Howe: first Sunday of October 2024 is the 6th, 02:00 +10:30.
    {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", "+1030 37800 +11 39600 M10.1.0/7200 M4.1.0/7200",
     GmtSeconds(2024, 10, 5, 15, 30)},
    {"<+0330>-3:30", "+0330 12600", 0},
    // Scoresbysund: a negative time, -01:00 on the last Sunday of March
    // (the 31st) is 23:00 of the Saturday, -02:00.
    {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", "-02 -7200 -01 -3600 M3.5.0/-3600 M10.5.0/0", GmtSeconds(2024, 3, 31, 1)},
    // Gaza: 50 hours after the start of the fourth Thursday of March (the
    // 28th) is Saturday 02:00.
    {"EET-2EEST,M3.4.4/50,M10.4.4/50", "EET 7200 EEST 10800 M3.4.4/180000 M10.4.4/180000", GmtSeconds(2024, 3, 30)},
    // Jerusalem: Friday before the last Sunday, as Thursday + 26 h.
    {"IST-2IDT,M3.4.4/26,M10.5.0", "IST 7200 IDT 10800 M3.4.4/93600 M10.5.0/7200", GmtSeconds(2024, 3, 29)},
    {"<+00>0<+02>-2,M3.5.0/1,M10.5.0/3", "+00 0 +02 7200 M3.5.0/3600 M10.5.0/10800", GmtSeconds(2024, 3, 31, 1)},
    // Dublin: "daylight" time is the winter's GMT, an hour below standard.
    {"IST-1GMT0,M10.5.0,M3.5.0/1", "IST 3600 GMT 0 M10.5.0/7200 M3.5.0/3600", GmtSeconds(2024, 10, 27, 1)},
    // Jn never counts 29 February: J60 is 1 March in every year.
    {"XXX3YYY,J60/0,J300/0", "XXX -10800 YYY -7200 J60/0 J300/0", GmtSeconds(2024, 3, 1, 3)},
    // n counts from 0 and counts 29 February: 59 is 29 February of 2024.
    {"XXX3YYY,59/0,300/0", "XXX -10800 YYY -7200 59/0 300/0", GmtSeconds(2024, 2, 29, 3)},
    {"XXX+3:30:15YYY-4:00:00,M1.1.0/0:30:05,M12.5.6/-167", "XXX -12615 YYY 14400 M1.1.0/1805 M12.5.6/-601200", 0},
    {"", "", 0},
    {"ES5", "", 0},                         // a name of two letters
    {"EST", "", 0},                         // no offset
    {"EST25", "", 0},                       // beyond 24 hours
    {"EST5:60", "", 0},                     // minutes beyond 59
    {"<+03", "", 0},                        // unclosed name
    {"<+0 3>-3", "", 0},                    // a blank in a name
    {"EST5EDT,M3.2.0", "", 0},              // no end
    {"EST5EDT,M13.1.0,M11.1.0", "", 0},     // month 13
    {"EST5EDT,M3.6.0,M11.1.0", "", 0},      // sixth week
    {"EST5EDT,M3.2.7,M11.1.0", "", 0},      // weekday 7
    {"EST5EDT,J0,J365", "", 0},             // J counts from 1
    {"EST5EDT,366,1", "", 0},               // n ends at 365
    {"EST5EDT,M3.2.0/168,M11.1.0", "", 0},  // beyond 167 hours
    {"EST5EDT4:99,M3.2.0,M11.1.0", "", 0},  // daylight minutes beyond 59
};

TEST(ParsePosixZone, RuleTexts) {
    for (const RuleText& row : kRuleTexts) {
        const std::optional<tzfile::PosixZone> zone = tzfile::ParsePosixZone(row.text);
        EXPECT_EQ(zone ? Describe(*zone) : std::string(), row.reading) << '"' << row.text << '"';
    }
}

// The changes of a rule, against the calendar for 2024's start and against
// the C library reading the same text for a common year, a leap year and a
// year past 2099.
TEST(RuleChanges, AsTheCalendarAndTheCLibrarySay) {
    for (const RuleText& row : kRuleTexts) {
        const std::optional<tzfile::PosixZone> zone = tzfile::ParsePosixZone(row.text);
        if (!zone || !zone->hasDaylight) continue;
        SCOPED_TRACE(row.text);
        if (row.start2024 != 0) {
            const std::vector<tzfile::Change> changes = tzfile::RuleChanges(*zone, 2024, 2024);
            ASSERT_EQ(changes.size(), 2u);
            const tzfile::Change& start = changes[0].isDaylight ? changes[0] : changes[1];
            EXPECT_EQ(start.utc, row.start2024);
            EXPECT_EQ(start.offset, zone->daylightOffset);
            EXPECT_EQ(start.name, zone->daylightName);
        }
        testsupport::ScopedTz tz(row.text);
        for (const int year : {2023, 2024, 2100}) {
            const std::vector<tzfile::Change> changes = tzfile::RuleChanges(*zone, year, year);
            ASSERT_EQ(changes.size(), 2u);
            EXPECT_LE(changes[0].utc, changes[1].utc);
            for (const tzfile::Change& change : changes) {
                const std::tm at = testsupport::CLocalTime(change.utc);
                const std::tm before = testsupport::CLocalTime(change.utc - 1);
                EXPECT_EQ(at.tm_gmtoff, change.offset) << year << " " << change.utc;
                EXPECT_EQ(at.tm_isdst > 0, change.isDaylight) << year << " " << change.utc;
                EXPECT_NE(before.tm_isdst > 0, change.isDaylight) << year << " " << change.utc;
            }
        }
    }
}

// The system's zone files: the rule text at the end, and each listed change
// as the C library sees it at that second and the second before.
TEST(ParseZoneFile, SystemFilesAsTheCLibraryReadsThem) {
    struct Row {
        const char* zone;
        const char* rule;  // Describe() of the closing rule
    };
    const Row rows[] = {
        {"America/New_York", "EST -18000 EDT -14400 M3.2.0/7200 M11.1.0/7200"},
        {"Australia/Lord_Howe", "+1030 37800 +11 39600 M10.1.0/7200 M4.1.0/7200"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zone);
        const std::optional<tzfile::ZoneFile> file =
            tzfile::ReadZoneFile(std::filesystem::path(testsupport::kZoneDirectory) / row.zone);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->rule);
        EXPECT_EQ(Describe(*file->rule), row.rule);
        ASSERT_GE(file->table.size(), 10u);
        testsupport::ScopedTz tz(row.zone);
        for (std::size_t i = 0; i < file->table.size(); ++i) {
            const tzfile::Change& change = file->table[i];
            const std::tm at = testsupport::CLocalTime(change.utc);
            EXPECT_EQ(at.tm_gmtoff, change.offset) << change.utc;
            EXPECT_EQ(at.tm_isdst > 0, change.isDaylight) << change.utc;
            EXPECT_EQ(at.tm_zone, change.name) << change.utc;
            if (i > 0)
                EXPECT_EQ(testsupport::CLocalTime(change.utc - 1).tm_gmtoff, file->table[i - 1].offset) << change.utc;
        }
    }
}

// A zone file cut anywhere before the end of its data is no file; cut in the
// rule text that follows, it keeps its table and loses the rule.
TEST(ParseZoneFile, TruncatedSystemFile) {
    const std::string bytes = ReadBytes(std::filesystem::path(testsupport::kZoneDirectory) / "America/New_York");
    const std::string footer = "\nEST5EDT,M3.2.0,M11.1.0\n";
    ASSERT_EQ(bytes.substr(bytes.size() - footer.size()), footer);
    const std::optional<tzfile::ZoneFile> whole = tzfile::ParseZoneFile(bytes);
    ASSERT_TRUE(whole && whole->rule);
    const std::size_t dataEnd = bytes.size() - footer.size();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::optional<tzfile::ZoneFile> cut = tzfile::ParseZoneFile(std::string_view(bytes).substr(0, length));
        if (length < dataEnd) {
            EXPECT_FALSE(cut) << length;
        } else {
            ASSERT_TRUE(cut) << length;
            EXPECT_EQ(cut->table.size(), whole->table.size()) << length;
            EXPECT_FALSE(cut->rule) << length;
        }
    }
}

// Zone files built field by field (RFC 8536).
struct Type {
    std::int32_t offset;
    bool isDaylight;
    std::uint8_t nameIndex;
};
struct Layout {
    char version = '2';  // '\0': version 1, one 32-bit block, no rule
    std::vector<std::int64_t> times = {-1633280400, 1710054000};
    std::vector<std::uint8_t> typeOf = {1, 2};
    std::vector<Type> types = {{-17762, false, 0}, {-14400, true, 4}, {-18000, false, 8}};
    std::string chars = std::string("LMT\0EDT\0EST\0", 12);
    std::uint32_t leaps = 0;  // leap-second records, zeros
    bool indicators = false;  // standard/UT indicators, one per type
    std::string rule = "EST5EDT,M3.2.0,M11.1.0";
};

void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}
void Put64(std::string& out, std::uint64_t value) {
    for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

std::string Block(const Layout& f, int timeBytes) {
    std::string out = "TZif";
    out += f.version;
    out += std::string(15, '\0');
    const auto indicators = static_cast<std::uint32_t>(f.indicators ? f.types.size() : 0);
    for (const std::size_t count : {std::size_t{indicators}, std::size_t{indicators}, std::size_t{f.leaps},
                                    f.times.size(), f.types.size(), f.chars.size()})
        Put32(out, static_cast<std::uint32_t>(count));
    for (const std::int64_t t : f.times) {
        if (timeBytes == 8) {
            Put64(out, static_cast<std::uint64_t>(t));
        } else {
            Put32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(t)));
        }
    }
    for (const std::uint8_t index : f.typeOf) out += static_cast<char>(index);
    for (const Type& type : f.types) {
        Put32(out, static_cast<std::uint32_t>(type.offset));
        out += static_cast<char>(type.isDaylight);
        out += static_cast<char>(type.nameIndex);
    }
    out += f.chars;
    out += std::string(f.leaps * (timeBytes + 4) + 2 * indicators, '\0');
    return out;
}

std::string Bytes(const Layout& f) {
    if (f.version == '\0') return Block(f, 4);
    return Block(f, 4) + Block(f, 8) + "\n" + f.rule + "\n";
}

TEST(ParseZoneFile, BuiltFiles) {
    struct Row {
        const char* what;
        Layout layout;
        // A change to the bytes after building, given where the second
        // header begins, or nullptr.
        void (*edit)(std::string& bytes, std::size_t second);
        bool isFile;
        bool hasRule;
    };
    Layout v1;
    v1.version = '\0';
    Layout leaps;
    leaps.leaps = 2;
    leaps.indicators = true;
    Layout noRule;
    noRule.rule = "";
    Layout badRule;
    badRule.rule = "EST5EDT,M13.1.0,M11.1.0";
    Layout farRule;
    farRule.rule = "<+24>-24:30";  // a rule, but 24:30 east of GMT
    Layout noTypes;
    noTypes.times = {};
    noTypes.typeOf = {};
    noTypes.types = {};
    Layout noChars;
    noChars.chars = "";
    noChars.types = {{0, false, 0}, {0, false, 0}, {0, false, 0}};
    Layout typeOutOfRange;
    typeOutOfRange.typeOf = {1, 3};
    Layout nameOutOfRange;
    nameOutOfRange.types[2].nameIndex = 12;
    Layout equalTimes;
    equalTimes.times = {1000, 1000};
    Layout descending;
    descending.times = {2000, 1000};
    Layout beyondADay;
    beyondADay.types[1].offset = 86401;
    Layout aDay;
    aDay.types[1].offset = -86400;
    const Row rows[] = {
        {"version 2", Layout{}, nullptr, true, true},
        {"version 3", Layout{}, [](std::string& b, std::size_t second) { b[4] = b[second + 4] = '3'; }, true, true},
        {"version 1, 32-bit times only", v1, nullptr, true, false},
        {"leap seconds and indicators skipped", leaps, nullptr, true, true},
        {"empty rule text", noRule, nullptr, true, false},
        {"text that is no rule", badRule, nullptr, true, false},
        {"rule beyond a day of GMT", farRule, nullptr, true, false},
        {"rule text without its closing line end", Layout{}, [](std::string& b, std::size_t) { b.pop_back(); }, true,
         false},
        {"offset of a whole day", aDay, nullptr, true, true},
        {"wrong magic", Layout{}, [](std::string& b, std::size_t) { b[3] = 'g'; }, false, false},
        {"second header's magic wrong", Layout{}, [](std::string& b, std::size_t second) { b[second + 3] = 'g'; },
         false, false},
        {"first block's counts beyond the bytes", Layout{}, [](std::string& b, std::size_t) { b[32] = 1; }, false,
         false},
        {"second block's counts beyond the bytes", Layout{},
         [](std::string& b, std::size_t second) { b[second + 32] = 1; }, false, false},
        {"no types", noTypes, nullptr, false, false},
        {"no name bytes", noChars, nullptr, false, false},
        {"type index out of range", typeOutOfRange, nullptr, false, false},
        {"name index out of range", nameOutOfRange, nullptr, false, false},
        {"equal times", equalTimes, nullptr, false, false},
        {"descending times", descending, nullptr, false, false},
        {"offset beyond a day", beyondADay, nullptr, false, false},
    };
    for (const Row& row : rows) {
        std::string bytes = Bytes(row.layout);
        if (row.edit != nullptr) row.edit(bytes, Block(row.layout, 4).size());
        const std::optional<tzfile::ZoneFile> file = tzfile::ParseZoneFile(bytes);
        ASSERT_EQ(file.has_value(), row.isFile) << row.what;
        if (!file) continue;
        EXPECT_EQ(file->rule.has_value(), row.hasRule) << row.what;
        EXPECT_EQ(file->first.offset, -17762) << row.what;
        EXPECT_EQ(file->first.name, "LMT") << row.what;
        ASSERT_EQ(file->table.size(), 2u) << row.what;
        EXPECT_EQ(file->table[0].utc, -1633280400) << row.what;
        EXPECT_EQ(file->table[0].offset, row.layout.types[1].offset) << row.what;
        EXPECT_TRUE(file->table[0].isDaylight) << row.what;
        EXPECT_EQ(file->table[0].name, "EDT") << row.what;
        EXPECT_EQ(file->table[1].utc, 1710054000) << row.what;
        EXPECT_EQ(file->table[1].name, "EST") << row.what;
    }
}

}  // namespace
