// The row of pinned places under the bias strip: one entry a place, in pin
// order, each with its name, its weekday and time, and its band shown by
// colour and by a mark (a filled square for working hours, a ring for off
// hours, a crescent for night). Each entry has an unpainted label over it,
// in the Tab order after the map (made after it), named as a screen reader reads it
// ("Pinned place, Tokyo (Japan), Monday 09:00 am, working hours").
#pragma once

#include <QColor>
#include <QObject>
#include <vector>

#include "windowlogic/timeboxmodel.h"

class QPainter;

namespace toolkit {
class Label;
class PictureBox;
}  // namespace toolkit

namespace mainwindow {

// The row's height, twips: one row of the window.
inline constexpr int kPinnedRowHeight = 420;

// The colours of the bands, on the map (text on navy) and in the row (a cell).
QColor BandTextColor(windowlogic::Band band);
QColor BandCellColor(windowlogic::Band band);

class PinnedRow : public QObject {
    Q_OBJECT
public:
    // Built hidden on the window's surface, at `top` twips.
    PinnedRow(QWidget* surface, int top);

    // The entries; none: the row hides.
    void Show(const std::vector<windowlogic::TimeboxView::Pinned>& entries);

private:
    void Paint(QPainter& painter);

    toolkit::PictureBox* PinnedRow_;
    std::vector<toolkit::Label*> labels_;
    std::vector<windowlogic::TimeboxView::Pinned> entries_;
};

}  // namespace mainwindow
