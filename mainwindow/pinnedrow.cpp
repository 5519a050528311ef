#include "pinnedrow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QVariant>

#include "toolkit/controls.h"
#include "toolkit/twips.h"
#include "bandcolours.h"
#include "windowlook.h"

namespace mainwindow {
namespace {

constexpr int kGap = 2;                // between entries, pixels
constexpr qreal kPoints = 7.5;         // the entries' text
constexpr qreal kSmallestPoints = 6;   // a text too wide for its cell is made smaller, down to this
constexpr int kMark = 8;               // the band's mark, pixels

// A text fitted into `room` pixels: in `font` if it fits, else smaller, down
// to kSmallestPoints, else cut with an ellipsis (the entry's tooltip and
// accessible name keep it whole).
PinnedRow::Fitted Fit(QFont font, const QString& text, int room) {
    while (QFontMetricsF(font).horizontalAdvance(text) > room && font.pointSizeF() > kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    const QFontMetrics metrics(font);
    const QString shown = metrics.horizontalAdvance(text) > room ? metrics.elidedText(text, Qt::ElideRight, room) : text;
    return {font, shown, shown != text};
}

}  // namespace

PinnedRow::PinnedRow(QWidget* surface, int top) : QObject(surface) {
    PinnedRow_ = new toolkit::PictureBox(surface);
    PinnedRow_->setObjectName(QStringLiteral("PinnedRow"));
    toolkit::SetTwipsGeometry(PinnedRow_, 0, top, kWindowWidth, kPinnedRowHeight);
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
    LayOut();
    PinnedRow_->update();
}

void PinnedRow::LayOut() {
    const QFont bold = PinnedRow_->font();
    const QFont plain = toolkit::SansFont(kPoints, false);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics plainMetrics(plain);
    // The texts that had to be cut, as the row's properties "cutNames" and
    // "cutTimes" (for the languages' tests).
    QStringList cutNames;
    QStringList cutTimes;
    cells_.clear();
    for (std::size_t index = 0; index < entries_.size() && index < labels_.size(); ++index) {
        const windowlogic::TimeboxView::Pinned& entry = entries_[index];
        Cell cell;
        cell.rect = labels_[index]->geometry();
        cell.band = entry.band;
        // The band's mark before the name, on its line; under it the weekday
        // and time across the cell.
        const int top = cell.rect.center().y() - boldMetrics.height();
        cell.mark = QRectF(cell.rect.left() + 3, top + (boldMetrics.height() - kMark) / 2.0, kMark, kMark);
        const int left = static_cast<int>(cell.mark.right()) + 3;
        cell.name = Fit(bold, QString::fromStdString(entry.name), cell.rect.right() - left - 1);
        cell.nameAt = QPoint(left, top + boldMetrics.ascent());
        const int textLeft = cell.rect.left() + 3;
        cell.time = Fit(plain, QString::fromStdString(entry.weekdayTime), cell.rect.right() - textLeft - 1);
        cell.timeAt = QPoint(textLeft, top + boldMetrics.height() + plainMetrics.ascent());
        if (cell.name.cut) cutNames.push_back(QString::fromStdString(entry.name));
        if (cell.time.cut) cutTimes.push_back(QString::fromStdString(entry.weekdayTime));
        cells_.push_back(std::move(cell));
    }
    PinnedRow_->setProperty("cutNames", cutNames);
    PinnedRow_->setProperty("cutTimes", cutTimes);
}

void PinnedRow::Paint(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Cell& cell : cells_) {
        painter.fillRect(cell.rect, BandCellColor(cell.band));
        painter.setPen(QPen(Qt::white, 1.5));
        switch (cell.band) {
            case windowlogic::Band::WorkingHours: painter.fillRect(cell.mark, Qt::white); break;
            case windowlogic::Band::OffHours: painter.drawEllipse(cell.mark.adjusted(1, 1, -1, -1)); break;
            case windowlogic::Band::Night: {
                QPainterPath moon;
                moon.addEllipse(cell.mark);
                QPainterPath bite;
                bite.addEllipse(cell.mark.translated(kMark / 3.0, -kMark / 6.0));
                painter.fillPath(moon.subtracted(bite), Qt::white);
                break;
            }
        }
        painter.setPen(Qt::white);
        painter.setFont(cell.name.font);
        painter.drawText(cell.nameAt, cell.name.shown);
        painter.setFont(cell.time.font);
        painter.drawText(cell.timeAt, cell.time.shown);
    }
}

}  // namespace mainwindow
