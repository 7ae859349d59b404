#pragma once
// Where the tests find the source tree and the build folder (set by CMake for every test binary).
#include <string>

namespace test_paths {

inline std::string SourceDir() { return RPG_TEST_SOURCE_DIR; }
inline std::string BuildDir() { return RPG_TEST_BUILD_DIR; }

}  // namespace test_paths
