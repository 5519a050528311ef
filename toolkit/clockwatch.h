// Hears the system clock being set (by hand, or a step of the time service)
// and the machine waking from sleep: after either, a timer that waits on the
// monotonic clock for a wall-clock moment would fire at the wrong time.
// Linux's timerfd armed on the wall clock with TFD_TIMER_CANCEL_ON_SET is
// cancelled by both; the event loop reads it, so hearing costs no wake-up.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace toolkit {

class ClockWatch : public QObject {
    Q_OBJECT
public:
    explicit ClockWatch(QObject* parent = nullptr);
    ~ClockWatch() override;

    // False where the host cannot tell (no timerfd): then nothing is heard.
    bool Watching() const { return fd_ >= 0; }

signals:
    void Changed();

private:
    bool Arm();
    void Heard();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace toolkit
