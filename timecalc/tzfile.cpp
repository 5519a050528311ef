/*
 * Turns compiled zone files (TZif) and POSIX TZ rule texts into lists of GMT instants at which a
 * zone's offset, daylight flag and name change. ReadZoneFile loads a bounded regular file and
 * hands its bytes to ParseZoneFile, which reads header, transitions, types and names through
 * ByteReader and, from version 2 on, parses the trailing rule text with ParsePosixZone.
 * ParsePosixZone reads names, offsets and rule days with RuleTextReader; RuleChanges expands a
 * parsed rule into sorted changes for a span of years through LocalSecondsOf. Offsets are seconds
 * with the POSIX sign flipped, so a zone west of GMT is negative.
 */
#include "tzfile.h"

#include <algorithm>
#include <fstream>

#include "instant.h"

namespace timecalc::tzfile {
namespace {

// Real zone files are a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxZoneFileBytes = 1 << 20;

// Days from 1970-01-01 of the first day of `month` [1:13] of `year`; month 13
// is January of the next year.
std::int64_t FirstDayOf(std::int64_t year, int month) {
    // Month 13 lets LocalSecondsOf ask for the month after December: FirstDayOf(1999, 13) is
    // DaysFromCivil(2000, 1, 1).
    return month > 12 ? DaysFromCivil(year + 1, 1, 1) : DaysFromCivil(year, static_cast<unsigned>(month), 1);
}

// A cursor over a rule text; each method consumes only what it matched. A failing method may leave
// the cursor mid-token, and its callers then give up the whole parse.
class RuleTextReader {
public:
    explicit RuleTextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Returning '\0' at the end stops every character-class loop without a separate bounds test.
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
        // Also rejects an empty name, which is how ParsePosixZone finds that no daylight part
        // follows.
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

    // Three forms: Mm.w.d (month, occurrence 1-5, weekday 0-6), Jn counting 1-365 without 29
    // February, and n counting 0-365 with it; an optional "/time" may run to 167 hours, past the
    // day itself.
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

    // No sign and at most maxDigits digits, so three digits stay at or below 999 and cannot
    // overflow.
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

// Local seconds of a rule's change in `year`, on the clock in force before it.
std::int64_t LocalSecondsOf(const RuleDay& rule, std::int64_t year) {
    std::int64_t day = 0;
    switch (rule.kind) {
        case RuleDay::Kind::Julian:
            // From day 60 on, a leap year shifts by one so that Jn never names 29 February: J60 in
            // 2024 is 1 March.
            day = FirstDayOf(year, 1) + rule.day - 1 + ((IsLeapYear(year) && rule.day >= 60) ? 1 : 0);
            break;
        case RuleDay::Kind::ZeroBased:
            day = FirstDayOf(year, 1) + rule.day;
            break;
        case RuleDay::Kind::MonthWeekDay: {
            const std::int64_t first = FirstDayOf(year, rule.month);
            // [0:6], Sunday == 0; 1970-01-01 was a Thursday.
            const std::int64_t firstWeekday = FloorMod(first + 4, 7);
            // Days forward to the first such weekday, then whole weeks. Example: M3.2.0 in 2026: 1
            // March is a Sunday (firstWeekday 0), so the day is 1 March + 7, 8 March.
            day = first + (rule.weekday - firstWeekday + 7) % 7 + 7 * (rule.occurrence - 1);
            // A fifth occurrence that leaves the month steps back to the fourth, the last one
            // there.
            if (rule.occurrence == 5 && day >= FirstDayOf(year, rule.month + 1)) day -= 7;
            break;
        }
    }
    return day * kSecondsPerDay + rule.time;
}

// Big-endian reads without bounds checks: callers must first prove the bytes are there with Has.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    // Written as a subtraction so that huge header counts cannot overflow pos_ + count; it needs
    // pos_ within the bytes.
    bool Has(std::uint64_t count) const { return count <= bytes_.size() - pos_; }
    std::uint64_t Position() const { return pos_; }
    void Skip(std::uint64_t count) { pos_ += static_cast<std::size_t>(count); }
    std::uint8_t U8() { return static_cast<std::uint8_t>(bytes_[pos_++]); }
    std::uint32_t U32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | U8();
        return value;
    }
    // The cast sign-extends a 32-bit time.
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

// The six header counts, in the order the header stores them.
struct Counts {
    std::uint64_t isUt, isStd, leap, time, type, chars;
};

std::optional<Counts> ReadHeader(ByteReader& in) {
    if (!in.Has(44)) return std::nullopt;
    if (in.U8() != 'T' || in.U8() != 'Z' || in.U8() != 'i' || in.U8() != 'f') return std::nullopt;
    in.Skip(16);  // version and reserved bytes
    // Braced initialisers run left to right, so the six U32 reads fill the fields in file order.
    return Counts{in.U32(), in.U32(), in.U32(), in.U32(), in.U32(), in.U32()};
}

// One data block: times, one type index per time, 6-byte types, name bytes, leap records (a time
// plus 4 bytes), then one byte per isstd and isut flag. Counts come from 32-bit fields, so the
// products fit in 64 bits.
std::uint64_t DataSize(const Counts& c, std::uint64_t timeBytes) {
    return c.time * timeBytes + c.time + c.type * 6 + c.chars + c.leap * (timeBytes + 4) + c.isStd + c.isUt;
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
    // A short read, as from a file that shrank after its size was taken, gives nothing.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<PosixZone> ParsePosixZone(std::string_view text) {
    RuleTextReader reader(text);
    PosixZone zone;
    const std::optional<std::string> standardName = reader.Name();
    if (!standardName) return std::nullopt;
    const std::optional<std::int32_t> standardWest = reader.Clock(24);
    if (!standardWest) return std::nullopt;
    zone.standardName = *standardName;
    // POSIX writes hours west of GMT as positive: "EST5" gives -18000.
    zone.standardOffset = -*standardWest;
    zone.daylightOffset = zone.standardOffset;

    const std::optional<std::string> daylightName = reader.Name();
    if (!daylightName) return zone;  // no daylight time
    zone.daylightName = *daylightName;
    // A daylight name with no offset of its own means one hour ahead of standard time.
    zone.daylightOffset = zone.standardOffset + 3600;
    const char next = reader.Peek();
    // An offset is read only when a sign or digit follows; otherwise a ',' or the end may come
    // next.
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
        // A daylight name with no dates gets these fixed start and end rules.
        zone.start = RuleDay{RuleDay::Kind::MonthWeekDay, 0, 3, 2, 0, 7200};
        zone.end = RuleDay{RuleDay::Kind::MonthWeekDay, 0, 11, 1, 0, 7200};
    }
    return zone;
}

std::vector<Change> RuleChanges(const PosixZone& zone, int fromYear, int toYear) {
    std::vector<Change> changes;
    if (!zone.hasDaylight) return changes;
    for (std::int64_t year = fromYear; year <= toYear; ++year) {
        // The start falls on the standard clock and the end on the daylight clock: EST5EDT's 8
        // March 2026 02:00 start is 02:00 + 18000 s, 07:00 GMT.
        changes.push_back(
            {LocalSecondsOf(zone.start, year) - zone.standardOffset, zone.daylightOffset, true, zone.daylightName});
        changes.push_back(
            {LocalSecondsOf(zone.end, year) - zone.daylightOffset, zone.standardOffset, false, zone.standardName});
    }
    // In a southern zone the end comes first in each year; stable_sort puts all changes in time
    // order and keeps a tied pair as pushed. A reversed span of years gives no changes.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.utc < b.utc; });
    return changes;
}

std::optional<ZoneFile> ParseZoneFile(std::string_view bytes) {
    ByteReader in(bytes);
    std::optional<Counts> counts = ReadHeader(in);
    if (!counts) return std::nullopt;
    // ReadHeader checked 44 bytes, so the version byte after the magic exists.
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
    // This one check covers every unchecked read of the block below.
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
        bool isDaylight;
        std::uint8_t nameIndex;
    };
    std::vector<Type> types(counts->type);
    for (Type& type : types) {
        // The 32-bit offset is reinterpreted as signed.
        type.offset = static_cast<std::int32_t>(in.U32());
        type.isDaylight = in.U8() != 0;
        type.nameIndex = in.U8();
        if (type.nameIndex >= counts->chars) return std::nullopt;
        // Offsets beyond a day either way are not offsets of a real zone.
        if (type.offset < -kSecondsPerDay || type.offset > kSecondsPerDay) return std::nullopt;
    }
    const std::string_view chars = in.Rest().substr(0, counts->chars);
    // Leap records and flags are passed over to reach the rule text.
    in.Skip(counts->chars + counts->leap * (timeBytes + 4) + counts->isStd + counts->isUt);
    auto nameOf = [&](const Type& type) {
        const std::string_view rest = chars.substr(type.nameIndex);
        return std::string(rest.substr(0, rest.find('\0')));
    };

    ZoneFile data;
    // Type 0 describes the time before the first transition; its instant 0 is never read as a
    // transition.
    data.first = {0, types[0].offset, types[0].isDaylight, nameOf(types[0])};
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Transition times must strictly increase.
        if (i > 0 && times[i] <= times[i - 1]) return std::nullopt;
        const Type& type = types[typeOf[i]];
        data.table.push_back({times[i], type.offset, type.isDaylight, nameOf(type)});
    }
    if (timeBytes == 8) {
        // "\n<rule text>\n"; an empty text means no rule beyond the table.
        const std::string_view footer = in.Rest();
        if (footer.size() >= 2 && footer.front() == '\n') {
            const std::size_t close = footer.find('\n', 1);
            // "\n\n" hands ParsePosixZone an empty text, which fails on the name and leaves no
            // rule.
            if (close != std::string_view::npos) data.rule = ParsePosixZone(footer.substr(1, close - 1));
        }
        // Like the types' offsets, a rule's lie within a day of GMT.
        auto withinADay = [](std::int32_t offset) { return offset >= -kSecondsPerDay && offset <= kSecondsPerDay; };
        // An out-of-range rule is dropped, leaving the table alone.
        if (data.rule && !(withinADay(data.rule->standardOffset) && withinADay(data.rule->daylightOffset)))
            data.rule.reset();
    }
    return data;
}

std::optional<ZoneFile> ReadZoneFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadSmallFile(path);
    if (!bytes) return std::nullopt;
    return ParseZoneFile(*bytes);
}

}  // namespace timecalc::tzfile
