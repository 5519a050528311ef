/*
 * Carries out a view's effects outside the window. It stops or starts alarm.wav through the shared
 * player, withdraws or shows a desktop notice, and asks for the user's attention for a window that
 * is minimised or not active.
 */
#include "ringannouncer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include "toolkit/bitmaps.h"
#include "toolkit/notifications.h"
#include "toolkit/sound.h"

namespace mainwindow {

RingAnnouncer::RingAnnouncer(QWidget& window, toolkit::WavePlayer& player, toolkit::Notifier& notifier,
                             const std::filesystem::path& appDirectory)
    : window_(window),
      player_(player),
      notifier_(notifier),
      alarmWave_(QFile::decodeName((appDirectory / "alarm.wav").c_str())) {}

void RingAnnouncer::Announce(const windowlogic::TimeboxView::Effects& effects) {
    // Stopping and withdrawing come before the new notice and sound, so an event that both clears
    // and rings leaves only the new ones.
    if (effects.stopSound) player_.Stop();
    if (effects.withdrawNotice) notifier_.Withdraw();
    if (effects.notice) {
        toolkit::Notification notification;
        notification.title = QString::fromStdString(effects.notice->title);
        notification.body = QString::fromStdString(effects.notice->body);
        notification.iconName = QStringLiteral("varnelo");
        notification.image = toolkit::LoadPicture(QStringLiteral(":/icons/alarm32.png")).toImage();
        notification.critical = effects.notice->critical;
        // A ring's notice offers what the panel's buttons do; a missed one, nothing.
        if (effects.askAttention) {
            notification.actions = {{QStringLiteral("snooze"), QCoreApplication::translate("WakeupPanel", "Snooze")},
                                    {QStringLiteral("cancel"), QCoreApplication::translate("WakeupPanel", "Cancel")}};
        }
        notifier_.Show(notification);
        // Attention is asked only for a ring, and only when the user may not be looking at the
        // window.
        if (effects.askAttention && (window_.isMinimized() || !window_.isActiveWindow())) QApplication::alert(&window_);
    }
    // True asks for repeated play, unlike the single play of the Sound Test below.
    if (effects.playAlarm) player_.PlayWave(alarmWave_, true);
}

void RingAnnouncer::PlaySoundTest() { player_.PlayWave(alarmWave_, false); }

}  // namespace mainwindow
