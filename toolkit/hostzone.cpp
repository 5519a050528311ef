#include "hostzone.h"

// The zone is read from the tz database file itself (TZif, RFC 8536) and the
// POSIX rule text it closes with, not through QTimeZone, for two reasons:
// - The day-of-week form is the zone's own yearly rule. The file carries it
//   as text ("EST5EDT,M3.2.0,M11.1.0"); QTimeZone only lists transitions,
//   from which the rule would have to be guessed back.
// - Now() is the C library's local time, so the record must describe the
//   zone the C library uses: TZ as a name, ":name", a path or a rule text,
//   else /etc/localtime. Reading the same files the same way keeps the bias
//   and the clock it is added to on one zone.
// The file's transition table gives the actual changes of any year it
// covers; its rule text continues the table beyond its last entry.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "timecalc/serialdate.h"

namespace toolkit {
namespace {

using timecalc::SerialDate;
using timecalc::SYSTEMTIME;
using timecalc::TIME_ZONE_INFORMATION;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kUnixEpochSerial = 25569;  // 1 January 1970 as a serial date
constexpr const char* kDefaultZoneFile = "/etc/localtime";
constexpr const char* kDefaultZoneDirectory = "/usr/share/zoneinfo";
// Real zone files are a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxZoneFileBytes = 1 << 20;

// ---------------------------------------------------------------------------
// Calendar helpers on seconds. "UTC seconds" count from 1970-01-01 00:00 GMT;
// "local seconds" are a wall-clock reading counted the same way.

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 of a date, normalised as MakeDate normalises.
std::int64_t DaysOf(int year, int month, int day) {
    return static_cast<std::int64_t>(timecalc::MakeDate(year, month, day)) - kUnixEpochSerial;
}

SerialDate SerialOfSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    return static_cast<double>(days + kUnixEpochSerial) + static_cast<double>(secondOfDay) / kSecondsPerDay;
}

std::int64_t SecondsOfSerial(SerialDate moment) {
    const double seconds = (moment - static_cast<double>(kUnixEpochSerial)) * kSecondsPerDay;
    return static_cast<std::int64_t>(seconds >= 0 ? seconds + 0.5 : seconds - 0.5);
}

int YearOfSeconds(std::int64_t seconds) { return timecalc::YearOf(SerialOfSeconds(seconds)); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A local reading as a SYSTEMTIME of the absolute form.
SYSTEMTIME SystemTimeOf(std::int64_t localSeconds, std::uint16_t year) {
    const std::int64_t days = FloorDiv(localSeconds, kSecondsPerDay);
    const std::int64_t secondOfDay = localSeconds - days * kSecondsPerDay;
    const SerialDate day = static_cast<double>(days + kUnixEpochSerial);
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = static_cast<std::uint16_t>(timecalc::MonthOf(day));
    time.wDay = static_cast<std::uint16_t>(timecalc::DayOf(day));
    time.wDayOfWeek = static_cast<std::uint16_t>(timecalc::WeekdayOf(day) - 1);
    time.wHour = static_cast<std::uint16_t>(secondOfDay / 3600);
    time.wMinute = static_cast<std::uint16_t>(secondOfDay / 60 % 60);
    time.wSecond = static_cast<std::uint16_t>(secondOfDay % 60);
    return time;
}

void CopyName(std::string_view name, char16_t (&target)[32]) {
    std::size_t i = 0;
    for (; i < name.size() && i < 31; ++i) target[i] = static_cast<unsigned char>(name[i]);
    target[i] = u'\0';
}

// ---------------------------------------------------------------------------
// POSIX rule texts: std offset [dst [offset] [,start[/time],end[/time]]].
// Offsets in the text are west-positive ("EST5"); here they are kept
// east-positive, in seconds.

struct RuleDay {
    enum class Kind {
        Julian,        // "Jn": day [1:365] of the year, 29 February never counted
        ZeroBased,     // "n": day [0:365] of the year, 29 February counted
        MonthWeekDay,  // "Mm.w.d"
    };
    Kind kind = Kind::MonthWeekDay;
    int day = 0;               // Julian, ZeroBased
    int month = 0;             // [1:12]
    int occurrence = 0;        // [1:5] (5 == last)
    int weekday = 0;           // [0:6], Sunday == 0
    std::int32_t time = 7200;  // seconds on the clock in force before the change, [-167 h:167 h]
};

struct PosixZone {
    std::string standardName;
    std::string daylightName;
    std::int32_t standardOffset = 0;  // seconds east of GMT
    std::int32_t daylightOffset = 0;  // seconds east of GMT
    bool hasDaylight = false;
    RuleDay start;  // daylight time begins, on the standard clock
    RuleDay end;    // daylight time ends, on the daylight clock
};

class RuleTextReader {
public:
    explicit RuleTextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (AtEnd() || Peek() != c) return false;
        ++pos_;
        return true;
    }

    // A zone abbreviation: three or more letters, or "<...>" of letters,
    // digits, '+' and '-'.
    std::optional<std::string> Name() {
        std::string name;
        if (Take('<')) {
            while (!AtEnd() && Peek() != '>') {
                const char c = Peek();
                if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-') return std::nullopt;
                name += c;
                ++pos_;
            }
            if (!Take('>')) return std::nullopt;
        } else {
            while (IsAlpha(Peek())) name += text_[pos_++];
        }
        if (name.size() < 3) return std::nullopt;
        return name;
    }

    // [+-]hh[:mm[:ss]] as signed seconds, hours at most maxHours.
    std::optional<std::int32_t> Clock(int maxHours) {
        int sign = 1;
        if (Take('-')) {
            sign = -1;
        } else {
            Take('+');
        }
        const std::optional<int> hours = Number(3);
        if (!hours || *hours > maxHours) return std::nullopt;
        int minutes = 0;
        int seconds = 0;
        if (Take(':')) {
            const std::optional<int> m = Number(2);
            if (!m || *m > 59) return std::nullopt;
            minutes = *m;
            if (Take(':')) {
                const std::optional<int> s = Number(2);
                if (!s || *s > 59) return std::nullopt;
                seconds = *s;
            }
        }
        return sign * (*hours * 3600 + minutes * 60 + seconds);
    }

    std::optional<RuleDay> Day() {
        RuleDay day;
        if (Take('M')) {
            const std::optional<int> month = Number(2);
            if (!month || *month < 1 || *month > 12 || !Take('.')) return std::nullopt;
            const std::optional<int> occurrence = Number(1);
            if (!occurrence || *occurrence < 1 || *occurrence > 5 || !Take('.')) return std::nullopt;
            const std::optional<int> weekday = Number(1);
            if (!weekday || *weekday > 6) return std::nullopt;
            day.kind = RuleDay::Kind::MonthWeekDay;
            day.month = *month;
            day.occurrence = *occurrence;
            day.weekday = *weekday;
        } else if (Take('J')) {
            const std::optional<int> n = Number(3);
            if (!n || *n < 1 || *n > 365) return std::nullopt;
            day.kind = RuleDay::Kind::Julian;
            day.day = *n;
        } else {
            const std::optional<int> n = Number(3);
            if (!n || *n > 365) return std::nullopt;
            day.kind = RuleDay::Kind::ZeroBased;
            day.day = *n;
        }
        if (Take('/')) {
            const std::optional<std::int32_t> time = Clock(167);
            if (!time) return std::nullopt;
            day.time = *time;
        }
        return day;
    }

private:
    static bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::optional<int> Number(int maxDigits) {
        int value = 0;
        int digits = 0;
        while (digits < maxDigits && IsDigit(Peek())) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads a rule text as the C library does: a daylight name without rules
// takes the US rules (second Sunday of March to first Sunday of November,
// 02:00), and text after a complete rule is ignored.
std::optional<PosixZone> ParsePosixZone(std::string_view text) {
    RuleTextReader reader(text);
    PosixZone zone;
    const std::optional<std::string> standardName = reader.Name();
    if (!standardName) return std::nullopt;
    const std::optional<std::int32_t> standardWest = reader.Clock(24);
    if (!standardWest) return std::nullopt;
    zone.standardName = *standardName;
    zone.standardOffset = -*standardWest;
    zone.daylightOffset = zone.standardOffset;

    const std::optional<std::string> daylightName = reader.Name();
    if (!daylightName) return zone;  // no daylight time
    zone.daylightName = *daylightName;
    zone.daylightOffset = zone.standardOffset + 3600;
    const char next = reader.Peek();
    if (next == '+' || next == '-' || (next >= '0' && next <= '9')) {
        const std::optional<std::int32_t> daylightWest = reader.Clock(24);
        if (!daylightWest) return std::nullopt;
        zone.daylightOffset = -*daylightWest;
    }
    zone.hasDaylight = true;
    if (reader.Take(',')) {
        const std::optional<RuleDay> start = reader.Day();
        if (!start || !reader.Take(',')) return std::nullopt;
        const std::optional<RuleDay> end = reader.Day();
        if (!end) return std::nullopt;
        zone.start = *start;
        zone.end = *end;
    } else {
        zone.start = RuleDay{RuleDay::Kind::MonthWeekDay, 0, 3, 2, 0, 7200};
        zone.end = RuleDay{RuleDay::Kind::MonthWeekDay, 0, 11, 1, 0, 7200};
    }
    return zone;
}

// Local seconds of a rule's change in `year`, on the clock in force before it.
std::int64_t LocalSecondsOf(const RuleDay& rule, int year) {
    std::int64_t day = 0;
    switch (rule.kind) {
        case RuleDay::Kind::Julian:
            day = DaysOf(year, 1, 1) + rule.day - 1 + ((IsLeapYear(year) && rule.day >= 60) ? 1 : 0);
            break;
        case RuleDay::Kind::ZeroBased:
            day = DaysOf(year, 1, 1) + rule.day;
            break;
        case RuleDay::Kind::MonthWeekDay: {
            const std::int64_t first = DaysOf(year, rule.month, 1);
            // [0:6], Sunday == 0; 1970-01-01 was a Thursday.
            const std::int64_t firstWeekday = (first + 4) - 7 * FloorDiv(first + 4, 7);
            day = first + (rule.weekday - firstWeekday + 7) % 7 + 7 * (rule.occurrence - 1);
            if (rule.occurrence == 5 && day >= DaysOf(year, rule.month + 1, 1)) day -= 7;
            break;
        }
    }
    return day * kSecondsPerDay + rule.time;
}

// ---------------------------------------------------------------------------
// The zone as a list of changes of offset.

struct Change {
    std::int64_t utc;     // UTC seconds of the change
    std::int32_t offset;  // seconds east of GMT from then on
    std::string name;     // abbreviation from then on
};

struct ZoneData {
    std::int32_t firstOffset = 0;    // seconds east of GMT before the first change
    std::string firstName;
    std::vector<Change> table;       // listed changes, ascending
    std::optional<PosixZone> rule;   // the rule that continues the table
};

// The changes a yearly rule makes in the years [fromYear:toYear], ascending.
std::vector<Change> RuleChanges(const PosixZone& zone, int fromYear, int toYear) {
    std::vector<Change> changes;
    if (!zone.hasDaylight) return changes;
    for (int year = fromYear; year <= toYear; ++year) {
        changes.push_back({LocalSecondsOf(zone.start, year) - zone.standardOffset, zone.daylightOffset, zone.daylightName});
        changes.push_back({LocalSecondsOf(zone.end, year) - zone.daylightOffset, zone.standardOffset, zone.standardName});
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.utc < b.utc; });
    return changes;
}

// Keeps only real changes: of several at one instant the last holds, and a
// change to the offset already in force is none.
std::vector<Change> RealChanges(std::int32_t firstOffset, const std::vector<Change>& changes) {
    std::vector<Change> real;
    std::int32_t current = firstOffset;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (i + 1 < changes.size() && changes[i + 1].utc == changes[i].utc) continue;
        if (changes[i].offset == current) continue;
        real.push_back(changes[i]);
        current = changes[i].offset;
    }
    return real;
}

struct Timeline {
    std::int32_t firstOffset = 0;
    std::string firstName;
    std::vector<Change> changes;  // real changes, ascending
};

// Changes of a rule alone around `year`.
Timeline RuleTimeline(const PosixZone& zone, int year) {
    Timeline timeline{zone.standardOffset, zone.standardName, {}};
    std::vector<Change> changes = RuleChanges(zone, year - 1, year + 1);
    if (!changes.empty() && changes.front().offset == zone.standardOffset) {
        timeline.firstOffset = zone.daylightOffset;
        timeline.firstName = zone.daylightName;
    }
    timeline.changes = RealChanges(timeline.firstOffset, changes);
    return timeline;
}

// The zone's changes up to the end of `year`: the table, continued by the rule.
Timeline ZoneTimeline(const ZoneData& data, int year) {
    if (data.table.empty() && data.rule) return RuleTimeline(*data.rule, year);
    std::vector<Change> changes = data.table;
    if (data.rule && data.rule->hasDaylight && !changes.empty()) {
        const std::int64_t lastListed = changes.back().utc;
        const int fromYear = std::max(YearOfSeconds(lastListed) - 1, year - 1);
        for (const Change& change : RuleChanges(*data.rule, fromYear, year + 1)) {
            if (change.utc > lastListed) changes.push_back(change);
        }
    }
    return {data.firstOffset, data.firstName, RealChanges(data.firstOffset, changes)};
}

// One year of a timeline on the local clock.
struct YearChange {
    std::int64_t localBefore;  // local seconds on the clock in force before the change
    std::int32_t offset;       // seconds east of GMT after it
    std::string name;
    bool operator==(const YearChange& other) const {
        return localBefore == other.localBefore && offset == other.offset;
    }
};

struct YearView {
    std::int64_t yearStart = 0;  // local seconds of 1 January 00:00
    std::int32_t offsetAtStart = 0;
    std::string nameAtStart;
    std::vector<YearChange> changes;  // those whose local reading falls in the year
};

YearView ViewOfYear(const Timeline& timeline, int year) {
    YearView view;
    view.yearStart = DaysOf(year, 1, 1) * kSecondsPerDay;
    const std::int64_t nextYearStart = DaysOf(year + 1, 1, 1) * kSecondsPerDay;
    std::int32_t current = timeline.firstOffset;
    view.offsetAtStart = timeline.firstOffset;
    view.nameAtStart = timeline.firstName;
    for (const Change& change : timeline.changes) {
        const std::int64_t localBefore = change.utc + current;
        if (localBefore >= nextYearStart) break;
        if (localBefore < view.yearStart) {
            view.offsetAtStart = change.offset;
            view.nameAtStart = change.name;
        } else {
            view.changes.push_back({localBefore, change.offset, change.name});
        }
        current = change.offset;
    }
    return view;
}

// ---------------------------------------------------------------------------
// Zone files (TZif, RFC 8536).

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    bool Has(std::uint64_t count) const { return count <= bytes_.size() - pos_; }
    std::uint64_t Position() const { return pos_; }
    void Skip(std::uint64_t count) { pos_ += static_cast<std::size_t>(count); }
    std::uint8_t U8() { return static_cast<std::uint8_t>(bytes_[pos_++]); }
    std::uint32_t U32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | U8();
        return value;
    }
    std::int64_t S32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t S64() {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value = (value << 8) | U8();
        return static_cast<std::int64_t>(value);
    }
    std::string_view Rest() const { return bytes_.substr(pos_); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

struct Counts {
    std::uint64_t isUt, isStd, leap, time, type, chars;
};

std::optional<Counts> ReadHeader(ByteReader& in) {
    if (!in.Has(44)) return std::nullopt;
    if (in.U8() != 'T' || in.U8() != 'Z' || in.U8() != 'i' || in.U8() != 'f') return std::nullopt;
    in.Skip(16);  // version and reserved bytes
    return Counts{in.U32(), in.U32(), in.U32(), in.U32(), in.U32(), in.U32()};
}

std::uint64_t DataSize(const Counts& c, std::uint64_t timeBytes) {
    return c.time * timeBytes + c.time + c.type * 6 + c.chars + c.leap * (timeBytes + 4) + c.isStd + c.isUt;
}

// The transitions, types and closing rule text of a zone file; nothing if
// the bytes are not a whole, consistent zone file.
std::optional<ZoneData> ParseZoneFile(std::string_view bytes) {
    ByteReader in(bytes);
    std::optional<Counts> counts = ReadHeader(in);
    if (!counts) return std::nullopt;
    const char version = bytes[4];
    std::uint64_t timeBytes = 4;
    if (version >= '2') {
        // Skip the 32-bit block; the 64-bit block and the rule text follow.
        const std::uint64_t skip = DataSize(*counts, 4);
        if (!in.Has(skip)) return std::nullopt;
        in.Skip(skip);
        counts = ReadHeader(in);
        if (!counts) return std::nullopt;
        timeBytes = 8;
    }
    // Every time needs a type, and type 0 holds before the first transition.
    if (counts->type == 0 || counts->chars == 0) return std::nullopt;
    if (!in.Has(DataSize(*counts, timeBytes))) return std::nullopt;

    std::vector<std::int64_t> times(counts->time);
    for (std::int64_t& t : times) t = timeBytes == 8 ? in.S64() : in.S32();
    std::vector<std::uint8_t> typeOf(counts->time);
    for (std::uint8_t& index : typeOf) {
        index = in.U8();
        if (index >= counts->type) return std::nullopt;
    }
    struct Type {
        std::int32_t offset;
        std::uint8_t nameIndex;
    };
    std::vector<Type> types(counts->type);
    for (Type& type : types) {
        type.offset = static_cast<std::int32_t>(in.U32());
        in.U8();  // daylight flag: not needed, daylight is taken from the offsets
        type.nameIndex = in.U8();
        if (type.nameIndex >= counts->chars) return std::nullopt;
        // Offsets beyond a day either way are not offsets of a real zone.
        if (type.offset < -kSecondsPerDay || type.offset > kSecondsPerDay) return std::nullopt;
    }
    const std::string_view chars = in.Rest().substr(0, counts->chars);
    in.Skip(counts->chars + counts->leap * (timeBytes + 4) + counts->isStd + counts->isUt);
    auto nameOf = [&](const Type& type) {
        const std::string_view rest = chars.substr(type.nameIndex);
        return std::string(rest.substr(0, rest.find('\0')));
    };

    ZoneData data;
    data.firstOffset = types[0].offset;
    data.firstName = nameOf(types[0]);
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (i > 0 && times[i] <= times[i - 1]) return std::nullopt;
        data.table.push_back({times[i], types[typeOf[i]].offset, nameOf(types[typeOf[i]])});
    }
    if (timeBytes == 8) {
        // "\n<rule text>\n"; an empty text means no rule beyond the table.
        const std::string_view footer = in.Rest();
        if (footer.size() >= 2 && footer.front() == '\n') {
            const std::size_t close = footer.find('\n', 1);
            if (close != std::string_view::npos) data.rule = ParsePosixZone(footer.substr(1, close - 1));
        }
    }
    return data;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
    std::error_code error;
    // Only regular files: a device or a pipe named in TZ must not block us.
    if (!std::filesystem::is_regular_file(path, error) || error) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxZoneFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
    return bytes;
}

std::optional<ZoneData> ReadZoneFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadSmallFile(path);
    if (!bytes) return std::nullopt;
    return ParseZoneFile(*bytes);
}

// The host's zone, found as the C library finds it: TZ unset reads
// /etc/localtime; TZ empty (or ":") is GMT; otherwise, after a leading ':',
// an absolute path or a name under TZDIR (or the system's zone folder), and
// failing that a POSIX rule text.
std::optional<ZoneData> ReadHostZone() {
    const char* tz = std::getenv("TZ");
    if (tz == nullptr) return ReadZoneFile(kDefaultZoneFile);
    std::string_view setting(tz);
    if (!setting.empty() && setting.front() == ':') setting.remove_prefix(1);
    if (setting.empty()) return ZoneData{0, "UTC", {}, std::nullopt};
    std::filesystem::path path(setting);
    if (setting.front() != '/') {
        const char* directory = std::getenv("TZDIR");
        path = std::filesystem::path(directory != nullptr && *directory != '\0' ? directory : kDefaultZoneDirectory) / path;
    }
    if (std::optional<ZoneData> data = ReadZoneFile(path)) return data;
    if (std::optional<PosixZone> rule = ParsePosixZone(setting)) {
        return ZoneData{rule->standardOffset, rule->standardName, {}, rule};
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Filling the record.

std::int32_t MinutesWest(std::int32_t secondsEast) { return -secondsEast / 60; }

// The rule's yearly changes in the day-of-week form, if that form can say them.
bool IsDayOfWeekRule(const RuleDay& day) {
    return day.kind == RuleDay::Kind::MonthWeekDay && day.time >= 0 && day.time % kSecondsPerHour == 0 &&
           day.time / kSecondsPerHour <= 23;
}

SYSTEMTIME DayOfWeekDate(const RuleDay& day) {
    SYSTEMTIME date{};
    date.wMonth = static_cast<std::uint16_t>(day.month);
    date.wDayOfWeek = static_cast<std::uint16_t>(day.weekday);
    date.wDay = static_cast<std::uint16_t>(day.occurrence);
    date.wHour = static_cast<std::uint16_t>(day.time / kSecondsPerHour);
    return date;
}

// Standard time is the smaller offset and daylight time the larger, whatever
// the database calls them, so that DaylightBias is negative as hosts expect.
void FillDayOfWeekForm(const PosixZone& rule, TIME_ZONE_INFORMATION& zone) {
    const bool summerIsStandard = rule.daylightOffset < rule.standardOffset;  // Europe/Dublin
    const std::int32_t standard = summerIsStandard ? rule.daylightOffset : rule.standardOffset;
    const std::int32_t daylight = summerIsStandard ? rule.standardOffset : rule.daylightOffset;
    zone.Bias = MinutesWest(standard);
    zone.StandardBias = 0;
    zone.DaylightBias = MinutesWest(daylight) - MinutesWest(standard);
    zone.DaylightDate = DayOfWeekDate(summerIsStandard ? rule.end : rule.start);
    zone.StandardDate = DayOfWeekDate(summerIsStandard ? rule.start : rule.end);
    CopyName(summerIsStandard ? rule.daylightName : rule.standardName, zone.StandardName);
    CopyName(summerIsStandard ? rule.standardName : rule.daylightName, zone.DaylightName);
}

// The absolute form: offset `inside` from `from` to `to` (local readings on
// the clock in force before each change), offset `outside` for the rest of
// the year. The larger offset becomes daylight time; when that is `outside`,
// daylight time starts at `to` and ends at `from` (the southern pattern).
struct Span {
    std::int32_t offset;
    std::string name;
};
void FillAbsoluteForm(const Span& outside, const Span& inside, std::int64_t from, std::int64_t to,
                      std::uint16_t year, TIME_ZONE_INFORMATION& zone) {
    const bool insideIsDaylight = inside.offset > outside.offset;
    const Span& standard = insideIsDaylight ? outside : inside;
    const Span& daylight = insideIsDaylight ? inside : outside;
    zone.Bias = MinutesWest(standard.offset);
    zone.StandardBias = 0;
    zone.DaylightBias = MinutesWest(daylight.offset) - MinutesWest(standard.offset);
    zone.DaylightDate = SystemTimeOf(insideIsDaylight ? from : to, year);
    zone.StandardDate = SystemTimeOf(insideIsDaylight ? to : from, year);
    CopyName(standard.name, zone.StandardName);
    CopyName(daylight.name, zone.DaylightName);
}

// The actual changes of the year. Two changes that leave and return to one
// offset are said exactly. Otherwise (one change, or more than two) the form
// can hold only two: it takes the stretch of the year around `localNow` and
// the offset either side, so that the bias is right today.
void FillFromChanges(const YearView& view, std::int64_t localNow, std::uint16_t year, TIME_ZONE_INFORMATION& zone) {
    const std::vector<YearChange>& changes = view.changes;
    const Span atStart{view.offsetAtStart, view.nameAtStart};
    if (changes.size() == 2 && changes[1].offset == view.offsetAtStart) {
        FillAbsoluteForm(atStart, {changes[0].offset, changes[0].name}, changes[0].localBefore, changes[1].localBefore,
                         year, zone);
        return;
    }
    // Stretch j runs from change j - 1 (the year's start for j == 0) to change j.
    std::size_t passed = 0;
    while (passed < changes.size() && changes[passed].localBefore < localNow) ++passed;
    const std::size_t j = std::min(passed, changes.size() - 1);
    const Span inside = j == 0 ? atStart : Span{changes[j - 1].offset, changes[j - 1].name};
    const std::int64_t from = j == 0 ? view.yearStart : changes[j - 1].localBefore;
    FillAbsoluteForm({changes[j].offset, changes[j].name}, inside, from, changes[j].localBefore, year, zone);
}

}  // namespace

timecalc::TIME_ZONE_INFORMATION GetTimeZoneInformation() {
    TIME_ZONE_INFORMATION zone{};
    const SerialDate hostNow = timecalc::Now();
    const std::optional<ZoneData> data = ReadHostZone();
    if (!data) return zone;

    const int year = timecalc::YearOf(hostNow);
    const YearView actual = ViewOfYear(ZoneTimeline(*data, year), year);
    if (actual.changes.empty()) {
        // No change this year: one offset all year, no daylight time.
        zone.Bias = MinutesWest(actual.offsetAtStart);
        CopyName(actual.nameAtStart, zone.StandardName);
        return zone;
    }
    const std::optional<PosixZone>& rule = data->rule;
    if (rule && rule->hasDaylight && IsDayOfWeekRule(rule->start) && IsDayOfWeekRule(rule->end)) {
        const YearView byRule = ViewOfYear(RuleTimeline(*rule, year), year);
        if (byRule.offsetAtStart == actual.offsetAtStart && byRule.changes == actual.changes) {
            FillDayOfWeekForm(*rule, zone);
            return zone;
        }
    }
    // wYear only marks the form; it must not be 0.
    const auto formYear = static_cast<std::uint16_t>(std::clamp(year, 1, 65535));
    FillFromChanges(actual, SecondsOfSerial(hostNow), formYear, zone);
    return zone;
}

std::int16_t GetLocalBias() { return timecalc::GetLocalBias(GetTimeZoneInformation()); }

}  // namespace toolkit
