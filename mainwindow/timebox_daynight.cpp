// Day and night on the map: with "Day and Night" checked, the map's night
// side is darkened under the markers, worked out for the sun at the present
// moment (nightshade.h) and renewed at each new host minute.
#include <QAction>
#include <QImage>

#include "clocktick.h"
#include "nightshade.h"
#include "nightshadeimage.h"
#include "timebox.h"
#include "timecalc/sunposition.h"
#include "toolkit/controls.h"

void Timebox::mDayNight_Click() {
    mDayNight->setChecked(!mDayNight->isChecked());
    UpdateDayNight(timecalc::Now());
}

void Timebox::UpdateDayNight(timecalc::SerialDate hostNow) {
    if (!mDayNight->isChecked()) {
        if (!Picture1->Overlay().isNull()) Picture1->SetOverlay(QImage());
        return;
    }
    // The shading has the map picture's own resolution: device pixels per
    // map pixel.
    const qreal scale = Picture1->Picture().isNull() ? 1.0 : Picture1->Picture().devicePixelRatio();
    const timecalc::SunPosition sun = timecalc::SunPositionAt(mainwindow::GmtOf(hostNow, LocalBias));
    Picture1->SetOverlay(mainwindow::NightShadeImage(mainwindow::NightShade(sun, scale), scale));
}
