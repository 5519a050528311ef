#include "zonetable.h"

#include <fstream>
#include <system_error>
#include <string>

namespace locations {

ZoneTable::ZoneTable() = default;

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

void ZoneTable::Clear() {
    for (auto& row : cells_) {
        for (std::string& cell : row) cell = std::string();  // gives the memory back
    }
}

namespace {

constexpr int kFieldsPerRecord = 8;
// Table column of each field of a record.
constexpr int kColumnOfField[kFieldsPerRecord] = {kPlaceName, kPlaceRegion, kDaylightStart, kDaylightEnd,
                                                  kStandardOffset, kZoneName, kMapX, kMapY};

// Comma-delimited sequential input, one field at a time.
//  - Fields are separated by a comma or a line end (LF, CRLF or a lone CR).
//  - Blanks (spaces, tabs) before a field are skipped. An unquoted field runs
//    to the next comma or line end and loses its trailing blanks.
//  - A field that starts with a double quote runs to the closing quote and
//    keeps commas, blanks and line ends; what follows the closing quote up to
//    the next comma or line end is skipped. An unclosed quote runs to the end
//    of the file, and the field keeps all of it.
//  - Where a field would start a line, lines holding only blanks are skipped,
//    so blank lines between records make no empty fields. After a comma, a
//    line end does end an empty field ("a,,b" and "a,\n" both hold one).
//  - Every other byte, NUL included, is an ordinary character.
class FieldReader {
public:
    explicit FieldReader(std::streambuf& input) : input_(input) {}

    // Reads the next field into text; false at the end of the input, when
    // there is no field left.
    bool Next(std::string& text) {
        text.clear();
        SkipBlanks(afterLineEnd_);
        if (AtEnd()) return false;
        if (Peek() == '"') {
            input_.sbumpc();
            for (int c = input_.sbumpc(); c != kEnd && c != '"'; c = input_.sbumpc()) text += static_cast<char>(c);
            SkipRestOfField();
        } else {
            for (int c = Peek(); c != kEnd && c != ',' && c != '\r' && c != '\n'; c = Peek()) {
                text += static_cast<char>(c);
                input_.sbumpc();
            }
            const auto last = text.find_last_not_of(" \t");
            text.resize(last == std::string::npos ? 0 : last + 1);
        }
        EndField();
        return true;
    }

private:
    static constexpr int kEnd = std::char_traits<char>::eof();

    int Peek() { return input_.sgetc(); }
    bool AtEnd() { return Peek() == kEnd; }

    void SkipBlanks(bool lineEndsToo) {
        for (int c = Peek(); c == ' ' || c == '\t' || (lineEndsToo && (c == '\r' || c == '\n')); c = Peek()) {
            input_.sbumpc();
        }
    }

    void SkipRestOfField() {
        for (int c = Peek(); c != kEnd && c != ',' && c != '\r' && c != '\n'; c = Peek()) input_.sbumpc();
    }

    // Takes the separator after a field: a comma or a line end.
    void EndField() {
        const int c = input_.sbumpc();
        afterLineEnd_ = c != ',';
        if (c == '\r' && Peek() == '\n') input_.sbumpc();
    }

    std::streambuf& input_;
    bool afterLineEnd_ = true;  // the input starts a line
};

// Reads one record into row, counting its fields as they come (0 at the end
// of the input), so that a failure part-way leaves the count of those read.
void ReadRecord(FieldReader& reader, ZoneTable& table, int row, int& fields) {
    std::string text;
    while (fields < kFieldsPerRecord && reader.Next(text)) {
        const int column = kColumnOfField[fields];
        if (column >= 0) table.Cell(row, column) = std::move(text);
        ++fields;
    }
}

}  // namespace

std::vector<std::string> ReadLocations(std::istream& input, ZoneTable& table) {
    std::vector<std::string> items;
    table.Clear();
    std::streambuf* buffer = input.rdbuf();
    if (buffer == nullptr) return items;
    FieldReader reader(*buffer);
    for (int row = 0; row < kZoneRows; ++row) {
        // Reading a record and listing it are separate steps: a record cut
        // short by the end of the input or a failed read is still listed.
        int fields = 0;
        bool failed = false;
        try {
            ReadRecord(reader, table, row, fields);
        } catch (...) {
            failed = true;  // e.g. a read error of the file
        }
        if (fields == 0) break;
        try {
            items.push_back(table.Cell(row, kPlaceName) + " " + table.Cell(row, kPlaceRegion));
        } catch (...) {
            // The list stays as it was.
        }
        if (failed || fields < kFieldsPerRecord) break;
    }
    return items;
}

std::vector<std::string> ReadLocationFile(const std::filesystem::path& file, ZoneTable& table) {
    table.Clear();
    try {
        // Only a regular file: a folder gives read errors and a named pipe
        // could block the opening.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) return {};
        std::ifstream input(file, std::ios::binary);  // read only; never written
        if (!input.is_open()) return {};
        return ReadLocations(input, table);
    } catch (...) {
        return {};
    }
}

}  // namespace locations
