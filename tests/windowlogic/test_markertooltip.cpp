// A map marker's tooltip: list text, the place's weekday and time, its
// offset. The places are zones of the tz database read through the C library
// (TZ set for the case, the offset localtime_r's tm_gmtoff).
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "windowlogic/markertooltip.h"
#include "tests/support/tz_reference.h"
#include "timecalc/format.h"

namespace {

using testsupport::COffsetMinutes;
using testsupport::GmtSeconds;
using testsupport::ScopedTz;
using windowlogic::MarkerTooltip;

// The 12-hour pattern gives "03:31 pm" and the 24-hour one "15:31" for the same instant, as the
// first two cases show.
constexpr std::string_view k12 = timecalc::kTime12;
constexpr std::string_view k24 = timecalc::kTime24;

TEST(MarkerTooltip, ListTextWeekdayTimeAndOffset) {
    struct TooltipCase {
        const char* zone;
        const char* listText;
        std::int64_t shown;
        std::string_view pattern;
        const char* tooltip;
    };
    // 06:31 GMT on a Monday: Tokyo at +09:00 reads 15:31, Kolkata at +05:30 reads 12:01 and
    // Kathmandu at +05:45 reads 12:16, all the same day.
    const std::int64_t monday = GmtSeconds(2027, 3, 15, 6, 31);
    // Expected texts are written out in full, so the weekday, the time and the offset sign are
    // checked against fixed text. Midnight reads "12:00 am" in 12-hour form (St. John's, 03:30 GMT
    // at -03:30), and New York's two 01:30s on 7 November differ only in their offset.
    const TooltipCase cases[] = {
        {"Asia/Tokyo", "Osaka (Japan)", monday, k12, "Osaka (Japan) \xC2\xB7 Monday 03:31 pm \xC2\xB7 GMT+09:00"},
        {"Asia/Tokyo", "Osaka (Japan)", monday, k24, "Osaka (Japan) \xC2\xB7 Monday 15:31 \xC2\xB7 GMT+09:00"},
        {"Asia/Kolkata", "Mumbai (India)", monday, k12, "Mumbai (India) \xC2\xB7 Monday 12:01 pm \xC2\xB7 GMT+05:30"},
        {"Asia/Kathmandu", "Kathmandu (Nepal)", monday, k24, "Kathmandu (Nepal) \xC2\xB7 Monday 12:16 \xC2\xB7 GMT+05:45"},
        {"America/St_Johns", "St. John's (Canada)", GmtSeconds(2027, 1, 4, 3, 30), k12,
         "St. John's (Canada) \xC2\xB7 Monday 12:00 am \xC2\xB7 GMT-03:30"},
        {"Europe/London", "London (UK)", GmtSeconds(2027, 1, 1), k24, "London (UK) \xC2\xB7 Friday 00:00 \xC2\xB7 GMT+00:00"},
        {"America/New_York", "New York (USA)", GmtSeconds(2027, 11, 7, 5, 30), k12,
         "New York (USA) \xC2\xB7 Sunday 01:30 am \xC2\xB7 GMT-04:00"},
        {"America/New_York", "New York (USA)", GmtSeconds(2027, 11, 7, 6, 30), k12,
         "New York (USA) \xC2\xB7 Sunday 01:30 am \xC2\xB7 GMT-05:00"},
        {"Pacific/Chatham", "Chatham Islands (New Zealand)", GmtSeconds(2027, 9, 25, 14), k24,
         "Chatham Islands (New Zealand) \xC2\xB7 Sunday 03:45 \xC2\xB7 GMT+13:45"},
        // Across the date line, the same instant: Tuesday and Sunday.
        {"Pacific/Kiritimati", "Kiritimati (Kiribati)", GmtSeconds(2027, 3, 15, 10), k12,
         "Kiritimati (Kiribati) \xC2\xB7 Tuesday 12:00 am \xC2\xB7 GMT+14:00"},
        {"Pacific/Pago_Pago", "Pago Pago (American Samoa)", GmtSeconds(2027, 3, 15, 10), k12,
         "Pago Pago (American Samoa) \xC2\xB7 Sunday 11:00 pm \xC2\xB7 GMT-11:00"},
        // Lord Howe the day after each of its half-hour changes of 2027.
        {"Australia/Lord_Howe", "Lord Howe Island (Australia)", GmtSeconds(2027, 4, 4, 1), k12,
         "Lord Howe Island (Australia) \xC2\xB7 Sunday 11:30 am \xC2\xB7 GMT+10:30"},
        {"Australia/Lord_Howe", "Lord Howe Island (Australia)", GmtSeconds(2027, 10, 3, 1, 30), k12,
         "Lord Howe Island (Australia) \xC2\xB7 Sunday 12:30 pm \xC2\xB7 GMT+11:00"},
    };
    for (const TooltipCase& c : cases) {
        // TZ is set per case so that COffsetMinutes gives this zone's offset at the shown instant;
        // MarkerTooltip is handed that offset and does not read the zone itself.
        ScopedTz tz(c.zone);
        EXPECT_EQ(MarkerTooltip(c.listText, c.shown, COffsetMinutes(c.shown), c.pattern), c.tooltip) << c.zone;
    }
}

}  // namespace
