#include "panelicon.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QMenu>
#include <QSystemTrayIcon>

namespace toolkit {

namespace {

// Where panels of the StatusNotifierItem kind listen; Qt registers the icon
// there, and again whenever a new one comes.
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

}  // namespace

PanelIcon::PanelIcon(QIcon icon, QList<QAction*> items, QObject* parent)
    : QObject(parent), icon_(std::move(icon)), items_(std::move(items)) {}

PanelIcon::~PanelIcon() {
    delete tray_;  // before the menu it shows
    tray_ = nullptr;
}

bool PanelIcon::PanelAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void PanelIcon::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (shown_ && tray_ == nullptr) Make();
    if (tray_ == nullptr) return;
    tray_->setVisible(shown_);
    if (shown_) panelSeen_ = PanelAvailable();
}

void PanelIcon::SetLines(const QStringList& lines) {
    if (lines == lines_) return;
    lines_ = lines;
    if (tray_ != nullptr) ShowLines();
}

void PanelIcon::Make() {
    menu_ = std::make_unique<QMenu>();
    tray_ = new QSystemTrayIcon(icon_, this);
    ShowLines();
    menu_->addSeparator();
    menu_->addActions(items_);
    tray_->setContextMenu(menu_.get());
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) Activated();
    });
    // A panel of the D-Bus kind going away: its watcher leaves the bus.
    watcher_ = new QDBusServiceWatcher(kWatcherService, QDBusConnection::sessionBus(),
                                       QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, &PanelIcon::CheckPanel);
}

void PanelIcon::ShowLines() {
    tray_->setToolTip(lines_.join(QLatin1Char('\n')));
    // The lines sit above the separator, each an inactive item.
    while (lineActions_.size() > lines_.size()) delete lineActions_.takeLast();
    QAction* const first = menu_->actions().value(lineActions_.size());
    while (lineActions_.size() < lines_.size()) {
        auto* line = new QAction(menu_.get());
        line->setEnabled(false);
        menu_->insertAction(first, line);
        lineActions_.append(line);
    }
    // "&" would mark a shortcut letter ("Port of Spain & Tobago").
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        lineActions_[i]->setText(QString(lines_[i]).replace(QLatin1Char('&'), QLatin1String("&&")));
    }
}

void PanelIcon::CheckPanel() {
    if (!shown_) return;
    const bool available = PanelAvailable();
    if (panelSeen_ && !available) PanelGone();
    panelSeen_ = available;
}

}  // namespace toolkit
