// The folders of src/ are floors: a file includes its own floor and the floors below. A header
// reaches a higher floor only for vocabulary (headers that include nothing but other vocabulary);
// behaviour of a higher floor is reached from a .cpp. The platform includes only the platform, and
// the generic core only the platform and the core.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

int Floor(const std::string& path) {
  if (path.starts_with("platform/")) return 0;
  if (path.starts_with("core/")) return 1;
  if (path.starts_with("data/table/")) return 2;
  for (const char* subsystem : {"data/", "model/", "battle/", "net/"})
    if (path.starts_with(subsystem)) return 3;
  if (path.starts_with("ui/")) return 4;
  if (path.starts_with("app/")) return 5;
  if (path.starts_with("demo/")) return 6;
  return 7;  // the entry point, main.cpp
}

// The platform's plain value headers; every other platform header is engine behaviour.
const std::set<std::string> kPlatformVocabulary = {"platform/enum_names.h", "platform/vector_int.h", "platform/color.h",
                                                   "platform/color32.h"};

// Core services that know the game: their .cpp may include upward (their headers may not).
const std::set<std::string> kGameAwareCore = {"core/cooltime_data.cpp", "core/cooltime_manager.cpp", "core/enum_helper.cpp",
                                              "core/game_event_helper.cpp", "core/string_manager.cpp", "core/wealth.cpp"};

// The quoted path of an `#include "..."` line, or empty. A plain scan: a regular expression per
// line of every source file is most of this check's time under the sanitizers.
std::string QuotedInclude(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line.compare(i, 8, "#include") != 0) return {};
  i += 8;
  if (i >= line.size() || (line[i] != ' ' && line[i] != '\t')) return {};
  i = line.find_first_not_of(" \t", i);
  if (i == std::string::npos || line[i] != '"') return {};
  const size_t end = line.find('"', i + 1);
  return end == std::string::npos || end == i + 1 ? std::string() : line.substr(i + 1, end - i - 1);
}

class Includes {
 public:
  explicit Includes(const fs::path& src) {
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
      if (!entry.is_regular_file()) continue;
      const std::string rel = fs::relative(entry.path(), src).generic_string();
      std::ifstream in(entry.path());
      std::vector<std::string>& list = files_[rel];
      for (std::string line; std::getline(in, line);)
        if (std::string path = QuotedInclude(line); !path.empty()) list.push_back(std::move(path));
    }
  }

  const std::map<std::string, std::vector<std::string>>& Files() const { return files_; }

  // A header of our own that includes nothing but other vocabulary.
  bool IsVocabulary(const std::string& header) {
    if (const auto it = vocabulary_.find(header); it != vocabulary_.end()) return it->second;
    const auto file = files_.find(header);
    if (file == files_.end() || visiting_.contains(header)) return false;
    if (header.starts_with("platform/") && !kPlatformVocabulary.contains(header)) return vocabulary_[header] = false;
    visiting_.insert(header);
    bool plain = true;
    for (const std::string& included : file->second) plain = plain && IsVocabulary(included);
    visiting_.erase(header);
    return vocabulary_[header] = plain;
  }

 private:
  std::map<std::string, std::vector<std::string>> files_;
  std::map<std::string, bool> vocabulary_;
  std::set<std::string> visiting_;
};

std::vector<std::string> Violations(const fs::path& src) {
  Includes includes(src);
  std::vector<std::string> violations;
  for (const auto& [file, list] : includes.Files()) {
    const int floor = Floor(file);
    const bool header = file.ends_with(".h");
    for (const std::string& included : list) {
      if (Floor(included) <= floor) continue;
      // Sources above the platform may reach up; the platform and the generic core may not.
      const bool upwardSourceAllowed = !header && floor >= 1 && (floor > 1 || kGameAwareCore.contains(file));
      if (upwardSourceAllowed) continue;
      if (floor > 0 && includes.IsVocabulary(included)) continue;
      violations.push_back(file + " -> " + included);
    }
  }
  return violations;
}

std::string Lines(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& line : list) text += line + "\n";
  return text;
}

TEST(FloorRule, NoFileIncludesAboveItsFloorExceptVocabulary) {
  const fs::path src = fs::path(test_paths::SourceDir()) / "src";
  ASSERT_TRUE(fs::exists(src / "platform"));
  const std::vector<std::string> violations = Violations(src);
  EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(FloorRule, TheCheckTellsBehaviourFromVocabulary) {
  const fs::path src = fs::temp_directory_path() / ("rpg_floor_rule_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(src);
  const auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((src / file).parent_path());
    std::ofstream(src / file) << text;
  };
  write("platform/component.h", "#pragma once\n");
  write("platform/enum_names.h", "#pragma once\n");
  write("platform/label.cpp", "#include \"core/text.h\"\n");
  write("battle/unit.h", "#include \"platform/component.h\"\n");
  write("battle/kind.h", "#include \"platform/enum_names.h\"\n");
  write("core/manager.h", "#include \"battle/unit.h\"\n#include \"battle/kind.h\"\n");
  write("core/text.h", "#pragma once\n");
  write("core/pool.cpp", "#include \"battle/unit.h\"\n");
  write("core/string_manager.cpp", "#include \"battle/unit.h\"\n");
  write("ui/window.h", "#include \"app/scene.h\"\n");
  write("ui/window.cpp", "#include \"app/scene.h\"\n");
  write("app/scene.h", "#include \"platform/component.h\"\n");
  write("app/boot.h", "#include \"demo/flow.h\"\n");
  write("demo/flow.h", "#include \"app/scene.h\"\n");
  std::vector<std::string> violations = Violations(src);
  std::sort(violations.begin(), violations.end());
  EXPECT_EQ(violations, (std::vector<std::string>{"app/boot.h -> demo/flow.h", "core/manager.h -> battle/unit.h",
                                                  "core/pool.cpp -> battle/unit.h", "platform/label.cpp -> core/text.h",
                                                  "ui/window.h -> app/scene.h"}))
      << Lines(violations);
  fs::remove_all(src);
}

}  // namespace
