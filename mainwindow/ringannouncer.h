// What a ring of the wakeup call sends beyond the window: alarm.wav played or
// silenced, the desktop notice shown or withdrawn, and a window that is
// minimised or not active asking for the user's attention. The sound never
// holds up the window: the player returns at once and starts the sound again
// only once it has played to its end, so it repeats through the alarm minute
// without overlap, and Snooze or Cancel silence it at once.
#pragma once

#include <QString>
#include <filesystem>

#include "windowlogic/timeboxview.h"

class QWidget;

namespace toolkit {
class Notifier;
class WavePlayer;
}  // namespace toolkit

namespace mainwindow {

class RingAnnouncer {
public:
    // `appDirectory` holds alarm.wav; the player and the notifier must outlive it.
    RingAnnouncer(QWidget& window, toolkit::WavePlayer& player, toolkit::Notifier& notifier,
                  const std::filesystem::path& appDirectory);

    // Does what an event's effects ask, but the message of an invalid alarm time.
    void Announce(const windowlogic::TimeboxView::Effects& effects);
    // Sound Test: alarm.wav once, without waiting.
    void PlaySoundTest();

private:
    QWidget& window_;
    toolkit::WavePlayer& player_;
    toolkit::Notifier& notifier_;
    QString alarmWave_;  // alarm.wav beside the program
};

}  // namespace mainwindow
