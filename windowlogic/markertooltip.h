// The tooltip of a map marker: which place it is, and its clock at the moment
// shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace windowlogic {

// The place's list text, its weekday and time at `shown`, and its offset
// from GMT then, joined by " · ":
//   "Osaka (Japan) · Monday 03:31 pm · GMT+09:00"
// Offsets read "GMT+05:30", "GMT-03:30", "GMT+00:00" (hours and minutes, two
// digits each). `placeOffsetMinutes`: minutes east of GMT at `shown`.
std::string MarkerTooltip(std::string_view listText, std::int64_t shown, int placeOffsetMinutes,
                          std::string_view hourMinutePattern);

}  // namespace windowlogic
