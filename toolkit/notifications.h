// Desktop notifications: a notice with a title, a text, a picture and action
// buttons, shown by the desktop's notification service over the window, the
// lock screen or a full-screen program. The window speaks to the Notifier
// seam; the real one is the freedesktop service on the session bus
// (DBusNotifier), tests use FakeNotifier or a service of their own.
//
// Nothing here ever blocks the caller: every call to the service returns at
// once, and a service that is missing or does not answer only means that no
// notice is seen.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace toolkit {

struct Notification {
    QString title;
    QString body;
    QString iconName;       // the application's icon in the icon theme; may be empty
    QImage image;           // shown beside the text; may be null
    bool critical = false;  // an urgent notice: it stays until withdrawn and passes do-not-disturb
    // The action buttons: key (what the handler is given), label.
    std::vector<std::pair<QString, QString>> actions;
};

class Notifier {
public:
    virtual ~Notifier() = default;

    // Shows the notice in place of the one shown before, if any.
    virtual void Show(const Notification& notification) = 0;
    // Withdraws the notice shown, if any.
    virtual void Withdraw() = 0;

    // Runs on the event loop with the action's key when the user picks an
    // action of the notice shown. Empty: actions are ignored.
    void SetActionHandler(std::function<void(const QString& key)> handler) { actionHandler_ = std::move(handler); }

protected:
    void RunAction(const QString& key) const {
        if (actionHandler_) actionHandler_(key);
    }

private:
    std::function<void(const QString& key)> actionHandler_;
};

// The freedesktop notification service (org.freedesktop.Notifications) on
// the session bus. Each call is sent asynchronously and given up after
// timeoutMs; a notice withdrawn before the service told its id is withdrawn
// as soon as the id arrives.
class DBusNotifier final : public QObject, public Notifier {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 3000;
    // appName: the sending application's name the service shows.
    explicit DBusNotifier(QString appName, int timeoutMs = kDefaultTimeoutMs);

    void Show(const Notification& notification) override;
    void Withdraw() override;

private slots:
    void OnActionInvoked(uint id, const QString& key);
    void OnNotificationClosed(uint id, uint reason);

private:
    void Connect();
    void Close(uint id);

    QString appName_;
    int timeoutMs_;
    bool connectTried_ = false;  // Connect ran
    bool connected_ = false;     // the session bus was reached
    uint shownId_ = 0;        // the service's id of the notice shown; 0: none, or not known yet
    // Counts Show and Withdraw calls, so that an answer to Notify that comes
    // after a later call is recognised and its notice withdrawn.
    unsigned long long generation_ = 0;
};

}  // namespace toolkit
