// The map's night shading on its own: its size and resolution, the polar day
// and night, and the twilight band. Where the sun is, is checked against an
// independent ephemeris by check_daynight.py.
#include <gtest/gtest.h>

#include <cstdint>

#include "windowlogic/nightshade.h"
#include "tests/support/tz_reference.h"
#include "timecalc/sunposition.h"

using windowlogic::kNightDarkening;
using windowlogic::NightShade;
using testsupport::GmtSeconds;

namespace {

// 21 June 2026, 08:24 GMT, and 21 December 2026, 20:50 GMT: the solstices.
const timecalc::SunPosition kJuneSolstice = timecalc::SunPositionAt(GmtSeconds(2026, 6, 21, 8, 24));
const timecalc::SunPosition kDecemberSolstice = timecalc::SunPositionAt(GmtSeconds(2026, 12, 21, 20, 50));

TEST(NightShade, CoversTheWorldRowsOnlyAtTheGivenResolution) {
    const NightShade single(kJuneSolstice, 1);
    EXPECT_EQ(single.Width(), 600);
    EXPECT_EQ(single.Height(), 300);  // not the label strip below
    const NightShade sharp(kJuneSolstice, 2);
    EXPECT_EQ(sharp.Width(), 1200);
    EXPECT_EQ(sharp.Height(), 600);
    // Away from the edge of the night, the sharp shading is the ordinary one
    // with each pixel made four.
    for (int row = 1; row + 1 < single.Height(); ++row) {
        for (int column = 1; column + 1 < single.Width(); ++column) {
            const std::uint8_t here = single.At(column, row);
            if (here != 0 && here != kNightDarkening) continue;
            bool even = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) even = even && single.At(column + dx, row + dy) == here;
            if (!even) continue;
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = 0; dx <= 1; ++dx)
                    ASSERT_EQ(sharp.At(2 * column + dx, 2 * row + dy), here) << column << "," << row;
        }
    }
}

TEST(NightShade, TheFarNorthIsLitInJuneAndDarkInDecember) {
    // Row 0 is 84 N: the sun circles 17 degrees above (June) or below it.
    const NightShade june(kJuneSolstice, 1);
    const NightShade december(kDecemberSolstice, 1);
    for (int column = 0; column < 600; ++column) {
        ASSERT_EQ(june.At(column, 0), 0) << column;
        ASSERT_EQ(december.At(column, 0), kNightDarkening) << column;
    }
}

TEST(NightShade, TwilightDeepensStepByStepOverAboutSixDegrees) {
    // Along the equator (row 168) going east from noon into the night: lit,
    // then a band darkening steadily through civil twilight, then night.
    const NightShade shade(kJuneSolstice, 1);
    const int noon = static_cast<int>((kJuneSolstice.subsolarLongitude + 172.5) * 600 / 360);
    int column = noon;
    while (shade.At(column % 600, 168) == 0) ++column;
    const int bandStart = column;
    std::uint8_t previous = 0;
    while (shade.At(column % 600, 168) < kNightDarkening) {
        ASSERT_GT(shade.At(column % 600, 168), previous) << column;
        previous = shade.At(column % 600, 168);
        ++column;
    }
    // At the equator in June twilight spans 6 / cos(23.4) = 6.5 degrees of
    // longitude: 0.6 degrees a column.
    const double bandDegrees = (column - bandStart) * 0.6;
    EXPECT_GE(bandDegrees, 5.5);
    EXPECT_LE(bandDegrees, 7.5);
    // Past the middle of the night (180 degrees from noon) it is still night.
    EXPECT_EQ(shade.At((noon + 300) % 600, 168), kNightDarkening);
}

}  // namespace
