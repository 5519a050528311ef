#include "systemclock.h"

#include <chrono>
#include <ctime>

namespace toolkit {

timecalc::HostReading LocalReadingOf(std::int64_t gmtSeconds) {
    timecalc::HostReading reading;
    reading.gmtSeconds = gmtSeconds;
    const auto seconds = static_cast<std::time_t>(gmtSeconds);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return reading;
    // Offsets of real zones are whole minutes (some of the 19th century
    // are not; they round towards GMT).
    reading.localBias = static_cast<std::int16_t>(-local.tm_gmtoff / 60);
    return reading;
}

timecalc::HostReading SystemClock::Read() const {
    const std::int64_t gmtSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::int64_t minute = timecalc::MinuteNumber(gmtSeconds);
    if (minute != lastTzsetMinute_) {
        lastTzsetMinute_ = minute;
        tzset();
    }
    return LocalReadingOf(gmtSeconds);
}

timecalc::HostReading SystemClock::At(std::int64_t gmtSeconds) const { return LocalReadingOf(gmtSeconds); }

}  // namespace toolkit
