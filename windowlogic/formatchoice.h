// The three display formats of the Options menu: for each item, the pattern
// of the place's time (TimeLabel) and of the alarm's text (AlarmTime).
#pragma once

#include <optional>
#include <string>

namespace windowlogic {

// Patterns of one item of the format choice.
struct FormatChoice {
    std::string clockFormat;  // TimeLabel
    std::string alarmFormat;  // AlarmTime text
};

inline constexpr int kDefaultFormat = 1;  // the 12-hour item
inline constexpr int kFormatCount = 3;    // items [0:2]
inline constexpr int kFormatWithSeconds = 0;  // the only item whose clock shows seconds

// The patterns of item [0:2]: 0 "General Date" / "hh:mm am/pm",
// 1 "dddd:  hh:mm am/pm" / "hh:mm am/pm", 2 "dddd:  hh:mm" / "hh:mm".
// Nothing for any other index.
std::optional<FormatChoice> FormatChoiceOf(int index);

}  // namespace windowlogic
