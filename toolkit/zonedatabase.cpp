#include "zonedatabase.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "timecalc/serialdate.h"
#include "tzfile.h"

namespace toolkit {
namespace {

constexpr std::int64_t kShortStay = 60 * 86400;   // seconds: a break, not a season
constexpr std::int64_t kLongStay = 400 * 86400;   // seconds: longer than a season, the zone's own time
constexpr int kLastRuleYear = 2199;
constexpr std::int64_t kBeginning = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kEnd = std::numeric_limits<std::int64_t>::max();

std::filesystem::path DefaultDirectory() {
    const char* directory = std::getenv("TZDIR");
    return directory != nullptr && *directory != '\0' ? directory : "/usr/share/zoneinfo";
}

bool IsSafeZoneName(std::string_view name) {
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

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int YearOfSeconds(std::int64_t seconds) {
    return timecalc::YearOf(static_cast<double>(FloorDiv(seconds, 86400) + 25569));
}

// The listed changes, then the closing rule's up to kLastRuleYear; only
// changes of offset or daylight flag are kept.
std::vector<tzfile::Change> AllChanges(const tzfile::ZoneFile& file) {
    std::vector<tzfile::Change> listed = file.table;
    if (file.rule && file.rule->hasDaylight) {
        const std::int64_t lastListed = listed.empty() ? kBeginning : listed.back().utc;
        const int fromYear = listed.empty() ? 1970 : YearOfSeconds(lastListed) - 1;
        for (const tzfile::Change& change : tzfile::RuleChanges(*file.rule, fromYear, kLastRuleYear))
            if (change.utc > lastListed) listed.push_back(change);
    } else if (file.rule) {
        // A rule without daylight time: one offset from the last listed change on.
        const std::int64_t after = listed.empty() ? kBeginning : listed.back().utc;
        if (!listed.empty() && (listed.back().offset != file.rule->standardOffset || listed.back().isDaylight))
            listed.push_back({after + 1, file.rule->standardOffset, false, file.rule->standardName});
    }
    std::vector<tzfile::Change> kept;
    tzfile::Change current = file.first;
    for (const tzfile::Change& change : listed) {
        if (change.offset == current.offset && change.isDaylight == current.isDaylight) continue;
        kept.push_back(change);
        current = change;
    }
    return kept;
}

std::int16_t Minutes(std::int32_t seconds) { return static_cast<std::int16_t>(seconds / 60); }

// The periods of a zone with their states, by the rule in the header.
std::vector<SystemZoneDatabase::Period> PeriodsOf(const tzfile::ZoneFile& file) {
    struct Raw {
        std::int64_t from;
        std::int32_t offset;
        bool isDaylight;
    };
    std::vector<Raw> raw{{kBeginning, file.first.offset, file.first.isDaylight}};
    for (const tzfile::Change& change : AllChanges(file)) raw.push_back({change.utc, change.offset, change.isDaylight});
    auto lengthOf = [&](std::size_t i) {
        return i + 1 < raw.size() && raw[i].from != kBeginning ? raw[i + 1].from - raw[i].from : kEnd;
    };

    std::vector<SystemZoneDatabase::Period> periods;
    periods.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        ZoneState state;
        state.offset = Minutes(raw[i].offset);
        state.standardOffset = state.offset;
        std::optional<std::size_t> other;
        if (lengthOf(i) >= kLongStay) {
            // Held for more than a year: the zone's standard time then.
        } else if (i > 0 && raw[i - 1].isDaylight != raw[i].isDaylight) {
            other = i - 1;
        } else if (i + 1 < raw.size() && raw[i + 1].isDaylight != raw[i].isDaylight) {
            other = i + 1;
        }
        if (other && raw[*other].offset != raw[i].offset) {
            const bool presentIsLower = raw[i].offset < raw[*other].offset;
            const std::size_t lower = presentIsLower ? i : *other;
            const std::size_t higher = presentIsLower ? *other : i;
            const std::size_t standard = lengthOf(lower) < kShortStay ? higher : lower;
            state.standardOffset = Minutes(raw[standard].offset);
            state.daylight = state.offset > state.standardOffset;
        }
        periods.push_back({raw[i].from, state});
    }
    return periods;
}

}  // namespace

SystemZoneDatabase::SystemZoneDatabase() : SystemZoneDatabase(DefaultDirectory()) {}

SystemZoneDatabase::SystemZoneDatabase(std::filesystem::path directory, MinuteCounter minutes)
    : directory_(std::move(directory)), minutes_(std::move(minutes)) {
    if (!minutes_) {
        minutes_ = [] {
            return std::chrono::duration_cast<std::chrono::minutes>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

void SystemZoneDatabase::Load(const std::string& name, Zone& zone) const {
    zone.readable = false;
    zone.periods.clear();
    const std::filesystem::path path = directory_ / name;
    std::error_code error;
    zone.modified = std::filesystem::last_write_time(path, error);
    if (error) return;
    const std::optional<tzfile::ZoneFile> file = tzfile::ReadZoneFile(path);
    if (!file) return;
    zone.periods = PeriodsOf(*file);
    zone.readable = true;
}

std::optional<ZoneState> SystemZoneDatabase::StateAt(std::string_view name, std::int64_t gmtSeconds) {
    // The tick asks about one zone again and again: that one is at hand.
    Zone* zone = lastZone_ != nullptr && name == lastName_ ? lastZone_ : nullptr;
    const std::int64_t minute = minutes_();
    if (zone == nullptr) {
        auto found = zones_.find(name);
        if (found == zones_.end()) {
            if (!IsSafeZoneName(name)) return std::nullopt;
            found = zones_.emplace(std::string(name), Zone{}).first;
            Load(found->first, found->second);
            found->second.checkedMinute = minute;
        }
        zone = &found->second;
        lastZone_ = zone;
        lastName_ = found->first;
    }
    if (zone->checkedMinute != minute) {
        zone->checkedMinute = minute;
        std::error_code error;
        const std::filesystem::file_time_type modified = std::filesystem::last_write_time(directory_ / lastName_, error);
        if (error) {
            zone->readable = false;
            zone->periods.clear();
        } else if (!zone->readable || modified != zone->modified) {
            Load(lastName_, *zone);
        }
    }
    if (!zone->readable || zone->periods.empty()) return std::nullopt;
    // The last period that began at or before the instant.
    const auto after = std::upper_bound(zone->periods.begin(), zone->periods.end(), gmtSeconds,
                                        [](std::int64_t instant, const Period& period) { return instant < period.from; });
    return std::prev(after)->state;
}

}  // namespace toolkit
