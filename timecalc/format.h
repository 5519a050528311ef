// Display patterns and text readings of moments and numbers. Weekday names and
// the "General Date" layouts come from the C library's LC_TIME locale
// (fixed English in the "C" locale).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "serialdate.h"

namespace timecalc {

// Patterns in use. Time patterns may follow "dddd" + ":  " for the weekday.
inline constexpr std::string_view kGeneralDate = "General Date";
inline constexpr std::string_view kTime12 = "hh:mm am/pm";
inline constexpr std::string_view kTime24 = "hh:mm";
inline constexpr std::string_view kDifference = "hh:mm:ss";   // time part of a difference
inline constexpr std::string_view kDigits = "&&";             // an integer's digits
inline constexpr std::string_view kSerial = "#######.#######";

// A moment in a pattern. Negative moments take the time of day from the
// magnitude of the fraction: Format(MakeTime(0, -360, 0), "hh:mm") == "06:00".
// ":" and "." are written as such, whatever the locale. "General Date" is
// strftime "%x %X" (C locale: "12/13/26 18:05:30"); day 0 shows the time
// alone, also at 00:00:00. Other patterns are read as the tokens dddd, hh, mm,
// ss and am/pm (AM/PM), every other character standing for itself. "&&" gives
// the shortest text of the number (1.5 -> "1.5"); "#######.#######" gives
// 36525 -> "36525.", 0.25 -> ".25", -0.25 -> "-.25", 0 -> ".". A date or time
// pattern on a moment outside 1 January 100 .. 31 December 9999, or any
// pattern on a NaN or infinity, gives the empty text.
std::string Format(SerialDate value, std::string_view pattern);
// A text read as a moment first (as IsDateText reads it); a text that does
// not read as a moment formats as itself. With "&&" or "#######.#######" the
// text is read as a number first (StrictNumber<double>), then as a moment.
std::string Format(std::string_view text, std::string_view pattern);

// True when the text reads as a date, a time or both: "06:00 am", "18:05",
// "6:00:30 pm", the locale's short date, ISO dates, a date with a time;
// blanks and line breaks around the text are allowed. In detail, after
// trimming blanks, tabs and line breaks, one of:
//   time:  h[h]:m[m][:s[s]] [blanks] [am|pm], any case; or h[h] [blanks] am|pm.
//          With am/pm the hour is 1-12 ("0:30 am" and "13:00 pm" fail),
//          without it 0-23; minutes and seconds 0-59. Else the locale's
//          strptime %X ("%H:%M:%S" in the C locale).
//   date:  yyyy-m[m]-d[d] (ISO), the locale's strptime %x ("12/13/26" in the C
//          locale), or %x with a four-digit year ("12/13/2026"); a real
//          calendar day of the years 100 to 9999.
//   both:  a date, blanks (or "T" after an ISO date), a time.
bool IsDateText(std::string_view text);
// The time-of-day fraction of a text that IsDateText accepts; 0 otherwise.
SerialDate TimeOfText(std::string_view text);
// The moment a text reads as, if it reads as one. A time alone is on day 0;
// before day 0 the time counts away from zero ("1899-12-29 06:00" is -1.25).
std::optional<SerialDate> MomentOfText(std::string_view text);

// Lenient: a leading decimal number (sign, digits, one point, exponent);
// blanks, tabs and line feeds are skipped wherever they occur; the first other
// character ends it; no number gives 0. NumberOfText("04,02") == 4,
// NumberOfText(" - 1 2 . 5e1x") == -125. An exponent without digits is
// ignored ("1e" is 1); beyond a double's range gives ± the largest double,
// below it 0. Always finite.
double NumberOfText(std::string_view text);

// Strict conversion of the whole text; empty or non-numeric text gives
// nothing. The int16_t form rounds halves to even and fails outside
// [-32768:32767]. Instantiated for std::int16_t, float and double.
// The text: blanks and line breaks around [+|-] digits [. digits]
// [e|E [+|-] digits], at least one mantissa digit, "." as the decimal point;
// no inner blanks, thousands separators, hex, "nan" or "inf". A magnitude
// beyond the type's range fails; one too small for it gives 0.
template <typename T>
std::optional<T> StrictNumber(std::string_view text);

}  // namespace timecalc
