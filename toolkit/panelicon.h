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
#include <memory>

class QAction;
class QDBusServiceWatcher;
class QMenu;
class QSystemTrayIcon;

namespace toolkit {

class PanelIcon final : public QObject {
    Q_OBJECT

public:
    // `items`: the commands under the lines and a separator, in order (the
    // caller's, not owned; they must outlive this object).
    PanelIcon(QIcon icon, QList<QAction*> items, QObject* parent = nullptr);
    ~PanelIcon() override;
    PanelIcon(const PanelIcon&) = delete;
    PanelIcon& operator=(const PanelIcon&) = delete;

    // Whether a panel takes status icons now: QSystemTrayIcon's answer. The
    // first call (or the first show) settles Qt on D-Bus or X11 for the run.
    // With D-Bus, each call opens a connection of its own to the session bus
    // and asks the watcher: a few milliseconds, for when Options opens, not
    // for every tick. With X11 it asks the X server for the tray's owner.
    static bool PanelAvailable();

    // Shows or hides the icon; the first show makes it and its menu. Shown
    // where no panel takes it, it stays made and shows once one does.
    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    // Whether anything was made yet.
    bool Made() const { return tray_ != nullptr; }

    // The places' lines, "Tokyo 23:00, night": the tooltip, one a line, and
    // the menu's inactive lines. Kept until the icon is made; a change is
    // passed on only when the lines differ from the last ones.
    void SetLines(const QStringList& lines);
    QStringList Lines() const { return lines_; }

signals:
    // The icon was clicked (activated with the primary button, or Activate
    // over D-Bus), not the menu asked for.
    void activated();
    // While shown, the panel that showed it went away and no other takes it
    // (PanelAvailable turned false). Seen when a StatusNotifierWatcher leaves
    // the session bus; an X11 tray's leaving is not seen. When a panel comes
    // back, Qt registers the icon with it by itself.
    void panelGone();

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
