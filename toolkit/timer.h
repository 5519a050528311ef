// The window timer: an interval in milliseconds, an enabled state and a Timer
// event delivered on the window's thread between other events. A one-second
// timer can be aligned to the wall clock, so that it fires just after each
// second turns and a new minute shows within a fraction of a second.
#pragma once

#include <QObject>
#include <QTimer>

namespace toolkit {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    void SetInterval(int milliseconds);  // [1:]
    int Interval() const { return interval_; }
    // Starts or stops the timer; enabling an enabled timer changes nothing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // With alignment on, a timer of 1000 ms fires this long after each
    // wall-clock second (milliseconds, [0:999]); other intervals ignore it.
    void SetSecondAlignment(bool on, int lateByMilliseconds = 20);

    // Delay from the wall-clock time (milliseconds since the epoch) to the
    // next firing of an aligned one-second timer, [1:1000+late].
    // DelayToNextSecond(5'000, 20) == 20; DelayToNextSecond(5'990, 20) == 30.
    static int DelayToNextSecond(qint64 wallMilliseconds, int lateByMilliseconds);

signals:
    void Timeout();

private:
    void Schedule();
    void Fire();

    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = false;
    bool aligned_ = false;
    int late_ = 20;
};

}  // namespace toolkit
