// The world time-zone map: the picture, the markers on its kept layer (the
// selected place's ring and name, and with the markers on a ring for every
// place) and the night shading over it. Keys and clicks on it are reported;
// it draws what it is given.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "locations/zonetable.h"

class QCursor;

namespace timecalc {
struct SunPosition;
}

namespace toolkit {
class PictureBox;
}

namespace mainwindow {

class WorldMap : public QObject {
    Q_OBJECT
public:
    // Builds Picture1 on the window's surface.
    WorldMap(QWidget* surface, const QCursor& hand);

    toolkit::PictureBox& Picture() const { return *Picture1_; }

    // Clears the markers and draws the selected row's ring and name.
    void DrawSelectedMarker(const locations::ZoneTable& table, int row, const QString& text);
    // A bare ring for every one of the first `count` rows with a map position.
    void DrawAllMarkers(const locations::ZoneTable& table, int count);
    // The night side for the sun, shaded at the picture's own resolution.
    void ShowNight(const timecalc::SunPosition& sun);
    void HideNight();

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
    toolkit::PictureBox* Picture1_;
    TooltipSource tooltipSource_;
};

}  // namespace mainwindow
