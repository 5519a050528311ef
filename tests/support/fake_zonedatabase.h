// A tz database for tests: each zone it knows holds one state at every
// instant; any other zone is unknown.
#pragma once

#include <map>
#include <string>

#include "toolkit/zonedatabase.h"

namespace testsupport {

class FakeZoneDatabase final : public toolkit::ZoneDatabase {
public:
    std::optional<toolkit::ZoneState> StateAt(std::string_view name, std::int64_t /*gmtSeconds*/) override {
        const auto found = zones.find(std::string(name));
        if (found == zones.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, toolkit::ZoneState> zones;
};

}  // namespace testsupport
