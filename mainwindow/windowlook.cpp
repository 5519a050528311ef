/*
 * Small look helpers: one sets a widget's text colour in both palette roles that labels and edit
 * boxes read, and one builds the pointing-hand cursor from a bundled picture.
 */
#include "windowlook.h"

#include <QPalette>
#include <QPixmap>
#include <algorithm>

#include "toolkit/bitmaps.h"

namespace mainwindow {

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QCursor PointingHand(qreal devicePixelRatio) {
    QPixmap hand = toolkit::LoadPicture(QStringLiteral(":/icons/hand.png"), devicePixelRatio);
    // Without the picture, the system's own hand cursor is used.
    if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
    const qreal ratio = std::max(1.0, devicePixelRatio);
    if (hand.devicePixelRatio() != ratio) {
        // The picture is rescaled to 32 logical pixels at the screen ratio; at ratio 2 it is 64 by
        // 64 with the hotspot at (24, 2).
        hand = hand.scaled((QSizeF(32, 32) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        hand.setDevicePixelRatio(ratio);
    }
    return QCursor(hand, qRound(12 * ratio), qRound(1 * ratio));
}

}  // namespace mainwindow
