// Writes the map's night shading for a GMT moment as a binary PGM image on
// standard output (one byte a pixel, the darkening [0:150]), for the check
// against an independent ephemeris (check_daynight.py).
// Usage: nightshade_probe YEAR MONTH DAY HOUR MINUTE   (GMT)
#include <cstdio>
#include <cstdlib>

#include "windowlogic/nightshade.h"
#include "timecalc/serialdate.h"
#include "timecalc/sunposition.h"

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s YEAR MONTH DAY HOUR MINUTE\n", argv[0]);
        return 2;
    }
    int field[5];
    for (int index = 0; index < 5; ++index) field[index] = std::atoi(argv[index + 1]);
    const timecalc::SerialDate gmtNow =
        timecalc::MakeDate(field[0], field[1], field[2]) + timecalc::MakeTime(field[3], field[4], 0);
    const windowlogic::NightShade shade(timecalc::SunPositionAt(gmtNow), 1);
    std::printf("P5\n%d %d\n255\n", shade.Width(), shade.Height());
    std::fwrite(shade.Data(), 1, static_cast<std::size_t>(shade.Width()) * static_cast<std::size_t>(shade.Height()),
                stdout);
    return 0;
}
