#include "worldmap.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <QImage>

#include "mapmarkers.h"
#include "nightshade.h"
#include "nightshadeimage.h"
#include "timecalc/sunposition.h"
#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"
#include "toolkit/twips.h"
#include "windowlook.h"

namespace mainwindow {
namespace {

// Draws one marker text on the map's kept layer, in the map's font and text
// colour.
void DrawMarkerText(toolkit::KeptSurface& layer, const toolkit::PictureBox& map, const MarkerText& marker) {
    layer.SetFont(map.font());
    layer.SetForeColor(map.ForeColor());
    layer.SetTextAlign(marker.align == MarkerText::Align::Right ? toolkit::KeptSurface::TextAlign::Right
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

void WorldMap::DrawSelectedMarker(const locations::ZoneTable& table, int row, const QString& text) {
    toolkit::KeptSurface* layer = Picture1_->Surface();
    if (layer == nullptr) return;
    layer->Clear();
    const std::optional<MarkerText> marker =
        SelectedMarkerText(table.Cell(row, locations::kMapX), table.Cell(row, locations::kMapY), text.toStdString(),
                           Picture1_->ScaleWidth());
    if (marker) DrawMarkerText(*layer, *Picture1_, *marker);
}

void WorldMap::DrawAllMarkers(const locations::ZoneTable& table, int count) {
    toolkit::KeptSurface* layer = Picture1_->Surface();
    if (layer == nullptr) return;
    for (int row = 0; row < count; ++row) {
        // A record whose map position is not a number gets no ring.
        const std::optional<MarkerText> marker = BareMarkerText(
            table.Cell(row, locations::kMapX), table.Cell(row, locations::kMapY), Picture1_->ScaleWidth());
        if (marker) DrawMarkerText(*layer, *Picture1_, *marker);
    }
}

void WorldMap::ShowNight(const timecalc::SunPosition& sun) {
    // The shading has the map picture's own resolution: device pixels per
    // map pixel.
    const qreal scale = Picture1_->Picture().isNull() ? 1.0 : Picture1_->Picture().devicePixelRatio();
    Picture1_->SetOverlay(NightShadeImage(NightShade(sun, scale), scale));
}

void WorldMap::HideNight() {
    if (!Picture1_->Overlay().isNull()) Picture1_->SetOverlay(QImage());
}

}  // namespace mainwindow
