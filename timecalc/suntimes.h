// Sunrise and sunset at a place, as the almanacs give them: the moments the
// sun's upper limb stands on the horizon with standard refraction, that is
// the centre of the sun (sunposition.h) at an altitude of -0.833 degrees
// (34' of refraction and 16' of semidiameter below the true horizon).
//
// The day is handed in as a span of instants (GMT seconds, instant.h), the
// place's civil day from its midnight to the next on its own clock; working
// those out needs the place's clock, which stays with the caller.
//
// What a day shows:
//   RiseAndSet  the first sunrise within the day, and the first sunset after
//               it, which may fall on a later day (Reykjavik in June sets
//               after midnight);
//   RiseOnly    a sunrise within the day and no sunset in the 36 hours after
//               it (the first day of a midnight-sun season);
//   UpAllDay    no sunrise within the day, the sun above -0.833 degrees at
//               the middle of the day;
//   DownAllDay  no sunrise within the day, the sun below it at the middle.
// So, as in the almanacs, a day without a sunrise counts by its noon: the
// last day of a midnight-sun season, whose only crossing is a setting just
// before midnight, reads as up all day.
//
// The sun's altitude is sampled every 10 minutes and each crossing bisected
// to the second. A rise and set less than 10 minutes apart (the sun grazing
// the horizon on the edge of a polar season) may go unseen.
#pragma once

#include <cstdint>

namespace timecalc {

// The altitude of the sun's centre at sunrise and sunset, degrees.
inline constexpr double kSunriseAltitude = -0.833;
// How far after a sunrise its sunset is looked for, seconds.
inline constexpr std::int64_t kSunsetLookAhead = 36 * 3600;
// The longest day span looked through, seconds; longer spans are cut to it.
inline constexpr std::int64_t kLongestDay = 48 * 3600;

struct SunTimes {
    enum class Kind { RiseAndSet, RiseOnly, UpAllDay, DownAllDay };
    Kind kind = Kind::DownAllDay;
    std::int64_t sunrise = 0;  // GMT seconds; RiseAndSet and RiseOnly, 0 otherwise
    std::int64_t sunset = 0;   // GMT seconds; RiseAndSet, 0 otherwise
    friend bool operator==(const SunTimes&, const SunTimes&) = default;
};

// The sun's times at a place (latitude north and longitude east, degrees)
// for the day [dayStart, dayEnd) in GMT seconds. A span that is empty or
// reversed has no sunrise and is judged by the sun at dayStart. Instants are
// those of the years 1 to 9999; a place that is not finite is down all day.
// About 400 positions of the sun are worked out.
// Example: latitude 0, longitude 0, 2026-03-20 00:00 to 24:00 GMT: sunrise
// 06:04, sunset 18:11 GMT.
SunTimes SunTimesOf(double latitude, double longitude, std::int64_t dayStart, std::int64_t dayEnd);

}  // namespace timecalc
