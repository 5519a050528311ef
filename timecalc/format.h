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
std::string Format(SerialDate value, std::string_view pattern);
// A text read as a moment first (as IsDateText reads it); a text that does
// not read as a moment formats as itself.
std::string Format(std::string_view text, std::string_view pattern);

// True when the text reads as a date, a time or both: "06:00 am", "18:05",
// "6:00:30 pm", the locale's short date, ISO dates, a date with a time;
// blanks and line breaks around the text are allowed.
bool IsDateText(std::string_view text);
// The time-of-day fraction of a text that IsDateText accepts; 0 otherwise.
SerialDate TimeOfText(std::string_view text);
// The moment a text reads as, if it reads as one.
std::optional<SerialDate> MomentOfText(std::string_view text);

// Lenient: a leading decimal number (sign, digits, one point, exponent);
// blanks, tabs and line feeds are skipped wherever they occur; the first other
// character ends it; no number gives 0. NumberOfText("04,02") == 4.
double NumberOfText(std::string_view text);

// Strict conversion of the whole text; empty or non-numeric text gives
// nothing. The int16_t form rounds halves to even and fails outside
// [-32768:32767]. Instantiated for std::int16_t, float and double.
template <typename T>
std::optional<T> StrictNumber(std::string_view text);

}  // namespace timecalc
