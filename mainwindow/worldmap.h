// The world time-zone map: the picture, the markers on its kept layer (the
// selected place's ring and name, and with the markers on a ring for every
// place) and the night shading over it. Keys and clicks on it are reported;
// it draws what it is given.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include <QRectF>
#include <QSize>
#include <string>
#include <vector>
#include <cstdint>

#include "windowlogic/timeboxview.h"

class QCursor;

namespace toolkit {
class KeptSurface;
class PictureBox;
}

namespace mainwindow {

class WorldMap : public QObject {
    Q_OBJECT
public:
    // Builds Picture1 on the window's surface.
    WorldMap(QWidget* surface, const QCursor& hand);

    // The map's drawing width, map pixels.
    int DrawingWidth() const;
    // Start-up: the map is centred on the window's surface only where it is
    // much narrower than the surface (by over 500 twips).
    void CentreIfNarrow(QSize surface);
    // The markers (redrawn when their revision changed), the night side
    // (shaded at the picture's own resolution, when its revision changed)
    // and the selected place as the map's description.
    void Show(const windowlogic::TimeboxView::Map& view);
    void TakeFocus();
    // The map's top left corner on the window's surface, pixels.
    QPoint TopLeft() const;
    // Stacks another part (the wakeup panel) behind the map.
    void PlaceBehind(QWidget& other);


    // The tooltip for a pointer resting at (x, y) map pixels; empty: none.
    using TooltipSource = std::function<QString(int x, int y)>;
    void SetTooltipSource(TooltipSource source) { tooltipSource_ = std::move(source); }

signals:
    void KeyDown(int keyCode);
    void MouseDown(int x, int y);  // map pixels
    void Wheel(int steps);         // notches: positive away from the user

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawLabels(toolkit::KeptSurface& layer, const windowlogic::TimeboxView::Map& view);
    toolkit::PictureBox* Picture1_;
    TooltipSource tooltipSource_;
    std::uint64_t markersRevision_ = 0;  // of the markers drawn

    std::uint64_t nightRevision_ = 0;    // of the shading shown
    bool inFront_ = true;                // in front of the wakeup panel
    std::string shownPlace_;             // the description last given
};

}  // namespace mainwindow
