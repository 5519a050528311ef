// The globe picture of the banner: the one that faces the meridian where it
// is noon, one picture an hour of GMT.
#pragma once

#include "timecalc/hostreading.h"

namespace windowlogic {

// Globe bitmap number for an instant: 200 + 12 - GMT hour, from 212 at
// 00:xx GMT down to 189 at 23:xx GMT. At 01:30 GMT (19:30 in Chicago in
// winter): 211.
int GlobeFrameOf(const timecalc::HostReading& reading);

}  // namespace windowlogic
