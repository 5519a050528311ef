#include "hostzone.h"

// The record is built from the C library, the same reader that gives the
// host's clock its local time: the local time of instants across the year
// (localtime_r, its tm_gmtoff and tm_zone), and the exact second of each
// change of offset found between them. So the record describes whatever
// zone the C library uses (TZ as a name, ":name", a path or a rule text,
// else the system's setting), read the same way, damaged files included.

#include <algorithm>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "timecalc/instant.h"
#include "timecalc/serialdate.h"

namespace toolkit {
namespace {

using timecalc::FloorDiv;
using timecalc::kSecondsPerDay;
using timecalc::kUnixEpochSerial;
using timecalc::SecondsOfSerial;
using timecalc::SerialDate;
using timecalc::SYSTEMTIME;
using timecalc::TIME_ZONE_INFORMATION;

// Offsets are sampled this far apart and each change found by bisection;
// no zone changes twice within six hours.
constexpr std::int64_t kSampleStep = 6 * 3600;

// ---------------------------------------------------------------------------
// Calendar helpers on seconds. "UTC seconds" count from 1970-01-01 00:00 GMT;
// "local seconds" are a wall-clock reading counted the same way.

// Days from 1970-01-01 of a date, normalised as MakeDate normalises.
std::int64_t DaysOf(int year, int month, int day) {
    return static_cast<std::int64_t>(timecalc::MakeDate(year, month, day)) - kUnixEpochSerial;
}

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
// The host zone as the C library sees it: a list of changes of offset.

struct Change {
    std::int64_t utc;     // UTC seconds of the change
    std::int32_t offset;  // seconds east of GMT from then on
    std::string name;     // abbreviation from then on
};

struct Timeline {
    std::int32_t firstOffset = 0;
    std::string firstName;
    std::vector<Change> changes;  // ascending
};

// The C library's offset (seconds east of GMT) and abbreviation at an
// instant; an instant it cannot convert reads as GMT.
struct Offset {
    std::int32_t seconds = 0;
    std::string name;
    bool operator==(const Offset& other) const { return seconds == other.seconds; }
};
Offset OffsetAt(std::int64_t utc) {
    const auto instant = static_cast<std::time_t>(utc);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return {};
    return {static_cast<std::int32_t>(local.tm_gmtoff), local.tm_zone != nullptr ? local.tm_zone : ""};
}

// The changes from a month before `year` to a month after it: samples
// kSampleStep apart, each change bisected to its second.
Timeline HostTimeline(int year) {
    const std::int64_t from = DaysOf(year - 1, 12, 1) * kSecondsPerDay;
    const std::int64_t to = DaysOf(year + 1, 2, 1) * kSecondsPerDay;
    Offset current = OffsetAt(from);
    Timeline timeline{current.seconds, current.name, {}};
    for (std::int64_t sample = from + kSampleStep; sample <= to; sample += kSampleStep) {
        const Offset next = OffsetAt(sample);
        if (next == current) continue;
        // The first second of the new offset since the last sample.
        const auto hasNewOffset = [&](std::int64_t instant) { return OffsetAt(instant).seconds != current.seconds; };
        const std::int64_t change = timecalc::FirstInstantWhere(sample - kSampleStep, sample, hasNewOffset);
        timeline.changes.push_back({change, next.seconds, next.name});
        current = next;
    }
    return timeline;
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
// Filling the record.

std::int32_t MinutesWest(std::int32_t secondsEast) { return -secondsEast / 60; }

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

timecalc::TIME_ZONE_INFORMATION GetTimeZoneInformation(SerialDate hostNow) {
    TIME_ZONE_INFORMATION zone{};
    tzset();  // the host's zone setting as it is now
    const int year = timecalc::YearOf(hostNow);
    const YearView actual = ViewOfYear(HostTimeline(year), year);
    if (actual.changes.empty()) {
        // No change this year: one offset all year, no daylight time.
        zone.Bias = MinutesWest(actual.offsetAtStart);
        CopyName(actual.nameAtStart, zone.StandardName);
        return zone;
    }
    // wYear only marks the form; it must not be 0.
    const auto formYear = static_cast<std::uint16_t>(std::clamp(year, 1, 65535));
    FillFromChanges(actual, SecondsOfSerial(hostNow), formYear, zone);
    return zone;
}

}  // namespace toolkit
