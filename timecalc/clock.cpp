/*
 * Gives "now" as a HostReading holding the instant, the host's local serial date and the bias,
 * from either the host's C library or a settable fake. LocalReadingOf converts an instant with
 * localtime_r; SystemClock passes it the current second, while FakeClock either passes it a stored
 * instant or reports a fixed local time and bias. Now and InstalledClock read whichever clock
 * InstallClock last stored, or the system clock when none is stored.
 */
#include "clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace timecalc {
namespace {
const SystemClock kSystemClock;
std::atomic<const Clock*> installed{nullptr};
// INT64_MIN matches no real minute, so the first system reading always calls tzset.
std::atomic<std::int64_t> lastTzsetMinute{INT64_MIN};

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kUnixEpochSerial = 25569;  // 1 January 1970 as a serial date

// Rounds towards negative infinity: FloorDiv(-1, 60) is -1, not 0, so instants before 1970 fall in
// the right minute.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::int64_t SecondsOfSerial(SerialDate moment) {
    return static_cast<std::int64_t>(std::llround((moment - static_cast<double>(kUnixEpochSerial)) * kSecondsPerDay));
}
}  // namespace

HostReading LocalReadingOf(std::int64_t gmtSeconds) {
    HostReading reading;
    reading.gmtSeconds = gmtSeconds;
    const auto seconds = static_cast<std::time_t>(gmtSeconds);
    std::tm local{};
    // On failure the reading keeps the instant but leaves hostNow and localBias at zero.
    if (localtime_r(&seconds, &local) == nullptr) return reading;
    reading.hostNow = MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                      MakeTime(local.tm_hour, local.tm_min, local.tm_sec);
    // Offsets of real zones are whole minutes (some of the 19th century
    // are not; they round towards GMT).
    reading.localBias = static_cast<std::int16_t>(-local.tm_gmtoff / 60);
    return reading;
}

HostReading SystemClock::Read() const {
    const std::int64_t gmtSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::int64_t minute = FloorDiv(gmtSeconds, 60);
    // exchange lets only the read that first sees a new minute call tzset.
    if (lastTzsetMinute.exchange(minute) != minute) tzset();
    return LocalReadingOf(gmtSeconds);
}

HostReading FakeClock::Read() const {
    if (followsHostZone_) return LocalReadingOf(gmtSeconds_);
    HostReading reading;
    reading.hostNow = hostNow_;
    reading.localBias = localBias_;
    // Local seconds plus the bias in seconds give GMT: 07:00 local with bias 300 is 12:00 GMT.
    reading.gmtSeconds = SecondsOfSerial(hostNow_) + localBias_ * 60;
    return reading;
}

void FakeClock::Set(SerialDate hostNow) {
    followsHostZone_ = false;
    hostNow_ = hostNow;
}

void FakeClock::SetLocalBias(std::int16_t localBias) {
    // Keeps the local time of the instant being followed, so switching to a fixed bias does not
    // change the reading's local time.
    if (followsHostZone_) hostNow_ = LocalReadingOf(gmtSeconds_).hostNow;
    followsHostZone_ = false;
    localBias_ = localBias;
}

void FakeClock::SetInstant(std::int64_t gmtSeconds) {
    followsHostZone_ = true;
    gmtSeconds_ = gmtSeconds;
}

void FakeClock::AdvanceSeconds(int seconds) {
    if (followsHostZone_) {
        gmtSeconds_ += seconds;
        return;
    }
    // Whole seconds, so repeated steps do not drift off the second.
    const double total = hostNow_ * 86400.0 + seconds;
    hostNow_ = static_cast<double>(static_cast<long long>(total >= 0 ? total + 0.5 : total - 0.5)) / 86400.0;
}

void InstallClock(const Clock* clock) { installed.store(clock); }

const Clock& InstalledClock() {
    const Clock* clock = installed.load();
    return clock != nullptr ? *clock : kSystemClock;
}

SerialDate Now() { return InstalledClock().HostNow(); }

}  // namespace timecalc
