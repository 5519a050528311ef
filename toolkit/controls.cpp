/*
 * Fits text into the program's Qt widgets and gives those widgets the events the window uses.
 * Fonts put a CJK face first when the installed language is Japanese, Korean or Chinese, and fonts
 * are not set below a readable floor. FitText and ShrinkFontToFit step a font down a quarter point
 * at a time before any eliding. Label, HatchedRectangle, PictureBox and ListBox wrap Qt widgets
 * with mouse down, up and click, wheel notches, virtual key codes and list clicks, including a
 * click on the row already selected. PictureBox paints in layers inside its border.
 */
#include "controls.h"

#include <QWheelEvent>

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "keptsurface.h"
#include "translations.h"
#include "twips.h"
#include "virtualkeys.h"

namespace toolkit {

// Each value is converted on its own, so the pixel width comes from the converted width, not from
// converting left plus width.
QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

namespace {

// The smallest readable sizes, points at 1x.
constexpr qreal kLatinSmallestPoints = 7;  // Latin letters with their diacritics
// Callers here take the larger of a requested size and the floor that fits the text or the
// language.
constexpr qreal kCjkSmallestPoints = 9;    // kanji, kana, hangul: their strokes run together below it

// The program's languages written in a CJK script, and the face of that
// script (with Latin letters and digits of its own) their texts are set in.
struct CjkLanguage {
    const char* language;  // the catalogue's language, or its first part ("zh" of "zh_CN")
    const char* family;
};
// Searched in order, so "zh_TW" and "zh_HK" must stay before "zh": "zh_TW" would otherwise match
// "zh" through the "zh_" prefix test and get the simplified Chinese face.
constexpr CjkLanguage kCjkLanguages[] = {
    {"ja", "Noto Sans CJK JP"},    {"ko", "Noto Sans CJK KR"}, {"zh_TW", "Noto Sans CJK TC"},
    {"zh_HK", "Noto Sans CJK HK"}, {"zh", "Noto Sans CJK SC"},
};
constexpr char kLatinFamily[] = "Liberation Sans";

// The entry of the program's language; nullptr for a language of the Latin script.
const CjkLanguage* CjkLanguageOfProgram() {
    const QString language = InstalledLanguage();
    for (const CjkLanguage& entry : kCjkLanguages) {
        const QLatin1String name(entry.language);
        // Matches the whole name or a prefix ending in an underscore: "ja_JP" finds "ja", but
        // "jav" does not.
        if (language == name || language.startsWith(name + u'_')) return &entry;
    }
    return nullptr;
}

bool IsCjkScript(QChar::Script script) {
    switch (script) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo: return true;
        default: return false;
    }
}

// The smallest readable size of the texts of a language: of a CJK script, or not (nullptr).
qreal SmallestPointsOf(const CjkLanguage* cjk) { return cjk != nullptr ? kCjkSmallestPoints : kLatinSmallestPoints; }

}  // namespace

qreal SmallestReadablePoints() { return SmallestPointsOf(CjkLanguageOfProgram()); }

qreal SmallestReadablePoints(const QString& text) {
    // One character of a CJK script anywhere raises the floor: "Tokyo 東京" gets 9 points, "Tokyo"
    // gets 7.
    for (const char32_t c : text.toUcs4())
        if (IsCjkScript(QChar::script(c))) return kCjkSmallestPoints;
    return kLatinSmallestPoints;
}

QFont SansFont(qreal points, bool bold) {
    const CjkLanguage* cjk = CjkLanguageOfProgram();
    QFont font;
    QStringList families;
    // The CJK face comes first so that its own Latin letters and digits set the whole text;
    // Liberation Sans is the next family in the list.
    if (cjk != nullptr) families.append(QString::fromLatin1(cjk->family));
    families.append(QString::fromLatin1(kLatinFamily));
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    // A request below the floor is raised: SansFont(6) gives 7 points, or 9 under Japanese.
    font.setPointSizeF(std::max(points, SmallestPointsOf(cjk)));
    //: The weight of the windows' bold captions: "bold" as in English, or
    //: "regular" where the script's glyphs fill in when set bold at 8 to 10
    //: points (Japanese). Any other text counts as "bold".
    font.setBold(bold && QCoreApplication::translate("Fonts", "bold") != QLatin1String("regular"));
    return font;
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void Label::SetBorder(bool single) {
    border_ = single;
    setFrameShape(single ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
    // A frame changes contentsRect, so a caption that is being fitted is fitted again to the new
    // room.
    if (fitPoints_ > 0) FitCaption();
}

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on) FitToText();
}

// adjustSize may change the width. A right-aligned label keeps its right edge and any other keeps
// its top-left corner: a label 100 wide at x 0 that shrinks to 60 moves to x 40.
void Label::FitToText() {
    const QRect before = geometry();
    adjustSize();
    if (alignment() & Qt::AlignRight)
        move(before.right() + 1 - width(), before.top());
    else
        move(before.topLeft());
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    // Fitting runs before auto-sizing, so FitToText measures the fitted font and text.
    setText(caption);
    if (fitPoints_ > 0) FitCaption();
    if (captionDescribes_) ShowCaptionToScreenReaders();
    if (autoSize_) FitToText();
}

void Label::SetAccessibleCaption(const QString& name) {
    accessibleCaption_ = name;
    captionDescribes_ = true;
    ShowCaptionToScreenReaders();
}

// Joins name and value for one announcement, with line breaks made spaces: ("Time",
// "10:00\nMonday") gives "Time, 10:00 Monday". An empty value leaves the name alone.
QString AccessibleNameWithValue(const QString& name, const QString& value) {
    if (value.isEmpty()) return name;
    QString shown = value;
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name + QStringLiteral(", ") + shown;
}

void Label::ShowCaptionToScreenReaders() {
    // Screen readers announce a label by its name: the name carries the
    // value, and the description repeats it for those that read both.
    setAccessibleName(AccessibleNameWithValue(accessibleCaption_, caption_));
    setAccessibleDescription(caption_);
}

void Label::SetFittedCaption(qreal points, qreal minPoints) {
    fitPoints_ = points;
    fitMinPoints_ = minPoints;
    FitCaption();
}

void Label::FitCaption() {
    // A label with no accessible caption is named by its text: the whole one.
    if (!captionDescribes_) setAccessibleName(QString(caption_).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    QFont font = this->font();
    // Starts again from the requested size each time, so a font shrunk for a long caption is not
    // kept for a shorter one.
    font.setPointSizeF(std::max(fitPoints_, SmallestReadablePoints(caption_)));
    setFont(font);
    setText(caption_);
    // An empty caption keeps the requested size and is not measured.
    if (caption_.isEmpty()) return;
    const int room = contentsRect().width() - 2 * margin();
    if (wordWrap()) {
        // A wrapped caption shrinks first. Only when even the smallest size cannot hold it is each
        // line elided on its own to the room, at that smallest size.
        if (ShrinkFontToFit(this, fitMinPoints_)) return;
        const QFontMetrics metrics(this->font());
        QStringList lines = caption_.split(QLatin1Char('\n'));
        for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, room);
        setText(lines.join(QLatin1Char('\n')));
        return;
    }
    const FittedText fitted = FitText(font, caption_, room, fitPoints_, fitMinPoints_);
    setFont(fitted.font);
    // The shown text is replaced only when it was cut; otherwise the setText above already holds
    // the whole caption.
    if (fitted.cut) setText(fitted.shown);
}

// Fits text followed by a fixed tail into room pixels. The font starts at the larger of points and
// the floor and steps down a quarter point until the whole fits or the next step would pass the
// floor: 10 points with a floor of 7 allows at most 12 steps. If it is still too wide, only text
// is elided, so kept always shows whole.
FittedText FitText(const QFont& font, const QString& text, int room, qreal points, qreal minPoints,
                   const QString& kept) {
    const QString whole = text + kept;
    // The floor looks at text and tail together, so a CJK character in either raises it to 9
    // points.
    const qreal floor = std::max(minPoints, SmallestReadablePoints(whole));
    FittedText fitted{font, whole};
    fitted.font.setPointSizeF(std::max(points, floor));
    while (QFontMetricsF(fitted.font).horizontalAdvance(whole) > room && fitted.font.pointSizeF() - 0.25 >= floor)
        fitted.font.setPointSizeF(fitted.font.pointSizeF() - 0.25);
    const QFontMetrics metrics(fitted.font);
    if (metrics.horizontalAdvance(whole) > room) {
        // Elides text into the room left after the tail's width, then puts the tail back.
        fitted.shown = metrics.elidedText(text, Qt::ElideRight, room - metrics.horizontalAdvance(kept)) + kept;
        fitted.cut = true;
    }
    return fitted;
}

// Counts the whole rows that fit the inside height, at least one, and subtracts a scroll bar's
// width when there are more items than that. For example, height 102, frame 2 and row 20 show 5
// rows, so 6 items lose the scroll bar's width. A rowHeight of 0 counts every item as shown.
int ListRowWidth(const QListWidget* list, int count, int rowHeight) {
    const int frame = 2 * list->frameWidth();
    const int shown = rowHeight > 0 ? std::max(1, (list->height() - frame) / rowHeight) : count;
    return list->width() - frame - (count > shown ? list->verticalScrollBar()->sizeHint().width() : 0);
}

// Takes away the style's horizontal focus-frame margin plus one pixel on each side, which leaves
// the room for a row's text.
int ListTextRoom(const QListWidget* list, int rowWidth) {
    return rowWidth - 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
}

// Fits only when the word-wrapped box fits inside the margins and the label's height for its
// current width is no more than its height.
bool TextFitsLabel(const QLabel* label) {
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(room, static_cast<int>(label->alignment()) | Qt::TextWordWrap,
                                              label->text());
    return needed.width() <= room.width() && needed.height() <= room.height() &&
           label->heightForWidth(label->width()) <= label->height();
}

// Raises a font below the floor first, then steps it down a quarter point while the text does not
// fit. Each step is set on the label because TextFitsLabel measures the label itself. Returns
// false when even the floor is too big.
bool ShrinkFontToFit(QLabel* label, qreal minPoints) {
    QFont font = label->font();
    minPoints = std::max(minPoints, SmallestReadablePoints(label->text()));
    if (font.pointSizeF() < minPoints) {
        font.setPointSizeF(minPoints);
        label->setFont(font);
    }
    while (!TextFitsLabel(label) && font.pointSizeF() - 0.25 >= minPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
    return TextFitsLabel(label);
}

void Label::mousePressEvent(QMouseEvent* event) {
    // Only a left press can later become a click; MouseDown is emitted for any button.
    pressedInside_ = event->button() == Qt::LeftButton;
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint(),
                   event->globalPosition().toPoint());
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and then a left release inside the label; releasing outside emits
    // MouseUp but no Click.
    const bool click = pressedInside_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint(), event->globalPosition().toPoint());
    if (click) emit Click();
    event->accept();
}

// ---------------------------------------------------------------- HatchedRectangle

HatchedRectangle::HatchedRectangle(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to whatever lies beneath the hatching.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HatchedRectangle::SetColors(QColor fill, QColor hatch, QColor outline) {
    fill_ = fill;
    hatch_ = hatch;
    outline_ = outline;
    update();
}

void HatchedRectangle::SetHatch(Qt::BrushStyle style) {
    hatchStyle_ = style;
    update();
}

void HatchedRectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    // The hatch is drawn over the fill, so the fill shows between its lines. The outline rectangle
    // is one pixel smaller on the right and bottom, so it stays inside the widget.
    painter.fillRect(rect(), QBrush(hatch_, hatchStyle_));
    painter.setPen(QPen(outline_, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureBox::SetBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PictureBox::SetForeColor(const QColor& color) {
    foreColor_ = color;
    // A surface that already exists takes the colour at once; one made later gets it in
    // KeepDrawing.
    if (surface_ != nullptr) surface_->SetForeColor(color);
}

void PictureBox::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::SetOverlay(const QImage& overlay) {
    overlay_ = overlay;
    update();
}

void PictureBox::SetBorder(bool single) {
    border_ = single;
    update();
}

void PictureBox::SizeToPicture() {
    if (picture_.isNull()) return;
    // Uses the device-independent size, so a twice-size picture marked with ratio 2 takes its
    // design size, plus the border on each side.
    const QSize size = picture_.deviceIndependentSize().toSize();
    resize(size.width() + 2 * BorderWidth(), size.height() + 2 * BorderWidth());
}

// The surface is made on the first call only, and later calls return it whatever size they pass.
// An invalid or empty size falls back to the inside size, and the surface's Changed signal
// repaints the box.
KeptSurface& PictureBox::KeepDrawing(QSize size) {
    if (surface_ == nullptr) {
        if (!size.isValid() || size.isEmpty()) size = QSize(ScaleWidth(), ScaleHeight());
        surface_ = new KeptSurface(size, this, devicePixelRatioF());
        surface_->SetFont(font());
        surface_->SetForeColor(foreColor_);
        connect(surface_, &KeptSurface::Changed, this, qOverload<>(&QWidget::update));
    }
    return *surface_;
}

void PictureBox::SetPaintHandler(std::function<void(QPainter&)> handler) {
    paintHandler_ = std::move(handler);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Every pixel is filled because the box is marked opaque, so Qt does not clear behind it.
    painter.fillRect(rect(), backColor_);
    if (border_) {
        // A sunken 2-pixel edge: grey and dark grey outside, white and light grey inside.
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(outer.topLeft(), outer.topRight());
        painter.drawLine(outer.topLeft(), outer.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(outer.bottomLeft(), outer.bottomRight());
        painter.drawLine(outer.topRight(), outer.bottomRight());
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(QColor(192, 192, 192));
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }
    const int edge = BorderWidth();
    // Clipped to the inside and moved to its corner, so every layer draws in the same coordinates
    // that MouseDown reports.
    painter.setClipRect(QRect(edge, edge, ScaleWidth(), ScaleHeight()));
    painter.translate(edge, edge);
    // The picture, then the kept layer, then whatever the paint handler adds;
    // pictures made for another device pixel ratio are scaled by the nearest pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
    if (!overlay_.isNull()) painter.drawImage(0, 0, overlay_);
    if (surface_ != nullptr) surface_->PaintOn(painter);
    if (paintHandler_) {
        painter.setFont(font());
        painter.setPen(foreColor_);
        paintHandler_(painter);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // The border is taken away so that press positions match the paint layers' coordinates.
    const QPoint inner = event->position().toPoint() - QPoint(BorderWidth(), BorderWidth());
    emit MouseDown(event->button(), event->modifiers(), inner.x(), inner.y());
    event->accept();
}

void PictureBox::wheelEvent(QWheelEvent* event) {
    // Whole notches of 120; a fine-grained wheel adds up until it makes one.
    wheelAngle_ += event->angleDelta().y();
    // Integer division keeps a remainder of either sign: deltas of 40, 40 and 40 give one step on
    // the third, and -130 gives -1 and keeps -10.
    const int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps != 0) emit Wheel(steps);
    event->accept();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    const int code = VirtualKeyOf(event->key(), event->modifiers());
    // Keys without a virtual key code go to QWidget's own handling; the others are reported and
    // accepted.
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit KeyDown(code, event->modifiers());
    event->accept();
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A move to a real row counts as a click; a move to -1, no current row, does not.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit Click();
    });
}

bool ListBox::SetListIndex(int index) {
    // An index out of range is refused and leaves the list as it was; -1 clears both the current
    // row and the selection.
    if (index < -1 || index >= count()) return false;
    setCurrentRow(index);
    if (index == -1) clearSelection();
    return true;
}

void ListBox::FitWholeRows() {
    fitWholeRows_ = true;
    // Fitting needs the list's size, so a hidden list is fitted when it is shown.
    if (isVisible()) FitNow();
}

void ListBox::showEvent(QShowEvent* event) {
    if (fitWholeRows_) FitNow();
    QListWidget::showEvent(event);
}

void ListBox::FitNow() {
    // Every row takes the first row's height, which matches the uniform item sizes set in the
    // constructor; an empty list is left as it is.
    const int row = count() > 0 ? sizeHintForRow(0) : 0;
    if (row <= 0) return;
    const int frame = 2 * frameWidth();
    // Trims the height to whole rows: height 105, frame 2 and row 20 give 5 rows and a new height
    // of 102.
    const int rows = std::max(1, (height() - frame) / row);
    resize(width(), frame + rows * row);
    // Every row as wide as the list's inside, so one too wide shows cut with
    // an ellipsis; its tooltip and accessible text keep it whole.
    const int inside = ListRowWidth(this, count(), row);
    const int room = ListTextRoom(this, inside);
    setTextElideMode(Qt::ElideRight);
    const QFontMetrics metrics(font());
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        entry->setSizeHint(QSize(inside, row));
        entry->setData(Qt::AccessibleTextRole, entry->text());
        // A row that fits has its tooltip cleared, so a row that was once too wide does not keep
        // an old one.
        entry->setToolTip(metrics.horizontalAdvance(entry->text()) > room ? entry->text() : QString());
    }
}

QString ListBox::List(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry != nullptr ? entry->text() : QString();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // Kept before Qt's press handling moves the current row.
    rowAtPress_ = currentRow();
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    const int before = rowAtPress_;
    // -2 means no press is pending, which is different from -1, no row.
    rowAtPress_ = -2;
    QListWidget::mouseReleaseEvent(event);
    // A click on the item already selected raises no selection change; report it.
    const QListWidgetItem* under = itemAt(event->position().toPoint());
    // before >= 0 leaves out a press on a list with no current row, where currentRowChanged has
    // already emitted Click, and the check on the current row leaves out a release on another row.
    if (event->button() == Qt::LeftButton && under != nullptr && before >= 0 && row(under) == before &&
        currentRow() == before)
        emit Click();
}

// ---------------------------------------------------------------- menus

void ConnectMenuClick(QAction* item, std::function<void()> handler) {
    // The action is also the connection's context, so the handler goes with the action when it is
    // deleted.
    QObject::connect(item, &QAction::triggered, item, [item, handler = std::move(handler)](bool) {
        if (item->isCheckable()) item->setChecked(!item->isChecked());
        handler();
    });
}

}  // namespace toolkit
