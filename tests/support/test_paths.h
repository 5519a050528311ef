// Where the tests find their fixtures, the source tree and the built program.
#pragma once

#include <filesystem>

namespace testsupport {

inline std::filesystem::path TestDataDir() { return VARNELO_TEST_DATA_DIR; }
inline std::filesystem::path SourceDir() { return VARNELO_SOURCE_DIR; }
// The folder of the built executable and its data files.
inline std::filesystem::path AppDir() { return VARNELO_APP_DIR; }

}  // namespace testsupport
