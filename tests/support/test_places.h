// The places of a place file, made as the program makes them (main.cpp):
// for window tests, which hand them to the window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "locations/zonetable.h"
#include "toolkit/workweek.h"
#include "windowlogic/place.h"

namespace testsupport {

// The places of `folder`/maindata.dat (none when it is missing), each with
// the country of its zone in the machine's zone.tab.
inline std::vector<windowlogic::Place> PlacesIn(const std::filesystem::path& folder) {
    static toolkit::IcuWorkWeek weeks;
    const auto table = std::make_unique<locations::ZoneTable>();
    const std::vector<std::string> listTexts = locations::ReadLocationFile(folder / "maindata.dat", *table);
    return windowlogic::PlacesOfTable(*table, listTexts, [](std::string_view zone) { return weeks.CountryOf(zone); });
}

}  // namespace testsupport

namespace testsupport {

// Row `row` of a table as the place it makes (its list text empty), for tests
// that build a few rows by hand.
inline windowlogic::Place PlaceOfRow(const locations::ZoneTable& table, int row) {
    return windowlogic::PlacesOfTable(table, std::vector<std::string>(static_cast<std::size_t>(row) + 1), {})
        [static_cast<std::size_t>(row)];
}

}  // namespace testsupport
