// The row of pinned places under the bias strip: one entry a place, in pin
// order, each with its name, its weekday and time, and its band shown by
// colour and by a mark (a filled square for working hours, a ring for off
// hours, a crescent for night). Each entry has an unpainted label over it,
// in the Tab order after the map (made after it), named as a screen reader reads it
// ("Pinned place, Tokyo (Japan), Monday 09:00 am, working hours").
#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "toolkit/controls.h"
#include "windowlogic/timeboxview.h"

class QPainter;

namespace mainwindow {

// The row's height, twips: one row of the window.
inline constexpr int kPinnedRowHeight = 420;

class PinnedRow : public QObject {
    Q_OBJECT
public:
    // Built hidden on the window's surface, at `top` twips.
    PinnedRow(QWidget* surface, int top);

    // The entries; none: the row hides.
    void Show(const std::vector<windowlogic::TimeboxView::Pinned>& entries);

    // A text as it is drawn in its room: its font, and the text itself or
    // cut with an ellipsis.
    using Fitted = toolkit::FittedText;

private:
    // One entry as it is painted.
    struct Cell {
        QRect rect;
        windowlogic::Band band = windowlogic::Band::OffHours;
        QRectF mark;
        Fitted name;
        QPoint nameAt;  // the text's left end on its baseline
        Fitted time;
        QPoint timeAt;
    };
    // Where each entry's mark and texts go, and how large they are set.
    void LayOut();
    void Paint(QPainter& painter);

    toolkit::PictureBox* PinnedRow_;
    std::vector<toolkit::Label*> labels_;
    std::vector<windowlogic::TimeboxView::Pinned> entries_;
    std::vector<Cell> cells_;
};

}  // namespace mainwindow
