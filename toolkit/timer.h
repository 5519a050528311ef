// The window timer: an interval in milliseconds, an enabled state and a Timer
// event delivered on the window's thread between other events. A one-second
// timer can be aligned to the wall clock, so that it fires just after each
// second turns and a new minute shows within a fraction of a second. While
// nothing shown can change within a minute, it may leave out the firings in
// between (SetMinutesOnly), so an idle window wakes once a minute.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace toolkit {

class ClockWatch;

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    // With another wall clock (milliseconds since the epoch) for the
    // alignment: the system's is QDateTime's.
    Timer(std::function<qint64()> wallMilliseconds, QObject* parent);

    void SetInterval(int milliseconds);  // [1:]
    int Interval() const { return interval_; }
    // Starts or stops the timer; enabling an enabled timer changes nothing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // With alignment on, a timer of 1000 ms fires this long after each
    // wall-clock second (milliseconds, [0:999]); other intervals ignore it.
    void SetSecondAlignment(bool on, int lateByMilliseconds = 20);
    // With this on, an aligned one-second timer fires just after each minute
    // turns instead, and at once when the system clock is set or the machine
    // wakes from sleep. Where the host cannot tell of those (ClockWatch), it
    // keeps firing each second.
    void SetMinutesOnly(bool on);
    // Milliseconds until the next firing; -1 while stopped.
    int Remaining() const { return timer_.remainingTime(); }

    // Delay from the wall-clock time (milliseconds since the epoch) to the
    // next firing of an aligned one-second timer, [1:1000+late].
    // DelayToNextSecond(5'000, 20) == 20; DelayToNextSecond(5'990, 20) == 30.
    static int DelayToNextSecond(qint64 wallMilliseconds, int lateByMilliseconds);
    // The same to the next minute's turn, [1:60000+late].
    static int DelayToNextMinute(qint64 wallMilliseconds, int lateByMilliseconds);

signals:
    void Timeout();

private:
    void Schedule();
    void Fire();
    void ClockChanged();
    bool ByMinutes() const;

    std::function<qint64()> wallMilliseconds_;
    QTimer timer_;
    ClockWatch* watch_ = nullptr;  // made when minutes-only is first asked for
    bool minutesOnly_ = false;
    int interval_ = 1000;
    bool enabled_ = false;
    bool aligned_ = false;
    int late_ = 20;
};

}  // namespace toolkit
