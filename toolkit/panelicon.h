// The program's status icon in the desktop's panel: the globe, a tooltip
// with the places' times, and a menu of those times (inactive lines) above
// a few of the window's commands. Built on QSystemTrayIcon, which on Linux
// offers a StatusNotifierItem over D-Bus when a StatusNotifierWatcher says
// a host is registered the first time Qt asks (and keeps that answer for the
// run), else the X11 tray. Nothing of it is made, and neither the session
// bus nor the X server is asked, until it is first shown or PanelAvailable
// is called.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class QAction;
class QDBusServiceWatcher;
class QMenu;
class QSystemTrayIcon;

namespace toolkit {

// The seam the window speaks to; PanelIcon is the real one, tests use
// FakeStatusIcon (tests/support/fake_statusicon.h).
class StatusIcon {
public:
    virtual ~StatusIcon() = default;

    // Whether a panel takes status icons now.
    virtual bool PanelAvailable() = 0;
    // Shows or hides the icon.
    virtual void SetShown(bool shown) = 0;
    virtual bool Shown() const = 0;
    // The places' lines, "Tokyo 23:00, night": the tooltip, one a line, and
    // the menu's inactive lines.
    virtual void SetLines(const QStringList& lines) = 0;

    // Runs on the event loop when the icon is clicked (activated with the
    // primary button, or Activate over D-Bus), not when its menu is asked for.
    void SetActivatedHandler(std::function<void()> handler) { activated_ = std::move(handler); }
    // Runs when, while the icon is shown, the panel that showed it went away
    // and no other takes it (PanelAvailable turned false).
    void SetPanelGoneHandler(std::function<void()> handler) { panelGone_ = std::move(handler); }

protected:
    void Activated() const {
        if (activated_) activated_();
    }
    void PanelGone() const {
        if (panelGone_) panelGone_();
    }

private:
    std::function<void()> activated_;
    std::function<void()> panelGone_;
};

// The real icon, through QSystemTrayIcon.
class PanelIcon final : public QObject, public StatusIcon {
    Q_OBJECT

public:
    // `items`: the commands under the lines and a separator, in order (the
    // caller's, not owned; they must outlive this object).
    PanelIcon(QIcon icon, QList<QAction*> items, QObject* parent = nullptr);
    ~PanelIcon() override;
    PanelIcon(const PanelIcon&) = delete;
    PanelIcon& operator=(const PanelIcon&) = delete;

    // QSystemTrayIcon's answer. The first call (or the first show) settles Qt
    // on D-Bus or X11 for the run. With D-Bus, each call opens a connection
    // of its own to the session bus and asks the watcher: a few
    // milliseconds, for when Options opens, not for every tick. With X11 it
    // asks the X server for the tray's owner.
    bool PanelAvailable() override;

    // The first show makes the icon and its menu. Shown where no panel takes
    // it, it stays made and shows once one does.
    void SetShown(bool shown) override;
    bool Shown() const override { return shown_; }
    // Kept until the icon is made; passed on only when they differ from the
    // last ones.
    void SetLines(const QStringList& lines) override;

    // Whether anything was made yet.
    bool Made() const { return tray_ != nullptr; }

    // The panel's going away is seen when a StatusNotifierWatcher leaves the
    // session bus; an X11 tray's leaving is not. When a panel comes back, Qt
    // registers the icon with it by itself.

private:
    void Make();
    void ShowLines();
    void CheckPanel();

    QIcon icon_;
    QList<QAction*> items_;
    QStringList lines_;
    bool shown_ = false;
    std::unique_ptr<QMenu> menu_;
    QList<QAction*> lineActions_;
    QSystemTrayIcon* tray_ = nullptr;
    QDBusServiceWatcher* watcher_ = nullptr;
    bool panelSeen_ = false;
};

}  // namespace toolkit
