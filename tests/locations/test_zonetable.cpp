/*
 * Tests for the location reader, which reads comma-delimited records of eight fields into a
 * ZoneTable and returns one list item per record. ExpectTable is the shared check: it walks every
 * row and column of the table, so stray or stale cells fail as well as wrong ones. The cases cover
 * quoting, blanks, line ends, blank lines, the cap of 201 records, rereading, megabyte inputs,
 * pseudo-random bytes, a stream that fails partway, reading from a path, and cell access outside
 * the table.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "locations/zonetable.h"
#include "tests/support/test_paths.h"

using namespace locations;

namespace {

// The stored columns of one row, in order: 1 to 8.
using Row = std::array<std::string, 8>;
// Field i of a Row is expected in table column kStoredColumns[i]; every other column of a row is
// expected empty.
constexpr int kStoredColumns[] = {1, 2, 3, 4, 5, 6, 7, 8};

// Rows [0:rows.size()) hold the given texts; every other cell is empty, and
// every list item is column 1, a blank, column 2.
void ExpectTable(const ZoneTable& table, const std::vector<std::string>& items, const std::vector<Row>& rows) {
    // A fatal check, so that items is never indexed past its end when the counts differ.
    ASSERT_EQ(items.size(), rows.size());
    // Every row of the table is checked, not only the filled ones, so rows beyond rows.size() must
    // read as empty.
    for (int row = 0; row < kZoneRows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        std::array<std::string, kZoneColumns> expected{};
        if (row < static_cast<int>(rows.size())) {
            // For example, rows[0][0] "A" lands in expected[1] and rows[0][7] "H" lands in
            // expected[8].
            for (int i = 0; i < 8; ++i) expected[static_cast<size_t>(kStoredColumns[i])] = rows[static_cast<size_t>(row)][static_cast<size_t>(i)];
            // The item joins columns 1 and 2 with one blank, so kRecordA gives "A B".
            EXPECT_EQ(items[static_cast<size_t>(row)], expected[1] + " " + expected[2]);
        }
        for (int column = 0; column < kZoneColumns; ++column) {
            EXPECT_EQ(table.Cell(row, column), expected[static_cast<size_t>(column)]) << "column " << column;
        }
    }
}

// Wraps the bytes in a string stream so that each case can pass its input as plain text.
std::vector<std::string> Read(const std::string& bytes, ZoneTable& table) {
    std::istringstream input(bytes);
    return ReadLocations(input, table);
}

const Row kRecordA = {"A", "B", "C", "D", "E", "F", "G", "H"};
const std::string kLineA = "A,B,C,D,E,F,G,H";

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<Row> rows;
};

TEST(ReadLocations, SequentialCommaDelimitedInput) {
    const Row recordI = {"I", "J", "K", "L", "M", "N", "O", "P"};
    const ReaderCase cases[] = {
        {"one record", kLineA + "\n", {kRecordA}},
        {"no final line end", kLineA, {kRecordA}},
        {"quoted fields", R"("A","B","C","D","E","F","G","H")", {kRecordA}},
        {"quoted comma", R"("Paris, France",B,C,D,E,F,G,H)", {{"Paris, France", "B", "C", "D", "E", "F", "G", "H"}}},
        {"quotes keep blanks and line ends", "\" A \",\"B\nb\",C,D,E,F,G,H",
         {{" A ", "B\nb", "C", "D", "E", "F", "G", "H"}}},
        {"blanks around unquoted fields", " \tA ,  B\t,C,D, -360 ,F,G,H",
         {{"A", "B", "C", "D", "-360", "F", "G", "H"}}},
        {"text after a closing quote is skipped", R"("A"x y,  "B" ,C,D,E,F,G,H)", {kRecordA}},
        {"quote inside an unquoted field", R"(A"1,B,C,D,E,F,G,H)", {{"A\"1", "B", "C", "D", "E", "F", "G", "H"}}},
        {"empty fields", "A,,C,D,E,F,,\n", {{"A", "", "C", "D", "E", "F", "", ""}}},
        {"LF", kLineA + "\nI,J,K,L,M,N,O,P\n", {kRecordA, recordI}},
        {"CRLF", kLineA + "\r\nI,J,K,L,M,N,O,P\r\n", {kRecordA, recordI}},
        {"lone CR", kLineA + "\rI,J,K,L,M,N,O,P\r", {kRecordA, recordI}},
        {"line ends separate fields", "A,B,C,D\nE\r\nF,G,H\nI,J,K,L,M,N,O,P", {kRecordA, recordI}},
        {"blank lines are skipped", "\n \r\n" + kLineA + "\n\n \t \r\n\r\nI,J,K,L,M,N,O,P\n\n\n", {kRecordA, recordI}},
        {"a comma before a line end ends an empty field", "A,B,C,D,E,F,G,\nI,J,K,L,M,N,O,P\n",
         {{"A", "B", "C", "D", "E", "F", "G", ""}, recordI}},
        {"short last record", kLineA + "\nI,J,K\n", {kRecordA, {"I", "J", "K", "", "", "", "", ""}}},
        {"a last record of one field", kLineA + "\nI", {kRecordA, {"I", "", "", "", "", "", "", ""}}},
        {"more than eight fields carry on", kLineA + ",I,J,K,L,M,N,O,P", {kRecordA, recordI}},
        {"unclosed quote runs to the end", kLineA + "\nI,\"J,K\nL", {kRecordA, {"I", "J,K\nL", "", "", "", "", "", ""}}},
        {"NUL is a character", std::string("A\0a,B,C,D,E,F,G,H", 17), {{std::string("A\0a", 3), "B", "C", "D", "E", "F", "G", "H"}}},
        {"empty input", "", {}},
        {"blank lines only", " \n\r\n\t\n", {}},
    };
    // A fresh table for each case, so no rows carry over from the case before.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneTable table;
        const std::vector<std::string> items = Read(c.input, table);
        ExpectTable(table, items, c.rows);
    }
}

// Record i has place "P<i>", region "R<i>" and last two fields "1<i>" and "2<i>"; for i = 200 the
// last field is "2200".
std::string Records(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        text += "P" + n + ",R" + n + ",S,E,60,X,1" + n + ",2" + n + "\n";
    }
    return text;
}

TEST(ReadLocations, StopsAfter201Records) {
    ZoneTable table;
    const std::vector<std::string> items = Read(Records(250), table);
    // Of 250 records, only rows 0 to 200 are expected to be read.
    ASSERT_EQ(items.size(), 201u);
    EXPECT_EQ(items[200], "P200 R200");
    EXPECT_EQ(table.Cell(200, kMapY), "2200");
    EXPECT_EQ(table.Cell(201, kPlaceName), "");  // past the table: reads as empty

    // Exactly 201 records still gives 201 items, which checks the boundary of the cap.
    EXPECT_EQ(Read(Records(201), table).size(), 201u);
}

TEST(ReadLocations, RereadingClearsTheTable) {
    ZoneTable table;
    Read(Records(5), table);
    // The first read fills five rows. ExpectTable then requires rows 1 to 4 to be empty after the
    // second read.
    ExpectTable(table, Read(kLineA, table), {kRecordA});
}

TEST(ReadLocations, OneMegabyteLine) {
    const std::string big(1 << 20, 'x');
    ZoneTable table;
    auto items = Read(big + ",B,C,D,E,F,G,H\n" + kLineA, table);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(table.Cell(0, kPlaceName), big);
    EXPECT_EQ(items[1], "A B");

    items = Read("\"" + big, table);  // an unclosed quote over the whole megabyte
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(table.Cell(0, kPlaceName), big);

    // Each run of eight commas ends a record of empty fields, so every item is an empty name, a
    // blank and an empty region, and the cap is reached long before the input ends.
    items = Read(std::string(1 << 20, ','), table);  // a megabyte of empty fields
    ASSERT_EQ(items.size(), 201u);
    EXPECT_EQ(items[200], " ");

    items = Read(std::string(1 << 20, '\n'), table);  // a megabyte of blank lines
    EXPECT_TRUE(items.empty());
}

TEST(ReadLocations, BinaryInput) {
    // Pseudo-random bytes, weighted towards the reader's own characters.
    const std::string special = std::string("\",\r\n \t\0", 7);
    // A linear congruential step with fixed seeds 1 to 20, so every run sees the same bytes.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::uint32_t state = seed;
        std::string bytes(64 * 1024, '\0');
        for (char& byte : bytes) {
            state = state * 1664525u + 1013904223u;
            const std::uint32_t r = state >> 16;
            // When r % 4 == 0 (about one draw in four) a special character is chosen; otherwise
            // the byte comes from bits 8 and up of r.
            byte = r % 4 == 0 ? special[r / 4 % special.size()] : static_cast<char>(r >> 8);
        }
        ZoneTable table;
        const std::vector<std::string> items = Read(bytes, table);
        // With random input, only properties that hold for any record are checked: the cap, the
        // item built from columns 1 and 2, and empty unused columns.
        ASSERT_LE(items.size(), 201u);
        for (size_t row = 0; row < items.size(); ++row) {
            const int r = static_cast<int>(row);
            EXPECT_EQ(items[row], table.Cell(r, kPlaceName) + " " + table.Cell(r, kPlaceRegion));
        }
        for (int row = 0; row < kZoneRows; ++row) {
            for (int column : {0, 9, 10}) EXPECT_EQ(table.Cell(row, column), "");
        }
    }
}

// Serves its bytes, then fails the way a file read error does.
class FailingBuffer : public std::streambuf {
public:
    // Makes the whole string the get area, so underflow runs only after every byte has been read.
    explicit FailingBuffer(std::string bytes) : bytes_(std::move(bytes)) {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

protected:
    // Throws rather than reporting end of file, so the reader meets a read error in the middle of
    // the second record.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string bytes_;
};

TEST(ReadLocations, AReadErrorPartWayListsTheFieldsRead) {
    FailingBuffer buffer(kLineA + "\nI,J,K");
    std::istream input(&buffer);
    ZoneTable table;
    const auto items = ReadLocations(input, table);
    ExpectTable(table, items, {kRecordA, {"I", "J", "", "", "", "", "", ""}});
}

TEST(ReadLocationFile, ThreeRecordsFillRowsZeroToTwo) {
    ZoneTable table;
    const auto items = ReadLocationFile(testsupport::TestDataDir() / "locations" / "three.dat", table);
    ExpectTable(table, items,
                {
                    {"Chicago", "Illinois, USA", "04010200", "10050200", "-360", "0", "180", "120"},
                    {"Sydney", "Australia", "10010200", "03010300", "600", "x", "520", "250"},
                    {"Paris, Ville ", "France", "03050200", "10050300", "60", "", "300", "90"},
                });
    // The item joins name and region with a blank even though the region itself holds a comma.
    EXPECT_EQ(items[0], "Chicago Illinois, USA");
}

TEST(ReadLocationFile, MissingOrUnreadableGivesAnEmptyList) {
    for (const auto& path : {testsupport::TestDataDir() / "locations" / "no-such-file.dat",
                             testsupport::TestDataDir() / "locations"}) {  // a folder
        SCOPED_TRACE(path.string());
        ZoneTable table;
        // Fills row 0 first, so that the check below shows the failed read leaves the table empty.
        Read(kLineA, table);
        EXPECT_TRUE(ReadLocationFile(path, table).empty());
        EXPECT_EQ(table.Cell(0, kPlaceName), "");
    }
}

TEST(ZoneTable, OutOfRangeCellsAreEmpty) {
    ZoneTable table;
    // Writes outside the table must have no effect, because later reads at those cells return
    // empty.
    table.Cell(kZoneRows, 1) = "lost";
    table.Cell(-1, 1) = "lost";
    table.Cell(0, kZoneColumns) = "lost";
    EXPECT_EQ(std::as_const(table).Cell(kZoneRows, 1), "");
    EXPECT_EQ(std::as_const(table).Cell(0, -1), "");
    // Row 200 and column 10 lie inside the table, so this write is kept.
    table.Cell(200, 10) = "kept";
    EXPECT_EQ(std::as_const(table).Cell(200, 10), "kept");
}

}  // namespace
