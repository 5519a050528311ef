#include "sunposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "instant.h"

namespace timecalc {

namespace {

// J2000.0 as days and seconds from 1970-01-01 00:00 GMT: 10957 days and 12 hours.
constexpr std::int64_t kJ2000Days = 10957;
constexpr std::int64_t kJ2000SecondOfDay = 12 * kSecondsPerHour;

// An angle in degrees brought into [-180:180).
double Wrapped(double degrees) {
    const double turned = std::fmod(degrees + 180, 360);
    return (turned < 0 ? turned + 360 : turned) - 180;
}

// The sun `days` from J2000.0 (GMT taken for TT), `gmtHours` [0:24) into the
// GMT day.
SunPosition SunFromJ2000(double days, double gmtHours) {
    const double meanLongitude = 280.460 + 0.9856474 * days;  // degrees
    const double meanAnomaly = (357.528 + 0.9856003 * days) * kRadiansPerDegree;
    const double eclipticLongitude =
        (meanLongitude + 1.915 * std::sin(meanAnomaly) + 0.020 * std::sin(2 * meanAnomaly)) * kRadiansPerDegree;
    const double obliquity = (23.439 - 0.0000004 * days) * kRadiansPerDegree;

    const double rightAscension =
        std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude), std::cos(eclipticLongitude)) /
        kRadiansPerDegree;
    SunPosition sun;
    sun.declination = std::asin(std::sin(obliquity) * std::sin(eclipticLongitude)) / kRadiansPerDegree;
    // The mean sun runs along the equator at the mean longitude; the true sun
    // is ahead of it by the difference of the two right ascensions.
    sun.equationOfTime = Wrapped(meanLongitude - rightAscension) * 4;  // 4 minutes of time a degree
    // Apparent solar time is noon where the sun is overhead.
    sun.subsolarLongitude = Wrapped((12 - gmtHours - sun.equationOfTime / 60) * 15);
    return sun;
}

}  // namespace

SunPosition SunPositionAt(std::int64_t gmtSeconds) {
    // Whole days and the seconds of the day apart, so that no instant
    // overflows; they become a fraction of a day only at the last step.
    const std::int64_t day = FloorDiv(gmtSeconds, kSecondsPerDay);
    const std::int64_t secondOfDay = FloorMod(gmtSeconds, kSecondsPerDay);
    const double days = static_cast<double>(day - kJ2000Days) +
                        static_cast<double>(secondOfDay - kJ2000SecondOfDay) / static_cast<double>(kSecondsPerDay);
    return SunFromJ2000(days, static_cast<double>(secondOfDay) / static_cast<double>(kSecondsPerHour));
}

double SunAltitude(const SunPosition& sun, double latitude, double longitude) {
    const double hourAngle = (longitude - sun.subsolarLongitude) * kRadiansPerDegree;
    const double latitudeRadians = latitude * kRadiansPerDegree;
    const double declinationRadians = sun.declination * kRadiansPerDegree;
    const double sine = SinSunAltitude(std::sin(latitudeRadians), std::cos(latitudeRadians),
                                       std::sin(declinationRadians), std::cos(declinationRadians), std::cos(hourAngle));
    return std::asin(std::clamp(sine, -1.0, 1.0)) / kRadiansPerDegree;
}

}  // namespace timecalc
