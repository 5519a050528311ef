/*
 * Table-driven checks of the timecalc text layer. Format renders a serial date, a day count held
 * in a double, through a pattern. Its string overload first reads the text as a moment, or as a
 * number for the number patterns, and returns the text unchanged when neither reading fits.
 * IsDateText, MomentOfText and TimeOfText are checked against one shared table, so all three must
 * agree on which texts are moments. NumberOfText is the lenient reader that turns any text into a
 * double, while StrictNumber returns nothing for text it cannot take whole or that falls outside
 * the target type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "timecalc/format.h"
#include "timecalc/serialdate.h"

// The tests run in the C locale (LC_ALL=C, and no setlocale call): fixed
// English weekday names, "%m/%d/%y" short dates and "%H:%M:%S" long times.
using namespace timecalc;

namespace {

// Literal patterns for the day-and-time form; dddd becomes the C locale's weekday name, and the
// two blanks after the colon are copied through unchanged.
const std::string kDay12 = "dddd:  hh:mm am/pm";
const std::string kDay24 = "dddd:  hh:mm";
// Adding a MakeTime fraction to this whole day gives a moment on that Sunday, e.g. kSunday +
// MakeTime(18, 15, 0) formats as "Sunday:  06:15 pm".
const SerialDate kSunday = MakeDate(2026, 12, 13);  // a Sunday

// One row: the moment, the pattern passed to Format, and the exact string expected; an empty
// expected string marks a value Format rejects.
struct FormatCase {
    SerialDate value;
    std::string pattern;
    std::string expected;
};

TEST(Format, Moments) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // kGeneralDate prints only the parts that are present; -1.25 is day -1 (29 December 1899) plus
    // a 0.25 magnitude, hence 06:00:00. kSerial drops the leading zero and always keeps the point,
    // printing seven decimals at most, so 1/3 gives .3333333 and -0.00000001 gives a lone point.
    const FormatCase cases[] = {
        {MakeTime(0, 30, 0), std::string(kTime12), "12:30 am"},
        {MakeTime(6, 0, 0), std::string(kTime12), "06:00 am"},
        {MakeTime(12, 0, 0), std::string(kTime12), "12:00 pm"},
        {MakeTime(18, 5, 0), std::string(kTime12), "06:05 pm"},
        {MakeTime(23, 59, 0), std::string(kTime12), "11:59 pm"},
        {MakeTime(18, 5, 0), std::string(kTime24), "18:05"},
        {MakeTime(0, 90, 0), std::string(kTime24), "01:30"},
        {MakeTime(0, -90, 0), std::string(kTime24), "01:30"},   // magnitude of the fraction
        {MakeTime(0, -360, 0), std::string(kTime24), "06:00"},
        {MakeTime(0, 1500, 0), std::string(kTime24), "01:00"},
        {MakeTime(26, 0, 0), std::string(kDifference), "02:00:00"},     // the day count is dropped
        {MakeTime(49, 59, 59), std::string(kDifference), "01:59:59"},
        {MakeTime(0, -15, 0), std::string(kDifference), "00:15:00"},    // negative difference
        {-MakeTime(25, 0, 30), std::string(kDifference), "01:00:30"},
        {kSunday + MakeTime(18, 15, 0), kDay12, "Sunday:  06:15 pm"},
        {kSunday + MakeTime(18, 15, 0), kDay24, "Sunday:  18:15"},
        {MakeDate(1999, 3, 1) + MakeTime(0, 5, 0), kDay24, "Monday:  00:05"},
        {MakeTime(6, 0, 0), kDay24, "Saturday:  06:00"},                 // day 0
        {kSunday + MakeTime(18, 5, 30), std::string(kGeneralDate), "12/13/26 18:05:30"},
        {kSunday, std::string(kGeneralDate), "12/13/26"},                // no time
        {MakeTime(18, 5, 30), std::string(kGeneralDate), "18:05:30"},    // no date
        {0, std::string(kGeneralDate), "00:00:00"},                      // neither: the time
        {-1.25, std::string(kGeneralDate), "12/29/99 06:00:00"},
        {MakeDate(1900, 1, 1), std::string(kGeneralDate), "01/01/00"},
        {1, std::string(kDigits), "1"},
        {13, std::string(kDigits), "13"},
        {0, std::string(kDigits), "0"},
        {-5, std::string(kDigits), "-5"},
        {1.5, std::string(kDigits), "1.5"},
        {36525.5, std::string(kSerial), "36525.5"},
        {36525, std::string(kSerial), "36525."},
        {0.25, std::string(kSerial), ".25"},
        {-0.25, std::string(kSerial), "-.25"},
        {1.0 / 3, std::string(kSerial), ".3333333"},
        {12345678.00000004, std::string(kSerial), "12345678."},
        {-0.00000001, std::string(kSerial), "."},
        {0, std::string(kSerial), "."},
        // Outside the calendar (years 100 to 9999) or not a number: empty.
        {1e300, std::string(kTime24), ""},
        {-1e300, std::string(kGeneralDate), ""},
        {nan, std::string(kTime12), ""},
        {nan, std::string(kSerial), ""},
        {std::numeric_limits<double>::infinity(), std::string(kDigits), ""},
    };
    // Streaming the value and the pattern into the message identifies which row of the table
    // failed.
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

// Like FormatCase, but the input is text, so these rows reach the string overload of Format.
struct TextFormatCase {
    std::string text;
    std::string pattern;
    std::string expected;
};

// A moment is reformatted, e.g. "06:00 pm" becomes 18:00 under kTime24. Text that is no moment
// comes back byte for byte, trailing line feed included. A plain number is no moment for time
// patterns, but kSerial and kDigits try a number first and then a moment, so "06:00" gives .25.
TEST(Format, TextsReadAsMoments) {
    const TextFormatCase cases[] = {
        {"06:00 pm", std::string(kTime24), "18:00"},          // item 1 -> item 2 of the format menu
        {"18:00", std::string(kTime12), "06:00 pm"},
        {"06:00 am\r\n", std::string(kTime12), "06:00 am"},
        {"6:5:7 PM", std::string(kDifference), "18:05:07"},
        {"2026-12-13 18:05:30", std::string(kGeneralDate), "12/13/26 18:05:30"},
        {"12/13/26", kDay24, "Sunday:  00:00"},
        {"hello", std::string(kTime24), "hello"},              // not a moment: itself
        {"25:00\n", std::string(kTime12), "25:00\n"},
        {"", std::string(kGeneralDate), ""},
        {"12.5", std::string(kTime24), "12.5"},                // a number is not a moment
        {" 12.5 ", std::string(kSerial), "12.5"},              // number patterns read numbers
        {"1", std::string(kDigits), "1"},
        {"06:00", std::string(kSerial), ".25"},                // ... or else moments
        {"hello", std::string(kDigits), "hello"},
    };
    for (const TextFormatCase& c : cases) {
        EXPECT_EQ(Format(c.text, c.pattern), c.expected) << '"' << c.text << "\" with " << c.pattern;
    }
}

// moment holds the serial value MomentOfText should return.
struct DateTextCase {
    std::string text;
    std::optional<SerialDate> moment;  // nothing: IsDateText rejects it
};

// Beyond times, short dates and ISO dates with a space or T before the time, the table lists near
// misses. These include out-of-range fields, 12-hour readings with the hour outside 1 to 12,
// trailing text, a line break inside the text, impossible calendar days and an embedded NUL.
TEST(IsDateText, AcceptsAndRejects) {
    const SerialDate sunday6pm = kSunday + MakeTime(18, 5, 0);
    const DateTextCase cases[] = {
        {"06:00 am", MakeTime(6, 0, 0)},
        {"06:00 am\r\n", MakeTime(6, 0, 0)},  // the alarm text as it starts
        {"06:00 am\n", MakeTime(6, 0, 0)},
        {" \t06:00 am \r\n", MakeTime(6, 0, 0)},
        {"6:00pm", MakeTime(18, 0, 0)},
        {"6:00 PM", MakeTime(18, 0, 0)},
        {"06:00\tAm", MakeTime(6, 0, 0)},
        {"12:00 am", 0.0},
        {"12:30 pm", MakeTime(12, 30, 0)},
        {"6 pm", MakeTime(18, 0, 0)},
        {"18:05", MakeTime(18, 5, 0)},
        {"18:05:30", MakeTime(18, 5, 30)},
        {"6:00:30 pm", MakeTime(18, 0, 30)},
        {"0:00", 0.0},
        {"23:59:59", MakeTime(23, 59, 59)},
        {"12/13/26", kSunday},                     // the C locale's short date
        {"12/13/2026", kSunday},
        {"2026-12-13", kSunday},                   // ISO
        {"2026-12-13 18:05", sunday6pm},
        {"2026-12-13T18:05", sunday6pm},
        {"12/13/26 6:05 pm", sunday6pm},
        {"12/13/2026  18:05:00\n", sunday6pm},
        {"02/29/24", MakeDate(2024, 2, 29)},
        {"1899-12-29 06:00", -1.25},               // before day 0 the time counts away from zero
        {"", std::nullopt},
        {" \r\n", std::nullopt},
        {"hello", std::nullopt},
        {"6", std::nullopt},
        {"12.5", std::nullopt},
        {"25:00", std::nullopt},
        {"24:00", std::nullopt},
        {"12:60", std::nullopt},
        {"18:05:60", std::nullopt},
        {"13:00 pm", std::nullopt},
        {"0:30 am", std::nullopt},
        {"006:00", std::nullopt},
        {"6:", std::nullopt},
        {"6:00 a", std::nullopt},
        {"06:00 amx", std::nullopt},
        {"06:00 am x", std::nullopt},
        {"06:00\nam", std::nullopt},
        {"18:05\n\nx", std::nullopt},
        {"2026-02-29", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"02/30/26", std::nullopt},
        {"12/13/26x", std::nullopt},
        {"2026-12-1318:05", std::nullopt},
        {"0099-12-31", std::nullopt},              // years 100 to 9999
        {std::string("06:00\0 am", 9), std::nullopt},
    };
    for (const DateTextCase& c : cases) {
        // SCOPED_TRACE attaches the text to every failure raised in this iteration, including one
        // from the ASSERT below.
        SCOPED_TRACE('"' + c.text + '"');
        EXPECT_EQ(IsDateText(c.text), c.moment.has_value());
        const std::optional<SerialDate> moment = MomentOfText(c.text);
        // ASSERT ends the test at the first disagreement, so the dereference below only runs when
        // both sides hold a value.
        ASSERT_EQ(moment.has_value(), c.moment.has_value());
        if (!moment) {
            // A rejected text gives TimeOfText 0.0 rather than an error.
            EXPECT_EQ(TimeOfText(c.text), 0.0);
            continue;
        }
        EXPECT_NEAR(*moment, *c.moment, 1e-9);
        // TimeOfText keeps only the fraction's magnitude. For -1.25 (1899-12-29 06:00), |-1.25 -
        // trunc(-1.25)| is 0.25, matching the 06:00 in the text.
        EXPECT_NEAR(TimeOfText(c.text), std::fabs(*c.moment - std::trunc(*c.moment)), 1e-9);
    }
}

// NumberOfText reads the longest usable prefix and gives 0 when there is none. Blanks, tabs and
// line feeds are skipped even between digits, and a comma ends the number. An exponent without
// digits is ignored, overflow saturates at the largest double, and underflow gives 0.
TEST(NumberOfText, IsLenient) {
    const double largest = std::numeric_limits<double>::max();
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"04,02", 4},
        {" - 1 2 . 5e1x", -125},
        {"", 0},
        {"abc", 0},
        {"+3.5", 3.5},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"\t7\n8", 78},   // blanks, tabs and line feeds are skipped anywhere
        {"\r5", 0},       // a carriage return is not
        {"--5", 0},
        {"1e", 1},
        {"1e+", 1},
        {"1E+2", 100},
        {"2e -1", 0.2},
        {"e5", 0},
        {"-360", -360},
        {"1e400", largest},
        {"-1e400", -largest},
        {"1e-400", 0},
        {"0e99999999999999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberOfText(c.text), c.expected) << '"' << c.text << '"';
}

// Halves round to even (2.5 gives 2, 3.5 gives 4) before the range check. So -32768.5 lands on
// -32768, while 32767.5 rounds to 32768 and is refused. Surrounding whitespace and a trailing CR
// LF are accepted, but inner blanks, commas and hex are not.
TEST(StrictNumber, Int16RoundsHalvesToEvenWithinRange) {
    using R = std::optional<std::int16_t>;
    const struct {
        std::string text;
        R expected;
    } cases[] = {
        {"0.5", 0}, {"1.5", 2}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-0.5", 0}, {"2.51", 3},
        {" 32767 ", 32767}, {"-32768", -32768}, {"-32768.5", -32768}, {"+7", 7}, {"1e3", 1000},
        {"-360\r\n", -360}, {"1e-400", 0},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"32767.5", std::nullopt}, {"1e5", std::nullopt},
        {"", std::nullopt}, {"  ", std::nullopt}, {"12x", std::nullopt}, {"1,000", std::nullopt},
        {"- 5", std::nullopt}, {"0x10", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StrictNumber<std::int16_t>(c.text), c.expected) << '"' << c.text << '"';
}

// Doubles beyond the range, such as 1e400, are refused, while underflow reads as 0. The text must
// be decimal, with at least one digit and digits after any exponent mark.
TEST(StrictNumber, FloatingPoint) {
    const struct {
        std::string text;
        std::optional<double> expected;
    } cases[] = {
        {"2.5", 2.5}, {" -1e3\r\n", -1000}, {"5.", 5}, {".5", 0.5}, {"+0", 0}, {"1e-400", 0},
        {"1e400", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"-infinity", std::nullopt},
        {"0x1p3", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt}, {"e5", std::nullopt},
        {"1 2", std::nullopt}, {"", std::nullopt}, {"04,02", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StrictNumber<double>(c.text), c.expected) << '"' << c.text << '"';

    EXPECT_EQ(StrictNumber<float>("0.1"), 0.1f);  // rounded once, to float
    EXPECT_EQ(StrictNumber<float>("3.4e38"), 3.4e38f);
    // 1e39 fits a double but not a float, so the range check is made against the target type.
    EXPECT_EQ(StrictNumber<float>("1e39"), std::nullopt);
    EXPECT_EQ(StrictNumber<float>("abc"), std::nullopt);
}

}  // namespace
