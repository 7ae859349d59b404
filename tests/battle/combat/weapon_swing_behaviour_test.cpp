// The spacing of swing trails, and the trails the effect manager draws for them.
#include "battle/combat/weapon_swing_behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/weapon_effect.h"
#include "app/scenes/battle_scene.h"
#include "model/items/item_data.h"
#include "model/items/item_tables_fixture.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

namespace {

using platform::Vector3;

TEST(WeaponSwingBehaviour, TrailsAreSpacedByTheEmitTermWhileASwingRuns) {
  // Counting and spacing need neither an owner nor a sprite, so both are null here.
  WeaponSwingBehaviour swing(nullptr, nullptr, false, true, 0.0f, nullptr);
  EXPECT_FLOAT_EQ(swing.EmitTerm(), 0.033333335f);
  const Item::ItemData item(100, 1, false);
  swing.Refresh(&item);
  ASSERT_TRUE(swing.Enable());

  // The animation speed leaves the spacing alone: a term shortened by 1.5 would draw at 0.03, 0.06
  // and 0.09 s and make the count below 4.
  swing.Start(1.5f, true);
  EXPECT_EQ(swing.EmitCount(), 1) << "a start with emission draws one at once";
  EXPECT_FLOAT_EQ(swing.AnimationSpeed(), 1.5f);
  // The wait restarts at each trail and drops the excess. After 0.04 and 0.08 s the next is due
  // past 0.11 s, beyond this run of 0.1 s.
  for (int i = 0; i < 10; ++i) swing.OnUpdate(0.01f);
  EXPECT_EQ(swing.EmitCount(), 3) << "at 0.04 and 0.08 s, one term after the one before";

  swing.Stop(false);
  EXPECT_EQ(swing.EmitCount(), 3);
  for (int i = 0; i < 10; ++i) swing.OnUpdate(0.01f);
  EXPECT_EQ(swing.EmitCount(), 3) << "nothing once stopped";
  swing.Stop(true);
  EXPECT_EQ(swing.EmitCount(), 3) << "a last trail only while a swing runs";

  // Starting without emission leaves the count alone, so the fourth trail can only come from the
  // stop.
  swing.Start(1.0f, false);
  EXPECT_EQ(swing.EmitCount(), 3);
  swing.Stop(true);
  EXPECT_EQ(swing.EmitCount(), 4);
}

TEST(WeaponSwingBehaviour, WithoutAnItemAndAtAnotherSpeed) {
  WeaponSwingBehaviour swing(nullptr, nullptr, false, true, 0.0f, nullptr);
  swing.Refresh(nullptr);
  EXPECT_FALSE(swing.Enable());
  // Started without emission, so that a trail counted here could only come from the updates.
  swing.Start(1.0f, false);
  for (int i = 0; i < 10; ++i) swing.OnUpdate(0.01f);
  EXPECT_EQ(swing.EmitCount(), 0) << "a swing without an item draws no trails as it runs";

  // The speed divides the term: at 2 the trails come twice as close, about 0.0167 s apart.
  swing.SetEmitTermSpeed(2.0f);
  EXPECT_FLOAT_EQ(swing.EmitTerm(), 0.033333335f / 2.0f);
}

// The sample effect set loaded, as the battle scene has it.
class SwingTrailTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    BattleScene::IsSleepMode = false;
    LoadSampleContent();
    resources = ResourceManager::Instance();
    resources->StartRoutine(resources->Load(nullptr));
    // Loading advances with the frames. The wait is bounded, so a load that never ends fails the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 300 && (!resources->IsLoaded() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(resources->IsLoaded());
    manager = Game::Effect::EffectManager::Instance();
    // The effect manager gets ready only over further frames, and loading must have settled again
    // before it is played.
    for (int i = 0; i < 100 && (!manager->IsReady() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(manager->IsReady());
    manager->Play();
  }
  // The manager is a shared instance, so its trails are cleared before another test can find them.
  void TearDown() override { manager->Clear(); }

  // The trails made since the last call.
  std::vector<Game::Effect::WeaponSwingEffect*> NewTrails() {
    std::vector<Game::Effect::WeaponSwingEffect*> made;
    for (auto* effect : manager->GetAll<Game::Effect::WeaponSwingEffect>(true))
      if (seen.insert(effect).second) made.push_back(effect);
    return made;
  }

  ResourceManager* resources = nullptr;
  Game::Effect::EffectManager* manager = nullptr;
  // Trails are told apart by address, so an object used again for a later trail would not count as
  // new.
  std::set<const void*> seen;
};

TEST_F(SwingTrailTest, EachTrailCopiesTheWeaponSpriteOffsetByTheMarginFromThePivot) {
  battle_test::TestData data;
  battle_test::TestCharacter* owner = battle_test::MakeCharacter(*engine, "owner", &data);
  platform::SceneNode* weapon = owner->node()->CreateChild("weapon");
  // At a distance of 5 from the origin, the direction is (0.6, 0.8), and a margin of 10 makes the
  // offset (6, 8).
  weapon->SetLocalPosition({3.0f, 4.0f, 0.0f});
  auto* sprite = weapon->AddComponent<platform::SpriteRenderer>();
  sprite->SetSprite(resources->GetHeroSkinSprite("sword_01"));
  // Without this check, two null sprites would pass as equal further down.
  ASSERT_NE(sprite->sprite(), nullptr);
  const Item::ItemData item(100, 1, false);

  struct Case {
    const char* name;
    float margin;
    bool pivot;
    std::optional<platform::Vector2> offset;  // what a direct call passes for the same trail
  };
  const Case cases[] = {
      {"margin 10 from a pivot at the origin: along (3, 4)", 10.0f, true, platform::Vector2(6.0f, 8.0f)},
      {"no margin", 0.0f, true, std::nullopt},
      {"no pivot", 10.0f, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Left empty when the case has no pivot; the margin of 10 must then have no effect.
    WeaponSwingBehaviour::PivotPosition pivot;
    if (c.pivot) pivot = [] { return Vector3::zero(); };
    WeaponSwingBehaviour swing(owner, sprite, true, false, c.margin, pivot);
    swing.Refresh(&item);
    swing.Start(2.0f, true);
    // Collected before the direct call, so that each list holds just its own trail.
    const auto trails = NewTrails();
    ASSERT_EQ(trails.size(), 1u);
    // The direct call serves as the yardstick: same sprite, speed, owner and flags, with the
    // offset worked out by hand.
    ASSERT_GE(manager->PlaySwingEffect(sprite, 2.0f, owner, true, false, c.offset), 1);
    const auto direct = NewTrails();
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(trails[0]->img->sprite(), sprite->sprite());
    EXPECT_FLOAT_EQ(trails[0]->lifeTime, direct[0]->lifeTime) << "the speed is handed on";
    EXPECT_EQ(trails[0]->img->node()->position(), direct[0]->img->node()->position());
    EXPECT_EQ(trails[0]->node()->position(), direct[0]->node()->position());
    // The two flags have opposite values, so swapping them on the way would be noticed.
    EXPECT_EQ(trails[0]->isFront, true);
    EXPECT_EQ(trails[0]->isWorld, false);
  }
}

}  // namespace
