// Where the system's tz database lies: the folder named by TZDIR when it is
// set and not empty (as the C library takes it), else /usr/share/zoneinfo.
// The zone files (zonedatabase.h) and zone.tab (workweek.h) are read there.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace toolkit {

inline std::filesystem::path DefaultTzDirectory() {
    const char* directory = std::getenv("TZDIR");
    return directory != nullptr && *directory != '\0' ? directory : "/usr/share/zoneinfo";
}

}  // namespace toolkit
