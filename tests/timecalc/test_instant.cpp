// The arithmetic every clock shares (timecalc/instant.h), at its edges: before
// 1970, where division must round down, and at the ends of the int64 range,
// where nothing may overflow (the sanitizer build traps it).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "timecalc/instant.h"

namespace {

using timecalc::FloorDiv;
using timecalc::FloorMod;

constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

TEST(Instant, FloorDivisionAndModuloRoundDownAndNeverOverflow) {
    struct Case {
        std::int64_t a, b, quotient, modulo;
    };
    const Case cases[] = {
        {0, 60, 0, 0},
        {59, 60, 0, 59},
        {60, 60, 1, 0},
        {-1, 60, -1, 59},
        {-60, 60, -1, 0},
        {-61, 60, -2, 59},
        {-1, 86400, -1, 86399},
        // The least and the largest instants: days and seconds of the day.
        {kLeast, 86400, -106751991167301, 30592},
        {kMost, 86400, 106751991167300, 55807},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloorDiv(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(FloorMod(c.a, c.b), c.modulo) << c.a << " mod " << c.b;
    }
}

}  // namespace
