// The colours of the bands of a place's day (working hours, off hours,
// night), as the map's labels and the pinned row both show them.
#pragma once

#include <QColor>

#include "windowlogic/band.h"

namespace mainwindow {

// A label's text on the navy map.
QColor BandTextColor(windowlogic::Band band);
// A cell of the pinned row, under white text.
QColor BandCellColor(windowlogic::Band band);

}  // namespace mainwindow
