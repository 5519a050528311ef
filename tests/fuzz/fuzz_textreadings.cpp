// libFuzzer target: the text readings on any text. Besides crashes, hangs and
// undefined behaviour, it checks that the readings agree with each other and
// that a formatted moment reads back as the same clock time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "timecalc/format.h"
#include "timecalc/serialdate.h"

namespace {

using namespace timecalc;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

int MinuteOfDay(SerialDate moment) { return HourOf(moment) * 60 + MinuteOf(moment); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double lenient = NumberOfText(text);
    Check(std::isfinite(lenient));
    const auto strict = StrictNumber<double>(text);
    if (strict) {
        Check(std::isfinite(*strict));
        // Without the carriage returns and other blanks that only the strict
        // reading skips, both read the same number.
        if (text.find_first_of("\r\v\f") == std::string_view::npos) Check(lenient == *strict);
    }
    if (const auto single = StrictNumber<float>(text)) Check(std::isfinite(*single));
    if (const auto whole = StrictNumber<std::int16_t>(text)) Check(strict && std::fabs(*strict - *whole) <= 0.5);

    const bool isDate = IsDateText(text);
    const auto moment = MomentOfText(text);
    const SerialDate time = TimeOfText(text);
    Check(isDate == moment.has_value());
    Check(time >= 0 && time < 1);
    if (!isDate) Check(time == 0);

    const std::string_view patterns[] = {kGeneralDate, kTime12, kTime24, "dddd:  hh:mm am/pm", "dddd:  hh:mm",
                                         kDifference, kDigits, kSerial};
    for (const std::string_view pattern : patterns) {
        const std::string formatted = Format(text, pattern);
        if (pattern == kDigits || pattern == kSerial) continue;
        if (!isDate) {
            Check(formatted == text);  // not a moment: itself
        } else if (pattern == kTime12 || pattern == kTime24 || pattern == kDifference) {
            Check(IsDateText(formatted));
            Check(MinuteOfDay(TimeOfText(formatted)) == MinuteOfDay(time));
        } else if (pattern == kGeneralDate) {
            Check(IsDateText(formatted));
        }
    }
    return 0;
}
