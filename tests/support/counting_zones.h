// The system's tz database, counting the questions asked of it: for tests
// that a tick within a minute asks it nothing.
#pragma once

#include "toolkit/zonedatabase.h"

namespace testsupport {

class CountingZones final : public toolkit::ZoneDatabase {
public:
    std::optional<toolkit::ZoneState> StateAt(std::string_view name, std::int64_t gmtSeconds) override {
        ++questions;
        return system.StateAt(name, gmtSeconds);
    }
    toolkit::SystemZoneDatabase system;
    int questions = 0;
};

}  // namespace testsupport
