// Writes the map's night shading for a GMT moment as a binary PGM image on
// standard output (one byte a pixel, the darkening [0:150]), for the check
// against an independent ephemeris (check_daynight.py).
// Usage: nightshade_probe YEAR MONTH DAY HOUR MINUTE   (GMT)
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "windowlogic/nightshade.h"
#include "timecalc/instant.h"
#include "timecalc/sunposition.h"

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s YEAR MONTH DAY HOUR MINUTE\n", argv[0]);
        return 2;
    }
    int field[5];
    for (int index = 0; index < 5; ++index) field[index] = std::atoi(argv[index + 1]);
    const std::int64_t gmtSeconds =
        timecalc::DaysFromCivil(field[0], static_cast<unsigned>(field[1]), static_cast<unsigned>(field[2])) *
            timecalc::kSecondsPerDay +
        std::int64_t{field[3]} * timecalc::kSecondsPerHour + std::int64_t{field[4]} * timecalc::kSecondsPerMinute;
    const windowlogic::NightShade shade(timecalc::SunPositionAt(gmtSeconds), 1);
    std::printf("P5\n%d %d\n255\n", shade.Width(), shade.Height());
    std::fwrite(shade.Data(), 1, static_cast<std::size_t>(shade.Width()) * static_cast<std::size_t>(shade.Height()),
                stdout);
    return 0;
}
