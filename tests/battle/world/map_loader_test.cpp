#include "battle/world/map_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "app/resources/content_types.h"
#include "app/resources/resource_manager.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map.h"
#include "platform/asset_catalog.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "support/content_folder.h"

namespace {

using platform::Assets;
using platform::LogLevel;

class MapLoaderTest : public platform_test::EngineTest {
 protected:
  MapLoaderTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterContentTypes();
    Assets::SetContentFolder(content.path());
    Assets::HoldRequests(false);
    ResourceManager::Instance();
    world = engine->CreateNode("world");
    world->SetLocalPosition({50, 0, 0});
    loader = world->AddComponent<MapLoader>();
    loader->mapRoot = world->CreateChild("map_root");
  }
  ~MapLoaderTest() override {
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
  }

  void AddMap(const std::string& img, bool withMap = true) {
    const std::string components =
        withMap ? R"("components": [{"type": "Map", "camBoundingShpape": "bounds"}],)" : "";
    content.Add("map/" + img, "maps/" + img + ".json", "Template",
                R"({"name": ")" + img + R"(", "position": [7, 7, 0], "scale": [3, 3, 1], )" + components +
                    R"( "children": [{"name": "bounds", "components": [{"type": "BoxCollider2D"}]}]})");
  }
  // Loads the row's map to its end.
  void Load(const std::string& img) {
    FieldMapInfo row;
    row.img = img;
    const platform::RoutineHandle routine = loader->StartRoutine(loader->LoadMap(row));
    for (int i = 0; i < 30 && routine.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(routine.IsRunning());
  }

  test_support::ContentFolder content;
  platform::SceneNode* world = nullptr;
  MapLoader* loader = nullptr;
};

TEST_F(MapLoaderTest, PlacesTheTemplateAtTheRootsOrigin) {
  AddMap("map_field_01");
  Load("map_field_01");
  ASSERT_NE(loader->CurrentMap, nullptr);
  platform::SceneNode* placed = loader->MapObject();
  EXPECT_EQ(placed->parent(), loader->mapRoot);
  EXPECT_EQ(placed->localPosition(), platform::Vector3::zero());
  EXPECT_EQ(placed->localScale(), platform::Vector3::one());
  EXPECT_EQ(loader->GetCameraBoudingShape(), placed->Find("bounds")->GetComponent<platform::Collider2D>());
}

TEST_F(MapLoaderTest, AKeyWithoutATemplateFallsBackToTheDefaultMapOnce) {
  AddMap("1_1");
  platform::LogCapture capture;
  Load("missing");
  ASSERT_NE(loader->CurrentMap, nullptr);
  EXPECT_EQ(loader->MapObject()->name(), "1_1");
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            std::vector<std::string>{"맵 이미지 missing 를 찾을 수 없어 1_1으로 대체 합니다."});
}

TEST_F(MapLoaderTest, WithoutTheDefaultMapThereIsNoMap) {
  platform::LogCapture capture;
  Load("missing");
  EXPECT_EQ(loader->CurrentMap, nullptr);
  EXPECT_EQ(loader->GetCameraBoudingShape(), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "맵을 로딩할 수 없습니다. 1_1"));
}

TEST_F(MapLoaderTest, ATemplateWithoutAMapComponentIsPlacedWithAnError) {
  AddMap("plain", false);
  platform::LogCapture capture;
  Load("plain");
  EXPECT_NE(loader->MapObject(), nullptr);
  EXPECT_EQ(loader->CurrentMap, nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Map 컴포넌트를 찾을 수 없습니다.! mapImg:plain"));
}

TEST_F(MapLoaderTest, ASecondMapDestroysTheFirst) {
  AddMap("map_town");
  AddMap("map_field_01");
  Load("map_town");
  const platform::ObjectRef<platform::SceneNode> first = loader->MapObject();
  Load("map_field_01");
  Frames(1);
  EXPECT_FALSE(first.IsAlive());
  EXPECT_EQ(loader->MapObject()->name(), "map_field_01");
  EXPECT_EQ(loader->mapRoot->childCount(), 1u);
  loader->Clear();
  Frames(1);
  EXPECT_EQ(loader->CurrentMap, nullptr);
  EXPECT_EQ(loader->mapRoot->childCount(), 0u);
}

}  // namespace
