#include "format.h"

#include "instant.h"

#include <langinfo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <type_traits>

namespace timecalc {
namespace {

// ---------------------------------------------------------------- numbers

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Blanks and line breaks around a text (the alarm text ends in a line break).
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

constexpr long long kExponentCap = 1'000'000'000'000LL;

long long SaturatingAdd(long long a, long long b) {
    const long long sum = a + b;  // both stay within ±2·kExponentCap
    return sum > kExponentCap ? kExponentCap : sum < -kExponentCap ? -kExponentCap : sum;
}

// A decimal number gathered from a text, written for std::from_chars
// (digits "." digits "e" "-" digits, the sign kept apart; the decimal point is
// "." as written, whatever the host locale says), with the decimal exponent
// of its first significant digit, which tells an overflow from an underflow.
class DecimalText {
public:
    void Sign(char c) { negative_ = c == '-'; }
    void Digit(char c) {
        if (inExponent_) {
            exponentDigits_ = true;
            exponent_ = std::min(exponent_ * 10 + (c - '0'), kExponentCap);
        } else {
            mantissaDigits_ = true;
            if (afterPoint_) {
                if (!nonzero_) {
                    if (c == '0') ++leadingFractionZeros_;
                    else nonzero_ = true;
                }
            } else {
                if (c != '0') nonzero_ = true;
                if (nonzero_ && integerDigits_ < kExponentCap) ++integerDigits_;
            }
        }
        text_ += c;
    }
    void Point() {
        afterPoint_ = true;
        text_ += '.';
    }
    // Starts an exponent; call Digit for its digits. Returns false when there
    // is no mantissa digit to take an exponent.
    bool StartExponent(bool negative) {
        if (!mantissaDigits_) return false;
        mantissaEnd_ = text_.size();
        inExponent_ = true;
        exponentNegative_ = negative;
        text_ += negative ? "e-" : "e";
        return true;
    }
    // Drops an exponent that got no digits ("1e" reads as 1).
    void EndExponent() {
        if (inExponent_ && !exponentDigits_) {
            text_.resize(mantissaEnd_);
            inExponent_ = false;
        }
    }
    bool HasMantissa() const { return mantissaDigits_; }
    bool Negative() const { return negative_; }
    bool ExponentComplete() const { return !inExponent_ || exponentDigits_; }

    // The nearest value of type T; nullopt when the magnitude overflows T.
    // An underflow gives zero of the right sign.
    template <typename T>
    std::optional<T> Value() const {
        if (!mantissaDigits_) return std::nullopt;
        T value{};
        const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (error == std::errc{} && end == text_.data() + text_.size()) return negative_ ? -value : value;
        if (error != std::errc::result_out_of_range) return std::nullopt;
        const long long significant = integerDigits_ > 0 ? integerDigits_ : -leadingFractionZeros_;
        const long long magnitude = SaturatingAdd(significant, exponentNegative_ ? -exponent_ : exponent_);
        if (nonzero_ && magnitude > 0) return std::nullopt;
        return negative_ ? -T{0} : T{0};
    }

private:
    std::string text_;
    bool negative_ = false;
    bool mantissaDigits_ = false;
    bool afterPoint_ = false;
    bool nonzero_ = false;
    long long integerDigits_ = 0;         // from the first nonzero digit
    long long leadingFractionZeros_ = 0;  // before the first nonzero digit
    bool inExponent_ = false;
    bool exponentNegative_ = false;
    bool exponentDigits_ = false;
    long long exponent_ = 0;
    std::size_t mantissaEnd_ = 0;
};

// The whole text (blanks and line breaks around it allowed) as a number:
// [sign] digits [. digits] [e [sign] digits], at least one mantissa digit.
template <typename T>
std::optional<T> ReadStrict(std::string_view text) {
    text = Trim(text);
    DecimalText number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.Sign(text[i++]);
    while (i < text.size() && IsDigit(text[i])) number.Digit(text[i++]);
    if (i < text.size() && text[i] == '.') {
        number.Point();
        ++i;
        while (i < text.size() && IsDigit(text[i])) number.Digit(text[i++]);
    }
    if (!number.HasMantissa()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        number.StartExponent(negative);
        while (i < text.size() && IsDigit(text[i])) number.Digit(text[i++]);
        if (!number.ExponentComplete()) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return number.template Value<T>();
}

// Rounds to the nearest integer, halves to the even neighbour, independent of
// the floating-point environment's rounding mode.
double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// ---------------------------------------------------------------- moments

// The moments with a calendar: 1 January 100 to 31 December 9999.
constexpr double kFirstMoment = -657434;
constexpr double kEndMoment = 2958466;

bool InCalendar(SerialDate value) { return std::isfinite(value) && value > kFirstMoment - 1 && value < kEndMoment; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
bool ValidDate(int year, int month, int day) {
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Reads up to maxDigits digits at text[i]; false when there is none, or more.
bool ReadNumber(std::string_view text, std::size_t& i, std::size_t maxDigits, int& value) {
    const std::size_t start = i;
    value = 0;
    while (i < text.size() && IsDigit(text[i]) && i - start < maxDigits) value = value * 10 + (text[i++] - '0');
    return i > start && !(i < text.size() && IsDigit(text[i]));
}

bool EqualsNoCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Lower(text[i]) != lower[i]) return false;
    }
    return true;
}

std::optional<int> SecondsOf(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return hour * 3600 + minute * 60 + second;
}

// A clock time, the whole text: h[h]:mm[:ss] with an optional am/pm (any
// case, blanks before it allowed), or h[h] am/pm. With am/pm the hour is
// 1-12; without it 0-23.
std::optional<int> ReadClock(std::string_view text) {
    std::size_t i = 0;
    int hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, i, 2, hour)) return std::nullopt;
    bool hasMinutes = false;
    if (i < text.size() && text[i] == ':') {
        ++i;
        if (!ReadNumber(text, i, 2, minute)) return std::nullopt;
        hasMinutes = true;
        if (i < text.size() && text[i] == ':') {
            ++i;
            if (!ReadNumber(text, i, 2, second)) return std::nullopt;
        }
    }
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::string_view marker = text.substr(i);
    if (marker.empty()) {
        if (!hasMinutes) return std::nullopt;  // a bare number is no time
        return SecondsOf(hour, minute, second);
    }
    const bool am = EqualsNoCase(marker, "am");
    if (!am && !EqualsNoCase(marker, "pm")) return std::nullopt;
    if (hour < 1 || hour > 12) return std::nullopt;
    return SecondsOf(hour % 12 + (am ? 0 : 12), minute, second);
}

// Runs strptime with a format over the whole of text (which may hold NULs);
// returns the number of bytes it read, or nothing.
std::optional<std::size_t> Strptime(const std::string& text, const char* format, std::tm& fields) {
    fields = std::tm{};
    fields.tm_year = std::numeric_limits<int>::min();  // tells whether a year was read
    fields.tm_mday = 0;
    const char* end = strptime(text.c_str(), format, &fields);
    if (end == nullptr) return std::nullopt;
    return static_cast<std::size_t>(end - text.c_str());
}

// The locale's long time (strptime %X), for layouts beyond ReadClock's.
std::optional<int> ReadLocaleClock(std::string_view text) {
    const std::string copy(text);
    std::tm fields{};
    const auto used = Strptime(copy, "%X", fields);
    if (!used || *used != copy.size()) return std::nullopt;
    return SecondsOf(fields.tm_hour, fields.tm_min, fields.tm_sec);
}

std::optional<int> ReadTime(std::string_view text) {
    if (auto seconds = ReadClock(text)) return seconds;
    return ReadLocaleClock(text);
}

struct Moment {
    SerialDate date = 0;     // whole days
    int secondsOfDay = 0;    // [0:86399]
};

// A date and an optional time after it: rest is what follows the date.
std::optional<Moment> DateThenTime(int year, int month, int day, std::string_view rest, bool isoSeparator) {
    if (!ValidDate(year, month, day)) return std::nullopt;
    Moment moment{MakeDate(year, month, day), 0};
    if (rest.empty()) return moment;
    std::size_t i = 0;
    if (isoSeparator && rest[0] == 'T') {
        i = 1;
    } else {
        while (i < rest.size() && IsBlank(rest[i])) ++i;
        if (i == 0) return std::nullopt;
    }
    const auto seconds = ReadTime(rest.substr(i));
    if (!seconds) return std::nullopt;
    moment.secondsOfDay = *seconds;
    return moment;
}

// ISO 8601: yyyy-m[m]-d[d], then optionally blanks or "T" and a time.
std::optional<Moment> ReadIsoDate(std::string_view text) {
    std::size_t i = 0;
    int year = 0, month = 0, day = 0;
    if (!ReadNumber(text, i, 4, year) || i != 4) return std::nullopt;
    if (i >= text.size() || text[i++] != '-' || !ReadNumber(text, i, 2, month)) return std::nullopt;
    if (i >= text.size() || text[i++] != '-' || !ReadNumber(text, i, 2, day)) return std::nullopt;
    return DateThenTime(year, month, day, text.substr(i), true);
}

// The locale's short date (strptime %x), then optionally blanks and a time.
std::optional<Moment> ReadLocaleDate(std::string_view text, const char* format) {
    const std::string copy(text);
    std::tm fields{};
    const auto used = Strptime(copy, format, fields);
    if (!used || fields.tm_year == std::numeric_limits<int>::min() || fields.tm_mday == 0) return std::nullopt;
    if (fields.tm_year > 10000) return std::nullopt;
    return DateThenTime(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, text.substr(*used), false);
}

// The locale's short-date layout with four-digit years ("%m/%d/%Y" for the
// C locale's "%m/%d/%y"), so that 12/13/2026 reads too.
std::string FourDigitYearLayout() {
    std::string layout = nl_langinfo(D_FMT);
    const auto at = layout.find("%y");
    if (at == std::string::npos) return {};
    layout[at + 1] = 'Y';
    return layout;
}

std::optional<Moment> ReadMoment(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (auto seconds = ReadTime(text)) return Moment{0, *seconds};
    if (auto moment = ReadIsoDate(text)) return moment;
    if (auto moment = ReadLocaleDate(text, "%x")) return moment;
    const std::string layout = FourDigitYearLayout();
    if (!layout.empty()) return ReadLocaleDate(text, layout.c_str());
    return std::nullopt;
}

// ---------------------------------------------------------------- output

std::string Strftime(const char* format, const std::tm& fields) {
    char buffer[256];
    const std::size_t size = std::strftime(buffer, sizeof buffer, format, &fields);
    return std::string(buffer, size);
}

// The C library's broken-down form of a moment inside the calendar.
std::tm FieldsOf(SerialDate value) {
    std::tm fields{};
    const int year = YearOf(value);
    fields.tm_year = year - 1900;
    fields.tm_mon = MonthOf(value) - 1;
    fields.tm_mday = DayOf(value);
    fields.tm_hour = HourOf(value);
    fields.tm_min = MinuteOf(value);
    fields.tm_sec = SecondOf(value);
    fields.tm_wday = WeekdayOf(value) - 1;
    fields.tm_yday = static_cast<int>(MakeDate(year, fields.tm_mon + 1, fields.tm_mday) - MakeDate(year, 1, 1));
    return fields;
}

std::string TwoDigits(int value) {
    const char text[] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    return std::string(text, 2);
}

std::string GeneralDate(SerialDate value) {
    const std::tm fields = FieldsOf(value);
    const bool hasDate = MakeDate(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday) != 0;
    const bool hasTime = fields.tm_hour != 0 || fields.tm_min != 0 || fields.tm_sec != 0;
    if (hasDate && !hasTime) return Strftime("%x", fields);
    if (!hasDate) return Strftime("%X", fields);
    return Strftime("%x", fields) + " " + Strftime("%X", fields);
}

bool StartsWithNoCase(std::string_view text, std::string_view lower) {
    return text.size() >= lower.size() && EqualsNoCase(text.substr(0, lower.size()), lower);
}

// dddd, ddd (the weekday abbreviated), hh, mm, ss and am/pm (AM/PM for upper case) in a pattern; any other
// character stands for itself.
std::string TimePattern(SerialDate value, std::string_view pattern) {
    const std::tm fields = FieldsOf(value);
    bool twelveHour = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (StartsWithNoCase(pattern.substr(i), "am/pm")) twelveHour = true;
    }
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("dddd")) {
            out += Strftime("%A", fields);
            i += 4;
        } else if (rest.starts_with("ddd")) {
            out += Strftime("%a", fields);
            i += 3;
        } else if (rest.starts_with("hh")) {
            out += TwoDigits(twelveHour ? (fields.tm_hour + 11) % 12 + 1 : fields.tm_hour);
            i += 2;
        } else if (rest.starts_with("mm")) {
            out += TwoDigits(fields.tm_min);
            i += 2;
        } else if (rest.starts_with("ss")) {
            out += TwoDigits(fields.tm_sec);
            i += 2;
        } else if (StartsWithNoCase(rest, "am/pm")) {
            const bool upper = rest[0] == 'A';
            out += fields.tm_hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
            i += 5;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

// "&&": the shortest text that reads back as the number (an integer shows
// its digits alone).
std::string Digits(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0) value = 0;  // no "-0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// "#######.#######": integer digits without leading zeros, ".", then up to
// seven decimals without trailing zeros (36525.5 -> "36525.5", 0.25 -> ".25",
// 36525 -> "36525.").
std::string Serial(double value) {
    if (!std::isfinite(value)) return {};
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 7);
    std::string text(buffer, result.ptr);
    while (text.back() == '0') text.pop_back();
    const bool negative = text[0] == '-';
    std::string digits = text.substr(negative ? 1 : 0);
    if (digits.starts_with("0.")) digits.erase(0, 1);
    if (digits == ".") return digits;  // rounds to zero: no sign
    return negative ? "-" + digits : digits;
}

bool IsNumberPattern(std::string_view pattern) { return pattern == kDigits || pattern == kSerial; }

}  // namespace

std::string Format(SerialDate value, std::string_view pattern) {
    if (pattern == kDigits) return Digits(value);
    if (pattern == kSerial) return Serial(value);
    if (!InCalendar(value)) return {};
    if (pattern == kGeneralDate) return GeneralDate(value);
    return TimePattern(value, pattern);
}

std::string Format(std::string_view text, std::string_view pattern) {
    if (IsNumberPattern(pattern)) {
        if (const auto number = ReadStrict<double>(text)) return Format(*number, pattern);
    }
    if (const auto moment = MomentOfText(text)) return Format(*moment, pattern);
    return std::string(text);
}

bool IsDateText(std::string_view text) { return ReadMoment(text).has_value(); }

SerialDate TimeOfText(std::string_view text) {
    const auto moment = ReadMoment(text);
    return moment ? moment->secondsOfDay / 86400.0 : 0;
}

std::optional<SerialDate> MomentOfText(std::string_view text) {
    const auto moment = ReadMoment(text);
    if (!moment) return std::nullopt;
    // Serial-date convention: before day 0 the time moves away from zero.
    const SerialDate time = moment->secondsOfDay / 86400.0;
    return moment->date < 0 ? moment->date - time : moment->date + time;
}

double NumberOfText(std::string_view text) {
    DecimalText number;
    std::size_t i = 0;
    const auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.Sign(text[i++]);
        skip();
    }
    bool point = false;
    for (;; skip()) {
        if (i < text.size() && IsDigit(text[i])) {
            number.Digit(text[i++]);
        } else if (i < text.size() && text[i] == '.' && !point) {
            point = true;
            number.Point();
            ++i;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && number.HasMantissa()) {
        ++i;
        skip();
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i++] == '-';
            skip();
        }
        number.StartExponent(negative);
        for (; i < text.size() && IsDigit(text[i]); skip()) number.Digit(text[i++]);
        number.EndExponent();
    }
    if (!number.HasMantissa()) return 0;
    if (const auto value = number.Value<double>()) return *value;
    // Too large for a double: the largest double of the same sign.
    const double largest = std::numeric_limits<double>::max();
    return number.Negative() ? -largest : largest;
}

template <typename T>
std::optional<T> StrictNumber(std::string_view text) {
    if constexpr (std::is_same_v<T, std::int16_t>) {
        const auto value = ReadStrict<double>(text);
        if (!value) return std::nullopt;
        const double rounded = RoundHalfEven(*value);
        if (rounded < -32768 || rounded > 32767) return std::nullopt;
        return static_cast<std::int16_t>(rounded);
    } else {
        return ReadStrict<T>(text);
    }
}

template std::optional<std::int16_t> StrictNumber<std::int16_t>(std::string_view);
template std::optional<float> StrictNumber<float>(std::string_view);
template std::optional<double> StrictNumber<double>(std::string_view);

}  // namespace timecalc
