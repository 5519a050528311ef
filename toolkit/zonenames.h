// The tz database's own names of its zones. A zone the database keeps as a
// link to another ("Europe/Kiev", a link to "Europe/Kyiv") is named by the
// zone it points to, so that one zone has one name wherever it is kept; a
// name the database does not have, or cannot be read as a zone, has none.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// TZDIR, else /usr/share/zoneinfo: the folder of the system's tz database.
std::filesystem::path SystemZoneDirectory();

class ZoneNames {
public:
    // The tz database in `directory` (its zone files, and its tzdata.zi for
    // a link kept as a second copy of the file rather than a symbolic link).
    explicit ZoneNames(std::filesystem::path directory);

    // The name of the zone `name` is, links followed ("Europe/Kiev":
    // "Europe/Kyiv"; "Europe/Kyiv": itself); nothing when the database has
    // no readable zone of that name. The name must be a relative path of
    // letters, digits and "_", "-", "+", "." in parts that are not "." or
    // "..". Each name is looked up once and remembered.
    std::optional<std::string> Canonical(std::string_view name);

private:
    std::optional<std::string> LookUp(const std::string& name);
    void ReadLinkList();

    std::filesystem::path directory_;
    std::filesystem::path canonicalDirectory_;
    std::map<std::string, std::optional<std::string>, std::less<>> known_;
    bool linksRead_ = false;
    std::map<std::string, std::string, std::less<>> links_;  // tzdata.zi: link name -> zone
};

}  // namespace toolkit
