// The folders of src/ are floors: a file, header or source, includes its own floor and the floors
// below. A higher floor is reached only for vocabulary: headers without a .cpp of their own that
// pull in nothing above the includer's floor but other vocabulary. The platform includes only the
// platform.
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

constexpr int kNoFloor = -1;

// The floor of a path under src/; kNoFloor for a header of another root (a server's library).
int Floor(const std::string& path) {
  if (path.starts_with("platform/")) return 0;
  if (path.starts_with("core/")) return 1;
  if (path.starts_with("data/table/")) return 2;
  // The services every subsystem uses.
  for (const char* service : {"resources/", "sound/"})
    if (path.starts_with(service)) return 3;
  for (const char* subsystem : {"data/", "model/", "battle/", "net/"})
    if (path.starts_with(subsystem)) return 4;
  if (path.starts_with("ui/")) return 5;
  if (path.starts_with("app/")) return 6;
  if (path.starts_with("demo/")) return 7;
  if (path.find('/') == std::string::npos) return 8;  // the entry point, main.cpp
  return kNoFloor;
}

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

  // Whether a file on `floor` may include the header: it sits on that floor or below, or it is
  // vocabulary of a higher floor, a header without a .cpp of its own that pulls in nothing above
  // `floor` but other such headers.
  bool Reachable(const std::string& header, int floor) {
    const int target = Floor(header);
    if (target == kNoFloor || target <= floor) return true;
    const std::pair<std::string, int> key(header, floor);
    if (const auto it = reachable_.find(key); it != reachable_.end()) return it->second;
    const auto file = files_.find(header);
    if (file == files_.end() || visiting_.contains(header)) return false;
    if (files_.contains(header.substr(0, header.size() - 2) + ".cpp")) return reachable_[key] = false;
    visiting_.insert(header);
    bool plain = true;
    for (const std::string& included : file->second) plain = plain && Reachable(included, floor);
    visiting_.erase(header);
    return reachable_[key] = plain;
  }

 private:
  std::map<std::string, std::vector<std::string>> files_;
  std::map<std::pair<std::string, int>, bool> reachable_;
  std::set<std::string> visiting_;
};

std::vector<std::string> Violations(const fs::path& src) {
  Includes includes(src);
  std::vector<std::string> violations;
  for (const auto& [file, list] : includes.Files()) {
    const int floor = Floor(file);
    for (const std::string& included : list) {
      // The platform includes only the platform, vocabulary or not.
      if (floor == 0 ? Floor(included) <= 0 : includes.Reachable(included, floor)) continue;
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
  // Behaviour: a header with its own source, and a header that pulls one in from its floor.
  write("battle/unit.h", "#include \"platform/component.h\"\n");
  write("battle/unit.cpp", "#include \"battle/unit.h\"\n");
  write("battle/unit_ref.h", "#include \"battle/unit.h\"\n");
  // Vocabulary: no source of its own, and only lower floors or other vocabulary below it.
  write("battle/kind.h", "#include \"platform/enum_names.h\"\n#include \"core/text.h\"\n");
  write("model/grade.h", "#include \"battle/kind.h\"\n");
  write("core/manager.h", "#include \"battle/unit_ref.h\"\n#include \"battle/kind.h\"\n");
  write("core/text.h", "#pragma once\n");
  write("core/pool.cpp", "#include \"battle/unit.h\"\n#include \"model/grade.h\"\n");
  write("resources/loader.cpp", "#include \"battle/kind.h\"\n#include \"battle/unit.h\"\n");
  write("battle/sound_use.cpp", "#include \"sound/player.h\"\n");
  write("sound/player.h", "#include \"platform/component.h\"\n");
  write("ui/window.h", "#include \"app/scene.h\"\n");
  write("ui/window.cpp", "#include \"app/scene.h\"\n#include \"battle/kind.h\"\n");
  write("app/scene.h", "#include \"platform/component.h\"\n");
  write("app/scene.cpp", "#include \"app/scene.h\"\n");
  write("app/boot.h", "#include \"demo/flow.h\"\n");
  write("demo/flow.h", "#include \"app/scene.h\"\n");
  write("demo/flow.cpp", "#include \"demo/flow.h\"\n");
  write("demo/peer.cpp", "#include \"room_peer/room_peer.h\"\n");
  std::vector<std::string> violations = Violations(src);
  std::sort(violations.begin(), violations.end());
  // Sources count as headers do; vocabulary and other roots pass.
  EXPECT_EQ(violations,
            (std::vector<std::string>{"app/boot.h -> demo/flow.h", "core/manager.h -> battle/unit_ref.h",
                                      "core/pool.cpp -> battle/unit.h", "platform/label.cpp -> core/text.h",
                                      "resources/loader.cpp -> battle/unit.h", "ui/window.cpp -> app/scene.h",
                                      "ui/window.h -> app/scene.h"}))
      << Lines(violations);
  fs::remove_all(src);
}

}  // namespace
