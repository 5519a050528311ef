// The text "Copy the Times" puts on the clipboard: one moment on several
// places' clocks, a line per place, for pasting into a message. Each line
// says the place's date, time and offset from GMT, so the reader needs no
// zone of their own to read it right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace windowlogic {

// A line's place.
struct CopiedPlace {
    std::string listText;   // "Tokyo (Japan)"
    int offsetMinutes = 0;  // the place's offset at the moment copied, minutes east of GMT
};

// The English line pattern. Its parts:
//   %1 the list text            %5 the year, "2027"
//   %2 the weekday, "Thursday"  %6 the time in the hour-and-minute pattern
//   %3 the day, "14"            %7 the offset, "+09:00", "-03:30", "+00:00"
//   %4 the month, "January"
// A translation orders them its own way ("%1: %2, %3. %4 %5, %6 (GMT%7)").
inline constexpr std::string_view kCopiedTimesLine = "%1: %2 %3 %4 %5, %6 (GMT%7)";

// The moment (GMT seconds) on each place's clock, a line per place in the
// order given, each ending in "\n":
//   Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)
//   Honolulu (USA): Thursday 14 January 2027, 04:00 (GMT-10:00)
// The time is `hourMinutePattern` (timecalc::kTime12, kTime24 or the
// desktop's short time) through timecalc::Format; the weekday and month
// names are the C library's LC_TIME ones (%A and %B: "Donnerstag",
// "Januar"; the month as a date writes it, "stycznia" in Polish). The parts
// are put in once: a list text holding "%2" stays as it is. A moment that
// falls outside the years 100 to 9999 on any place's clock, or an offset of
// a day or more, gives the empty text; no places give the empty text.
std::string CopiedTimes(std::int64_t moment, const std::vector<CopiedPlace>& places,
                        std::string_view hourMinutePattern, std::string_view linePattern);

}  // namespace windowlogic
