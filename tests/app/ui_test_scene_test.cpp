// The UI test scene over the built content: its widgets hidden, the services started, then each
// entry's widget shown with the data the entry chooses.
#include "app/scenes/ui_test_scene.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "platform/asset_catalog.h"
#include "platform/scene_node.h"
#include "support/content_folder.h"

namespace {

// Records what it was shown with.
class RecordingWidget : public UI::UIWidget {
 public:
  // The base call stays, so the widget is set up as usual and the test only notes which scene it
  // was given.
  void OnCreate(GameScene* scene) override {
    UI::UIWidget::OnCreate(scene);
    created = scene;
  }
  void Refresh() override { calls.push_back("Refresh()"); }
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types
  // can be tried in turn. The match is exact: a pointer to a non-const ItemData would be recorded
  // as "other".
  void Refresh(const std::any& data) override {
    if (const int* number = std::any_cast<int>(&data)) calls.push_back("int " + std::to_string(*number));
    else if (const auto* item = std::any_cast<const Item::ItemData*>(&data)) calls.push_back("item " + std::to_string((*item)->no));
    else calls.push_back("other");
  }
  GameScene* created = nullptr;
  // One line per call, in order, so comparing the whole vector also catches a repeated refresh.
  std::vector<std::string> calls;
};

class UITestSceneTest : public app_test::AppTest {};

TEST_F(UITestSceneTest, EachEntryShowsItsWidgetWithTheDataItChooses) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty()) << "no built content";
  platform::Assets::SetContentFolder(built);

  auto* both = engine->CreateNode("both")->AddComponent<RecordingWidget>();
  auto* hero = engine->CreateNode("hero")->AddComponent<RecordingWidget>();
  auto* unused = engine->CreateNode("unused")->AddComponent<RecordingWidget>();
  UITestScene* scene = engine->CreateNode("scene")->AddComponent<UITestScene>();
  EXPECT_EQ(scene->Type(), GameScene::SceneType::None);
  scene->testDatas.resize(3);
  // No widget: skipped.
  scene->testDatas[0].intData = {true, 5};
  scene->testDatas[1].widget = both;
  // This entry has both an int and an item switched on; the expected "int 7" below shows that the
  // int wins over item 20001.
  scene->testDatas[1].intData = {true, 7};
  scene->testDatas[1].itemData.use = true;
  scene->testDatas[1].itemData.data.no = 20001;
  scene->testDatas[2].widget = hero;
  // Hero data alone is expected to end in the Refresh() without an argument.
  scene->testDatas[2].heroData.use = true;

  Frames(1);
  // The count includes the widget that no entry names.
  EXPECT_EQ(scene->widgets.size(), 3u);
  EXPECT_FALSE(unused->node()->activeSelf()) << "every widget of the scene starts hidden";
  // Starting takes a varying number of frames; the limit of 200 turns a stuck start into a failure
  // instead of a hang.
  for (int i = 0; i < 200 && !scene->uiStart; ++i) Frames(1);
  ASSERT_TRUE(scene->uiStart);

  EXPECT_EQ(both->calls, std::vector<std::string>{"int 7"});
  EXPECT_EQ(both->created, scene);
  EXPECT_TRUE(both->node()->activeSelf());
  EXPECT_EQ(hero->calls, std::vector<std::string>{"Refresh()"});
  EXPECT_TRUE(unused->calls.empty());
  EXPECT_FALSE(unused->node()->activeSelf());

  UITestScene::Entry itemOnly;
  itemOnly.itemData.use = true;
  itemOnly.itemData.data.no = 3;
  bool useData = false;
  EXPECT_EQ(std::any_cast<const Item::ItemData*>(itemOnly.GetData(useData))->no, 3);
  EXPECT_TRUE(useData);
  // useData is still true from the call before, so this also checks that GetData clears it.
  UITestScene::Entry none;
  EXPECT_FALSE(none.GetData(useData).has_value());
  EXPECT_FALSE(useData);
}

}  // namespace
