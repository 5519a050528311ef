#include "pinnedrow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "toolkit/controls.h"
#include "toolkit/twips.h"
#include "bandcolours.h"
#include "windowlook.h"

namespace mainwindow {
namespace {

constexpr int kGap = 2;                // between entries, pixels
constexpr qreal kPoints = 7.5;         // the entries' text; a text too wide for its cell is made smaller, as
                                       // far as it stays readable, then cut (toolkit::FitText)
constexpr int kMark = 8;               // the band's mark, pixels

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
    // "cutTimes", and every text with the size it is drawn in, "drawnTexts"
    // and "drawnPoints" (for the languages' tests).
    QStringList cutNames;
    QStringList cutTimes;
    QStringList drawnTexts;
    QVariantList drawnPoints;
    cells_.clear();
    // The two lines meet at the cells' middle, each as tall as its font's
    // line. A face whose lines are taller than half a cell (a CJK face, with
    // room above and below for its tall glyphs) has them set by the ink of
    // the row's texts instead, the pair centred in the cell.
    const int cellHeight = labels_.empty() ? 0 : labels_.front()->height();
    const int middle = (cellHeight - 1) / 2;  // from the cell's top, as QRect::center()
    int nameBaseline = middle - boldMetrics.height() + boldMetrics.ascent();
    int timeBaseline = middle + plainMetrics.ascent();
    qreal markMiddle = middle - boldMetrics.height() / 2.0;
    if (boldMetrics.height() > cellHeight / 2 || plainMetrics.height() > cellHeight / 2) {
        QRectF nameInk;
        QRectF timeInk;
        for (const windowlogic::TimeboxView::Pinned& entry : entries_) {
            nameInk |= QFontMetricsF(bold).tightBoundingRect(QString::fromStdString(entry.name));
            timeInk |= QFontMetricsF(plain).tightBoundingRect(QString::fromStdString(entry.weekdayTime));
        }
        const qreal gap = std::max(0.0, (cellHeight - nameInk.height() - timeInk.height()) / 3);
        nameBaseline = qRound(gap - nameInk.top());
        timeBaseline = qRound(nameBaseline + nameInk.bottom() + gap - timeInk.top());
        markMiddle = nameBaseline - QFontMetricsF(bold).capHeight() / 2;
    }
    for (std::size_t index = 0; index < entries_.size() && index < labels_.size(); ++index) {
        const windowlogic::TimeboxView::Pinned& entry = entries_[index];
        Cell cell;
        cell.rect = labels_[index]->geometry();
        cell.band = entry.band;
        // The band's mark before the name, on its line; under it the weekday
        // and time across the cell.
        const int top = cell.rect.top();
        cell.mark = QRectF(cell.rect.left() + 3, top + markMiddle - kMark / 2.0, kMark, kMark);
        const int left = static_cast<int>(cell.mark.right()) + 3;
        cell.name = toolkit::FitText(bold, QString::fromStdString(entry.name), cell.rect.right() - left - 1,
                                     bold.pointSizeF(), 0);
        cell.nameAt = QPoint(left, top + nameBaseline);
        const int textLeft = cell.rect.left() + 3;
        cell.time = toolkit::FitText(plain, QString::fromStdString(entry.weekdayTime), cell.rect.right() - textLeft - 1,
                                     plain.pointSizeF(), 0);
        cell.timeAt = QPoint(textLeft, top + timeBaseline);
        drawnTexts << QString::fromStdString(entry.name) << QString::fromStdString(entry.weekdayTime);
        drawnPoints << cell.name.font.pointSizeF() << cell.time.font.pointSizeF();
        if (cell.name.cut) cutNames.push_back(QString::fromStdString(entry.name));
        if (cell.time.cut) cutTimes.push_back(QString::fromStdString(entry.weekdayTime));
        cells_.push_back(std::move(cell));
    }
    PinnedRow_->setProperty("cutNames", cutNames);
    PinnedRow_->setProperty("cutTimes", cutTimes);
    PinnedRow_->setProperty("drawnTexts", drawnTexts);
    PinnedRow_->setProperty("drawnPoints", drawnPoints);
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
