#include "cityfinder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/controls.h"

namespace mainwindow {
namespace {

// The box's size, pixels: the field and twelve rows of results.
constexpr int kWidth = 340;
constexpr int kHeight = 280;

}  // namespace

CityFinder::CityFinder(QWidget* surface, QPoint topLeft) : QFrame(surface) {
    setObjectName(QStringLiteral("CityFinder"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setGeometry(topLeft.x(), topLeft.y(), kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("CityField"));
    field_->setAccessibleName(QCoreApplication::translate("CityFinder", "Find a city"));
    field_->setPlaceholderText(field_->accessibleName());
    field_->installEventFilter(this);
    results_ = new QListWidget(this);
    results_->setObjectName(QStringLiteral("CityResults"));
    results_->setFocusPolicy(Qt::NoFocus);
    // Each row fits the box (Show): nothing to scroll sideways, and no row
    // cut by the view past what fitting it cut.
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setTextElideMode(Qt::ElideNone);
    missing_ = new QLabel(QCoreApplication::translate("CityFinder", "The city data is not installed."), this);
    missing_->setObjectName(QStringLiteral("CityMissing"));
    missing_->setWordWrap(true);
    missing_->hide();
    layout->addWidget(field_);
    layout->addWidget(results_, 1);
    layout->addWidget(missing_, 1);
    connect(field_, &QLineEdit::textEdited, this, &CityFinder::TextEdited);
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit Chosen(results_->row(item)); });
    hide();
}

void CityFinder::Show(const windowlogic::TimeboxView::Finder& view) {
    if (!view.open) {
        if (isVisible()) {
            hide();
            field_->clear();
            results_->clear();
        }
        return;
    }
    if (!isVisible()) {
        show();
        raise();
    }
    missing_->setVisible(view.missing);
    results_->setVisible(!view.missing);
    const bool anew = view.resultsRevision != shownRevision_ || results_->count() != static_cast<int>(view.results.size());
    shownRevision_ = view.resultsRevision;
    const int count = static_cast<int>(view.results.size());
    if (anew) {
        results_->clear();
        for (int at = 0; at < count; ++at) new QListWidgetItem(results_);
    }
    // The rows' height: a row's in the list's own font, before any is set smaller.
    if (rowHeight_ <= 0 && count > 0) {
        results_->item(0)->setText(QString::fromStdString(view.results[0].name));
        rowHeight_ = std::max(results_->sizeHintForRow(0), results_->fontMetrics().height());
    }
    // Each row as wide as the list's inside; a place too wide for it is set
    // smaller, then cut, as the window's captions are, and the time after it
    // stays whole. The whole row is its tooltip then.
    const int rowWidth = toolkit::ListRowWidth(results_, count, rowHeight_);
    const int room = toolkit::ListTextRoom(results_, rowWidth);
    const QFont font = results_->font();
    for (int at = 0; at < count; ++at) {
        const windowlogic::TimeboxView::Finder::Result& result = view.results[static_cast<std::size_t>(at)];
        QListWidgetItem* item = results_->item(at);
        const QString place = QString::fromStdString(result.name + " — " + result.where);
        const QString time = QStringLiteral("   ") + QString::fromStdString(result.time);
        const QString accessibleName = QString::fromStdString(result.accessibleName);
        const toolkit::FittedText fitted =
            toolkit::FitText(font, place, room, font.pointSizeF(), 0, time);
        if (item->text() != fitted.shown) item->setText(fitted.shown);
        item->setFont(fitted.font);
        item->setSizeHint(QSize(rowWidth, rowHeight_));
        item->setToolTip(fitted.cut ? accessibleName : QString());
        item->setData(Qt::AccessibleTextRole, accessibleName);
    }
    // Whenever the results change, the first is selected.
    if (anew && results_->count() > 0) results_->setCurrentRow(0);
}

void CityFinder::FocusField() { field_->setFocus(Qt::OtherFocusReason); }

QString CityFinder::Text() const { return field_->text(); }

bool CityFinder::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const int row = results_->currentRow();
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
            if (row + 1 < results_->count()) results_->setCurrentRow(row + 1);
            return true;
        case Qt::Key_Up:
            if (row > 0) results_->setCurrentRow(row - 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (row >= 0 && results_->isVisible()) emit Chosen(row);
            return true;
        case Qt::Key_Escape:
            emit Closed();
            return true;
        default:
            return false;
    }
}

}  // namespace mainwindow
