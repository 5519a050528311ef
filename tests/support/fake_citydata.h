// A few cities of the world in place of the city data, for window tests; or
// none, as where the city data is not installed. Counts the readings.
#pragma once

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "toolkit/citydata.h"

namespace testsupport {

class FakeCityData final : public toolkit::CityData {
public:
    explicit FakeCityData(std::optional<std::vector<toolkit::City>> cities) : cities_(std::move(cities)) {}
    std::optional<std::vector<toolkit::City>> Cities() override {
        ++readings;
        return cities_;
    }
    std::atomic<int> readings = 0;  // read on the index's own thread

private:
    std::optional<std::vector<toolkit::City>> cities_;
};

inline toolkit::City TestCity(const char* name, const char* region, const char* country, const char* code,
                              const char* zone, double latitude, double longitude, std::uint32_t population) {
    return {name, name, region, country, code, zone, latitude, longitude, population};
}

// Milwaukee, two Springfields and Munich (by its German name too).
inline std::vector<toolkit::City> TestCities() {
    std::vector<toolkit::City> cities = {
        TestCity("Milwaukee", "Wisconsin", "United States of America", "US", "America/Chicago", 43.0389, -87.90647,
                 600155),
        TestCity("Springfield", "Illinois", "United States of America", "US", "America/Chicago", 39.80172, -89.64371,
                 116565),
        TestCity("Springfield", "Massachusetts", "United States of America", "US", "America/New_York", 42.10148,
                 -72.58981, 153060),
        TestCity("München", "Bayern", "Deutschland", "DE", "Europe/Berlin", 48.13743, 11.57549, 1260391),
    };
    cities[3].englishName = "Munich";
    return cities;
}

}  // namespace testsupport
