// Writes the sunrise and sunset of every place of a place file, and of a few
// more map positions, for the check against an independent ephemeris
// (check_suntimes.py). Each place keeps its record's standard offset all
// year, so both sides work with the same clock.
// Usage: suntimes_probe PLACEFILE [X,Y,OFFSET ...]
//   X,Y,OFFSET: a map position (map pixels) and a fixed offset (minutes east)
// For each place and each day of 2026-03-20, 2026-05-20, 2026-06-21 and
// 2026-12-21, one line:
//   file|extra INDEX DATE OFFSET none
//   file|extra INDEX DATE OFFSET LATITUDE LONGITUDE DAYSTART KIND SUNRISE SUNSET
// with the instants in GMT seconds (0 where there is none) and KIND one of
// rise-and-set, rise-only, up-all-day, down-all-day.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "locations/zonetable.h"
#include "windowlogic/placeoffset.h"
#include "windowlogic/suntimestext.h"
#include "timecalc/instant.h"
#include "tests/support/test_places.h"

namespace {

struct Date {
    int year;
    unsigned month;
    unsigned day;
};
constexpr Date kDates[] = {{2026, 3, 20}, {2026, 5, 20}, {2026, 6, 21}, {2026, 12, 21}};

const char* KindName(timecalc::SunTimes::Kind kind) {
    using Kind = timecalc::SunTimes::Kind;
    switch (kind) {
    case Kind::RiseAndSet: return "rise-and-set";
    case Kind::RiseOnly: return "rise-only";
    case Kind::UpAllDay: return "up-all-day";
    case Kind::DownAllDay: return "down-all-day";
    }
    return "?";
}

void WriteRow(const char* source, int index, const locations::ZoneTable& table, int row) {
    const windowlogic::Place place = testsupport::PlaceOfRow(table, row);
    const int offset = windowlogic::StandardOffsetOf(place.rules).value_or(0);
    const timecalc::OffsetAt fixed = [offset](std::int64_t) { return offset; };
    for (const Date& date : kDates) {
        const std::int64_t noon = timecalc::DaysFromCivil(date.year, date.month, date.day) * timecalc::kSecondsPerDay +
                                  timecalc::kSecondsPerDay / 2 - timecalc::kSecondsPerMinute * offset;
        std::printf("%s %d %04d-%02u-%02u %d", source, index, date.year, date.month, date.day, offset);
        const auto& position = place.position;
        if (!position) {
            std::printf(" none\n");
            continue;
        }
        const timecalc::SunTimes times = windowlogic::SunTimesForDay(*position, fixed, noon);
        const windowlogic::CivilDaySpan day = windowlogic::CivilDayOf(fixed, noon);
        std::printf(" %.6f %.6f %lld %s %lld %lld\n", position->latitude, position->longitude,
                    static_cast<long long>(day.start), KindName(times.kind),
                    static_cast<long long>(times.sunrise), static_cast<long long>(times.sunset));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PLACEFILE [X,Y,OFFSET ...]\n", argv[0]);
        return 2;
    }
    locations::ZoneTable table;
    const std::vector<std::string> places = locations::ReadLocationFile(argv[1], table);
    if (places.empty()) {
        std::fprintf(stderr, "%s: no places\n", argv[1]);
        return 1;
    }
    for (int row = 0; row < static_cast<int>(places.size()); ++row) WriteRow("file", row, table, row);

    locations::ZoneTable extra;
    for (int index = 2; index < argc; ++index) {
        const std::string field(argv[index]);
        const auto first = field.find(',');
        const auto second = field.find(',', first == std::string::npos ? first : first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            std::fprintf(stderr, "not X,Y,OFFSET: %s\n", argv[index]);
            return 2;
        }
        extra.Cell(0, locations::kMapX) = field.substr(0, first);
        extra.Cell(0, locations::kMapY) = field.substr(first + 1, second - first - 1);
        extra.Cell(0, locations::kStandardOffset) = field.substr(second + 1);
        WriteRow("extra", index - 2, extra, 0);
    }
    return 0;
}
