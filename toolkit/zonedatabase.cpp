/*
 * Keeps one Zone for each name asked about, holding the periods made from its file, and answers
 * StateAt from them. A pointer to the zone last asked about skips the map search when the same
 * name comes again. The minute counter, which is the steady clock unless a test gives its own,
 * decides when a zone's file time is checked again: once per counter minute for each zone. Load
 * clears the zone before reading, so on any failure the zone is left unreadable and holds no
 * periods.
 */
#include "zonedatabase.h"

#include <algorithm>
#include <chrono>

#include "timecalc/tzfile.h"
#include "timecalc/zoneperiods.h"
#include "tzdir.h"

namespace toolkit {

SystemZoneDatabase::SystemZoneDatabase() : SystemZoneDatabase(DefaultTzDirectory()) {}

SystemZoneDatabase::SystemZoneDatabase(std::filesystem::path directory, MinuteCounter minutes)
    : directory_(std::move(directory)), minutes_(std::move(minutes)) {
    // The steady clock is used because it does not jump when the wall clock is set, which would
    // skip or repeat checks.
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
    // The time is read before the file. If the file changes in between, the next check sees a
    // newer time and reads it again.
    zone.modified = std::filesystem::last_write_time(path, error);
    if (error) return;
    const std::optional<timecalc::tzfile::ZoneFile> file = timecalc::tzfile::ReadZoneFile(path);
    if (!file) return;
    zone.periods = timecalc::ZonePeriods(*file);
    zone.readable = true;
}

std::optional<ZoneState> SystemZoneDatabase::StateAt(std::string_view name, std::int64_t gmtSeconds) {
    // The tick asks about one zone again and again: that one is at hand.
    Zone* zone = lastZone_ != nullptr && name == lastName_ ? lastZone_ : nullptr;
    const std::int64_t minute = minutes_();
    if (zone == nullptr) {
        auto found = zones_.find(name);
        if (found == zones_.end()) {
            // A refused name gets no map entry, so it never reaches the file system and is not
            // cached.
            if (!IsSafeZoneName(name)) return std::nullopt;
            found = zones_.emplace(std::string(name), Zone{}).first;
            Load(found->first, found->second);
            // A zone that was just loaded counts as checked in this minute, so its file is not
            // looked at again right away.
            found->second.checkedMinute = minute;
        }
        zone = &found->second;
        lastZone_ = zone;
        // This points into the map's node, which a later emplace leaves in place.
        lastName_ = found->first;
    }
    if (zone->checkedMinute != minute) {
        zone->checkedMinute = minute;
        std::error_code error;
        // At this point lastName_ always names `zone`: either the fast path matched it, or it was
        // just set.
        const std::filesystem::file_time_type modified = std::filesystem::last_write_time(directory_ / lastName_, error);
        if (error) {
            zone->readable = false;
            zone->periods.clear();
        } else if (!zone->readable || modified != zone->modified) {
            Load(lastName_, *zone);
        }
    }
    if (!zone->readable || zone->periods.empty()) return std::nullopt;
    return timecalc::StateAt(zone->periods, gmtSeconds);
}

}  // namespace toolkit
