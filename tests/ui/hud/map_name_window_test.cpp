// The map banner of the battle-scene load on the sample maps: it names the map entered and closes at
// the end of its tweens; the power-saving view loads without it; data that is not a map closes it
// at once, empty.
#include "ui/hud/map_name_window.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/map_info.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"

namespace {

using namespace battle_scene_test;

class MapNameWindowTest : public BattleSceneTest {
 protected:
  static MapNameWindow* Banner() {
    MapNameWindow* banner = UI::UIManager::Instance()->GetActiveWidget<MapNameWindow>();
    return banner != nullptr && banner->IsActive() ? banner : nullptr;
  }
};

TEST_F(MapNameWindowTest, EachLoadNamesTheMapUntilItsTweensEnd) {
  for (const int map : {kTown, kField}) {
    SCOPED_TRACE(map);
    ASSERT_NE(LoadMap(map == kTown ? MapType::Town : MapType::Field, map), nullptr);
    MapNameWindow* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->mapNameLabel->text(), Field()->CurrentMapData()->GetMapName());
    EXPECT_TRUE(banner->IgnoreEscapeKey());
    Frames(60);
    EXPECT_EQ(Banner(), banner) << "still showing after a second";
    Frames(90);
    EXPECT_EQ(Banner(), nullptr) << "its tweens ended";
  }
}

TEST_F(MapNameWindowTest, ThePowerSavingViewLoadsWithoutIt) {
  BattleScene::IsSleepMode = true;
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  EXPECT_EQ(Banner(), nullptr);
}

TEST_F(MapNameWindowTest, DataThatIsNotAMapClosesItEmpty) {
  ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
  MapNameWindow* banner = Banner();
  ASSERT_NE(banner, nullptr);
  banner->Refresh(std::any(std::string("map_name_101")));
  EXPECT_EQ(banner->mapNameLabel->text(), "");
  EXPECT_FALSE(banner->IsActive());
  Frames(1);
  EXPECT_EQ(Banner(), nullptr);
}

}  // namespace
