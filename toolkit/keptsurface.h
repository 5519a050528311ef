// A kept drawing layer: what is drawn stays over a background picture through
// repaints until it is cleared, and clearing removes only the drawn content.
// Drawing follows a current position: text is drawn at it (left or right
// aligned, its top at y, on a transparent background) and leaves the position
// at the end of the text on the same line; a line leaves it at the line's end.
// Units are the layer's pixels. On a screen with a device pixel ratio above 1
// the layer holds ratio x ratio device pixels per layer pixel, so text and
// lines are drawn at the screen's resolution; positions stay in layer pixels.
//
// Only the part of the layer that has been drawn on since the last Clear is
// held in memory (a rectangle that grows in 64-pixel steps), so a window
// whose layers carry a small globe or one marker does not hold a full-size
// image per layer; Clear releases it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace toolkit {

class KeptSurface : public QObject {
    Q_OBJECT
public:
    enum class TextAlign { Left, Right };  // the text's left or right edge at x

    // size in layer pixels; devicePixelRatio of the screen it is shown on.
    explicit KeptSurface(QSize size, QObject* parent = nullptr, qreal devicePixelRatio = 1.0);

    // Removes everything drawn; the background picture is not part of the layer.
    void Clear();

    void SetFont(const QFont& font);
    void SetForeColor(const QColor& color);  // text and lines
    void SetDrawWidth(int pixels);            // line width [1:]
    void SetTextAlign(TextAlign align);

    QPointF CurrentPosition() const { return position_; }
    void SetCurrentPosition(QPointF position) { position_ = position; }

    // Draws text at the current position; afterwards the position stands at
    // the text's end on the same line (for right alignment, the position is
    // the text's right edge before and after).
    void Print(const QString& text);
    // Draws a line; afterwards the position stands at its end.
    void Line(QPointF from, QPointF to);
    // Paints a picture with its top-left corner at `at`, at its own size or
    // stretched to `size` when that is valid.
    void PaintPicture(const QPixmap& picture, QPointF at, QSizeF size = QSizeF());

    // Width of a text in the current font, in pixels.
    qreal TextWidth(const QString& text) const;
    // Height of a line of text in the current font, in pixels.
    qreal TextHeight() const;

    int ScaleWidth() const { return size_.width(); }
    int ScaleHeight() const { return size_.height(); }

    // Paints what is drawn with the painter's origin at the layer's top-left
    // corner.
    void PaintOn(QPainter& painter) const;
    // The part of the layer drawn on since the last Clear (empty: none); the
    // rest is transparent.
    QRect DrawnArea() const { return drawnArea_; }
    // The whole layer as one image, transparent where nothing is drawn, in
    // device pixels (its devicePixelRatio set). It is
    // put together on asking (and kept until the next change), for checks
    // that read its pixels; the window paints through PaintOn.
    const QImage& Layer() const;

signals:
    void Changed();

private:
    // Makes the held part cover `area` (layer pixels; clipped to the layer),
    // keeping what it holds, and forgets Layer()'s image.
    void Cover(const QRectF& area);
    // A transparent image of the given size in layer pixels, at the layer's ratio.
    QImage TransparentImage(QSize layerPixels) const;
    // Points a painter at the held part, its origin at the layer's top-left corner.
    void Begin(QPainter& painter);

    QSize size_;          // the whole layer, pixels
    qreal ratio_ = 1.0;   // device pixels per layer pixel, [1:)
    QImage drawn_;        // the held part; null when nothing is drawn
    QRect drawnArea_;     // where drawn_ lies on the layer; empty when nothing is drawn
    QImage metricsDevice_;  // 1 x 1, so text is measured as it is drawn
    mutable QImage whole_;  // Layer()'s image; null when it must be put together anew
    QFont font_;
    QColor foreColor_{Qt::black};
    int drawWidth_ = 1;
    TextAlign align_ = TextAlign::Left;
    QPointF position_;
};

}  // namespace toolkit
