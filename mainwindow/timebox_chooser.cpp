// The location chooser, the map markers and the bias strip of the main window.
// For now: the selection update as far as the banner, the offset and the tick.
#include <cstdint>

#include "timebox.h"
#include "timecalc/clock.h"
#include "timecalc/format.h"
#include "toolkit/controls.h"
#if __has_include("timecalc/systray.h")
#include "timecalc/systray.h"
#define VARNELO_HAS_ZONE_DAYLIGHT 1
#endif

void Timebox::Combo1_Click() {
    const timecalc::SerialDate hostNow = timecalc::Now();
    const int row = Combo1->ListIndex();
    if (row < 0) return;
    cboText->SetCaption(Combo1->List(row));
    Combo1->hide();
    cboText->SetBorder(false);
    if (const auto offset = timecalc::StrictNumber<std::int16_t>(ZoneTable.Cell(row, locations::kStandardOffset)))
        ZoneBias = *offset;
    bool daylight = false;
#ifdef VARNELO_HAS_ZONE_DAYLIGHT
    daylight = timecalc::IsZoneDaylight(hostNow, ZoneTable.Cell(row, locations::kDaylightStart),
                                        ZoneTable.Cell(row, locations::kDaylightEnd));
#else
    (void)hostNow;
#endif
    if (daylight) ZoneBias = static_cast<std::int16_t>(ZoneBias + 60);
    DSTlabel->SetCaption(daylight ? QStringLiteral("Daylight Savings Time") : QStringLiteral("Standard Time"));
    Tick();
}

void Timebox::cboText_Click() {}
void Timebox::Image1_Click() {}
void Timebox::Image1_MouseDown() {}
void Timebox::Image1_MouseUp() {}
void Timebox::Picture1_KeyDown(int, Qt::KeyboardModifiers) {}
void Timebox::Picture1_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void Timebox::mMarkers_Click() {}
void Timebox::StatusBar_Paint(QPainter&) {}
void Timebox::OnMinuteChanged() {}
