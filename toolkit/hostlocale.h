// The host's own time layouts where the window needs one in the display
// patterns' tokens (timecalc/format.h).
#pragma once

#include <string>

namespace toolkit {

// The desktop locale's short time (hours and minutes) as a display pattern:
// "HH:mm" gives "hh:mm", "h:mm AP" gives "hh:mm AM/PM", "h:mm ap" gives
// "hh:mm am/pm"; seconds are dropped. Hours always show two digits, as the
// patterns do.
std::string ShortTimePattern();

// The same for a Qt time layout.
std::string ShortTimePatternOf(const std::string& qtTimeFormat);

}  // namespace toolkit
