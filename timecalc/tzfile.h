// A tz database zone file (TZif, RFC 8536) as a list of changes of offset,
// with the POSIX rule text that closes a version 2+ file and continues its
// table beyond the last listed change ("EST5EDT,M3.2.0,M11.1.0").
// Offsets here are seconds east of GMT; instants are seconds since
// 1970-01-01 00:00 GMT ("UTC seconds", the GMT seconds of instant.h).
// Plain parsing, no policy: zoneperiods.h turns a file into the periods the
// clock looks up, and toolkit/zonedatabase.h finds and watches the files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace timecalc::tzfile {

// One day of a POSIX rule text, with the time of the change on it. The time
// may leave the day: "M3.5.0/-1" is 23:00 of the Saturday before the last
// Sunday of March (Scoresbysund), "M3.4.4/50" is 02:00 of the Saturday after
// the fourth Thursday (Gaza).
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

// A POSIX rule text: std offset [dst [offset] [,start[/time],end[/time]]].
// The text counts offsets west of GMT, hours [0:24] with optional minutes and
// seconds; they are kept here east of GMT. Names are three or more letters,
// or "<...>" of letters, digits, '+' and '-'. Without its own offset daylight
// time is an hour ahead of standard time. For example
// "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0" (Lord Howe) is "+1030" at 37800 s,
// "+11" at 39600 s from the first Sunday of October, 02:00 on the +10:30
// clock, to the first Sunday of April, 02:00 on the +11:00 clock.
struct PosixZone {
    std::string standardName;
    std::string daylightName;
    std::int32_t standardOffset = 0;  // seconds east of GMT
    std::int32_t daylightOffset = 0;  // seconds east of GMT
    bool hasDaylight = false;  // a daylight name was given; start and end are set only then
    RuleDay start;             // daylight time begins, on the standard clock
    RuleDay end;               // daylight time ends, on the daylight clock
};

// Reads a rule text as the C library does: a daylight name without rules
// takes the US rules (second Sunday of March to first Sunday of November,
// 02:00), and text after a complete rule is ignored. Nothing if it is not one.
std::optional<PosixZone> ParsePosixZone(std::string_view text);

// From `utc` on, the zone keeps `offset` (seconds east of GMT) and the tz
// daylight flag `isDaylight` (the file's own flag: Europe/Dublin's winter and
// Casablanca's Ramadan month carry it too), under the abbreviation `name`.
struct Change {
    std::int64_t utc = 0;
    std::int32_t offset = 0;
    bool isDaylight = false;
    std::string name;
};

// The changes a yearly rule makes in the years [fromYear:toYear], ascending:
// two a year, none for a zone without daylight time. Work and memory grow
// with the number of years, which the caller bounds (zoneperiods.h works out
// 300 at most); any years of an int are computed without overflow.
std::vector<Change> RuleChanges(const PosixZone& zone, int fromYear, int toYear);

// A parsed file. Before its first listed change a zone keeps `first` (the
// file's type 0, usually local mean time); `table` holds the file's changes
// as listed, not merged (two in a row may keep the same offset and flag).
struct ZoneFile {
    Change first;                   // in force before the first listed change (utc unused)
    std::vector<Change> table;      // listed changes, strictly ascending
    std::optional<PosixZone> rule;  // continues the table; absent in version 1 files
};

// The bytes of a zone file; nothing unless they are a whole, consistent file
// (the magic "TZif", every block the counts announce present, type and name
// indexes in range, at least one type and one name byte, times strictly
// ascending) whose offsets lie within a day of GMT. Version 1 files are read
// from their 32-bit block and have no rule; later versions from the 64-bit
// block, with the rule text that follows it ("\n<rule>\n"). A text that is
// no rule, or a rule with an offset beyond a day of GMT, leaves the rule
// absent and the table as it is. Leap-second records are skipped.
std::optional<ZoneFile> ParseZoneFile(std::string_view bytes);

// A regular file of at most 1 MiB, parsed; nothing for a missing or damaged
// file and for anything but a regular file (a device or pipe is never opened).
std::optional<ZoneFile> ReadZoneFile(const std::filesystem::path& path);

}  // namespace timecalc::tzfile
