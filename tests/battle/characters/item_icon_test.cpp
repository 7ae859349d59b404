// The sprite animator's frame steps, and the item icon anchor over the sample UI atlas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "battle/characters/item_anchor.h"
#include "battle/characters/sprite_animator.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "support/content_folder.h"

namespace {

// Records what it shows.
class RecordingAnimator : public SpriteAnimator {
 public:
  // A null sprite is recorded as "none", which differs from the empty string Last gives when
  // nothing was ever shown.
  void SetSprite(const platform::Sprite* sprite) override { shown.push_back(sprite ? sprite->name : "none"); }
  // Sizing is left out here, as the tests read the animator's fields and the node's scale instead.
  void ImageSetNativeSize() override {}
  void ApplyImageScale() override {}
  void SetAlpha(float value) override { alpha = value; }
  std::string Last() const { return shown.empty() ? "" : shown.back(); }

  std::vector<std::string> shown;
  float alpha = 1.0f;
};

class ItemIconTest : public ::testing::Test {
 protected:
  ItemIconTest() : engine(std::make_unique<platform::ManualClock>()) {}
  RecordingAnimator* MakeAnimator(platform::SceneNode* parent = nullptr) {
    return engine.CreateNode("icon", parent)->AddComponent<RecordingAnimator>();
  }

  platform::Engine engine;
  // Play takes pointers to these, so they are members and last as long as the test.
  platform::Sprite a{"a", {32, 32}, 100.0f, {}, {}, {}}, b{"b", {32, 32}, 100.0f, {}, {}, {}}, c{"c", {32, 32}, 100.0f, {}, {}, {}};
};

// With three sprites a frame lasts a third of a second: 0.3 s is still the first frame, and the
// next 0.04 s brings the total to 0.34 and shows the second.
TEST_F(ItemIconTest, TheAnimatorStepsWholeFramesAndALoopWraps) {
  RecordingAnimator* animator = MakeAnimator();
  EXPECT_EQ(animator->Last(), "none") << "no sprites show nothing";
  animator->Play({&a, &b, &c}, true, 1.0f);
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(animator->Last(), "a");
  animator->OnUpdate(0.3f);
  EXPECT_EQ(animator->currentFrame, 0);
  animator->OnUpdate(0.04f);
  EXPECT_EQ(animator->Last(), "b");

  // Playing again starts from the first frame with no time carried over; from the second frame the
  // same 1.5 s would end on the third.
  animator->Play({&a, &b, &c}, true, 1.0f);
  animator->OnUpdate(1.5f);  // four frames on, wrapped
  EXPECT_EQ(animator->currentFrame, 1);
  // 1.5 s less four frames of 1/3 s leaves 1/6 s towards the next, and four frames on from 0 wrap
  // to 1.
  EXPECT_NEAR(animator->elapsed, 1.0f / 6.0f, 1e-5);
}

TEST_F(ItemIconTest, AOneShotStopsOnItsLastFrameAndOneSpriteIsShownNotPlayed) {
  RecordingAnimator* animator = MakeAnimator();
  animator->Play({&a, &b, &c}, false, 1.0f);
  // Five seconds would be fifteen frames; without a loop the index stops at the last one and the
  // animator disables itself.
  animator->OnUpdate(5.0f);
  EXPECT_EQ(animator->currentFrame, 2);
  EXPECT_EQ(animator->Last(), "c");
  EXPECT_FALSE(animator->enabled());
  animator->Play({&a, &b, &c}, false, 1.0f);
  EXPECT_EQ(animator->currentFrame, 0);
  EXPECT_EQ(animator->Last(), "a");

  // A single sprite has nothing to step to, so the animator stays disabled even with the loop
  // asked for. The last argument is kept as the scale.
  animator->Play({&b}, true, 2.0f);
  EXPECT_EQ(animator->Last(), "b");
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(animator->scale, 2.0f);
}

class TestAnchor : public ItemAnchor {
 public:
  // Differs from both 0.7 and the 1.0 passed to Refresh, so the resulting scale shows which of the
  // three was used.
  float DefalutScale() const override { return 1.5f; }
};

TEST_F(ItemIconTest, AStoneIconIsDrawnAtSevenTenthsWhateverTheAnchorsScale) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty()) << "no built content";
  platform::Assets::SetContentFolder(built);
  ResourceManager* resources = ResourceManager::Instance();
  platform::RoutineHandle load = resources->StartRoutine(resources->Load(nullptr));
  // The load advances only with engine frames; the limit of 20 makes a stuck load fail the assert
  // below instead of hanging the test.
  for (int i = 0; i < 20 && load.IsRunning(); ++i) engine.RunFrame(1.0f / 60.0f);
  ASSERT_FALSE(load.IsRunning());

  platform::SceneNode* root = engine.CreateNode("anchor");
  // Placed under the root before the anchor is added, since nothing here hands it over: the anchor
  // has to find it by itself.
  RecordingAnimator* animator = MakeAnimator(root);
  TestAnchor* anchor = root->AddComponent<TestAnchor>();
  ASSERT_EQ(anchor->itemAnimator.Get(), animator);

  Item::RewardItemData reward;
  reward.set_type(RewardItemType::Item);
  reward.subType = 39;  // a stat stone
  reward.icons = Item::RewardItemData::SpriteList{{Item::RewardItemData::UI_ATLAS, "icon_gold"}};
  anchor->Refresh(&reward, 1.0f);
  EXPECT_EQ(animator->node()->localScale().x, 0.7f);
  EXPECT_EQ(animator->Last(), "icon_gold");
  const platform::Sprite* gold = resources->GetUISprite("icon_gold");
  ASSERT_NE(gold, nullptr);
  // Pixels become units before the scale applies: a sprite 32 pixels wide at 100 pixels per unit
  // would give 0.7 / 100 * 32 = 0.224.
  EXPECT_FLOAT_EQ(anchor->ApplyedSpriteSize.x, 0.7f / gold->pixelsPerUnit * gold->rectSize.x);

  reward.subType = 1;
  anchor->Refresh(&reward, 1.0f);
  EXPECT_EQ(animator->node()->localScale().x, 1.5f) << "any other item takes the anchor's scale";
  // A null reward clears the icon: the size goes to 0 and the animator is given no sprite.
  anchor->Refresh(static_cast<const Item::RewardItemData*>(nullptr), 1.0f);
  EXPECT_EQ(anchor->ApplyedSpriteSize.x, 0.0f);
  EXPECT_EQ(animator->Last(), "none");
  anchor->SetAlpha(0.25f);
  EXPECT_EQ(animator->alpha, 0.25f);
}

}  // namespace
