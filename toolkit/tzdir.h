// Where the system's tz database lies: the folder named by TZDIR when it is
// set and not empty (as the C library takes it), else /usr/share/zoneinfo.
// The zone files (zonedatabase.h, zonenames.h) and zone.tab (workweek.h) are
// read there, the zone files only under a name that is safe to look up.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace toolkit {

inline std::filesystem::path DefaultTzDirectory() {
    const char* directory = std::getenv("TZDIR");
    return directory != nullptr && *directory != '\0' ? directory : "/usr/share/zoneinfo";
}

// Whether a zone name may be looked up as a file under the tz database's
// folder: a relative path of letters, digits and "_", "-", "+", ".", "/",
// at most 255 bytes, with no empty, "." or ".." part ("Europe/Kyiv" may;
// "../etc/passwd", "/etc/localtime" and "Europe//Kyiv" may not).
inline bool IsSafeZoneName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '/' || name.back() == '/') return false;
    for (const char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-' || c == '+' || c == '/' || c == '.';
        if (!allowed) return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace toolkit
