// The tz database's own name of a zone: links followed to the zone they
// point to, names the database does not have refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/tz_reference.h"
#include "toolkit/zonenames.h"

using toolkit::ZoneNames;

namespace {

TEST(ZoneNames, TheSystemDatabase) {
    ZoneNames names(testsupport::kZoneDirectory);
    struct Case {
        const char* name;
        std::optional<std::string> canonical;
    };
    const Case cases[] = {
        {"Europe/Kyiv", "Europe/Kyiv"},
        {"Europe/Kiev", "Europe/Kyiv"},                  // renamed: the old name is a link
        {"Asia/Calcutta", "Asia/Kolkata"},
        {"US/Pacific", "America/Los_Angeles"},           // a link through "../"
        {"America/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"America/Chicago", "America/Chicago"},
        {"Etc/GMT+5", "Etc/GMT+5"},
        {"Mars/Olympus_Mons", std::nullopt},
        {"Europe", std::nullopt},                        // a folder
        {"zone.tab", std::nullopt},                      // a file of the database that is no zone
        {"../../etc/passwd", std::nullopt},
        {"/usr/share/zoneinfo/UTC", std::nullopt},
        {"Europe//Kyiv", std::nullopt},
        {"Europe/./Kyiv", std::nullopt},
        {"", std::nullopt},
        {"Europe/Kyiv ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names.Canonical(c.name), c.canonical) << c.name;
        EXPECT_EQ(names.Canonical(c.name), c.canonical) << c.name << ", asked again";
    }
}

TEST(ZoneNames, ALinkKeptAsASecondCopyThroughTheDatabasesList) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "zonenames_copies";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Europe");
    std::filesystem::create_directories(folder / "Outside");
    const std::filesystem::path kyiv = std::filesystem::path(testsupport::kZoneDirectory) / "Europe/Kyiv";
    std::filesystem::copy_file(kyiv, folder / "Europe/Kyiv");
    std::filesystem::copy_file(kyiv, folder / "Europe/Kiev");
    std::filesystem::copy_file(kyiv, folder / "Europe/Zaporozhye");
    std::filesystem::create_directories(folder / "posix/Europe");
    std::filesystem::copy_file(kyiv, folder / "posix/Europe/Kyiv");
    std::filesystem::create_symlink("../posix/Europe/Kyiv", folder / "Europe/Simferopol_Copy");
    std::ofstream(folder / "tzdata.zi") << "# version 2025b\nZ Europe/Kyiv 2:2:4 - LMT 1880\n"
                                        << "L Europe/Kyiv Europe/Kiev\nL Europe/Gone Europe/Zaporozhye\n";
    ZoneNames names(folder);
    EXPECT_EQ(names.Canonical("Europe/Kiev"), "Europe/Kyiv");
    // A link to a zone that is not there stays as it is named.
    EXPECT_EQ(names.Canonical("Europe/Zaporozhye"), "Europe/Zaporozhye");
    // The copy under posix/ is not a name of its own.
    EXPECT_EQ(names.Canonical("Europe/Simferopol_Copy"), "Europe/Simferopol_Copy");
    EXPECT_EQ(names.Canonical("Europe/Kyiv"), "Europe/Kyiv");

    EXPECT_EQ(ZoneNames(folder / "missing").Canonical("Europe/Kyiv"), std::nullopt);
    std::filesystem::remove_all(folder);
}

}  // namespace
