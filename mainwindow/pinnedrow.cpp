#include "pinnedrow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QVariant>

#include "toolkit/controls.h"
#include "toolkit/twips.h"
#include "windowlook.h"

namespace mainwindow {
namespace {

constexpr int kGap = 2;                // between entries, pixels
constexpr qreal kPoints = 7.5;         // the entries' text
constexpr qreal kSmallestPoints = 6;   // a text too wide for its cell is made smaller, down to this
constexpr int kMark = 8;               // the band's mark, pixels

// Draws a text at (left, baseline) in `room` pixels: in `font` if it fits,
// else smaller, down to kSmallestPoints, else cut with an ellipsis (the
// entry's tooltip and accessible name keep it whole). True when cut.
bool DrawFitted(QPainter& painter, QFont font, const QString& text, int left, int baseline, int room) {
    while (QFontMetricsF(font).horizontalAdvance(text) > room && font.pointSizeF() > kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    const QString shown = metrics.horizontalAdvance(text) > room ? metrics.elidedText(text, Qt::ElideRight, room) : text;
    painter.drawText(QPoint(left, baseline), shown);
    return shown != text;
}

}  // namespace

QColor BandTextColor(windowlogic::Band band) {
    switch (band) {
        case windowlogic::Band::WorkingHours: return {144, 238, 144};
        case windowlogic::Band::Night: return {150, 180, 255};
        case windowlogic::Band::OffHours: break;
    }
    return {255, 215, 0};
}

QColor BandCellColor(windowlogic::Band band) {
    switch (band) {
        case windowlogic::Band::WorkingHours: return {0, 110, 0};
        case windowlogic::Band::Night: return {20, 20, 70};
        case windowlogic::Band::OffHours: break;
    }
    return {120, 90, 0};
}

PinnedRow::PinnedRow(QWidget* surface, int top) : QObject(surface) {
    PinnedRow_ = new toolkit::PictureBox(surface);
    PinnedRow_->setObjectName(QStringLiteral("PinnedRow"));
    toolkit::SetTwipsGeometry(PinnedRow_, 0, top, 9060, kPinnedRowHeight);
    PinnedRow_->SetBackColor(kNavy);
    PinnedRow_->SetForeColor(Qt::white);
    PinnedRow_->setFont(toolkit::SansFont(kPoints, true));
    PinnedRow_->setAccessibleName(QCoreApplication::translate("PinnedRow", "Pinned places"));
    PinnedRow_->SetPaintHandler([this](QPainter& painter) { Paint(painter); });
    PinnedRow_->hide();
}

void PinnedRow::Show(const std::vector<windowlogic::TimeboxView::Pinned>& entries) {
    if (entries == entries_ && PinnedRow_->isVisible() == !entries.empty()) return;
    entries_ = entries;
    PinnedRow_->setVisible(!entries.empty());
    while (labels_.size() < entries.size()) {
        auto* label = new toolkit::Label(PinnedRow_);
        label->setFocusPolicy(Qt::TabFocus);
        labels_.push_back(label);
    }
    const int count = static_cast<int>(entries.size());
    const int width = count > 0 ? (PinnedRow_->width() - kGap * (count + 1)) / count : 0;
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        toolkit::Label* label = labels_[index];
        if (index >= entries.size()) {
            label->hide();
            continue;
        }
        const windowlogic::TimeboxView::Pinned& entry = entries[index];
        label->setGeometry(kGap + static_cast<int>(index) * (width + kGap), kGap, width, PinnedRow_->height() - 2 * kGap);
        label->setAccessibleName(QString::fromStdString(entry.accessibleName));
        label->setToolTip(QString::fromStdString(entry.accessibleName));
        label->show();
    }
    PinnedRow_->update();
}

void PinnedRow::Paint(QPainter& painter) {
    const QFont bold = PinnedRow_->font();
    const QFont plain = toolkit::SansFont(kPoints, false);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics plainMetrics(plain);
    painter.setRenderHint(QPainter::Antialiasing);
    // The texts that had to be cut, as the row's properties "cutNames" and
    // "cutTimes" (for the languages' tests).
    QStringList cutNames;
    QStringList cutTimes;
    for (std::size_t index = 0; index < entries_.size() && index < labels_.size(); ++index) {
        const windowlogic::TimeboxView::Pinned& entry = entries_[index];
        const QRect cell = labels_[index]->geometry();
        painter.fillRect(cell, BandCellColor(entry.band));
        // The band's mark before the name, on its line.
        const int top = cell.center().y() - boldMetrics.height();
        const QRectF mark(cell.left() + 3, top + (boldMetrics.height() - kMark) / 2.0, kMark, kMark);
        painter.setPen(QPen(Qt::white, 1.5));
        switch (entry.band) {
            case windowlogic::Band::WorkingHours: painter.fillRect(mark, Qt::white); break;
            case windowlogic::Band::OffHours: painter.drawEllipse(mark.adjusted(1, 1, -1, -1)); break;
            case windowlogic::Band::Night: {
                QPainterPath moon;
                moon.addEllipse(mark);
                QPainterPath bite;
                bite.addEllipse(mark.translated(kMark / 3.0, -kMark / 6.0));
                painter.fillPath(moon.subtracted(bite), Qt::white);
                break;
            }
        }
        // The name, then under it the weekday and time across the cell,
        // each cut to the cell should it not fit.
        const int left = static_cast<int>(mark.right()) + 3;
        painter.setPen(Qt::white);
        const QString name = QString::fromStdString(entry.name);
        if (DrawFitted(painter, bold, name, left, top + boldMetrics.ascent(), cell.right() - left - 1))
            cutNames.push_back(name);
        const int textLeft = cell.left() + 3;
        const QString time = QString::fromStdString(entry.weekdayTime);
        if (DrawFitted(painter, plain, time, textLeft, top + boldMetrics.height() + plainMetrics.ascent(),
                       cell.right() - textLeft - 1))
            cutTimes.push_back(time);
    }
    PinnedRow_->setProperty("cutNames", cutNames);
    PinnedRow_->setProperty("cutTimes", cutTimes);
}

}  // namespace mainwindow
