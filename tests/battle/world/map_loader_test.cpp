/*
 * Runs the map loader in a small scene, from a map row's image key to the placed copy of its
 * template. A test first writes its templates into a content folder of its own, then calls Load,
 * which steps frames until the loading routine ends, and finally looks at CurrentMap, MapObject
 * and the captured log. The cases cover the fallback map, templates lacking parts, replacing one
 * map by another, animated decorations and atlas pictures. Decorations are advanced through the
 * loader's OnUpdate, so tests that need motion call it themselves.
 */
#include "battle/world/map_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map.h"
#include "battle/world/map_spine_animator.h"
#include "platform/animation/animation_state.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/asset_catalog.h"
#include "platform/file_replace.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"
#include "support/content_folder.h"
#include "test_paths.h"

namespace {

using platform::Assets;
using platform::LogLevel;

class MapLoaderTest : public platform_test::EngineTest {
 protected:
  // The folder takes the running test's name, which keeps one test's templates out of another's.
  // Content types are registered and the folder is set before the loader exists, so that nothing
  // can be requested without them.
  MapLoaderTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterContentTypes();
    Assets::SetContentFolder(content.path());
    Assets::HoldRequests(false);
    ResourceManager::Instance();
    world = engine->CreateNode("world");
    // The world stands away from the scene's origin, so a map at local zero under the root is not
    // at world zero, and mixing up the two would show.
    world->SetLocalPosition({50, 0, 0});
    loader = world->AddComponent<MapLoader>();
    loader->mapRoot = world->CreateChild("map_root");
  }
  // The asset calls are static, so their state would carry over into the next test. Requests still
  // held are failed first, then holding is switched off.
  ~MapLoaderTest() override {
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
  }

  // The template gets an odd position and scale on purpose, so a test can tell whether the loader
  // resets them. The components text brings its own trailing comma, which keeps the JSON valid
  // both with and without the Map component.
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
    // The row is a local variable, so the routine is run to its end here while the row still
    // exists. The limit of 30 frames turns a load that never finishes into a failure instead of a
    // hang.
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
  // The template says (7, 7) and scale 3, so zero and one here come from the loader, not from the
  // file.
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
  // Comparing the whole list of warnings also proves that the fallback was reported exactly once.
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            std::vector<std::string>{"맵 이미지 missing 를 찾을 수 없어 1_1으로 대체 합니다."});
}

TEST_F(MapLoaderTest, WithoutTheDefaultMapThereIsNoMap) {
  platform::LogCapture capture;
  Load("missing");
  // Neither the requested key nor the default 1_1 exists here. The routine still ends, and the
  // camera shape is null instead of failing on the absent map, so callers have to expect null.
  EXPECT_EQ(loader->CurrentMap, nullptr);
  EXPECT_EQ(loader->GetCameraBoudingShape(), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "맵을 로딩할 수 없습니다. 1_1"));
}

TEST_F(MapLoaderTest, ATemplateWithoutAMapComponentIsPlacedWithAnError) {
  AddMap("plain", false);
  platform::LogCapture capture;
  Load("plain");
  // MapObject and CurrentMap can differ: the copy is placed even though it has no Map component,
  // so a non-null MapObject does not prove that there is a usable map.
  EXPECT_NE(loader->MapObject(), nullptr);
  EXPECT_EQ(loader->CurrentMap, nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Map 컴포넌트를 찾을 수 없습니다.! mapImg:plain"));
}

TEST_F(MapLoaderTest, ASecondMapDestroysTheFirst) {
  AddMap("map_town");
  AddMap("map_field_01");
  Load("map_town");
  // The reference can tell that its node is gone, which a raw pointer could not do once the node
  // is destroyed.
  const platform::ObjectRef<platform::SceneNode> first = loader->MapObject();
  Load("map_field_01");
  // The frame lets the destruction of the old copy take effect before the root's children are
  // counted; the same holds after Clear.
  Frames(1);
  EXPECT_FALSE(first.IsAlive());
  EXPECT_EQ(loader->MapObject()->name(), "map_field_01");
  EXPECT_EQ(loader->mapRoot->childCount(), 1u);
  loader->Clear();
  Frames(1);
  EXPECT_EQ(loader->CurrentMap, nullptr);
  EXPECT_EQ(loader->mapRoot->childCount(), 0u);
}

// The shipped field map with its windmill: the template names its skeletons, the load brings them.
TEST_F(MapLoaderTest, ADecorationPlaysTheSkeletonsItsTemplateNames) {
  // Copies a file from the source tree into the test's folder under a given address. The fatal
  // assertion leaves just this lambda, not the test around it.
  const auto addShipped = [&](const std::string& address, const std::string& file, const std::string& type) {
    std::string text;
    ASSERT_TRUE(platform::ReadFileWhole(test_paths::SourceDir() + "/content/" + file, text)) << file;
    content.Add(address, file, type, text);
  };
  // The folder holds nothing but what the test adds, so the mill's and the sail's skeletons must
  // be put there beside the template that names them.
  addShipped("map/map_field_01", "maps/map_field_01.json", "Template");
  addShipped("spine/map/windmill", "spine/map/windmill.json", platform::SkeletonDataAsset::TYPE_NAME);
  addShipped("spine/map/windmill_sail", "spine/map/windmill_sail.json", platform::SkeletonDataAsset::TYPE_NAME);
  Load("map_field_01");
  ASSERT_NE(loader->CurrentMap, nullptr);
  auto* windmill = loader->MapObject()->Find("windmill")->GetComponent<MapSpineAnimator>();
  ASSERT_NE(windmill, nullptr);
  EXPECT_TRUE(loader->GetAnimationManager()->IsRegistered(windmill));
  ASSERT_TRUE(windmill->rootAnimation->valid());
  EXPECT_EQ(windmill->rootAnimation->state()->GetCurrent(0)->animationName(), "turn");
  ASSERT_EQ(windmill->ActiveChildren().size(), 1u);
  MapSpineAnimatorForChild* sail = windmill->ActiveChildren()[0];
  EXPECT_EQ(sail->animationName, "spin") << "linked to the clip its template starts";
  // Reads how far the animation on track 0 has run, which is the value that parent and child must
  // share.
  const auto phase = [](const platform::SkeletonInstance* skeleton) {
    return skeleton->state()->GetCurrent(0)->trackTime();
  };
  loader->OnUpdate(0.25f);
  EXPECT_FLOAT_EQ(phase(sail->skeletonAnimation), phase(windmill->rootAnimation)) << "the sail follows the mill";
  // A lower bound is used because the mill may already stand at a later phase when the update of
  // 0.25 s is added.
  EXPECT_GE(phase(windmill->rootAnimation), 0.25f);
}

TEST_F(MapLoaderTest, ADecorationWhoseSkeletonIsMissingStaysStill) {
  content.Add("map/deco", "maps/deco.json", "Template", R"({"name": "deco", "components": [{"type": "Map"}],
    "children": [{"name": "mill", "components": [{"type": "SkeletonInstance", "skeletonData": "spine/map/none"},
                                                 {"type": "MapSpineAnimator", "animationName": "turn"}]}]})");
  platform::LogCapture capture;
  // A missing skeleton costs a warning, not the map: the load ends normally and the decoration
  // keeps an invalid skeleton.
  Load("deco");
  ASSERT_NE(loader->CurrentMap, nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not found NPC spine data. address : spine/map/none"));
  auto* mill = loader->MapObject()->Find("mill")->GetComponent<MapSpineAnimator>();
  EXPECT_FALSE(mill->rootAnimation->valid());
  // There is nothing to compare afterwards; the update just has to get past a decoration whose
  // skeleton is invalid.
  loader->OnUpdate(0.5f);
}

}  // namespace

// The pictures a map template names come from the map atlas, bound on the template so every copy
// shows them; before that atlas has arrived they stay empty and nothing is logged.
TEST_F(MapLoaderTest, TheTemplatesPicturesTakeTheMapAtlasSprites) {
  // The ground node names a sprite and the code node names none, so the test can tell a picture
  // that is still awaited from one that was never asked for.
  content.Add("map/painted", "maps/painted.json", "Template",
              R"({"name": "painted", "components": [{"type": "Map", "camBoundingShpape": "bounds"}], "children": [
                   {"name": "bounds", "components": [{"type": "BoxCollider2D"}]},
                   {"name": "ground", "components": [{"type": "SpriteRenderer", "sprite": "map_ground_spring", "sortingOrder": -1000}]},
                   {"name": "code", "components": [{"type": "SpriteRenderer"}]}]})");
  content.Add("atlas/map", "atlas/map.json", "SpriteAtlas",
              R"({"name": "map", "sprites": [{"name": "map_ground_spring", "pixelsPerUnit": 0.5, "rect": [16, 16]}]})");
  platform::LogCapture log;
  Load("painted");
  ASSERT_NE(loader->MapObject(), nullptr);
  EXPECT_EQ(loader->MapObject()->Find("ground")->GetComponent<platform::SpriteRenderer>()->sprite(), nullptr);
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

  // The atlas gets two frames to arrive, and the map is loaded again because the checks look at a
  // fresh copy made after that.
  ResourceManager::Instance()->LoadAtals("atlas/map");
  Frames(2);
  Load("painted");
  const platform::Sprite* ground = loader->MapObject()->Find("ground")->GetComponent<platform::SpriteRenderer>()->sprite();
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->name, "map_ground_spring");
  EXPECT_EQ(ground->pixelsPerUnit, 0.5f);
  EXPECT_EQ(loader->MapObject()->Find("code")->GetComponent<platform::SpriteRenderer>()->sprite(), nullptr);
  // The same sprite pointer on the stored template shows that the binding was made there, so
  // copies made later inherit it.
  EXPECT_EQ(ResourceManager::Instance()->GetMapPrefab("painted")->Find("ground")->GetComponent<platform::SpriteRenderer>()->sprite(),
            ground);
}
