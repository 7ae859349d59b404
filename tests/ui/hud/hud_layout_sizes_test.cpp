// The HUD of the sample town and field as the battle scene's load opens it, on three screens (a
// laptop's 1280 x 720, 1920 x 1080 and a phone's 2400 x 1080): every piece at its anchors, no text
// passing its label's rectangle, no two texts over each other, no piece's image over another
// piece's button; in the town every NPC stands on its map point with its plate over its head.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/npc_spawn_position.h"
#include "model/player/hero_config_data.h"
#include "platform/camera_rig.h"
#include "platform/render/draw_list.h"
#include "platform/ui/screen.h"
#include "support/layout_check_support.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/ui_floating_status.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/hud/ui_guide_quest_add.h"

namespace {

using namespace battle_scene_test;

struct HudCase {
  int width;
  int height;
  MapType map;
  int mapId;
};

std::string PrintCase(const testing::TestParamInfo<HudCase>& info) {
  return std::string(info.param.map == MapType::Town ? "Town" : "Field") + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
}

class HudLayoutSizesTest : public BattleSceneTest, public testing::WithParamInterface<HudCase> {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    platform::Screen::SetResolution(GetParam().width, GetParam().height);
    // The texts the game shows, so that each label holds the text of its size.
    UseSampleEnglishTexts();
    ASSERT_NE(LoadMap(GetParam().map, GetParam().mapId), nullptr);
    // The pieces that open over a few frames after the load (the map's banner, fitters) settle.
    Frames(5);
  }
  void TearDown() override {
    platform::Screen::SetResolution(1280, 720);
    BattleSceneTest::TearDown();
  }

  // The template a widget was made from, by the name of its root.
  std::string TemplateOf(const platform::SceneNode& root) {
    ResourceManager* resources = ResourceManager::Instance();
    for (const auto& [name, address] : resources->prefabAddressTable())
      if (const platform::SceneNode* prefab = resources->GetPrefab(address); prefab != nullptr && prefab->name() == root.name())
        return address;
    return root.name();
  }

  // Every open piece of every root of the window manager, and the guide-quest panels it shows; not
  // the plates, which follow the characters of the world under the HUD (the town's are checked
  // on their own).
  std::vector<layout_check::Piece> Pieces() {
    UI::UIManager* ui = UI::UIManager::Instance();
    std::vector<layout_check::Piece> pieces;
    for (int root = 0; root < UI::UIWidget::ATTACH_ROOT_COUNT; ++root)
      for (UI::UIWidget* widget : ui->GetActiveWidgets(static_cast<UI::UIWidget::AttachRootType>(root)))
        if (dynamic_cast<FloatingUIWidget*>(widget) == nullptr) pieces.push_back({TemplateOf(*widget->node()), widget->node()});
    for (const platform::Component* panel : {static_cast<const platform::Component*>(ui->uiGuideQuest),
                                             static_cast<const platform::Component*>(ui->uiGuideQuestAdd)})
      if (panel != nullptr && panel->node()->activeInHierarchy()) pieces.push_back({TemplateOf(*panel->node()), panel->node()});
    return pieces;
  }
};

TEST_P(HudLayoutSizesTest, TheHudFitsItsTextsAndKeepsEveryButtonClear) {
  const std::vector<layout_check::Piece> pieces = Pieces();
  ASSERT_GE(pieces.size(), 5u);
  layout_check::Options options;
  options.acrossPieces = true;
  options.coveredButtons = true;
  platform::DrawList list;
  list.Build(*engine, GetParam().width, GetParam().height);
  for (const std::string& problem : layout_check::Check(list, pieces, options)) ADD_FAILURE() << problem;
}

// The town's HUD, whose NPCs stand on the map's points.
class TownNpcPlatesTest : public HudLayoutSizesTest {};

TEST_P(TownNpcPlatesTest, EveryTownNpcStandsOnItsMapPointUnderItsOwnPlate) {
  std::vector<Character*> npcs;
  for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
    if (c->Type() == CharacterType::Npc) npcs.push_back(c);
  std::vector<NpcSpawnPosition*> points;
  for (NpcSpawnPosition* point : engine->FindObjectsOfType<NpcSpawnPosition>())
    if (point->spawnInfo && !point->spawnInfo->close) points.push_back(point);
  ASSERT_GE(points.size(), 2u);
  // The map's hero camera over the middle of the NPCs, with the lens a new hero's options give it,
  // seen through a main camera.
  platform::Vector3 middle;
  for (const NpcSpawnPosition* point : points) middle = middle + point->node()->position() * (1.0f / static_cast<float>(points.size()));
  platform::VirtualCamera* heroCam = nullptr;
  for (platform::VirtualCamera* camera : engine->FindObjectsOfType<platform::VirtualCamera>())
    if (camera->node()->name() == "hero_cam") heroCam = camera;
  ASSERT_NE(heroCam, nullptr);
  heroCam->Follow = nullptr;
  heroCam->node()->SetPosition(middle);
  heroCam->orthographicSize = HeroConfigData().GetHeroCameraLensOthographicSize();
  platform::SceneNode* cameraNode = engine->CreateNode("Main Camera");
  cameraNode->AddComponent<platform::CameraBrain>();
  cameraNode->AddComponent<platform::Camera>()->isMain = true;
  Frames(2);
  auto* overlay = UI::UIManager::Instance()->GetActiveWidget<FloatingUIWidget>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(npcs.size(), points.size());
  for (const NpcSpawnPosition* point : points) {
    const platform::Vector3 at = point->node()->position();
    Character* standing = nullptr;
    for (Character* npc : npcs)
      if (std::fabs(npc->node()->position().x - at.x) < 0.5f && std::fabs(npc->node()->position().y - at.y) < 0.5f) standing = npc;
    EXPECT_NE(standing, nullptr) << "no NPC stands on the map point " << point->node()->name();
  }

  std::vector<layout_check::Piece> plates;
  for (Character* npc : npcs) {
    SCOPED_TRACE(npc->node()->name());
    const platform::Vector3 head = platform::Camera::Main()->WorldToScreenPoint(npc->GetStatusBarWorldPosition());
    UIFloatingStatus* plate = overlay->GetStatus(npc->RuntimeID());
    EXPECT_NE(plate, nullptr) << "no plate over the NPC, its head at " << head.x << ", " << head.y;
    if (plate == nullptr) continue;
    const auto* rect = plate->node()->GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const platform::Rect drawn = platform::DrawList::ScreenRect(*rect);
    EXPECT_NEAR(drawn.x + drawn.width * rect->pivot().x, head.x, 0.5f);
    EXPECT_NEAR(drawn.y + drawn.height * rect->pivot().y, head.y, 0.5f);
    plates.push_back({"plate of " + npc->node()->name(), plate->node()});
  }
  // No plate's text is drawn over another's.
  layout_check::Options options;
  options.acrossPieces = true;
  platform::DrawList list;
  list.Build(*engine, GetParam().width, GetParam().height);
  for (const std::string& problem : layout_check::Check(list, plates, options)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, HudLayoutSizesTest,
                         testing::Values(HudCase{1280, 720, MapType::Town, kTown}, HudCase{1920, 1080, MapType::Town, kTown},
                                         HudCase{2400, 1080, MapType::Town, kTown}, HudCase{1280, 720, MapType::Field, kField},
                                         HudCase{1920, 1080, MapType::Field, kField},
                                         HudCase{2400, 1080, MapType::Field, kField}),
                         PrintCase);
INSTANTIATE_TEST_SUITE_P(ThreeScreens, TownNpcPlatesTest,
                         testing::Values(HudCase{1280, 720, MapType::Town, kTown}, HudCase{1920, 1080, MapType::Town, kTown},
                                         HudCase{2400, 1080, MapType::Town, kTown}),
                         PrintCase);

}  // namespace
