/*
 * Keeps only the drawn part of the layer as one image, drawn_, placed at drawnArea_. Print, Line
 * and PaintPicture first pass the rectangle their ink can reach to Cover, which grows the held
 * part onto a 64-pixel grid and copies the old pixels across. Only then does Begin point a painter
 * at drawn_, so the painter always targets the image that Cover left. Cover and Clear also drop
 * the cached whole-layer image, which Layer rebuilds when asked; those three calls and Clear each
 * emit Changed.
 */
#include "keptsurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace toolkit {

namespace {

constexpr QImage::Format kLayerFormat = QImage::Format_ARGB32_Premultiplied;
// The held part grows in steps of this many pixels, so a run of small
// drawings (every place's marker) copies it only a few times.
constexpr int kStep = 64;

// Rounds toward minus infinity to a multiple of kStep, so negatives step down too: StepDown(70) is
// 64, StepDown(-1) is -64.
int StepDown(int value) { return value >= 0 ? value / kStep * kStep : -((-value + kStep - 1) / kStep * kStep); }
// Rounds up by mirroring StepDown: StepUp(70) is 128, StepUp(64) stays 64.
int StepUp(int value) { return -StepDown(-value); }

}  // namespace

// The size is at least 1 x 1 and the ratio at least 1; the measuring image takes the same ratio,
// so fonts measure as they render on the layer.
KeptSurface::KeptSurface(QSize size, QObject* parent, qreal devicePixelRatio)
    : QObject(parent),
      size_(size.expandedTo(QSize(1, 1))),
      ratio_(std::max<qreal>(1.0, devicePixelRatio)),
      metricsDevice_(1, 1, kLayerFormat) {
    metricsDevice_.setDevicePixelRatio(ratio_);
}

QImage KeptSurface::TransparentImage(QSize layerPixels) const {
    // Device pixels are layer pixels times the ratio, rounded: 64 layer pixels at ratio 1.5 give
    // 96.
    QImage image((QSizeF(layerPixels) * ratio_).toSize(), kLayerFormat);
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::transparent);
    return image;
}

void KeptSurface::Clear() {
    drawn_ = QImage();
    drawnArea_ = QRect();
    whole_ = QImage();
    emit Changed();
}

void KeptSurface::SetFont(const QFont& font) { font_ = font; }
void KeptSurface::SetForeColor(const QColor& color) { foreColor_ = color; }
void KeptSurface::SetDrawWidth(int pixels) { drawWidth_ = std::max(1, pixels); }
void KeptSurface::SetTextAlign(TextAlign align) { align_ = align; }

qreal KeptSurface::TextWidth(const QString& text) const {
    // Measured on an image like the layer, so width and drawing agree.
    return QFontMetricsF(font_, &metricsDevice_).horizontalAdvance(text);
}

qreal KeptSurface::TextHeight() const { return QFontMetricsF(font_, &metricsDevice_).height(); }

void KeptSurface::Cover(const QRectF& area) {
    whole_ = QImage();
    // Clipping first keeps ink that falls off the layer from growing the held part.
    const QRectF clipped = area.intersected(QRectF(QPointF(0, 0), QSizeF(size_)));
    if (clipped.isEmpty()) return;
    const QRect needed = clipped.toAlignedRect();
    if (drawnArea_.contains(needed)) return;
    const QRect wanted = drawnArea_.united(needed);
    // Example: with nothing held, needed spanning x 10..29 is also wanted (an empty rect adds
    // nothing to the union); left becomes 0 and right StepUp(30) - 1 = 63, a 64-wide part cut back
    // to the layer. QRect's right and bottom are inclusive, hence the +1 and -1.
    const QRect grown = QRect(QPoint(StepDown(wanted.left()), StepDown(wanted.top())),
                              QPoint(StepUp(wanted.right() + 1) - 1, StepUp(wanted.bottom() + 1) - 1))
                            .intersected(QRect(QPoint(0, 0), size_));
    QImage image = TransparentImage(grown.size());
    if (!drawn_.isNull()) {
        QPainter painter(&image);
        // Source mode copies the old pixels, alpha included, instead of blending them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(drawnArea_.topLeft() - grown.topLeft(), drawn_);
    }
    drawn_ = std::move(image);
    drawnArea_ = grown;
}

void KeptSurface::Begin(QPainter& painter) {
    painter.begin(&drawn_);
    painter.translate(-drawnArea_.topLeft());
}

void KeptSurface::Print(const QString& text) {
    const QFontMetricsF metrics(font_, &metricsDevice_);
    const qreal width = metrics.horizontalAdvance(text);
    // Right-aligned text ends at x, so it starts one advance to the left.
    const qreal left = align_ == TextAlign::Right ? position_.x() - width : position_.x();
    const QPointF baseline(left, position_.y() + metrics.ascent());
    // The ink may reach past the advance (italic overhangs, wide glyphs).
    const QRectF ink = QRectF(left, position_.y(), width, metrics.height())
                           .united(metrics.boundingRect(text).translated(baseline))
                           .adjusted(-2, -2, 2, 2);
    // Cover must run before the painter opens: growing replaces drawn_, and a painter opened
    // earlier would draw into the discarded image.
    Cover(ink);
    if (!drawn_.isNull()) {
        QPainter painter;
        Begin(painter);
        painter.setFont(font_);
        painter.setPen(foreColor_);
        painter.drawText(baseline, text);
    }
    if (align_ == TextAlign::Left) position_.setX(position_.x() + width);
    emit Changed();
}

void KeptSurface::Line(QPointF from, QPointF to) {
    const qreal reach = drawWidth_ + 1;
    Cover(QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach));
    if (!drawn_.isNull()) {
        QPainter painter;
        Begin(painter);
        painter.setPen(QPen(foreColor_, drawWidth_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    }
    position_ = to;
    emit Changed();
}

void KeptSurface::PaintPicture(const QPixmap& picture, QPointF at, QSizeF size) {
    if (!picture.isNull()) {
        const bool stretched = size.isValid() && !size.isEmpty();
        // Unstretched, a 200 x 200 pixmap at ratio 2 covers 100 x 100 layer pixels.
        const QRectF target(at, stretched ? size : QSizeF(picture.size()) / picture.devicePixelRatio());
        Cover(target.adjusted(-1, -1, 1, 1));
        if (!drawn_.isNull()) {
            QPainter painter;
            Begin(painter);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            if (stretched)
                painter.drawPixmap(target, picture, QRectF(picture.rect()));
            else
                painter.drawPixmap(at, picture);
        }
    }
    // Changed is emitted even for a null picture, which draws nothing.
    emit Changed();
}

void KeptSurface::PaintOn(QPainter& painter) const {
    if (!drawn_.isNull()) painter.drawImage(drawnArea_.topLeft(), drawn_);
}

const QImage& KeptSurface::Layer() const {
    // Built once, then reused until Cover or Clear nulls it.
    if (whole_.isNull()) {
        whole_ = TransparentImage(size_);
        if (!drawn_.isNull()) {
            QPainter painter(&whole_);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(drawnArea_.topLeft(), drawn_);
        }
    }
    return whole_;
}

}  // namespace toolkit
