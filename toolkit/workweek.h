// The working week of a place as a host service: the days of its weekend,
// from the country its tz zone lies in (the tz database's zone.tab) and that
// region's week data in ICU, the library Qt itself uses for locale data. The
// real one is built in main.cpp; the interface is plain C++, so the window's
// plain logic can ask it.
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
    // The weekend of the country the zone ("Asia/Riyadh") lies in; Saturday
    // and Sunday for a zone with no country (or an empty name).
    virtual Weekend WeekendOf(std::string_view zoneName) = 0;
};

// zone.tab under TZDIR, else /usr/share/zoneinfo, read on the first question;
// ICU's week data for each country, asked once. Riyadh: Friday and Saturday;
// Kabul: Thursday and Friday; Tehran: Friday; New Delhi: Sunday.
class IcuWorkWeek final : public WorkWeek {
public:
    IcuWorkWeek();
    explicit IcuWorkWeek(std::filesystem::path zoneTab);
    Weekend WeekendOf(std::string_view zoneName) override;

private:
    std::filesystem::path zoneTab_;
    bool read_ = false;
    std::map<std::string, std::string, std::less<>> countryOfZone_;  // "Asia/Riyadh" -> "SA"
    std::map<std::string, Weekend, std::less<>> weekendOfCountry_;
};

}  // namespace toolkit
