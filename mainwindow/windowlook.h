// The size, colours, cursor and text colour the window's parts share.
#pragma once

#include <QColor>
#include <QCursor>
#include <QWidget>

namespace mainwindow {

// The window's inner size, twips (without the menu bar and the pinned row).
inline constexpr int kWindowWidth = 9060;
inline constexpr int kWindowHeight = 6090;

inline const QColor kNavy(0, 0, 128);
inline const QColor kSilver(192, 192, 192);

// Sets the colour of a widget's text (labels and text boxes alike).
void SetTextColor(QWidget* widget, const QColor& color);

// The pointing hand for a screen's device pixel ratio, 32 x 32 design pixels
// shown at the screen's size (the twice-size hand scaled by the nearest pixel
// where the ratio is not 2). Its hot spot, the finger tip, is (12, 1) in
// design pixels; Qt takes it in the picture's own pixels, (24, 2) at 2x.
QCursor PointingHand(qreal devicePixelRatio);

}  // namespace mainwindow
