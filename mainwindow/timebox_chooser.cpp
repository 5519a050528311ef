// The location chooser, the map markers and the bias strip: every route to a
// place (the list, the arrow and banner, keys on the map, a click near a
// marker) ends in the selection update, which works out the place's offset,
// shows its time and redraws the markers and the strip.
#include <QAction>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <cmath>
#include <string>
#include <vector>

#include "biasstrip.h"
#include "chooser.h"
#include "mapmarkers.h"
#include "placeoffset.h"
#include "timebox.h"
#include "timecalc/clock.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"
#include "toolkit/twips.h"
#include "toolkit/zonedatabase.h"

namespace {

const QString kDaylightCaption = QStringLiteral("Daylight Savings Time");
const QString kStandardCaption = QStringLiteral("Standard Time");
constexpr int kStripLineWidth = 3;  // pixels

double TwipsToPixelsF(double twips) { return twips / toolkit::kTwipsPerPixel; }
double PixelsToTwipsF(double pixels) { return pixels * toolkit::kTwipsPerPixel; }

// Draws one marker text on the map's kept layer, in the map's font and text
// colour.
void DrawMarkerText(toolkit::KeptSurface& layer, const toolkit::PictureBox& map,
                    const mainwindow::MarkerText& marker) {
    layer.SetFont(map.font());
    layer.SetForeColor(map.ForeColor());
    layer.SetTextAlign(marker.align == mainwindow::MarkerText::Align::Right
                           ? toolkit::KeptSurface::TextAlign::Right
                           : toolkit::KeptSurface::TextAlign::Left);
    layer.SetCurrentPosition(QPointF(marker.x, marker.y));
    layer.Print(QString::fromStdString(marker.text));
}

}  // namespace

// ---------------------------------------------------------------- the selection update

void Timebox::Combo1_Click() {
    // 1.
    const timecalc::SerialDate hostNow = ReadHostClock();
    const int row = Combo1->ListIndex();
    if (row < 0) return;
    const unsigned long long update = ++selectionUpdates_;
    const QString item = Combo1->List(row);
    // 2.-3.
    cboText->SetCaption(item);
    Picture1->setAccessibleDescription(item);
    Combo1->hide();
    cboText->SetBorder(false);
    // Whenever the map is in front, the keys go to it.
    if (Frame1 == nullptr || !Frame1->isVisible()) Picture1->setFocus(Qt::OtherFocusReason);
    // 4.-5. The tz database's offset of the place's zone, else its record's
    // (a record whose offset is not a number counts as offset 0).
    ShowPlaceOffset(row, mainwindow::PlaceOffsetAt(ZoneTable, row, hostNow, LocalBias, &PlaceZones()));
    // 6.
    Tick();
    // 7.-8.
    DrawSelectedMarker(row, item);
    if (mMarkers->isChecked()) DrawAllMarkers();
    // 9. Pending repaints and input. Input may pick another place, whose own
    // update then runs to its end in here; this one has nothing left to do.
    const QPointer<Timebox> alive(this);
    QCoreApplication::processEvents();
    if (alive.isNull() || update != selectionUpdates_) return;
    // 10.
    RedrawBiasStrip();
}

void Timebox::RefreshPlaceOffset(timecalc::SerialDate hostNow, bool hostBiasChanged) {
    const int row = Combo1->ListIndex();
    if (row < 0) return;
    const mainwindow::PlaceOffset offset =
        mainwindow::PlaceOffsetAt(ZoneTable, row, hostNow, LocalBias, &PlaceZones());
    const bool placeChanged = !(offset == selectedOffset_);
    if (placeChanged) ShowPlaceOffset(row, offset);
    if (placeChanged || hostBiasChanged) RedrawBiasStrip();
}

void Timebox::ShowPlaceOffset(int row, const mainwindow::PlaceOffset& offset) {
    selectedOffset_ = offset;
    ZoneBias = offset.zoneBias;
    DSTlabel->SetCaption(offset.daylight ? kDaylightCaption : kStandardCaption);
    // The record's own text, so that its sign shows as written ("-0" reads
    // -00:00), unless the database said the standard offset.
    stripStandardText_ = offset.fromDatabase ? std::to_string(offset.standardOffset)
                                             : ZoneTable.Cell(row, locations::kStandardOffset);
}

toolkit::ZoneDatabase& Timebox::PlaceZones() {
    if (services_.zoneDatabase != nullptr) return *services_.zoneDatabase;
    if (!ownZoneDatabase_) ownZoneDatabase_ = std::make_shared<toolkit::SystemZoneDatabase>();
    return *ownZoneDatabase_;
}

// ---------------------------------------------------------------- opening and closing the list

void Timebox::cboText_Click() { Image1_Click(); }

void Timebox::Image1_Click() {
    if (mWakeup->isChecked()) return;
    const bool open = Combo1->isHidden();
    Combo1->setVisible(open);
    if (open) Combo1->raise();
    cboText->SetBorder(open);
}

void Timebox::Image1_MouseDown() {
    if (mWakeup->isChecked()) return;
    Image1->SetBorder(true);
    cboText->SetBorder(true);
}

void Timebox::Image1_MouseUp() { Image1->SetBorder(false); }

// ---------------------------------------------------------------- keys and clicks on the map

void Timebox::Picture1_KeyDown(int keyCode, Qt::KeyboardModifiers /*shift*/) {
    if (mWakeup->isChecked()) return;
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(Combo1->ListCount()));
    for (int position = 0; position < Combo1->ListCount(); ++position)
        items.push_back(Combo1->List(position).toStdString());
    if (const std::optional<int> moved = mainwindow::ListKeyNav(keyCode, Combo1->ListIndex(), items))
        Combo1->SetListIndex(*moved);
}

void Timebox::Picture1_MouseDown(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, int x, int y) {
    if (const std::optional<int> row = mainwindow::NearestMarker(ZoneTable, Combo1->ListCount(), x, y))
        Combo1->SetListIndex(*row);
}

void Timebox::mMarkers_Click() {
    mMarkers->setChecked(!mMarkers->isChecked());
    Combo1_Click();
}

// ---------------------------------------------------------------- markers

void Timebox::DrawSelectedMarker(int row, const QString& text) {
    toolkit::KeptSurface* layer = Picture1->Surface();
    if (layer == nullptr) return;
    layer->Clear();
    const std::optional<mainwindow::MarkerText> marker =
        mainwindow::SelectedMarkerText(ZoneTable.Cell(row, locations::kMapX), ZoneTable.Cell(row, locations::kMapY),
                                       text.toStdString(), Picture1->ScaleWidth());
    if (marker) DrawMarkerText(*layer, *Picture1, *marker);
}

void Timebox::DrawAllMarkers() {
    toolkit::KeptSurface* layer = Picture1->Surface();
    if (layer == nullptr) return;
    for (int row = 0; row < Combo1->ListCount(); ++row) {
        // A record whose map position is not a number gets no ring.
        const std::optional<mainwindow::MarkerText> marker = mainwindow::BareMarkerText(
            ZoneTable.Cell(row, locations::kMapX), ZoneTable.Cell(row, locations::kMapY), Picture1->ScaleWidth());
        if (marker) DrawMarkerText(*layer, *Picture1, *marker);
    }
}

// ---------------------------------------------------------------- bias strip

void Timebox::RedrawBiasStrip() {
    const int row = Combo1->ListIndex();
    std::array<QString, 3> texts;
    if (row >= 0) {
        const mainwindow::BiasStripTexts strip = mainwindow::BiasStripTextsFor(stripStandardText_, ZoneBias, LocalBias);
        texts = {QString::fromStdString(strip.standard), QString::fromStdString(strip.current),
                 QString::fromStdString(strip.local)};
    }
    biasStripTexts_ = texts;
    // The segments as text for screen readers, each over its painted text.
    const QFontMetricsF metrics(StatusBar->font());
    std::array<double, 3> widths{};
    for (std::size_t segment = 0; segment < widths.size(); ++segment)
        widths[segment] = PixelsToTwipsF(metrics.horizontalAdvance(texts[segment]));
    const mainwindow::BiasStripLayout layout = mainwindow::LayOutBiasStrip(widths);
    for (std::size_t segment = 0; segment < stripSegments_.size(); ++segment) {
        toolkit::Label* area = stripSegments_[segment];
        area->setAccessibleDescription(texts[segment]);
        area->setGeometry(static_cast<int>(TwipsToPixelsF(layout.textLeft[segment])), 0,
                          static_cast<int>(std::ceil(TwipsToPixelsF(widths[segment]))) + 1, StatusBar->height());
        area->setVisible(!texts[segment].isEmpty());
    }
    StatusBar->update();
}

void Timebox::StatusBar_Paint(QPainter& painter) {
    if (Combo1->ListIndex() < 0 || biasStripTexts_[0].isEmpty()) return;
    painter.setFont(StatusBar->font());
    const QFontMetricsF metrics(painter.font(), painter.device());
    std::array<double, 3> widths{};
    for (std::size_t segment = 0; segment < widths.size(); ++segment)
        widths[segment] = PixelsToTwipsF(metrics.horizontalAdvance(biasStripTexts_[segment]));
    const mainwindow::BiasStripLayout layout = mainwindow::LayOutBiasStrip(widths);
    const double top = TwipsToPixelsF(mainwindow::BiasStripLayout::kTextTop);

    painter.setPen(StatusBar->ForeColor());
    for (std::size_t segment = 0; segment < widths.size(); ++segment)
        painter.drawText(QPointF(TwipsToPixelsF(layout.textLeft[segment]), top + metrics.ascent()),
                         biasStripTexts_[segment]);
    // The separator lines, in the strip's text colour.
    QPen line(StatusBar->ForeColor(), kStripLineWidth);
    line.setCapStyle(Qt::FlatCap);
    painter.setPen(line);
    for (const double x : layout.lineX) {
        const double pixelX = TwipsToPixelsF(x);
        painter.drawLine(QPointF(pixelX, 0), QPointF(pixelX, StatusBar->ScaleHeight()));
    }
}
