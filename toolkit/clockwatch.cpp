#include "clockwatch.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace toolkit {

namespace {

// A year ahead of the wall clock: far enough never to expire in a session,
// near enough that no library standing between the program and the kernel
// (one that shifts the clock for a test) can overflow it.
constexpr std::time_t kAheadSeconds = 366 * 24 * 3600;

}  // namespace

ClockWatch::ClockWatch(QObject* parent) : QObject(parent) {
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) return;
    if (!Arm()) {
        close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ClockWatch::Heard);
}

ClockWatch::~ClockWatch() {
    delete notifier_;
    if (fd_ >= 0) close(fd_);
}

bool ClockWatch::Arm() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec when{};
    when.it_value.tv_sec = now.tv_sec + kAheadSeconds;
    return timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) == 0;
}

void ClockWatch::Heard() {
    std::uint64_t expirations = 0;
    const ssize_t got = read(fd_, &expirations, sizeof expirations);
    // ECANCELED: the clock was set or the machine woke. An expiry (a year
    // on) or a spurious wake-up only arms the watch again.
    const bool changed = got < 0 && errno == ECANCELED;
    if (got < 0 && errno == EAGAIN) return;
    if (!Arm()) {
        // The watch cannot be armed again: stop reading a descriptor that
        // would stay readable, and say so as a change, so the timer keeps
        // to seconds from now on.
        notifier_->setEnabled(false);
        close(fd_);
        fd_ = -1;
        emit Changed();
        return;
    }
    if (changed) emit Changed();
}

}  // namespace toolkit
