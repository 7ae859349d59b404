// The equipment glow and grade aura: the clip choice of the effect asset, the glow's layers, masks
// and sorting orders over the sample upgrade rows and hero atlas, and the aura's bone and angle on
// the hand that holds the item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/characters/equipment_enhance_fx_player.h"
#include "battle/characters/equipment_grade_fx_player.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_fx_data.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data_fixture.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/sprite_mask.h"

namespace {

// An asset of the test's own, made current while no resource manager exists.
class HeroFxDataTest : public ::testing::Test {
 protected:
  // The lookups under test are static and read HeroFxData::instance, so pointing that at this
  // fixture's own table decides what they find. The list has to be filled before
  // OnAfterDeserialize runs, because that call sorts it.
  void SetUp() override {
    fx.clipTable.clear();
    // Each row gives the back clip, the front clip, then the rotated pair. Row 1 has no front clip
    // in either pair, row 2 has both, and row 3 exists but names no clips, which the lookup
    // reports the same way as a missing row.
    fx.clipTable[1] = FxClipName{"back", "", {"back_r", ""}};
    fx.clipTable[2] = FxClipName{"back", "front", {"back_r", "front_r"}};
    fx.clipTable[3] = FxClipName{};
    // The lower grade stands first here, so finding Legend2 at the front later proves that the
    // sort ran.
    fx.gradeList = {GradeFxData{ItemGrade::Magic, 1, "magic_aura"}, GradeFxData{ItemGrade::Legend2, 2, "legend2_aura"}};
    fx.OnAfterDeserialize();
    HeroFxData::instance = &fx;
  }
  // The instance points at a member that dies with this fixture object; clearing it keeps later
  // tests from reading a dangling pointer.
  void TearDown() override { HeroFxData::instance = nullptr; }
  HeroFxData fx;
};

TEST_F(HeroFxDataTest, ANewAssetHoldsTheDefaultsHighestGradeFirst) {
  const HeroFxData fresh;
  // The sizes are asserted, not just expected, because at() throws on a missing key and front() on
  // an empty vector is undefined.
  ASSERT_EQ(fresh.clipTable.size(), 6u);
  EXPECT_EQ(fresh.clipTable.at(4).fgClipName, "item_effect_red_in");
  EXPECT_TRUE(fresh.clipTable.at(1).fgClipName.empty());
  ASSERT_EQ(fresh.gradeList.size(), 2u);
  EXPECT_EQ(fresh.gradeList.front().grade, ItemGrade::Legend2);
  // Unlike the fresh object, whose defaults are already in order, this list was filled low grade
  // first and reached this order through OnAfterDeserialize.
  EXPECT_EQ(fx.gradeList.front().clipName, "legend2_aura") << "loading sorts high first";
}

// Handgun and Gun take the rotated pair, while Sword and Bow take the plain one. Effect 3 has a
// row without clips and effect 7 has no row; both must return false and leave both names empty.
TEST_F(HeroFxDataTest, GlowPairsByEffectNumberAndHowTheItemIsHeld) {
  struct Case {
    int effect;
    SubType subType;
    bool found;
    const char* bg;
    const char* fg;
  } cases[] = {
      {1, SubType::Sword, true, "back", ""},       {1, SubType::Handgun, true, "back_r", ""},
      {2, SubType::Gun, true, "back_r", "front_r"}, {2, SubType::Bow, true, "back", "front"},
      {3, SubType::Sword, false, "", ""},          {7, SubType::Sword, false, "", ""},
  };
  for (const Case& c : cases) {
    // Both names start as a marker, so a failed lookup that left its outputs untouched would not
    // compare equal to the empty string.
    std::string bg = "x", fg = "x";
    EXPECT_EQ(HeroFxData::TryClipName(c.effect, c.subType, bg, fg), c.found) << c.effect;
    EXPECT_EQ(bg, c.bg) << c.effect << " " << static_cast<int>(c.subType);
    EXPECT_EQ(fg, c.fg) << c.effect << " " << static_cast<int>(c.subType);
  }
}

// Grade is compared before step. Rare at step 0 already passes the Magic step 1 threshold, while
// Legend2 at step 1 falls short of Legend2 step 2 and drops to the Magic aura. Magic at step 0
// reaches nothing. The rotate flag depends on the item type: true for Gun and Handgun, false for
// Sword and Bow.
TEST_F(HeroFxDataTest, TheAuraIsTheHighestThresholdTheItemReaches) {
  struct Case {
    ItemGrade grade;
    int step;
    SubType subType;
    const char* clip;
    bool rotate;
  } cases[] = {
      {ItemGrade::Magic, 0, SubType::Sword, "", false},          {ItemGrade::Magic, 1, SubType::Sword, "magic_aura", false},
      {ItemGrade::Rare, 0, SubType::Gun, "magic_aura", true},     {ItemGrade::Legend2, 1, SubType::Sword, "magic_aura", false},
      {ItemGrade::Legend2, 2, SubType::Handgun, "legend2_aura", true}, {ItemGrade::Legend2, 5, SubType::Bow, "legend2_aura", false},
  };
  for (const Case& c : cases) {
    // Starting from the opposite of the expected value proves that the lookup writes the flag in
    // every case, including the one where it finds no aura.
    bool rotate = !c.rotate;
    std::string clip = "x";
    // The expected result comes from the clip column: an empty clip name means the lookup must
    // return false.
    EXPECT_EQ(HeroFxData::TryGradeClipName(c.grade, c.step, c.subType, rotate, clip), *c.clip != '\0');
    EXPECT_EQ(clip, c.clip) << static_cast<int>(c.grade) << " step " << c.step;
    EXPECT_EQ(rotate, c.rotate);
  }
}

TEST_F(HeroFxDataTest, WithoutTheAssetBothLookupsFailAndSaySo) {
  HeroFxData::instance = nullptr;
  platform::LogCapture logs;
  std::string bg, fg, clip;
  // A gun would normally set this flag, so starting at true shows that the failed lookup resets
  // it.
  bool rotate = true;
  EXPECT_FALSE(HeroFxData::TryClipName(1, SubType::Gun, bg, fg));
  EXPECT_FALSE(HeroFxData::TryGradeClipName(ItemGrade::Legend2, 9, SubType::Gun, rotate, clip));
  EXPECT_FALSE(rotate);
  // One error line for each of the two failed lookups.
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 2u);
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "not loaded hero fx data"));
}

// The players over the loaded sample content: upgrade rows, the shipped asset, the hero atlas and
// the effect skeleton.
class EquipmentFxTest : public user_data_test::UserDataTest {
 protected:
  // The order matters: content types are registered before the load, the load finishes before the
  // effect skeleton is requested, and the skeleton is in hand before the layers are built from it.
  void SetUp() override {
    UserDataTest::SetUp();
    // A fixed seed makes the draws from platform::Random, and so the test run, repeatable.
    platform::Random::InitState(3);
    RegisterContentTypes();
    resources = ResourceManager::Instance();
    resources->StartRoutine(resources->Load(nullptr));
    // The load is a routine that advances with the frames, so the loop runs them until loading is
    // done, with 300 as the limit. The assertion after it turns a load that never finishes into a
    // failure, not a hang.
    for (int i = 0; i < 300 && (!resources->IsLoaded() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(resources->IsLoaded());
    bool loaded = false;
    // The result arrives through the callback, possibly some frames later, so the skeleton is
    // fetched only once the flag is set.
    resources->LoadNPCSpineData("spine/fx/item_effect", [&](bool ok, platform::SkeletonDataAsset*) { loaded = ok; });
    for (int i = 0; i < 60 && !loaded; ++i) Frames(1);
    ASSERT_TRUE(loaded);
    skeleton = resources->GetNPCSpineData("spine/fx/item_effect");

    platform::SceneNode* root = engine->CreateNode("sprite");
    platform::SceneNode* enhanceNode = root->CreateChild("enhance");
    enhance = enhanceNode->AddComponent<EquipmentEnhanceFxPlayer>();
    // The player's layers and masks are linked by hand here. Both glow layers get a mesh renderer,
    // which SetSortOrder needs in order to give a layer its orders.
    enhance->bgAnimation = Skeleton(enhanceNode->CreateChild("bg"), true);
    enhance->fgAnimation = Skeleton(enhanceNode->CreateChild("fg"), true);
    enhance->bgMask = enhanceNode->CreateChild("bg_mask")->AddComponent<platform::SpriteMask>();
    enhance->fgMask = enhanceNode->CreateChild("fg_mask")->AddComponent<platform::SpriteMask>();
    platform::SceneNode* gradeNode = root->CreateChild("grade");
    grade = gradeNode->AddComponent<EquipmentGradeFxPlayer>();
    grade->boneFollower = gradeNode->AddComponent<platform::BoneFollower>();
    grade->animator = Skeleton(gradeNode->CreateChild("aura"), true);
    // Two distinct bone names let a test tell which one Refresh chose: the default for a sword,
    // the rotated one for a gun.
    grade->defaultBone = "hand";
    grade->rotateBone = "hand_r";
  }

  // The hero template's attach points file their scales in a class-wide table; later tests start
  // from an empty one.
  void TearDown() override {
    HeroEquipAttachPoint::attachScaleTable.clear();
    UserDataTest::TearDown();
  }

  // Builds one effect layer on the node. The asset is set before Initialize, which builds the
  // instance from it, so the skeleton member must already be loaded. Passing false for the
  // renderer gives a layer that SetSortOrder skips.
  platform::SkeletonInstance* Skeleton(platform::SceneNode* node, bool renderer) {
    auto* instance = node->AddComponent<platform::SkeletonInstance>();
    instance->skeletonDataAsset = skeleton;
    instance->Initialize(true);
    if (renderer) node->AddComponent<platform::MeshRenderer>();
    return instance;
  }
  // Name of the clip on track 0, or an empty string when there is no state or no entry. That
  // differs from "<empty>", which is the name of an entry that is present but plays nothing.
  static std::string Playing(const platform::SkeletonInstance* instance) {
    const platform::TrackEntry* entry = instance->state() != nullptr ? instance->state()->GetCurrent(0) : nullptr;
    return entry != nullptr ? entry->animationName() : "";
  }
  static std::string MaskSprite(const platform::SpriteMask* mask) {
    return mask->sprite() != nullptr ? mask->sprite()->name : "";
  }

  ResourceManager* resources = nullptr;
  platform::SkeletonDataAsset* skeleton = nullptr;
  EquipmentEnhanceFxPlayer* enhance = nullptr;
  EquipmentGradeFxPlayer* grade = nullptr;
};

// One player goes through all the refreshes in turn, so each step also checks that nothing of the
// previous item's glow is left behind.
TEST_F(EquipmentFxTest, TheGlowFollowsTheStepsEffectNumberAndIsCutToTheItem) {
  // Step 0 names effect 1: a back glow only, masked by the weapon's outline.
  enhance->Refresh(SubType::Sword, "weapon_sword_001", 0);
  EXPECT_TRUE(enhance->isActiveBg);
  EXPECT_FALSE(enhance->isActiveFg);
  EXPECT_EQ(Playing(enhance->bgAnimation), "item_effect_green");
  EXPECT_TRUE(enhance->bgAnimation->enabled());
  EXPECT_FALSE(enhance->fgAnimation->enabled());
  EXPECT_EQ(MaskSprite(enhance->bgMask), "weapon_sword_001_outline_mask");
  EXPECT_TRUE(enhance->bgMask->enabled());

  // Step 9 names effect 6; a gun takes the rotated pair and the front mask is the item itself.
  enhance->Refresh(SubType::Gun, "weapon_sword_001", 9);
  EXPECT_TRUE(enhance->IsActive());
  // The row is chosen by the step and the rotated clip by the item type, hence the _r ending on
  // both layers.
  EXPECT_EQ(Playing(enhance->bgAnimation), "item_effect_gold_r");
  EXPECT_EQ(Playing(enhance->fgAnimation), "item_effect_gold_in_r");
  EXPECT_EQ(MaskSprite(enhance->fgMask), "weapon_sword_001");

  // A step without a row switches both layers off with an empty track.
  enhance->Refresh(SubType::Gun, "weapon_sword_001", 99);
  EXPECT_FALSE(enhance->IsActive());
  // The track still holds an entry, the empty animation, so the gold clip from the previous
  // refresh is replaced and does not keep playing.
  EXPECT_EQ(Playing(enhance->bgAnimation), "<empty>");
  EXPECT_FALSE(enhance->bgAnimation->enabled());
  EXPECT_EQ(enhance->fgMask->sprite(), nullptr);
  EXPECT_FALSE(enhance->fgMask->enabled());

  // Every sample weapon has its outline; a sprite without one still glows (the atlas lends its
  // stand-in picture, with its error line).
  platform::LogCapture logs;
  enhance->Refresh(SubType::Sword, "hero_body_001", 3);
  EXPECT_TRUE(enhance->isActiveBg);
  EXPECT_EQ(Playing(enhance->bgAnimation), "item_effect_blue");
  // The capture starts after the earlier refreshes, so the single line belongs to the missing
  // outline of this sprite.
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 1u);
}

TEST_F(EquipmentFxTest, TheEffectOptionRemovesTheGlowButKeepsTheAura) {
  // The option is read during Refresh, so the test sets it first and refreshes afterwards. Step 9
  // would light both glow layers and Legend2 step 2 reaches an aura threshold, so the option alone
  // accounts for the missing glow.
  hero().optionInfo.Set(HeroConfigData::ConfigType::SkillEffect, 1.0f);
  enhance->Refresh(SubType::Sword, "weapon_sword_001", 9);
  grade->Refresh(ItemGrade::Legend2, 2, SubType::Sword);
  EXPECT_FALSE(enhance->IsActive());
  EXPECT_TRUE(grade->IsShown());
  hero().optionInfo.Set(HeroConfigData::ConfigType::SkillEffect, 2.0f);
  enhance->Refresh(SubType::Sword, "weapon_sword_001", 9);
  EXPECT_TRUE(enhance->IsActive());
}

// An item at order n has its back glow at n-1 with a mask from n-1 to n, and its front glow at n+1
// with a mask from n+1 to n+2. For 5 that gives 4, 4 to 5, 6, and 6 to 7, leaving 5 itself to the
// item.
TEST_F(EquipmentFxTest, SortOrdersFrameTheItemOnceAndSkipALayerWithoutRenderer) {
  auto* bgRenderer = enhance->bgAnimation->GetComponent<platform::MeshRenderer>();
  auto* fgRenderer = enhance->fgAnimation->GetComponent<platform::MeshRenderer>();
  enhance->SetSortOrder(5);
  EXPECT_EQ(bgRenderer->sortingOrder, 4);
  EXPECT_EQ(enhance->bgMask->backSortingOrder, 4);
  EXPECT_EQ(enhance->bgMask->frontSortingOrder, 5);
  EXPECT_EQ(fgRenderer->sortingOrder, 6);
  EXPECT_EQ(enhance->fgMask->backSortingOrder, 6);
  EXPECT_EQ(enhance->fgMask->frontSortingOrder, 7);
  EXPECT_EQ(enhance->applySortOrder, 5);
  // The order is spoiled by hand as a marker: a second pass that really applied 5 would put 4
  // back. The player compares with applySortOrder and returns early.
  bgRenderer->sortingOrder = 0;
  enhance->SetSortOrder(5);
  EXPECT_EQ(bgRenderer->sortingOrder, 0) << "the same order again changes nothing";
  enhance->SetSortOrder(-5);
  EXPECT_EQ(bgRenderer->sortingOrder, -6);

  // The front layer is swapped for one without a mesh renderer. Order 8 would otherwise move the
  // front mask's upper limit to 10, so the 42 set below shows that the layer was skipped, while
  // the back layer still moves to 7.
  enhance->fgAnimation = Skeleton(enhance->node()->CreateChild("fg_bare"), false);
  enhance->fgMask->frontSortingOrder = 42;
  enhance->SetSortOrder(8);
  EXPECT_EQ(enhance->fgMask->frontSortingOrder, 42) << "no mesh renderer: the layer keeps its orders";
  EXPECT_EQ(bgRenderer->sortingOrder, 7);
}

TEST_F(EquipmentFxTest, TheAuraTakesTheRotatedBoneAndAngleForGunsAndStartsAtARandomPoint) {
  grade->Refresh(ItemGrade::Legend2, 2, SubType::Gun);
  EXPECT_TRUE(grade->IsShown());
  EXPECT_EQ(Playing(grade->animator), "item_effect_gold_side");
  EXPECT_EQ(grade->boneFollower->boneName, "hand_r");
  EXPECT_FLOAT_EQ(grade->animator->node()->localEulerAngles().z, 90.0f);
  const platform::TrackEntry* entry = grade->animator->state()->GetCurrent(0);
  // The start point is random, so only its range is checked. No frame runs between Refresh and
  // this read, so the time is still the one the aura started at.
  EXPECT_GE(entry->trackTime(), 0.0f);
  EXPECT_LE(entry->trackTime(), 1.2f);

  // Going back from a gun to a sword must undo both the rotated bone and the 90 degree turn, not
  // merely leave them unset on a new player.
  grade->Refresh(ItemGrade::Rare, 0, SubType::Sword);
  EXPECT_EQ(grade->boneFollower->boneName, "hand");
  EXPECT_FLOAT_EQ(grade->animator->node()->localEulerAngles().z, 0.0f);

  // The aura was showing a moment ago, so this also checks that Refresh hides one already on
  // screen.
  grade->Refresh(ItemGrade::Magic, 0, SubType::Sword);
  EXPECT_FALSE(grade->IsShown()) << "below every threshold";
}

}  // namespace

namespace {

// The sample hero template: both weapon parts carry a glow and an aura whose layers are linked and
// whose skeletons have the effect skeleton's clips.
TEST_F(EquipmentFxTest, TheHeroTemplatesWeaponPartsCarryLinkedPlayers) {
  platform::SceneNode* prefab = resources->GetHeroPrefab();
  ASSERT_NE(prefab, nullptr);
  // Refreshing acts on an instance, so the shared template is left as loaded. The local name hides
  // the fixture's hero() inside this test.
  platform::SceneNode* hero = platform::Instantiate(*prefab, engine->CreateNode("units"));
  ASSERT_NE(hero, nullptr);
  int parts = 0;
  for (HeroEquipParts* part : hero->GetComponentsInChildren<HeroEquipParts>(true)) {
    ++parts;
    ASSERT_NE(part->enchanceFxPlayer, nullptr) << platform::EnumToString(part->type);
    ASSERT_NE(part->gradeFxPlayer, nullptr) << platform::EnumToString(part->type);
    // Nothing refreshed yet: neither glow layer draws its setup pose.
    ASSERT_NE(part->enchanceFxPlayer->bgAnimation, nullptr);
    EXPECT_FALSE(part->enchanceFxPlayer->bgAnimation->enabled());
    EXPECT_FALSE(part->enchanceFxPlayer->fgAnimation->enabled());
    // Step 9 uses both layers, so one refresh exercises the front clip and the back mask of the
    // template's own links.
    part->enchanceFxPlayer->Refresh(SubType::Sword, "sword_01", 9);
    EXPECT_TRUE(part->enchanceFxPlayer->isActiveFg);
    EXPECT_EQ(Playing(part->enchanceFxPlayer->fgAnimation), "item_effect_gold_in");
    EXPECT_EQ(MaskSprite(part->enchanceFxPlayer->bgMask), "sword_01_outline_mask");
    part->gradeFxPlayer->Refresh(ItemGrade::Rare, 0, SubType::Sword);
    EXPECT_EQ(Playing(part->gradeFxPlayer->animator), "item_effect_gold_side");
    EXPECT_NE(part->gradeFxPlayer->boneFollower, nullptr);
  }
  // Without this count the test would pass even if the template had no weapon parts and the loop
  // never ran.
  EXPECT_EQ(parts, 2);
}

// The sample hero template: each weapon part's aura follows its bone on the skeleton of the hand
// that holds the item, so turning the shoulder (as the aim does) carries the aura along.
TEST_F(EquipmentFxTest, TheAuraFollowsItsBoneOnTheHandThatHoldsTheItem) {
  platform::SceneNode* prefab = resources->GetHeroPrefab();
  ASSERT_NE(prefab, nullptr);
  platform::SceneNode* heroNode = platform::Instantiate(*prefab, engine->CreateNode("units"));
  ASSERT_NE(heroNode, nullptr);
  auto* look = heroNode->GetComponentInChildren<HeroLook>(true);
  ASSERT_NE(look, nullptr);
  using Hand = CharacterLook::MainType;
  // The main hand appears twice because the same part must switch its aura bone between a sword
  // and a gun; the shield covers the left hand.
  struct Case {
    LookType part;
    Hand hand;
    SubType subType;
    const char* bone;
  } cases[] = {
      {LookType::WeaponMain, Hand::HandRight, SubType::Sword, "R_arm_close_weapon"},
      {LookType::WeaponMain, Hand::HandRight, SubType::Gun, "R-range_target1"},
      {LookType::WeaponSub, Hand::HandLeft, SubType::Shield, "L_arm_close_weapon"},
  };
  for (LookType type : {LookType::WeaponMain, LookType::WeaponSub})
    EXPECT_FALSE(look->GetEquipSlot(type)->gradeFxPlayer->IsShown()) << "no aura before a graded item";
  // Refresh takes the sprite name by pointer, so the string is kept outside the loop and outlives
  // every call.
  const std::string sprite = "sword_01";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bone);
    HeroEquipParts* part = look->GetEquipSlot(c.part);
    auto* hand = dynamic_cast<HeroLookHandParts*>(look->GetParts(c.hand));
    ASSERT_NE(part, nullptr);
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->ShoulderBone, nullptr);
    // The aura is driven through the part here, not by calling its player directly, so the choice
    // of hand skeleton is tested as well. Rare at step 0 is enough to show one.
    part->Refresh(ItemGrade::Rare, 0, c.subType, &sprite, 0);
    EquipmentGradeFxPlayer* aura = part->gradeFxPlayer;
    ASSERT_TRUE(aura->IsShown());
    ASSERT_TRUE(aura->node()->activeInHierarchy());
    // The instance is compared as well as the bone name, since the right name on another skeleton
    // would not move with this hand.
    EXPECT_EQ(aura->boneFollower->skeletonInstance, hand->skeletonAnimation);
    EXPECT_EQ(aura->boneFollower->boneName, c.bone);
    // The item itself is held on the end bone of the same hand.
    auto* held = dynamic_cast<HeroEquipWeaponParts*>(part);
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->currentAttachPoint, nullptr);
    ASSERT_NE(held->currentAttachPoint->follower, nullptr);
    EXPECT_EQ(held->currentAttachPoint->follower->skeletonInstance, hand->skeletonAnimation);
    EXPECT_EQ(held->currentAttachPoint->follower->boneName, c.part == LookType::WeaponMain ? "R_hand" : "L_hand");

    std::vector<platform::Vector3> placed;
    for (float angle : {0.0f, 50.0f, -70.0f}) {
      hand->ShoulderBone->rotation = angle;
      // The hand's step poses its skeleton; the frame's late update places the aura.
      hand->OnUpdate(1.0f / 60.0f);
      Frames(1);
      platform::Vector3 bone;
      // The bone is read after the frame, in the same pose the aura was placed from.
      ASSERT_TRUE(hand->skeletonAnimation->TryGetBoneWorldPosition(c.bone, bone));
      const platform::Vector3 at = aura->node()->position();
      EXPECT_NEAR(at.x, bone.x, 1e-3f) << angle;
      EXPECT_NEAR(at.y, bone.y, 1e-3f) << angle;
      placed.push_back(at);
    }
    // The comparison with the bone alone would also pass if neither had moved. The shoulder turns
    // by 50 degrees, then by 120, and each turn must carry the aura more than 5 units.
    EXPECT_GT((placed[1] - placed[0]).magnitude(), 5.0f) << "the hand moved and the aura with it";
    EXPECT_GT((placed[2] - placed[1]).magnitude(), 5.0f);
    // The first two cases share the right hand, so its aim is reset before the next one uses it.
    hand->ResetAim();
  }
}

}  // namespace
