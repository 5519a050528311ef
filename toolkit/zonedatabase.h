// The tz database as a host service: the offset, standard offset and daylight
// state of a named zone ("Europe/Dublin") at an instant. The real database
// reads the system's zone files, kept current by its tzdata package; tests
// hand the window a fake.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "timecalc/zoneperiods.h"

namespace toolkit {

// A zone at one instant: its offset, standard offset and daylight state,
// minutes east of GMT (timecalc/zoneperiods.h tells how standard time is
// told from the database's daylight flag).
using ZoneState = timecalc::ZoneState;

class ZoneDatabase {
public:
    virtual ~ZoneDatabase() = default;
    // The zone `name` at `gmtSeconds` (seconds since 1970-01-01 00:00 GMT).
    // Nothing when the database has no such zone, or cannot be read.
    virtual std::optional<ZoneState> StateAt(std::string_view name, std::int64_t gmtSeconds) = 0;
};

// The system's tz database: the zone files under TZDIR, else
// /usr/share/zoneinfo. A zone's file is read on its first question and kept:
// each question then only looks the instant up among the zone's periods
// (binary search). At most once a minute (of the host's running time, not of
// the instants asked about), the file's modification time is looked at, and a
// changed file (a tzdata upgrade) is read again; a file that went away makes
// the zone unavailable.
// The file is parsed by timecalc/tzfile.h and made into periods by
// timecalc/zoneperiods.h: past its listed changes a zone follows its file's
// closing rule, worked out for the years 1900 to 2199 only
// (timecalc::kFirstRuleYear, kLastRuleYear), so that a crafted file costs no
// more than a real one; the last offset holds after 2199.
// A name is taken only if it is a relative path of letters, digits and "_",
// "-", "+", "/" with no empty, "." or ".." part.
class SystemZoneDatabase final : public ZoneDatabase {
public:
    // The minutes of the host's running time, for the once-a-minute look.
    using MinuteCounter = std::function<std::int64_t()>;

    SystemZoneDatabase();
    // `minutes` empty: the host's steady clock.
    explicit SystemZoneDatabase(std::filesystem::path directory, MinuteCounter minutes = {});
    std::optional<ZoneState> StateAt(std::string_view name, std::int64_t gmtSeconds) override;

    // One stretch of constant offset and daylight flag.
    using Period = timecalc::ZonePeriod;

private:
    struct Zone {
        bool readable = false;
        std::filesystem::file_time_type modified{};
        std::int64_t checkedMinute = 0;  // running minute when the file was last looked at
        std::vector<Period> periods;     // ascending; the first from the beginning of time
    };
    void Load(const std::string& name, Zone& zone) const;

    std::filesystem::path directory_;
    MinuteCounter minutes_;
    std::map<std::string, Zone, std::less<>> zones_;  // nodes stay put: lastZone_ points into it
    Zone* lastZone_ = nullptr;                         // the zone last asked about, or nullptr
    std::string lastName_;                             // its name
};

}  // namespace toolkit
