// The system's tz database as the places' source: a zone's file is read once,
// and again only when it changes on disk (looked at once a running minute);
// names that are no zone, and files that are no zone file, give nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/support/tz_reference.h"
#include "toolkit/zonedatabase.h"

using testsupport::GmtSeconds;
using toolkit::SystemZoneDatabase;
using toolkit::ZoneState;

namespace {

class ZoneDatabaseFiles : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder_ / "Test"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Puts a copy of the system's zone `zone` (or the bytes given) at Test/Zone,
    // with a modification time `age` seconds in the past.
    void Install(const std::string& zone, int age) {
        std::filesystem::copy_file(std::filesystem::path(testsupport::kZoneDirectory) / zone, file_,
                                   std::filesystem::copy_options::overwrite_existing);
        Touch(age);
    }
    void Write(const std::string& bytes) {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
        Touch(0);
    }
    void Touch(int age) {
        std::filesystem::last_write_time(file_, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
    }
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("varnelo-zonedatabase-" + std::to_string(getpid()));
    std::filesystem::path file_ = folder_ / "Test" / "Zone";
    std::int64_t minute_ = 0;
    SystemZoneDatabase database_{folder_, [this] { return minute_; }};
};

TEST_F(ZoneDatabaseFiles, AChangedFileIsReadAgainWithinAMinute) {
    const std::int64_t january = GmtSeconds(2026, 1, 15, 12);
    Install("Europe/London", 100);
    EXPECT_EQ(database_.StateAt("Test/Zone", january), (ZoneState{0, 0, false}));
    Install("Asia/Tokyo", 50);  // a tzdata upgrade moves the zone
    EXPECT_EQ(database_.StateAt("Test/Zone", january), (ZoneState{0, 0, false})) << "read again in the same minute";
    ++minute_;
    EXPECT_EQ(database_.StateAt("Test/Zone", january), (ZoneState{540, 540, false}));
    std::filesystem::remove(file_);
    EXPECT_EQ(database_.StateAt("Test/Zone", january), (ZoneState{540, 540, false}));
    ++minute_;
    EXPECT_FALSE(database_.StateAt("Test/Zone", january)) << "a zone whose file went away";
    Install("Europe/London", 10);
    ++minute_;
    EXPECT_EQ(database_.StateAt("Test/Zone", january), (ZoneState{0, 0, false})) << "and came back";
}

TEST_F(ZoneDatabaseFiles, FilesThatAreNoZoneFileGiveNothing) {
    const std::int64_t july = GmtSeconds(2026, 7, 1);
    for (const std::string& bytes : {std::string(), std::string("TZif2"), std::string(100, 'x'),
                                    std::string("TZif2") + std::string(39, '\0')}) {
        Write(bytes);
        ++minute_;
        EXPECT_FALSE(database_.StateAt("Test/Zone", july)) << bytes.size() << " bytes";
    }
}

TEST(SystemZoneDatabase, NamesThatAreNoZoneGiveNothing) {
    SystemZoneDatabase database;
    const std::int64_t july = GmtSeconds(2026, 7, 1);
    for (const char* name : {"", "Nowhere/Land", "/usr/share/zoneinfo/Europe/Paris", "../zoneinfo/Europe/Paris",
                             "Europe/../Europe/Paris", "Europe//Paris", "Europe/Paris/", "Europe", ".", "zone1970.tab",
                             "Europe/Paris\n", "Europe/Paris x"}) {
        EXPECT_FALSE(database.StateAt(name, july)) << '"' << name << '"';
    }
    EXPECT_EQ(database.StateAt("Europe/Paris", july), (ZoneState{120, 60, true}));
}

}  // namespace
