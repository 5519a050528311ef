#include "zonenames.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "timecalc/tzfile.h"
#include "tzdir.h"

namespace toolkit {

namespace {

// The copies of the database under "posix/" and "right/" (the latter with
// leap seconds) are not names of their own.
bool IsCopyFolder(std::string_view name) { return name.starts_with("posix/") || name.starts_with("right/"); }

}  // namespace

std::filesystem::path SystemZoneDirectory() {
    const char* directory = std::getenv("TZDIR");
    return directory != nullptr && *directory != '\0' ? directory : "/usr/share/zoneinfo";
}

ZoneNames::ZoneNames(std::filesystem::path directory) : directory_(std::move(directory)) {
    std::error_code error;
    canonicalDirectory_ = std::filesystem::canonical(directory_, error);
    if (error) canonicalDirectory_.clear();
}

std::optional<std::string> ZoneNames::Canonical(std::string_view name) {
    if (const auto known = known_.find(name); known != known_.end()) return known->second;
    std::string key(name);
    std::optional<std::string> canonical = IsSafeZoneName(name) ? LookUp(key) : std::nullopt;
    known_.emplace(std::move(key), canonical);
    return canonical;
}

std::optional<std::string> ZoneNames::LookUp(const std::string& name) {
    if (canonicalDirectory_.empty()) return std::nullopt;
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(directory_ / name, error);
    if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    if (!timecalc::tzfile::ReadZoneFile(file)) return std::nullopt;

    // A symbolic link: the file it reaches, named from the database's folder.
    const std::string target = file.lexically_relative(canonicalDirectory_).generic_string();
    if (target != name && IsSafeZoneName(target) && !IsCopyFolder(target)) return target;

    // A link kept as a second copy: the database's own list of its links.
    ReadLinkList();
    if (const auto link = links_.find(name); link != links_.end()) {
        const std::filesystem::path linked = directory_ / link->second;
        if (IsSafeZoneName(link->second) && std::filesystem::is_regular_file(linked, error)) return link->second;
    }
    return name;
}

// tzdata.zi lists each link on a line "L <zone> <link name>".
void ZoneNames::ReadLinkList() {
    if (linksRead_) return;
    linksRead_ = true;
    std::ifstream input(directory_ / "tzdata.zi");
    std::string line;
    while (std::getline(input, line)) {
        if (!line.starts_with("L ")) continue;
        std::istringstream words(line.substr(2));
        std::string zone;
        std::string link;
        if (words >> zone >> link) links_.emplace(std::move(link), std::move(zone));
    }
}

}  // namespace toolkit
