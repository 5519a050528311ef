// Where the main window goes: at start-up the stored position, or centred,
// moved back onto the screen when its frame would reach past the right or
// bottom edge; once the window manager has framed the shown window, the same
// check on the real frame.
#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "windowlogic/windowsettings.h"

class QTimer;
class QWidget;

namespace mainwindow {

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget* window);

    // Start-up's placement from the stored edges ("Left", "Top", twips).
    void PlaceAtStart(const std::optional<std::string>& storedLeft, const std::optional<std::string>& storedTop);
    // The first showing: the edge check runs again on the framed window,
    // looked for every 50 ms for 3 s.
    void WatchFirstFraming();

private:
    // The window frame's edges as the window manager draws it, twips; all 0
    // until the window is framed.
    windowlogic::FrameExtents FrameExtentsNow() const;
    void CheckFramedPlacement();

    QWidget* window_;
    QTimer* frameWatch_ = nullptr;
    int frameWatchTicks_ = 0;  // [0:60]
};

}  // namespace mainwindow
