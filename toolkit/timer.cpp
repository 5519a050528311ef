#include "timer.h"

#include <QDateTime>
#include <algorithm>

namespace toolkit {

Timer::Timer(QObject* parent) : QObject(parent) {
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

int Timer::DelayToNextSecond(qint64 wallMilliseconds, int lateByMilliseconds) {
    const int intoSecond = static_cast<int>(((wallMilliseconds % 1000) + 1000) % 1000);
    int delay = 1000 - intoSecond + lateByMilliseconds;
    // Just past the mark already (a late wake-up): the next second, not now again.
    if (intoSecond < lateByMilliseconds) delay = lateByMilliseconds - intoSecond;
    return std::max(1, delay);
}

void Timer::Schedule() {
    if (aligned_ && interval_ == 1000)
        timer_.start(DelayToNextSecond(QDateTime::currentMSecsSinceEpoch(), late_));
    else
        timer_.start(interval_);
}

void Timer::Fire() {
    if (!enabled_) return;
    Schedule();  // before the handler, so a long handler does not shift the phase
    emit Timeout();
}

}  // namespace toolkit
