#include "keptsurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace toolkit {

KeptSurface::KeptSurface(QSize size, QObject* parent, qreal devicePixelRatio)
    : QObject(parent),
      size_(size.expandedTo(QSize(1, 1))),
      layer_((QSizeF(size_) * std::max(1.0, devicePixelRatio)).toSize(), QImage::Format_ARGB32_Premultiplied) {
    layer_.setDevicePixelRatio(std::max(1.0, devicePixelRatio));
    layer_.fill(Qt::transparent);
}

void KeptSurface::Clear() {
    layer_.fill(Qt::transparent);
    emit Changed();
}

void KeptSurface::SetFont(const QFont& font) { font_ = font; }
void KeptSurface::SetForeColor(const QColor& color) { foreColor_ = color; }
void KeptSurface::SetDrawWidth(int pixels) { drawWidth_ = std::max(1, pixels); }
void KeptSurface::SetTextAlign(TextAlign align) { align_ = align; }

qreal KeptSurface::TextWidth(const QString& text) const {
    // Measured on the layer itself, so width and drawing agree.
    return QFontMetricsF(font_, &layer_).horizontalAdvance(text);
}

void KeptSurface::Print(const QString& text) {
    const QFontMetricsF metrics(font_, &layer_);
    const qreal width = metrics.horizontalAdvance(text);
    const qreal left = align_ == TextAlign::Right ? position_.x() - width : position_.x();
    {
        QPainter painter(&layer_);
        painter.setFont(font_);
        painter.setPen(foreColor_);
        painter.drawText(QPointF(left, position_.y() + metrics.ascent()), text);
    }
    if (align_ == TextAlign::Left) position_.setX(position_.x() + width);
    emit Changed();
}

void KeptSurface::Line(QPointF from, QPointF to) {
    {
        QPainter painter(&layer_);
        painter.setPen(QPen(foreColor_, drawWidth_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    }
    position_ = to;
    emit Changed();
}

void KeptSurface::PaintPicture(const QPixmap& picture, QPointF at, QSizeF size) {
    if (!picture.isNull()) {
        QPainter painter(&layer_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (size.isValid() && !size.isEmpty())
            painter.drawPixmap(QRectF(at, size), picture, QRectF(picture.rect()));
        else
            painter.drawPixmap(at, picture);
    }
    emit Changed();
}

}  // namespace toolkit
