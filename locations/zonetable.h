// ZoneTable: the places Varnelo knows, as read from maindata.dat. A fixed
// table of texts, 201 rows by 11 columns; row r holds the r-th record of the
// file, and list position r of the location list is the same place.
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace locations {

constexpr int kZoneRows = 201;    // rows [0:200]
constexpr int kZoneColumns = 11;  // columns [0:10]; 0, 9 and 10 stay empty

// Columns of a record.
enum ZoneColumn : int {
    kPlaceName = 1,     // first character is the key for the initial-letter search
    kPlaceRegion = 2,   // second part of the list text
    kDaylightStart = 3, // TransitionRule text
    kDaylightEnd = 4,   // TransitionRule text; same as start: no daylight time
    kStandardOffset = 5,// minutes east of GMT, integer text
    kZoneName = 6,      // the place's tz database zone ("Europe/Dublin"); may be empty
    kMapX = 7,          // marker x in map pixels [0:599]; 0: no marker
    kMapY = 8,          // marker y in map pixels [0:328]
};

class ZoneTable {
public:
    // Out of line, with no initialiser on the cells: clang 14 crashes trying to
    // constant-evaluate a 201 x 11 array of (constexpr) std::string at every
    // place a ZoneTable is made.
    ZoneTable();

    // The text at (row, column); out-of-range cells read as the empty text.
    const std::string& Cell(int row, int column) const;
    // Writable cell; out-of-range writes go nowhere.
    std::string& Cell(int row, int column);
    void Clear();

private:
    std::array<std::array<std::string, kZoneColumns>, kZoneRows> cells_;
    std::string scratch_;
};

// Reads records of eight comma-delimited fields into table rows 0, 1, 2, ...
// and returns one list item per record, field 1 + " " + field 2, in file order.
// Past 201 records the rest is ignored. A short last record is still listed
// with the fields read. Never throws. The table is cleared first.
// Fields end at a comma or a line end (LF, CRLF or a lone CR); records are
// counted in fields, not lines. Blanks and tabs before a field are skipped,
// and after an unquoted one dropped. A quoted field keeps commas, blanks and
// line ends up to its closing quote; the rest up to the next comma or line
// end is skipped; an unclosed quote takes the rest of the input. Where a
// field would start a line, blank lines are skipped (no phantom records); a
// line end right after a comma ends an empty field. NUL and other bytes are
// ordinary characters. A read error ends the reading like the end of input.
std::vector<std::string> ReadLocations(std::istream& input, ZoneTable& table);

// The same from a file; a missing or unreadable file, or anything but a
// regular file, gives an empty list (and an empty table).
std::vector<std::string> ReadLocationFile(const std::filesystem::path& file, ZoneTable& table);

}  // namespace locations
