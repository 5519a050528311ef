#include "zonetable.h"

// Placeholder until the reader lands.
namespace locations {
const std::string& ZoneTable::Cell(int row, int column) const {
    static const std::string empty;
    if (row < 0 || row >= kZoneRows || column < 0 || column >= kZoneColumns) return empty;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}
std::string& ZoneTable::Cell(int row, int column) {
    if (row < 0 || row >= kZoneRows || column < 0 || column >= kZoneColumns) {
        scratch_.clear();
        return scratch_;
    }
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}
void ZoneTable::Clear() { cells_ = {}; }
std::vector<std::string> ReadLocations(std::istream&, ZoneTable&) { return {}; }
std::vector<std::string> ReadLocationFile(const std::filesystem::path&, ZoneTable&) { return {}; }
}  // namespace locations
