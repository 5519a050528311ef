// libFuzzer target: the location file reader on any bytes. Besides crashes,
// hangs and overruns, it checks the reader's promises: at most 201 records,
// one list item per filled row, "field 1" + " " + "field 2", and columns 0,
// 9 and 10 and the rows past the list left empty.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "locations/zonetable.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static locations::ZoneTable table;  // reused: the reader clears it first
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    const auto items = locations::ReadLocations(input, table);
    Check(items.size() <= static_cast<std::size_t>(locations::kZoneRows));
    for (int row = 0; row < locations::kZoneRows; ++row) {
        const auto listed = static_cast<std::size_t>(row) < items.size();
        if (listed) {
            Check(items[static_cast<std::size_t>(row)] ==
                  table.Cell(row, locations::kPlaceName) + " " + table.Cell(row, locations::kPlaceRegion));
        }
        for (int column = 0; column < locations::kZoneColumns; ++column) {
            const bool stored = column != 0 && column <= 8;
            if (!listed || !stored) Check(table.Cell(row, column).empty());
        }
    }
    return 0;
}
