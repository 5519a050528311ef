// The banner's globe picture, checked one minute and one second either side
// of its changes.
#include <gtest/gtest.h>

#include <cstdint>

#include "windowlogic/globeframe.h"
#include "timecalc/hostreading.h"
#include "timecalc/serialdate.h"

using timecalc::MakeDate;
using timecalc::MakeTime;
using timecalc::SerialDate;

namespace {

// A reading of the host's clock at a host local moment and bias.
timecalc::HostReading Reading(SerialDate hostNow, int localBias) {
    return {timecalc::SecondsOfSerial(hostNow) + 60LL * localBias, static_cast<std::int16_t>(localBias)};
}

struct GlobeCase {
    int hour;
    int minute;
    int second;
    int localBias;
    int frame;
};

TEST(GlobeFrameOf, FacesTheMeridianWhereItIsNoon) {
    const SerialDate day = MakeDate(2026, 12, 12);
    const GlobeCase cases[] = {
        {19, 30, 0, 360, 211},  // 01:30 GMT
        {0, 0, 0, 0, 212},      {0, 59, 59, 0, 212},   {1, 0, 0, 0, 211},
        {12, 0, 0, 0, 200},     {11, 59, 59, 0, 201},  {23, 0, 0, 0, 189},
        {23, 59, 59, 0, 189},   {18, 0, 0, 300, 189},  // 23:00 GMT
        {4, 0, 0, -300, 189},   // 23:00 GMT the day before
        {18, 59, 0, 300, 189},  {19, 0, 0, 300, 212},  // 23:59 and 00:00 GMT
    };
    for (const GlobeCase& c : cases)
        EXPECT_EQ(windowlogic::GlobeFrameOf(Reading(day + MakeTime(c.hour, c.minute, c.second), c.localBias)), c.frame)
            << c.hour << ":" << c.minute << ":" << c.second << " bias " << c.localBias;
}

}  // namespace
