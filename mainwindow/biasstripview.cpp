/*
 * Builds the bias strip's picture box with three labels over it, then lays out and paints three
 * texts with separator lines between them. Show turns the texts into QStrings, measures them in
 * twips and shrinks the font in 0.25-point steps until the third text fits or a smaller size would
 * stop being readable; past that it cuts the third text. Show stores layout_ and shown_, and Paint
 * draws from them with the strip's current font. Until Show has run, texts_[0] is empty, so Paint
 * draws nothing. Each label carries its segment's name and value for screen readers and sits over
 * its painted text.
 */
#include "biasstripview.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "windowlogic/biasstrip.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"
#include "windowlook.h"

namespace mainwindow {
namespace {

constexpr int kStripLineWidth = 3;  // pixels
// The strip's starting point size. Show only ever lowers it.
constexpr qreal kStripPoints = 8.25;         // the strip's texts
// Marked for translation tools and translated where used, in the "BiasStrip" context. The index
// matches the segment's index in segments_ and in the texts.
constexpr std::array<const char*, 3> kSegmentNames{QT_TRANSLATE_NOOP("BiasStrip", "Std. GMT Bias"),
                                                   QT_TRANSLATE_NOOP("BiasStrip", "Current GMT Bias"),
                                                   QT_TRANSLATE_NOOP("BiasStrip", "Local Time Bias")};

// The strip's layout for its texts as a font measures them.
windowlogic::BiasStripLayout LayOut(const QFontMetricsF& metrics, const std::array<QString, 3>& texts,
                       std::array<double, 3>& widths) {
    // The widths go back through the out parameter so that Show can test the third text's right
    // edge and size the labels. They are in twips because LayOutBiasStrip works in twips.
    for (std::size_t segment = 0; segment < widths.size(); ++segment)
        widths[segment] = toolkit::PixelsToTwipsF(metrics.horizontalAdvance(texts[segment]));
    return windowlogic::LayOutBiasStrip(widths);
}

}  // namespace

BiasStripView::BiasStripView(QWidget* surface) : QObject(surface) {
    StatusBar_ = new toolkit::PictureBox(surface);
    StatusBar_->setObjectName(QStringLiteral("StatusBar"));
    // In twips: top 5730, the whole window width, and 360 high.
    toolkit::SetTwipsGeometry(StatusBar_, 0, 5730, kWindowWidth, 360);
    StatusBar_->SetBackColor(kNavy);
    StatusBar_->SetForeColor(Qt::white);
    StatusBar_->setFont(toolkit::SansFont(kStripPoints, true));
    // Mouse events pass through the strip and its labels to whatever lies under them.
    StatusBar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    StatusBar_->setAccessibleName(QCoreApplication::translate("BiasStrip", "Offsets of the place"));
    for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
        segments_[segment] = new toolkit::Label(StatusBar_);
        segments_[segment]->setAttribute(Qt::WA_TransparentForMouseEvents);
        segments_[segment]->setAccessibleName(QCoreApplication::translate("BiasStrip", kSegmentNames[segment]));
    }
    StatusBar_->SetPaintHandler([this](QPainter& painter) { Paint(painter); });
}

void BiasStripView::Show(const std::array<std::string, 3>& shown) {
    // A tick that changes no text only compares.
    if (shown == shownTexts_ && painted_) return;
    shownTexts_ = shown;
    const std::array<QString, 3> texts{QString::fromStdString(shown[0]), QString::fromStdString(shown[1]),
                                       QString::fromStdString(shown[2])};
    // Texts that convert to the same QStrings as the last layout also return, with only
    // shownTexts_ updated.
    if (texts == texts_ && painted_) return;
    painted_ = true;
    texts_ = texts;
    // Measured as the strip paints them, on its own device; texts too wide for
    // the strip are set smaller, as far as the script stays readable, and
    // past that the last one is cut with an ellipsis (its segment's
    // accessible name keeps it whole).
    std::array<double, 3> widths{};
    QFont font = toolkit::SansFont(kStripPoints, true);
    windowlogic::BiasStripLayout layout = LayOut(QFontMetricsF(font, StatusBar_), texts, widths);
    const double room = toolkit::PixelsToTwipsF(StatusBar_->width());
    qreal smallest = 0;
    // The largest of the three minimums, so that no text is set below the size it needs to stay
    // readable.
    for (const QString& text : texts) smallest = std::max(smallest, toolkit::SmallestReadablePoints(text));
    // Stops once the third text's right edge is within room, or when the next step would go below
    // smallest. For example, starting from 8.25 with smallest at 7.0, five steps reach 7.0 and the
    // sixth is refused because 6.75 < 7.0.
    while (layout.textLeft[2] + widths[2] > room && font.pointSizeF() - 0.25 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        layout = LayOut(QFontMetricsF(font, StatusBar_), texts, widths);
    }
    // Paint reads the font back from the strip, so it draws at the size chosen here.
    if (font != StatusBar_->font()) StatusBar_->setFont(font);
    shown_ = texts;
    if (layout.textLeft[2] + widths[2] > room) {
        const int left = static_cast<int>(std::ceil(toolkit::TwipsToPixelsF(layout.textLeft[2])));
        // The minimum and maximum size are both the current size, so FitText only cuts the text
        // and does not shrink it further. The room is the strip's width, less the text's left edge
        // rounded up and one pixel, and it is never negative.
        const toolkit::FittedText last = toolkit::FitText(font, texts[2], std::max(0, StatusBar_->width() - left - 1),
                                                          font.pointSizeF(), font.pointSizeF());
        shown_[2] = last.shown;
        // Measured again so that the third label matches the cut text.
        widths[2] = toolkit::PixelsToTwipsF(QFontMetricsF(font, StatusBar_).horizontalAdvance(shown_[2]));
    }
    layout_ = layout;
    // The segments as text for screen readers, each over its painted text.
    for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
        toolkit::Label* area = segments_[segment];
        // Named for what it shows, then the value, as screen readers announce it.
        area->setAccessibleName(toolkit::AccessibleNameWithValue(QCoreApplication::translate("BiasStrip", kSegmentNames[segment]), texts[segment]));
        area->setAccessibleDescription(texts[segment]);
        // The left edge is truncated and the width is rounded up plus one pixel, so the label
        // covers the whole painted text.
        area->setGeometry(static_cast<int>(toolkit::TwipsToPixelsF(layout.textLeft[segment])), 0,
                          static_cast<int>(std::ceil(toolkit::TwipsToPixelsF(widths[segment]))) + 1,
                          StatusBar_->height());
        // An empty segment's label is hidden, so a screen reader skips it.
        area->setVisible(!texts[segment].isEmpty());
    }
    StatusBar_->update();
}

void BiasStripView::Paint(QPainter& painter) {
    if (texts_[0].isEmpty()) return;
    painter.setFont(StatusBar_->font());
    // Measured on the painter's device so that the ascent matches what is drawn.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const windowlogic::BiasStripLayout& layout = layout_;
    const double top = toolkit::TwipsToPixelsF(windowlogic::BiasStripLayout::kTextTop);

    painter.setPen(StatusBar_->ForeColor());
    for (std::size_t segment = 0; segment < shown_.size(); ++segment)
        painter.drawText(QPointF(toolkit::TwipsToPixelsF(layout.textLeft[segment]), top + metrics.ascent()),
                         shown_[segment]);
    // The separator lines, in the strip's text colour.
    QPen line(StatusBar_->ForeColor(), kStripLineWidth);
    // Flat caps make each line end exactly at the strip's top and at ScaleHeight.
    line.setCapStyle(Qt::FlatCap);
    painter.setPen(line);
    for (const double x : layout.lineX) {
        const double pixelX = toolkit::TwipsToPixelsF(x);
        painter.drawLine(QPointF(pixelX, 0), QPointF(pixelX, StatusBar_->ScaleHeight()));
    }
}

}  // namespace mainwindow
