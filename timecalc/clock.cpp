#include "clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace timecalc {
namespace {
const SystemClock kSystemClock;
std::atomic<const Clock*> installed{nullptr};
}  // namespace

SerialDate SystemClock::HostNow() const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           MakeTime(local.tm_hour, local.tm_min, local.tm_sec);
}

void FakeClock::AdvanceSeconds(int seconds) {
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
