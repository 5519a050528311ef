// The tz database reached through the C library, as the tests' independent
// reference: TZ set for a scope, the zones of zone1970.tab, and a zone's
// changes of offset found by sampling localtime_r and bisecting.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline const char* const kZoneDirectory = "/usr/share/zoneinfo";

// Sets TZ (nullptr unsets it) for the life of the object and lets the C
// library read it (tzset), then restores it.
class ScopedTz {
public:
    explicit ScopedTz(const char* value) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        Set(value);
    }
    ~ScopedTz() { Set(saved_ ? saved_->c_str() : nullptr); }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

private:
    static void Set(const char* value) {
        if (value != nullptr) {
            setenv("TZ", value, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> saved_;
};

inline std::vector<std::string> Zone1970Names() {
    std::vector<std::string> names;
    std::ifstream table(std::filesystem::path(kZoneDirectory) / "zone1970.tab");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string codes, coordinates, name;
        std::getline(fields, codes, '\t');
        std::getline(fields, coordinates, '\t');
        std::getline(fields, name, '\t');
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// Seconds since 1970-01-01 00:00 GMT of a GMT date and time.
inline std::int64_t GmtSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&fields));
}

// The C library's local time of an instant under the present TZ.
inline std::tm CLocalTime(std::int64_t gmtSeconds) {
    const auto instant = static_cast<std::time_t>(gmtSeconds);
    std::tm local{};
    localtime_r(&instant, &local);
    return local;
}

// A stretch of constant offset and daylight flag, as the C library says.
struct CPeriod {
    std::int64_t from;  // first second
    long offset;        // seconds east of GMT (tm_gmtoff)
    bool isDaylight;    // tm_isdst > 0
};

// The periods of the present TZ that meet [from:to]: the C library sampled
// every `step` seconds, each change bisected to its second. The first period
// begins at `from` (it may have begun earlier).
inline std::vector<CPeriod> CPeriods(std::int64_t from, std::int64_t to, std::int64_t step = 3 * 3600) {
    auto at = [](std::int64_t t) {
        const std::tm local = CLocalTime(t);
        return CPeriod{t, local.tm_gmtoff, local.tm_isdst > 0};
    };
    auto same = [](const CPeriod& a, const CPeriod& b) { return a.offset == b.offset && a.isDaylight == b.isDaylight; };
    std::vector<CPeriod> periods{at(from)};
    for (std::int64_t sample = from + step; sample <= to + step; sample += step) {
        const CPeriod next = at(sample);
        if (same(next, periods.back())) continue;
        std::int64_t low = sample - step, high = sample;
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            (same(at(middle), periods.back()) ? low : high) = middle;
        }
        periods.push_back(at(high));
        if (!same(periods.back(), next)) {
            // Two changes within one step: look again from this one.
            sample = high;
        }
    }
    return periods;
}

// The present TZ's offset at an instant, minutes east of GMT, as the C library
// reads it: a place's offsets for code that takes them as a function.
inline int COffsetMinutes(std::int64_t gmtSeconds) { return static_cast<int>(CLocalTime(gmtSeconds).tm_gmtoff / 60); }

// The C library's local reading of an instant, as local seconds.
inline std::int64_t CLocalSeconds(std::int64_t gmtSeconds) {
    std::tm local = CLocalTime(gmtSeconds);
    return static_cast<std::int64_t>(timegm(&local));
}

// A change of offset of the present TZ.
struct Change {
    std::int64_t at;  // first second of the new offset
    long before;      // offsets, seconds east of GMT
    long after;
};

// The present TZ's changes of offset in 2026-2028.
inline std::vector<Change> ChangesOf2026To2028() {
    const std::vector<CPeriod> periods =
        CPeriods(GmtSeconds(2025, 12, 31), GmtSeconds(2029, 1, 1), 6 * 3600);
    std::vector<Change> changes;
    for (std::size_t i = 1; i < periods.size(); ++i) {
        if (periods[i].offset == periods[i - 1].offset) continue;  // only the daylight flag changed
        if (periods[i].from < GmtSeconds(2026, 1, 1) || periods[i].from >= GmtSeconds(2029, 1, 1)) continue;
        changes.push_back({periods[i].from, periods[i - 1].offset, periods[i].offset});
    }
    return changes;
}

// The C library's reading of an instant in a zone, as strftime writes it
// with `pattern`.
inline std::string CReading(const char* zone, std::int64_t gmtSeconds, const char* pattern) {
    ScopedTz tz(zone);
    const std::tm local = CLocalTime(gmtSeconds);
    char text[64];
    std::strftime(text, sizeof text, pattern, &local);
    return text;
}

}  // namespace testsupport
