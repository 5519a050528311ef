/*
 * Places the main window on the primary screen at start-up, either at the stored edges or centred,
 * and passes that position through CheckPlacement. It checks again once the window manager has
 * framed the shown window. Sizes and positions are turned into twips for the check, and the result
 * is turned back into pixels by MoveToTwips. WatchFirstFraming starts the one timer that drives
 * CheckFramedPlacement, and frameWatch_ and frameWatchTicks_ are shared between them.
 */
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "toolkit/twips.h"

namespace mainwindow {
using windowlogic::CheckPlacement;
using windowlogic::FrameExtents;
using windowlogic::Placement;
using windowlogic::StoredEdge;
namespace {

void MoveToTwips(QWidget* window, const Placement& placement) {
    window->move(toolkit::TwipsToNearestPixel(placement.left), toolkit::TwipsToNearestPixel(placement.top));
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget* window) : QObject(window), window_(window) {}

void WindowPlacement::PlaceAtStart(const std::optional<std::string>& storedLeft,
                                   const std::optional<std::string>& storedTop) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 640 x 480 pixel area is used, so the placement still gets a
    // screen size.
    const QRect screenArea = screen != nullptr ? screen->geometry() : QRect(0, 0, 640, 480);
    const double screenWidth = toolkit::PixelsToTwips(screenArea.width());
    const double screenHeight = toolkit::PixelsToTwips(screenArea.height());
    const double innerWidth = toolkit::PixelsToTwips(window_->width());
    const double innerHeight = toolkit::PixelsToTwips(window_->height());
    // Unframed until shown: the check runs again on the framed window.
    const FrameExtents frame = FrameExtentsNow();
    // The whole outer width is centred, frame included. For example, a screen of 28800 twips, an
    // inner width of 9060 and no frame yet give (28800 - 9060) / 2 = 9870.
    const double centreLeft = (screenWidth - (frame.left + innerWidth + frame.right)) / 2;
    const double centreTop = (screenHeight - (frame.top + innerHeight + frame.bottom)) / 2;
    Placement placement;
    // StoredEdge gets the stored text, the centred edge and the window's current x, all in twips.
    placement.left = StoredEdge(storedLeft, centreLeft, toolkit::PixelsToTwips(window_->x()));
    placement.top = StoredEdge(storedTop, centreTop, toolkit::PixelsToTwips(window_->y()));
    MoveToTwips(window_, CheckPlacement(placement, innerWidth, innerHeight, frame, screenWidth, screenHeight));
}

void WindowPlacement::WatchFirstFraming() {
    // A timer already made means the watch has run, so only the first call starts one.
    if (frameWatch_ != nullptr) return;  // the first showing only
    frameWatch_ = new QTimer(this);
    frameWatch_->setInterval(50);
    connect(frameWatch_, &QTimer::timeout, this, &WindowPlacement::CheckFramedPlacement);
    frameWatch_->start();
}

FrameExtents WindowPlacement::FrameExtentsNow() const {
    const QRect outer = window_->frameGeometry();
    const QRect inner = window_->geometry();
    const auto twips = [](int pixels) { return static_cast<double>(toolkit::PixelsToTwips(pixels)); };
    // Each extent is the gap between the outer frame rectangle and the inner client rectangle on
    // that side.
    return {twips(inner.left() - outer.left()), twips(inner.top() - outer.top()),
            twips(outer.right() - inner.right()), twips(outer.bottom() - inner.bottom())};
}

void WindowPlacement::CheckFramedPlacement() {
    const FrameExtents frame = FrameExtentsNow();
    const bool framed = frame.left > 0 || frame.top > 0 || frame.right > 0 || frame.bottom > 0;
    // Only unframed ticks are counted. After 60 of them at 50 ms, about 3 s, the watch gives up.
    if (!framed && ++frameWatchTicks_ < 60) return;  // a window manager frames it soon, or never
    frameWatch_->stop();
    // A minimised window is left where it is.
    if (!framed || window_->isMinimized()) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const Placement now{static_cast<double>(toolkit::PixelsToTwips(window_->x())),
                        static_cast<double>(toolkit::PixelsToTwips(window_->y()))};
    const Placement placed = CheckPlacement(now, toolkit::PixelsToTwips(window_->width()),
                                            toolkit::PixelsToTwips(window_->height()), frame,
                                            toolkit::PixelsToTwips(screen->geometry().width()),
                                            toolkit::PixelsToTwips(screen->geometry().height()));
    // The window is moved only when the check changed an edge, so a window already in place is not
    // moved again.
    if (placed.left != now.left || placed.top != now.top) MoveToTwips(window_, placed);
}

}  // namespace mainwindow
