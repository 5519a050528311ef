/*
 * Answers IcuWorkWeek's two questions from two caches kept for the object's life. CountryOf reads
 * zone.tab once, on its first call, into a map from zone name to country code, then only looks
 * names up there. WeekendOf lets through only a code of two capital letters, asks ICU's calendar
 * for that region the first time the code comes, and keeps the answer. A file that cannot be read,
 * or a failing ICU call, gives an empty country or Saturday and Sunday.
 */
#include "workweek.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string_view>

#include "tzdir.h"

namespace toolkit {
namespace {

// The next field of a line of blank-separated fields, from `at` on; empty at the end.
std::string_view NextField(std::string_view line, std::size_t& at) {
    // "\r" counts as a blank, so a zone.tab with CRLF line ends leaves no stray "\r" on its last
    // field.
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t begin = line.find_first_not_of(kBlanks, at);
    if (begin == std::string_view::npos) {
        at = line.size();
        return {};
    }
    // find_first_of gives npos for a field that runs to the line's end, and min clamps it.
    // Example: on "SA\t+24" the first call returns "SA" with at 2, and the second returns "+24"
    // with at 6.
    at = std::min(line.find_first_of(kBlanks, begin), line.size());
    return line.substr(begin, at - begin);
}

// ICU's weekend of a region ("SA"); Saturday and Sunday where ICU cannot say.
Weekend WeekendOfRegion(const std::string& region) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::Locale("", region.c_str()), status));
    if (U_FAILURE(status) || calendar == nullptr) return kSaturdaySunday;
    Weekend weekend = 0;
    for (int day = UCAL_SUNDAY; day <= UCAL_SATURDAY; ++day) {
        const UCalendarWeekdayType type = calendar->getDayOfWeekType(static_cast<UCalendarDaysOfWeek>(day), status);
        if (U_FAILURE(status)) return kSaturdaySunday;
        // Any day not of type UCAL_WEEKDAY counts as a weekend day. Its bit is day - UCAL_SUNDAY,
        // so Sunday gives bit 0 and Saturday gives bit 6, as in kSaturdaySunday.
        if (type != UCAL_WEEKDAY) weekend = static_cast<Weekend>(weekend | (1U << (day - UCAL_SUNDAY)));
    }
    return weekend;
}

}  // namespace

IcuWorkWeek::IcuWorkWeek() : IcuWorkWeek(DefaultTzDirectory() / "zone.tab") {}

IcuWorkWeek::IcuWorkWeek(std::filesystem::path zoneTab) : zoneTab_(std::move(zoneTab)) {}

std::string IcuWorkWeek::CountryOf(std::string_view zoneName) {
    if (!read_) {
        // Lines "SA<tab>+2438+04643<tab>Asia/Riyadh[<tab>comment]"; '#' starts a comment.
        read_ = true;
        std::ifstream file(zoneTab_);
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::size_t at = 0;
            const std::string_view country = NextField(line, at);
            const std::string_view position = NextField(line, at);
            const std::string_view zone = NextField(line, at);
            // Lines with fewer than three fields are skipped, and emplace keeps the first line of
            // a zone that is listed twice.
            if (!position.empty() && !zone.empty()) countryOfZone_.emplace(zone, country);
        }
    }
    const auto country = countryOfZone_.find(zoneName);
    return country == countryOfZone_.end() ? std::string() : country->second;
}

Weekend IcuWorkWeek::WeekendOf(std::string_view countryCode) {
    // ICU would read more into other texts ("sa", "SAU" as Saudi Arabia).
    const bool isCode = countryCode.size() == 2 && std::all_of(countryCode.begin(), countryCode.end(), [](char c) {
        return c >= 'A' && c <= 'Z';
    });
    // Text that is not a code is answered without being cached, so it never adds to the map.
    if (!isCode) return kSaturdaySunday;
    auto weekend = weekendOfCountry_.find(countryCode);
    if (weekend == weekendOfCountry_.end()) {
        const std::string code(countryCode);
        weekend = weekendOfCountry_.emplace(code, WeekendOfRegion(code)).first;
    }
    return weekend->second;
}

}  // namespace toolkit
