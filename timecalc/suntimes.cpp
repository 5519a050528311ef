#include "suntimes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "instant.h"
#include "sunposition.h"

namespace timecalc {

namespace {

constexpr std::int64_t kStep = 10 * kSecondsPerMinute;
// Instants are kept within about 35 000 years of 1970, so that no sum below
// overflows; the sun's formulas mean nothing that far out anyway.
constexpr std::int64_t kFarthest = std::int64_t{1} << 40;

// The sun's altitude above that of sunrise at an instant, degrees.
double AboveSunrise(double latitude, double longitude, std::int64_t instant) {
    return SunAltitude(SunPositionAt(instant), latitude, longitude) - kSunriseAltitude;
}

// The first instant in (from, to] at which `crossed` holds, for a `crossed`
// false at `from`, true at `to` and changing once between them.
template <typename Crossed>
std::int64_t Bisect(std::int64_t from, std::int64_t to, Crossed crossed) {
    while (to - from > 1) {
        const std::int64_t middle = from + (to - from) / 2;
        if (crossed(middle)) {
            to = middle;
        } else {
            from = middle;
        }
    }
    return to;
}

// The first instant in (from, to] at which `crossed` holds, found by sampling
// every kStep and bisecting the first step whose end is crossed; `crossed`
// must not hold at `from`. Nothing when no sample is crossed.
template <typename Crossed>
std::optional<std::int64_t> FirstCrossing(std::int64_t from, std::int64_t to, Crossed crossed) {
    for (std::int64_t before = from; before < to;) {
        const std::int64_t next = std::min(before + kStep, to);
        if (crossed(next)) return Bisect(before, next, crossed);
        before = next;
    }
    return std::nullopt;
}

}  // namespace

SunTimes SunTimesOf(double latitude, double longitude, std::int64_t dayStart, std::int64_t dayEnd) {
    SunTimes times;
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) return times;
    dayStart = std::clamp(dayStart, -kFarthest, kFarthest);
    dayEnd = std::clamp(dayEnd, dayStart, dayStart + kLongestDay);

    const auto up = [&](std::int64_t instant) { return AboveSunrise(latitude, longitude, instant) >= 0; };
    const auto down = [&](std::int64_t instant) { return !up(instant); };

    // A sunrise is the first second at which the sun is up after a second at
    // which it was down; one at dayStart itself counts, so the search begins
    // a second before. When the sun is up then, it has to set first.
    const std::int64_t last = dayEnd - 1;  // the day's last second
    std::optional<std::int64_t> sunrise;
    if (dayStart - 1 < last) {
        std::optional<std::int64_t> from = dayStart - 1;
        if (up(*from)) from = FirstCrossing(*from, last, down);
        if (from) sunrise = FirstCrossing(*from, last, up);
    }
    if (!sunrise) {
        const std::int64_t middle = dayStart + (dayEnd - dayStart) / 2;
        times.kind = up(middle) ? SunTimes::Kind::UpAllDay : SunTimes::Kind::DownAllDay;
        return times;
    }
    times.sunrise = *sunrise;
    if (const auto sunset = FirstCrossing(*sunrise, *sunrise + kSunsetLookAhead, down)) {
        times.kind = SunTimes::Kind::RiseAndSet;
        times.sunset = *sunset;
    } else {
        times.kind = SunTimes::Kind::RiseOnly;
    }
    return times;
}

}  // namespace timecalc
