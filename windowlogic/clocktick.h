// The arithmetic of the one-second tick besides the place's clock
// (placeclock.h): the globe picture that faces the meridian where it is noon,
// and the three display formats of the Options menu.
#pragma once

#include <optional>
#include <string>

#include <cstdint>

#include "timecalc/hostreading.h"

namespace windowlogic {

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

// Globe bitmap number for an instant: 200 + 12 - GMT hour, from 212 at
// 00:xx GMT down to 189 at 23:xx GMT. At 01:30 GMT (19:30 in Chicago in
// winter): 211.
int GlobeFrameOf(const timecalc::HostReading& reading);

// Whole minutes since 1970-01-01 00:00 GMT, to notice a new minute.
std::int64_t MinuteNumberOf(const timecalc::HostReading& reading);

}  // namespace windowlogic
