#include "worldmap.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QVariant>

#include "windowlogic/mapmarkers.h"
#include "windowlogic/nightshade.h"
#include "nightshadeimage.h"
#include "timecalc/sunposition.h"
#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"
#include "toolkit/twips.h"
#include "bandcolours.h"
#include "windowlogic/labelplacement.h"
#include "windowlook.h"

namespace mainwindow {
namespace {

constexpr qreal kLabelPoints = 8.25;  // the pinned places' labels
constexpr double kRingReach = 4;      // how far a ring's ink reaches from its place, map pixels

// Draws one marker text on the map's kept layer, in the map's font and text
// colour.
void DrawMarkerText(toolkit::KeptSurface& layer, const toolkit::PictureBox& map, const windowlogic::MarkerText& marker) {
    layer.SetFont(map.font());
    layer.SetForeColor(map.ForeColor());
    layer.SetTextAlign(marker.align == windowlogic::MarkerText::Align::Right ? toolkit::KeptSurface::TextAlign::Right
                                                                : toolkit::KeptSurface::TextAlign::Left);
    layer.SetCurrentPosition(QPointF(marker.x, marker.y));
    layer.Print(QString::fromStdString(marker.text));
}

}  // namespace

WorldMap::WorldMap(QWidget* surface, const QCursor& hand) : QObject(surface) {
    Picture1_ = new toolkit::PictureBox(surface);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->move(0, toolkit::TwipsToPixels(720));
    Picture1_->SetBorder(true);
    // The map picture for the screen's device pixel ratio; markers, the nearest
    // marker and clicks stay in the 600 x 329 pixels of the design map.
    Picture1_->SetPicture(toolkit::LoadPicture(QStringLiteral(":/map.bmp"), surface->devicePixelRatioF()));
    Picture1_->SizeToPicture();
    Picture1_->SetBackColor(kNavy);
    Picture1_->SetForeColor(Qt::white);
    Picture1_->setFont(toolkit::SansFont(9.75, true));
    Picture1_->KeepDrawing();
    Picture1_->setCursor(hand);
    Picture1_->setFocusPolicy(Qt::ClickFocus);
    Picture1_->setAccessibleName(QCoreApplication::translate("WorldMap", "World time-zone map"));

    connect(Picture1_, &toolkit::PictureBox::KeyDown, this,
            [this](int keyCode, Qt::KeyboardModifiers) { emit KeyDown(keyCode); });
    connect(Picture1_, &toolkit::PictureBox::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { emit MouseDown(x, y); });
    connect(Picture1_, &toolkit::PictureBox::Wheel, this, &WorldMap::Wheel);
    Picture1_->installEventFilter(this);
}

bool WorldMap::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Picture1_ || event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // Map pixels, as a click reports them: inside the border.
    const QPoint inner = help->pos() - QPoint(Picture1_->BorderWidth(), Picture1_->BorderWidth());
    const QString text = tooltipSource_ ? tooltipSource_(inner.x(), inner.y()) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, Picture1_);
    }
    return true;
}

int WorldMap::DrawingWidth() const { return Picture1_->ScaleWidth(); }

void WorldMap::DrawLabels(toolkit::KeptSurface& layer, const windowlogic::TimeboxView::Map& view) {
    // Where the selected place's name and the labels are drawn, map pixels,
    // as the map's property "labelAreas" (the name first, when it has one).
    QVariantList areas;
    // The selected place's name stays where it is; the labels go round it.
    // Measured on the layer, as it draws them.
    std::vector<windowlogic::LabelBox> taken;
    layer.SetFont(Picture1_->font());
    for (const windowlogic::MarkerText& marker : view.markers) {
        if (marker.text.size() <= windowlogic::kRing.size()) continue;  // a bare ring
        const double width = layer.TextWidth(QString::fromStdString(marker.text));
        const double left = marker.align == windowlogic::MarkerText::Align::Right ? marker.x - width : marker.x;
        taken.push_back({left, marker.y, width, layer.TextHeight()});
        areas.push_back(QRectF(left, marker.y, width, layer.TextHeight()));
    }
    Picture1_->setProperty("labelAreas", areas);
    if (view.labels.empty()) return;
    // Nor over a pinned place's ring.
    for (const windowlogic::TimeboxView::Map::Label& label : view.labels)
        taken.push_back({label.x - kRingReach, label.y - kRingReach, 2 * kRingReach + 1, 2 * kRingReach + 1});
    layer.SetFont(toolkit::SansFont(kLabelPoints, true));
    std::vector<windowlogic::LabelWish> wishes;
    for (const windowlogic::TimeboxView::Map::Label& label : view.labels)
        wishes.push_back({label.x, label.y, layer.TextWidth(QString::fromStdString(label.text)) + 1, layer.TextHeight()});
    const std::vector<windowlogic::LabelBox> boxes = windowlogic::PlaceLabels(
        wishes, taken, Picture1_->ScaleWidth(), static_cast<double>(Picture1_->ScaleHeight()));
    layer.SetTextAlign(toolkit::KeptSurface::TextAlign::Left);
    // Each on a patch of the map's navy, so it reads over any zone's colour.
    QPixmap patch(1, 1);
    patch.fill(kNavy);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        layer.PaintPicture(patch, QPointF(boxes[index].left - 1, boxes[index].top),
                           QSizeF(boxes[index].width + 2, boxes[index].height));
        layer.SetForeColor(BandTextColor(view.labels[index].band));
        layer.SetCurrentPosition(QPointF(boxes[index].left, boxes[index].top));
        layer.Print(QString::fromStdString(view.labels[index].text));
        areas.push_back(QRectF(boxes[index].left, boxes[index].top, boxes[index].width, boxes[index].height));
    }
    Picture1_->setProperty("labelAreas", areas);
}

void WorldMap::CentreIfNarrow(QSize surface) {
    if (toolkit::PixelsToTwips(surface.width()) - 500 > toolkit::PixelsToTwips(Picture1_->width()))
        Picture1_->move((surface.width() - Picture1_->width()) / 2, (surface.height() - Picture1_->height()) / 2);
}

void WorldMap::Show(const windowlogic::TimeboxView::Map& view) {
    // In front of the wakeup panel again once it is put away.
    if (view.inFront && !inFront_) Picture1_->raise();
    inFront_ = view.inFront;
    if (view.place != shownPlace_) {
        shownPlace_ = view.place;
        const QString place = QString::fromStdString(view.place);
        if (place != Picture1_->accessibleDescription()) Picture1_->setAccessibleDescription(place);
    }
    if (view.markersRevision != markersRevision_) {
        markersRevision_ = view.markersRevision;
        if (toolkit::KeptSurface* layer = Picture1_->Surface()) {
            layer->Clear();
            for (const windowlogic::MarkerText& marker : view.markers) DrawMarkerText(*layer, *Picture1_, marker);
            DrawLabels(*layer, view);
        }
    }
    if (view.nightRevision != nightRevision_) {
        nightRevision_ = view.nightRevision;
        if (view.night) {
            // Device pixels per map pixel: the map picture's own resolution.
            const qreal scale = Picture1_->Picture().isNull() ? 1.0 : Picture1_->Picture().devicePixelRatio();
            Picture1_->SetOverlay(NightShadeImage(windowlogic::NightShade(view.sun, scale), scale));
        } else if (!Picture1_->Overlay().isNull()) {
            Picture1_->SetOverlay(QImage());
        }
    }
}

QPoint WorldMap::TopLeft() const { return Picture1_->pos(); }

void WorldMap::TakeFocus() { Picture1_->setFocus(Qt::OtherFocusReason); }

void WorldMap::PlaceBehind(QWidget& other) { other.stackUnder(Picture1_); }

}  // namespace mainwindow
