#pragma once
// Where the tests find the source tree and the build folder (set by CMake for every test binary).
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace test_paths {

inline std::string SourceDir() { return RPG_TEST_SOURCE_DIR; }
inline std::string BuildDir() { return RPG_TEST_BUILD_DIR; }

// A folder of the temporary directory for one case of this process, named "<prefix><name>_<pid>".
// A parameterised case's name holds a '/', which would make a nested folder that outlives the case.
inline std::string TempFolder(const std::string& prefix, std::string name) {
  std::replace(name.begin(), name.end(), '/', '_');
  return (std::filesystem::temp_directory_path() / (prefix + name + "_" + std::to_string(::getpid()))).string();
}

}  // namespace test_paths
