// The working week of a place as a host service, in two questions: the
// country a tz zone lies in (the tz database's zone.tab), and the days of a
// country's weekend (its week data in ICU, the library Qt itself uses for
// locale data). A place carries its country, so the weekend is asked by
// country. The real one is built in main.cpp; the interface is plain C++, so
// the window's plain logic can ask it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace toolkit {

// The days of a weekend: bit d set for weekday d, 0 Sunday to 6 Saturday.
using Weekend = std::uint8_t;
inline constexpr Weekend kSaturdaySunday = (1U << 6) | (1U << 0);

class WorkWeek {
public:
    virtual ~WorkWeek() = default;
    // The country a tz zone lies in, as its ISO 3166 code ("Asia/Riyadh":
    // "SA"); empty for a zone of no country ("Etc/UTC"), an unknown one, or an
    // empty name.
    virtual std::string CountryOf(std::string_view zoneName) = 0;
    // The weekend of a country, by its ISO 3166 code ("SA": Friday and
    // Saturday); Saturday and Sunday for an empty or unknown code.
    virtual Weekend WeekendOf(std::string_view countryCode) = 0;
};

// zone.tab under TZDIR, else /usr/share/zoneinfo, read on the first country
// question (a file that cannot be read knows no zone); ICU asked first on the
// first weekend question, once for each country. A code is two capital
// letters, as zone.tab writes it; any other text is an unknown code. SA
// (Riyadh): Friday and Saturday; AF (Kabul): Thursday and Friday; IR
// (Tehran): Friday; IN (New Delhi): Sunday.
class IcuWorkWeek final : public WorkWeek {
public:
    IcuWorkWeek();
    explicit IcuWorkWeek(std::filesystem::path zoneTab);
    std::string CountryOf(std::string_view zoneName) override;
    Weekend WeekendOf(std::string_view countryCode) override;

private:
    std::filesystem::path zoneTab_;
    bool read_ = false;
    std::map<std::string, std::string, std::less<>> countryOfZone_;  // "Asia/Riyadh" -> "SA"
    std::map<std::string, Weekend, std::less<>> weekendOfCountry_;   // "SA" -> Friday and Saturday
};

}  // namespace toolkit
