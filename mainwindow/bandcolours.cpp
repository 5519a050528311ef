/*
 * Maps each band of a place's day to a fixed RGB colour: one set for label text on the map, one
 * for the cells of the pinned row.
 */
#include "bandcolours.h"

namespace mainwindow {

QColor BandTextColor(windowlogic::Band band) {
    switch (band) {
        case windowlogic::Band::WorkingHours: return {144, 238, 144};
        case windowlogic::Band::Night: return {150, 180, 255};
        case windowlogic::Band::OffHours: break;
    }
    // Off hours, and any value the switch does not list, get this colour.
    return {255, 215, 0};
}

QColor BandCellColor(windowlogic::Band band) {
    switch (band) {
        case windowlogic::Band::WorkingHours: return {0, 110, 0};
        case windowlogic::Band::Night: return {20, 20, 70};
        case windowlogic::Band::OffHours: break;
    }
    // Off hours, and any value the switch does not list, get this colour.
    return {120, 90, 0};
}

}  // namespace mainwindow
