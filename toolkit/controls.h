// Small controls the windows are built from: a label and an image that report
// clicks and presses, a rectangle with a hatched fill, a picture box with a
// kept drawing layer, a list whose selection raises one Click event, and a
// way to hand menu check marks to the handlers. Geometry is in pixels here;
// callers convert from twips (twips.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <functional>

class QAction;
class QPainter;

namespace toolkit {

class KeptSurface;

// A rectangle given by its left, top, width and height in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);
// Places a widget by its left, top, width and height in twips.
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);

// A screen reader's name for a control that shows a value: "Place time,
// Sunday 04:09 pm"; the name alone when there is no value (line breaks read
// as spaces).
QString AccessibleNameWithValue(const QString& name, const QString& value);

// The smallest size, in points (at 1x), at which a text stays readable, by
// its script: 9 for a text with characters of the Chinese, Japanese or
// Korean scripts, whose strokes run together below it, and 7 for Latin text
// with its diacritics. No text is set smaller: each way of fitting a text
// (FitText, Label::SetFittedCaption, ShrinkFontToFit) stops there and cuts
// the text with an ellipsis instead.
qreal SmallestReadablePoints(const QString& text);
// The same for the texts of the program's language (InstalledLanguage): 9
// for a language of a CJK script, 7 for the others.
qreal SmallestReadablePoints();

// The windows' sans-serif at a point size, no smaller than the program's
// language's SmallestReadablePoints(): Liberation Sans, or for a language of a CJK
// script a face of that script that has Latin letters and digits too (Noto
// Sans CJK), so that a caption mixing both is set in one face and one weight
// instead of two faces that differ in weight. A bold caption stays regular
// where the language's catalogue says so: scripts whose glyphs fill in when
// set bold at eight to ten points (Japanese) read better regular.
QFont SansFont(qreal points, bool bold);

// A label (and, with a picture, an image control). Transparent unless told
// otherwise. Reports Click (press and release over it with the left button)
// and MouseDown / MouseUp for any button.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    // Border none (false) or single (true).
    void SetBorder(bool single);
    bool HasBorder() const { return border_; }
    // With auto size on, setting the caption resizes the label to its text,
    // keeping its top edge and, as its alignment says, its right edge (right
    // aligned) or its left edge.
    void SetAutoSize(bool on);
    // Sets the caption; with auto size on, the label fits it afterwards.
    void SetCaption(const QString& caption);
    // The whole caption, even where the label shows it cut short.
    QString Caption() const { return caption_; }
    // From now on each caption is fitted into the label: shown in `points`
    // if it fits, else a quarter point at a time smaller down to minPoints
    // (never below the caption's SmallestReadablePoints()), else cut with an
    // ellipsis. Caption() and the accessible name keep it whole. A
    // word-wrapping label keeps its lines and cuts each one too wide (its
    // text should break only where it means to).
    void SetFittedCaption(qreal points, qreal minPoints = 0);
    // Gives the label an accessible name that says what it shows, e.g.
    // "Place time"; from then on its name carries its caption too ("Place
    // time, Sunday 04:09 pm"), kept current as the caption changes, and the
    // caption is its accessible description.
    void SetAccessibleCaption(const QString& name);

signals:
    void Click();
    // x, y in the label's pixels; global is the pointer on the screen.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint local, QPoint global);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint local, QPoint global);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowCaptionToScreenReaders();
    void FitCaption();
    QString caption_;
    QString accessibleCaption_;  // the fixed start of the accessible name
    qreal fitPoints_ = 0;        // with SetFittedCaption: the caption's size
    qreal fitMinPoints_ = 0;     // and its smallest
    // Resizes the label to its text, keeping the edges SetAutoSize names.
    void FitToText();
    bool border_ = false;
    bool autoSize_ = false;
    bool captionDescribes_ = false;  // the caption is the accessible description
    bool pressedInside_ = false;
};

// A one-line text fitted into `room` pixels by the windows' one rule: in
// `font` at `points` if it fits, else a quarter point at a time smaller down
// to `minPoints`, but never below the text's SmallestReadablePoints(), else
// at that size cut with an ellipsis. `kept` follows the text whole and is
// never cut (a found city's time after its place). The caller keeps the
// whole text for its tooltip and accessible name.
struct FittedText {
    QFont font;        // at the size chosen
    QString shown;     // the text, cut perhaps, then `kept`
    bool cut = false;  // the text was cut
};
FittedText FitText(const QFont& font, const QString& text, int room, qreal points, qreal minPoints,
                   const QString& kept = {});

// The width of a list's rows, pixels, as wide as its inside, less its
// vertical scroll bar where `count` rows of `rowHeight` pixels are more than
// it shows; and the room a row of that width has for its text.
int ListRowWidth(const QListWidget* list, int count, int rowHeight);
int ListTextRoom(const QListWidget* list, int rowWidth);

// Shrinks a word-wrapping label's font, a quarter point at a time down to
// minPoints (never below its text's SmallestReadablePoints()), until its
// whole text fits inside the label; returns whether it fits at the size it
// ends with.
bool ShrinkFontToFit(QLabel* label, qreal minPoints);
// Whether a word-wrapping label shows its whole text at its present size.
bool TextFitsLabel(const QLabel* label);

// An image control: a label showing a picture at its own size.
class Image : public Label {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr) : Label(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }
    void SetPicture(const QPixmap& picture) { setPixmap(picture); }
};

// A rectangle shape: an opaque fill crossed by a hatch, with a 1-pixel outline.
class HatchedRectangle : public QWidget {
    Q_OBJECT
public:
    explicit HatchedRectangle(QWidget* parent = nullptr);
    void SetColors(QColor fill, QColor hatch, QColor outline);
    void SetHatch(Qt::BrushStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_{Qt::white};
    QColor hatch_{Qt::black};
    QColor outline_{Qt::black};
    Qt::BrushStyle hatchStyle_ = Qt::DiagCrossPattern;
};

// A picture box: background colour, an optional background picture, an
// optional overlay image laid over the picture, an optional 2-pixel sunken
// border, and either a kept drawing layer (what is
// drawn stays until cleared) or a paint handler that redraws everything on
// each paint. Mouse and key positions are inner coordinates (inside the
// border), in pixels. Key events report host virtual-key codes (virtualkeys.h).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetBackColor(const QColor& color);
    void SetForeColor(const QColor& color);  // default colour handed to drawing
    QColor ForeColor() const { return foreColor_; }
    // Background picture at the inner top-left corner, at its own size in
    // device-independent pixels (a picture made for a device pixel ratio
    // above 1 covers the same area at the screen's resolution).
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    // Single border: a 2-pixel sunken frame around the inner area.
    void SetBorder(bool single);
    int BorderWidth() const { return border_ ? 2 : 0; }
    // An image laid over the background picture at the same corner, under
    // the kept layer; drawn in its own device pixel ratio, so an image of
    // twice the pixels at ratio 2 covers the same area at the screen's
    // resolution. A null image: nothing is drawn.
    void SetOverlay(const QImage& overlay);
    const QImage& Overlay() const { return overlay_; }
    // Resizes the box to its picture plus the border.
    void SizeToPicture();

    // Turns on the kept layer, sized to the inner area (or the given size),
    // at the resolution of the screen the box is on.
    KeptSurface& KeepDrawing(QSize size = QSize());
    // The kept layer; nullptr until KeepDrawing.
    KeptSurface* Surface() const { return surface_; }
    // Called on each paint, after the background and the picture, with a
    // painter whose origin is the inner top-left corner. Drawing is not kept.
    void SetPaintHandler(std::function<void(QPainter&)> handler);

    int ScaleWidth() const { return width() - 2 * BorderWidth(); }    // inner width, pixels
    int ScaleHeight() const { return height() - 2 * BorderWidth(); }  // inner height, pixels

signals:
    void KeyDown(int keyCode, Qt::KeyboardModifiers modifiers);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // The mouse wheel turned over the box by `steps` notches: positive away
    // from the user, negative towards.
    void Wheel(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int wheelAngle_ = 0;  // eighths of a degree not yet a whole notch
    QColor backColor_{Qt::white};
    QColor foreColor_{Qt::black};
    QPixmap picture_;
    QImage overlay_;
    bool border_ = false;
    KeptSurface* surface_ = nullptr;
    std::function<void(QPainter&)> paintHandler_;
};

// A list box whose selected position is its ListIndex (-1 for none). Every
// change of the selection to an item, from code, keys or the mouse, raises
// Click once; so does a click on the item already selected.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    int ListIndex() const { return currentRow(); }
    // Selects a position; -1 clears the selection. A position outside
    // [-1 : count-1] is refused (returns false) and changes nothing.
    bool SetListIndex(int index);
    int ListCount() const { return count(); }
    QString List(int index) const;  // item text; empty outside the list
    void AddItem(const QString& text) { addItem(text); }
    // From its next showing on, the list is no taller than its height then
    // but as tall as a whole number of rows, so no row shows cut off at the
    // bottom. For a list whose horizontal scroll bar is off. The rows are
    // measured when the list shows, so a list that stays hidden never loads
    // its font. Each row is then as wide as the list: a row too wide shows
    // cut with an ellipsis, its whole text its tooltip and accessible text.
    void FitWholeRows();

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitNow();

    int rowAtPress_ = -2;
    bool fitWholeRows_ = false;
};

// Connects a menu item to its Click handler. Qt flips a checkable item's mark
// before reporting the click; this undoes that, so the handler alone decides
// the check marks.
void ConnectMenuClick(QAction* item, std::function<void()> handler);

}  // namespace toolkit
