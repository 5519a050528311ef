/*
 * Runs a single-shot precise QTimer that re-arms itself on every firing: at the plain interval, or
 * for an aligned 1000 ms timer at the delay to the next wall-clock second or minute plus the
 * lateness. Each setter re-schedules while enabled, and Fire schedules the next shot before
 * emitting Timeout. In minutes-only mode, a ClockWatch made on first request fires the timer at
 * once when the clock changes.
 */
#include "timer.h"

#include <QDateTime>
#include <algorithm>

#include "clockwatch.h"

namespace toolkit {

namespace {

int DelayToNext(qint64 wallMilliseconds, int lateByMilliseconds, int period) {
    // The double modulo keeps into in [0, period) for instants before the epoch: -300 % 1000 is
    // -300, plus 1000 gives 700.
    const int into = static_cast<int>(((wallMilliseconds % period) + period) % period);
    // Wall 5990, late 20: into 990, delay 30, landing at 6020; wall 5010: into 10 is under 20, so
    // delay 10, landing at 5020.
    int delay = period - into + lateByMilliseconds;
    // Just past the mark already (a late wake-up): the next mark, not now again.
    if (into < lateByMilliseconds) delay = lateByMilliseconds - into;
    return std::max(1, delay);
}

}  // namespace

Timer::Timer(QObject* parent) : Timer([] { return QDateTime::currentMSecsSinceEpoch(); }, parent) {}

Timer::Timer(std::function<qint64()> wallMilliseconds, QObject* parent)
    : QObject(parent), wallMilliseconds_(std::move(wallMilliseconds)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::Fire);
}

void Timer::SetInterval(int milliseconds) {
    interval_ = std::max(1, milliseconds);
    if (enabled_) Schedule();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_)
        Schedule();
    else
        timer_.stop();
}

void Timer::SetSecondAlignment(bool on, int lateByMilliseconds) {
    aligned_ = on;
    late_ = std::clamp(lateByMilliseconds, 0, 999);
    if (enabled_) Schedule();
}

void Timer::SetMinutesOnly(bool on) {
    if (on == minutesOnly_) return;
    minutesOnly_ = on;
    if (on && watch_ == nullptr) {
        watch_ = new ClockWatch(this);
        connect(watch_, &ClockWatch::Changed, this, &Timer::ClockChanged);
    }
    if (enabled_) Schedule();
}

int Timer::DelayToNextSecond(qint64 wallMilliseconds, int lateByMilliseconds) {
    return DelayToNext(wallMilliseconds, lateByMilliseconds, 1000);
}

int Timer::DelayToNextMinute(qint64 wallMilliseconds, int lateByMilliseconds) {
    return DelayToNext(wallMilliseconds, lateByMilliseconds, 60'000);
}

// Minute steps only while the watch reports Watching; otherwise the timer keeps stepping by
// seconds.
bool Timer::ByMinutes() const { return minutesOnly_ && watch_ != nullptr && watch_->Watching(); }

void Timer::Schedule() {
    // Alignment applies only to an interval of exactly 1000 ms; any other interval ignores
    // aligned_ and late_.
    if (aligned_ && interval_ == 1000)
        timer_.start(ByMinutes() ? DelayToNextMinute(wallMilliseconds_(), late_)
                                 : DelayToNextSecond(wallMilliseconds_(), late_));
    else
        timer_.start(interval_);
}

void Timer::Fire() {
    if (!enabled_) return;
    Schedule();  // before the handler, so a long handler does not shift the phase
    emit Timeout();
}

void Timer::ClockChanged() {
    // The wall clock moved under the waiting timer: fire now, on the new time.
    if (enabled_ && minutesOnly_) Fire();
}

}  // namespace toolkit
