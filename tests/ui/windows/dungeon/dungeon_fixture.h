#pragma once
// The dungeon windows over the battle scene on a field map, the sample content, English texts of
// the test's own and the server clock at the sample player's noon; templates that the tests make
// from the content's parts are expanded by the data build's own expander.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "test_paths.h"
#include "tools/template_build.h"

namespace dungeon_test {

using namespace battle_scene_test;

class DungeonTest : public BattleSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  HeroData& Hero() { return *user->CurrentHero(); }
  // Frames over `seconds` of game time in steps of 1/20 s.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 20.0f + 0.5f), 0.05f); }

  // A template given as JSON that may start from (or instance) the content's templates, expanded as
  // the data build expands them.
  static std::unique_ptr<platform::SceneNode> Expand(const std::string& json) {
    const std::string folder = test_paths::SourceDir() + "/content/templates/";
    tools::TemplateExpander expander(
        [&](const std::string& path, std::string& text) {
          if (path == "test/expanded.json") {
            text = json;
            return true;
          }
          std::ifstream in(folder + path);
          if (!in) return false;
          text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
          return true;
        },
        folder);
    platform::AssetJson tree;
    std::string error;
    EXPECT_TRUE(expander.Expand("test/expanded.json", tree, error)) << error;
    return platform::ReadTemplate(tree);
  }
  // An instance of such a template, kept by the test.
  platform::SceneNode* Make(const std::string& json) {
    made.push_back(Expand(json));
    return made.back() ? platform::Instantiate(*made.back(), nullptr) : nullptr;
  }

  std::vector<std::unique_ptr<platform::SceneNode>> made;
};

}  // namespace dungeon_test
