#include "notifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace toolkit {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The "urgency" hint's values (a byte).
constexpr uchar kUrgencyNormal = 1;
constexpr uchar kUrgencyCritical = 2;

// The "image-data" hint: (width, height, bytes per row, alpha, bits per
// sample, channels, pixels) with 8-bit RGBA pixels, rows top down.
QVariant ImageDataHint(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument argument;
    argument.beginStructure();
    argument << pixels.width() << pixels.height() << static_cast<int>(pixels.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char*>(pixels.constBits()), static_cast<int>(pixels.sizeInBytes()));
    argument.endStructure();
    return QVariant::fromValue(argument);
}

}  // namespace

DBusNotifier::DBusNotifier(QString appName, int timeoutMs) : appName_(std::move(appName)), timeoutMs_(timeoutMs) {}

void DBusNotifier::Connect() {
    // Once, on the first notice: a window that never rings never asks the
    // bus to send it the service's signals.
    if (connectTried_) return;
    connectTried_ = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    connected_ = bus.isConnected();
    if (!connected_) return;
    // From any sender: the service may start, stop or change hands while the
    // program runs; the notice's id tells ours apart.
    bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(OnActionInvoked(uint, QString)));
    bus.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(OnNotificationClosed(uint, uint)));
}

void DBusNotifier::Show(const Notification& notification) {
    Connect();
    Withdraw();
    if (!connected_) return;
    const unsigned long long call = generation_;

    QStringList actions;
    for (const auto& [key, label] : notification.actions) actions << key << label;
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue(notification.critical ? kUrgencyCritical : kUrgencyNormal));
    if (!notification.image.isNull()) hints.insert(QStringLiteral("image-data"), ImageDataHint(notification.image));
    // A critical notice stays until withdrawn; others as the service likes.
    const int expireTimeoutMs = notification.critical ? 0 : -1;

    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    message << appName_ << uint{0} << notification.iconName << notification.title << notification.body << actions
            << hints << expireTimeoutMs;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, timeoutMs_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, call](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) return;  // no service, or no answer in time: no notice
        if (call == generation_) {
            shownId_ = reply.value();
        } else {
            Close(reply.value());  // withdrawn or replaced while the service was answering
        }
    });
}

void DBusNotifier::Withdraw() {
    ++generation_;
    if (shownId_ != 0) Close(shownId_);
    shownId_ = 0;
}

void DBusNotifier::Close(uint id) {
    if (!connected_ || id == 0) return;
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    message << id;
    QDBusConnection::sessionBus().send(message);  // the answer is not waited for
}

void DBusNotifier::OnActionInvoked(uint id, const QString& key) {
    if (id != 0 && id == shownId_) RunAction(key);
}

void DBusNotifier::OnNotificationClosed(uint id, uint /*reason*/) {
    if (id != 0 && id == shownId_) shownId_ = 0;
}

}  // namespace toolkit
