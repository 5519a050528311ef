// The arithmetic of the one-second tick: the selected place's present moment,
// the globe picture that faces the meridian where it is noon, and the three
// display formats of the Options menu. All moments are SerialDates:
//   GMT        = host local time + LocalBias   (minutes, west positive)
//   place time = GMT + ZoneBias                (minutes, east positive)
#pragma once

#include <optional>
#include <string>

#include "timecalc/serialdate.h"

namespace mainwindow {

// Patterns of one item of the format choice.
struct FormatChoice {
    std::string clockFormat;  // TimeLabel
    std::string alarmFormat;  // AlarmTime text
};

inline constexpr int kDefaultFormat = 1;  // the 12-hour item
inline constexpr int kFormatCount = 3;    // items [0:2]

// The patterns of item [0:2]: 0 "General Date" / "hh:mm am/pm",
// 1 "dddd:  hh:mm am/pm" / "hh:mm am/pm", 2 "dddd:  hh:mm" / "hh:mm".
// Nothing for any other index.
std::optional<FormatChoice> FormatChoiceOf(int index);

// GMT of a host local moment.
timecalc::SerialDate GmtOf(timecalc::SerialDate hostNow, int localBias);

// The place's present moment. ZoneNowOf(12:00, 300, 60) == 18:00 the same day.
timecalc::SerialDate ZoneNowOf(timecalc::SerialDate hostNow, int localBias, int zoneBias);

// Globe bitmap number for a host moment: 200 + 12 - GMT hour, from 212 at
// 00:xx GMT down to 189 at 23:xx GMT. GlobeFrameOf(19:30, 360) == 211.
int GlobeFrameOf(timecalc::SerialDate hostNow, int localBias);

// Whole minutes since day 0 (rounded down), to notice a new host minute.
long long MinuteNumberOf(timecalc::SerialDate moment);

}  // namespace mainwindow
