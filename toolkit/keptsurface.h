// A kept drawing layer: what is drawn stays over a background picture through
// repaints until it is cleared, and clearing removes only the drawn content.
// Drawing follows a current position: text is drawn at it (left or right
// aligned, its top at y, on a transparent background) and leaves the position
// at the end of the text on the same line; a line leaves it at the line's end.
// Units are the layer's pixels. On a screen with a device pixel ratio above 1
// the layer holds ratio x ratio device pixels per layer pixel, so text and
// lines are drawn at the screen's resolution; positions stay in layer pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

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

    int ScaleWidth() const { return size_.width(); }    // layer pixels
    int ScaleHeight() const { return size_.height(); }  // layer pixels
    // The drawn content, transparent where nothing is drawn, in device pixels
    // (its devicePixelRatio set, so it paints at ScaleWidth x ScaleHeight).
    const QImage& Layer() const { return layer_; }

signals:
    void Changed();

private:
    QSize size_;  // layer pixels
    QImage layer_;
    QFont font_;
    QColor foreColor_{Qt::black};
    int drawWidth_ = 1;
    TextAlign align_ = TextAlign::Left;
    QPointF position_;
};

}  // namespace toolkit
