// The bias strip's texts and the positions of its segments.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/english_words.h"
#include "locations/zonetable.h"
#include "windowlogic/biasstrip.h"
#include "windowlogic/placeoffset.h"
#include "tests/support/tz_reference.h"
#include "timecalc/hostreading.h"
#include "toolkit/zonedatabase.h"
#include "tests/support/test_places.h"

using windowlogic::BiasStripTextsFor;
using windowlogic::LayOutBiasStrip;
using windowlogic::SignedHours;

namespace {

// Minutes become a sign, hours and minutes. Zero takes "+", and -1 keeps its "-" even with zero
// hours. Hours do not wrap at a day, so 1500 = 25 × 60 shows as +25:00.
TEST(SignedHours, SignAndMagnitude) {
    struct Case {
        int minutes;
        const char* text;
    };
    const Case cases[] = {
        {0, "+00:00"},    {-210, "-03:30"}, {210, "+03:30"}, {-360, "-06:00"},
        {-300, "-05:00"}, {60, "+01:00"},   {-1, "-00:01"},  {780, "+13:00"},
        {-720, "-12:00"}, {345, "+05:45"},
        // Beyond a day the whole difference shows.
        {1500, "+25:00"}, {-1470, "-24:30"}, {1440, "+24:00"}, {-1500, "-25:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(SignedHours(c.minutes), c.text) << c.minutes;
}

// The standard text comes from the offset text and the current text from zoneBias. The local text
// is zoneBias plus localBias, where localBias counts minutes west. Example: 660 + 360 = 1020 gives
// +17:00, and 330 + (-60) = 270 gives +04:30. An offset text that is no number, or is empty, shows
// as +00:00. A fractional text is rounded half to even, so -210.5 becomes -210 while the text's
// own minus sign is kept, giving -00:00 for -0.4.
TEST(BiasStripTexts, Segments) {
    struct Case {
        const char* what;
        const char* offsetText;
        int zoneBias, localBias;
        const char *standard, *current, *local;
    };
    const Case cases[] = {
        {"six hours west in daylight time, seen from five hours west in daylight time", "-360",
         -300, 300, "Std. GMT Bias: -06:00 Hours", "Current GMT Bias: -05:00 Hours",
         "Local Time Bias: +00:00 Hours"},
        {"Greenwich seen from Greenwich", "0", 0, 0, "Std. GMT Bias: +00:00 Hours",
         "Current GMT Bias: +00:00 Hours", "Local Time Bias: +00:00 Hours"},
        {"three and a half hours west, seen from Greenwich", "-210", -210, 0,
         "Std. GMT Bias: -03:30 Hours", "Current GMT Bias: -03:30 Hours",
         "Local Time Bias: -03:30 Hours"},
        {"ten hours east in daylight time, seen from six hours west", "600", 660, 360,
         "Std. GMT Bias: +10:00 Hours", "Current GMT Bias: +11:00 Hours",
         "Local Time Bias: +17:00 Hours"},
        {"five and a half hours east, seen from one hour east", "330", 330, -60,
         "Std. GMT Bias: +05:30 Hours", "Current GMT Bias: +05:30 Hours",
         "Local Time Bias: +04:30 Hours"},
        {"the standard value rounds halves to even", "-210.5", -210, 0,
         "Std. GMT Bias: -03:30 Hours", "Current GMT Bias: -03:30 Hours",
         "Local Time Bias: -03:30 Hours"},
        {"the standard sign is the text's own", "-0.4", 0, 0, "Std. GMT Bias: -00:00 Hours",
         "Current GMT Bias: +00:00 Hours", "Local Time Bias: +00:00 Hours"},
        {"an offset that is not a number shows as zero", "abc", 0, 0,
         "Std. GMT Bias: +00:00 Hours", "Current GMT Bias: +00:00 Hours",
         "Local Time Bias: +00:00 Hours"},
        {"an empty offset shows as zero", "", 60, 0, "Std. GMT Bias: +00:00 Hours",
         "Current GMT Bias: +01:00 Hours", "Local Time Bias: +01:00 Hours"},
    };
    for (const Case& c : cases) {
        const windowlogic::BiasStripTexts texts = BiasStripTextsFor(c.offsetText, c.zoneBias, c.localBias, testsupport::EnglishWords());
        EXPECT_EQ(texts.standard, c.standard) << c.what;
        EXPECT_EQ(texts.current, c.current) << c.what;
        EXPECT_EQ(texts.local, c.local) << c.what;
    }
}

// Each line sits 100 past the end of the text before it, and the next text starts 200 past that
// end. Traced: 50 + 1000 + 100 = 1150, next text at 1250, then 1250 + 1500 + 100 = 2850 and 2950.
TEST(BiasStripLayout, LinesAndTextsFollowTheTexts) {
    const windowlogic::BiasStripLayout layout = LayOutBiasStrip({1000, 1500, 700});
    EXPECT_EQ(layout.textLeft[0], 50);
    EXPECT_EQ(layout.lineX[0], 50 + 1000 + 100);
    EXPECT_EQ(layout.textLeft[1], 50 + 1000 + 200);
    EXPECT_EQ(layout.lineX[1], 1250 + 1500 + 100);
    EXPECT_EQ(layout.textLeft[2], 1250 + 1500 + 200);
    EXPECT_EQ(windowlogic::BiasStripLayout::kTextTop, 15);
}

TEST(BiasStripTexts, PagoPagoSeesKiritimatiADayAndAnHourAhead) {
    // The host in Pago Pago (-11), Kiritimati (+14) chosen: Sunday 15:11
    // there against Saturday 14:11 here, a difference of 25 hours.
    testsupport::ScopedTz tz("Pacific/Pago_Pago");
    const std::int64_t gmt = testsupport::GmtSeconds(2026, 12, 13, 1, 11);
    // tm_gmtoff is seconds east. It is divided by 60 and negated into minutes west, so Pago Pago's
    // -39600 becomes 660.
    const timecalc::HostReading host{gmt, static_cast<std::int16_t>(-testsupport::CLocalTime(gmt).tm_gmtoff / 60)};
    // The place row needs only a standard offset and a zone name for PlaceOffsetAt to look up
    // Kiritimati's current bias in the system zone database.
    auto table = std::make_unique<locations::ZoneTable>();
    table->Cell(0, locations::kStandardOffset) = "840";
    table->Cell(0, locations::kZoneName) = "Pacific/Kiritimati";
    toolkit::SystemZoneDatabase database;
    const windowlogic::PlaceOffset place = windowlogic::PlaceOffsetAt(testsupport::PlaceOfRow(*table, 0), host.gmtSeconds, &database);
    // Kiritimati's 840 plus the host's 660 west gives 1500 minutes, shown as +25:00, beyond a
    // whole day.
    const windowlogic::BiasStripTexts texts = BiasStripTextsFor("840", place.zoneBias, host.localBias, testsupport::EnglishWords());
    EXPECT_EQ(host.localBias, 660);
    EXPECT_EQ(texts.standard, "Std. GMT Bias: +14:00 Hours");
    EXPECT_EQ(texts.current, "Current GMT Bias: +14:00 Hours");
    EXPECT_EQ(texts.local, "Local Time Bias: +25:00 Hours");
    // And the other way round.
    EXPECT_EQ(BiasStripTextsFor("-660", -660, -840, testsupport::EnglishWords()).local, "Local Time Bias: -25:00 Hours");
}

}  // namespace
