// The hero's look on the sample hero skeletons: combined skins, clips by worn sub-type, the hands'
// priorities and companion rule, events, projectile bones and the equipment attach points.
#include "battle/characters/hero_look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/character_fixture.h"
#include "battle/characters/game_effect.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look_fixture.h"
#include "battle/characters/hero_look_parts.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/camera_rig.h"
#include "platform/render/draw_list.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"
#include "test_paths.h"
#include "ui/framework/ui_sequence_handler.h"

namespace {

using namespace battle_test;
using Main = CharacterLook::MainType;
using platform::LogLevel;

// Reads one of the sample skeletons from the source tree. The caller owns the asset.
std::unique_ptr<platform::SkeletonDataAsset> HeroSkeleton(const std::string& part) {
  std::ifstream in(test_paths::SourceDir() + "/content/spine/hero/" + part + ".json");
  std::stringstream text;
  text << in.rdbuf();
  auto asset = std::make_unique<platform::SkeletonDataAsset>();
  asset->ReadAssetText(text.str());
  return asset;
}

class HeroLookTest : public look_test::HeroLookTablesTest {
 protected:
  // The order matters. The item tables must be loaded before skins are looked up, and the skeleton
  // assets must exist before Build, since AddPart fetches them with at(), which throws for an
  // unknown name.
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    LoadItems();
    for (const char* part : {"body", "head", "hand_left", "hand_left_bow", "hand_right"}) assets[part] = HeroSkeleton(part);
    // The class-wide scales are the first points' to wake: the world tests' alter-ego template may
    // have woken its points before this look's.
    HeroEquipAttachPoint::attachScaleTable.clear();
    look = Build();
  }

  // A part on an inactive node, so that its settings are in place when it wakes.
  template <class TPart>
  TPart* AddPart(platform::SceneNode* parent, const std::string& name, const std::string& skeleton,
                 std::vector<LookType> types, Main main = Main::Body) {
    platform::SceneNode* node = parent->CreateChild(name);
    node->SetActive(false);
    auto* instance = node->AddComponent<platform::SkeletonInstance>();
    // A plain pointer: the asset stays owned by the fixture's map, so a second Build can share it.
    instance->skeletonDataAsset = assets.at(skeleton).get();
    auto* part = node->AddComponent<TPart>();
    part->mainType = main;
    part->lookTypeList = std::move(types);
    // The shoulder bone exists just on hand parts, so the assignment must not be compiled for the
    // others. Both left arms get L_shoulder, as any name but hand_right does.
    if constexpr (std::is_base_of_v<HeroLookHandParts, TPart>)
      part->shoulderBoneName = name == "hand_right" ? "R_shoulder" : "L_shoulder";
    return part;
  }

  // Builds a complete hero and points the fixture's members at its parts. A test may call it again
  // for another skeleton or a tombstone sequence; the members then refer to the new hero, and the
  // caller has to store the returned look itself.
  HeroLook* Build(const std::string& rightSkeleton = "hand_right") {
    platform::SceneNode* root = engine->CreateNode("hero");
    // A position away from the origin, so that a result taken from the owner can be told from a
    // zero vector.
    root->SetLocalPosition({500.0f, 300.0f, 0.0f});
    root->AddComponent<TestController>();
    character = root->AddComponent<TestCharacter>();
    platform::SceneNode* node = root->CreateChild("model")->CreateChild("look");
    // Kept inactive until the parts, weapon, shadow, tombstone and look are all in place, so none
    // of them wakes in a half-built tree.
    node->SetActive(false);
    AddPart<HeroLookParts>(node, "body", "body", {LookType::Body, LookType::Cloth});
    AddPart<HeroLookParts>(node, "head", "head", {LookType::Head, LookType::Hair, LookType::FacialHair, LookType::Hat},
                           Main::Head);
    // The three hands are given no main type and so start with Body, yet the look later finds them
    // as HandLeft, HandLeftForBow and HandRight. The two left arms share a class and a look type;
    // isBowSupport marks the one for the bow.
    left = AddPart<HeroLookLeftHandParts>(node, "hand_left", "hand_left", {LookType::HandLeft});
    bowArm = AddPart<HeroLookLeftHandParts>(node, "hand_left_bow", "hand_left_bow", {LookType::HandLeft});
    bowArm->isBowSupport = true;
    right = AddPart<HeroLookRightHandParts>(node, "hand_right", rightSkeleton, {LookType::HandRight});

    platform::SceneNode* weaponNode = node->CreateChild("weapon");
    weapon = weaponNode->AddComponent<HeroEquipWeaponParts>();
    weapon->type = LookType::WeaponMain;
    weapon->spriteRederer = weaponNode->CreateChild("sprite")->AddComponent<platform::SpriteRenderer>();
    swordPoint = weaponNode->CreateChild("point_sword")->AddComponent<HeroEquipAttachPoint>();
    swordPoint->itemSubTypes = {SubType::Sword};
    swordPoint->node()->SetLocalScale({1.25f, 1.25f, 1.0f});
    bowPoint = weaponNode->CreateChild("point_bow")->AddComponent<HeroEquipAttachPoint>();
    // Sword is listed at this point too, at the default scale. This sets up the case of two points
    // claiming one sub-type, where the first one's 1.25 has to win.
    bowPoint->itemSubTypes = {SubType::Bow, SubType::Sword};
    node->CreateChild("shadow")->AddComponent<platform::SpriteRenderer>();
    platform::SceneNode* tombstone = node->CreateChild("tombstone");
    tombstone->SetActive(false);
    if (withTombstoneSequence) tombstone->CreateChild("sequence")->AddComponent<UI::UISequenceHandler>();

    HeroLook* made = node->AddComponent<HeroLook>();
    node->SetActive(true);
    // The parts were switched off one by one in AddPart, so activating their parent is not enough
    // to wake them.
    for (const char* part : {"body", "head", "hand_left", "hand_left_bow", "hand_right"}) node->Find(part)->SetActive(true);
    character->OnCreat();
    return made;
  }

  // The clip name the look reports for a part, as opposed to Playing, which reads what the
  // skeleton's first track really runs.
  std::string Clip(Main main) { return look->GetLastPlayAnimationClipName(main); }
  std::string Playing(HeroLookParts* part) {
    const platform::TrackEntry* entry = part->skeletonAnimation->state()->GetCurrent(0);
    return entry != nullptr ? entry->animationName() : "";
  }
  // The index counts from 0 and the clip names from 01, so Attack(1) asks for the second swing.
  void Attack(int index = 0) { look->PlayAnimation(Main::HandRight, CharacterActionType::AttackWeapon, index); }
  bool Shown(HeroLookParts* part) { return part->node()->activeSelf(); }

  std::map<std::string, std::unique_ptr<platform::SkeletonDataAsset>> assets;
  // Read by Build, so a test has to set it and then build again.
  bool withTombstoneSequence = false;
  HeroData hero;
  TestCharacter* character = nullptr;
  HeroLook* look = nullptr;
  HeroLookLeftHandParts* left = nullptr;
  HeroLookLeftHandParts* bowArm = nullptr;
  HeroLookRightHandParts* right = nullptr;
  HeroEquipWeaponParts* weapon = nullptr;
  HeroEquipAttachPoint* swordPoint = nullptr;
  HeroEquipAttachPoint* bowPoint = nullptr;
};

TEST_F(HeroLookTest, PartsShowTheirCombinedSkinsAndEveryLoadRebuildsThem) {
  // Body, head, right hand and two left arms; the bow-support arm has an entry of its own.
  ASSERT_EQ(look->partsTable.size(), 5u);
  EXPECT_EQ(look->GetParts(Main::HandLeftForBow), bowArm);
  hero.look.portrait.race = static_cast<int32_t>(RaceType::Orc);
  hero.look.portrait.face = 2;
  hero.look.portrait.tone = 3;
  Wear(hero, EquipSlot::Armor, 110);
  look->LoadSkins(&hero);
  platform::Skeleton& head = *look->GetParts(Main::Head)->skeletonAnimation->skeleton();
  // Orc, face 2 and tone 3 give the name, and the slot shows that the combined skin was really
  // applied to the skeleton.
  EXPECT_EQ(head.SlotAttachment("head"), "orc_head/orc_head_02/orc_head_02_03");
  EXPECT_EQ(head.SlotAttachment("hat"), "leather_01");
  EXPECT_EQ(head.SlotAttachment("hair"), "") << "the hat hides the hair";
  EXPECT_EQ(head.SlotAttachment("facial"), "orc_facial/orc_facial_01/orc_facial_01_01");
  platform::Skeleton& body = *look->GetParts(Main::Body)->skeletonAnimation->skeleton();
  EXPECT_EQ(body.SlotAttachment("body"), "body/body_red");
  EXPECT_EQ(body.SlotAttachment("cloth"), "cloth_leather_09");
  EXPECT_EQ(right->skeletonAnimation->skeleton()->SlotAttachment("arm"), "R_arm/orc_R_arm_skin_03");
  // No weapon is worn, and that leaves no entry at all rather than an empty name.
  EXPECT_EQ(look->skinNames.count(LookType::WeaponMain), 0u);

  // Strips the skeleton behind the look's back. If loading skipped unchanged data, the body would
  // stay bare.
  body.SetSkin(nullptr);
  body.SetSlotsToSetupPose();
  look->LoadSkins(&hero);
  EXPECT_EQ(body.SlotAttachment("body"), "body/body_red") << "the same data still rebuilds the skin";

  look->RelaseSkins();
  EXPECT_TRUE(look->skinNames.empty());
  EXPECT_TRUE(look->GetParts(Main::Body)->skinTable.empty());
}

TEST_F(HeroLookTest, AnEmptyHandedHeroIdlesByDefaultAndAttacksWithTheSwordClips) {
  look->LoadSkins(&hero);
  // The return value is the clip's length in seconds; 0 elsewhere in these tests means that
  // nothing was started.
  EXPECT_FLOAT_EQ(look->PlayAnimation(CharacterActionType::Idle, 0), 1.0f);
  EXPECT_EQ(Clip(Main::HandRight), "idle_default");
  EXPECT_EQ(Clip(Main::Body), "idle");
  EXPECT_EQ(Clip(Main::HandLeftForBow), "") << "the bow-support arm has no idle";
  Attack(0);
  EXPECT_EQ(Clip(Main::HandRight), "attack_R_sword_01");
  // Clears the first swing so that the second request does not depend on a clip still running.
  look->GetParts(Main::HandRight)->ClearAnimation();
  Attack(1);
  EXPECT_EQ(Clip(Main::HandRight), "attack_R_sword_02");
  EXPECT_TRUE(look->IsPlaying(Main::HandRight, CharacterActionType::AttackWeapon, 1));

  Wear(hero, EquipSlot::Weapon, 101);
  look->LoadSkins(&hero);
  right->ClearAnimation();
  look->PlayAnimation(Main::HandRight, CharacterActionType::Idle, 0);
  // The idle follows the worn weapon: a bow gives the ranged idle where empty hands gave the
  // default one.
  EXPECT_EQ(Clip(Main::HandRight), "idle_range_weapon");
}

TEST_F(HeroLookTest, ABowWithAQuiverBringsInTheSupportArmWithoutALeftClip) {
  Wear(hero, EquipSlot::Weapon, 101);
  Wear(hero, EquipSlot::SubWeapon, 103);
  look->LoadSkins(&hero);
  look->PlayAnimation(CharacterActionType::Idle, 0);
  // The ordinary left arm is idling at this point. Its clip is remembered to show that the bow
  // attack hides the arm without giving it a new clip.
  const std::string leftBefore = Playing(left);
  Attack(0);
  EXPECT_EQ(Clip(Main::HandRight), "attack_R_bow_01");
  EXPECT_TRUE(Shown(bowArm));
  EXPECT_FALSE(Shown(left));
  EXPECT_EQ(Playing(left), leftBefore);
  // The support arm is shown but gets no clip on its track.
  EXPECT_EQ(Playing(bowArm), "");

  // With a shield the left arms are left as they are.
  Wear(hero, EquipSlot::SubWeapon, 102);
  look->LoadSkins(&hero);
  look->ClearAnimation();
  // The first half left the arms the other way round. They are put back by hand, so any switching
  // by the attack would show in the checks below.
  left->node()->SetActive(true);
  bowArm->node()->SetActive(false);
  Attack(0);
  EXPECT_TRUE(Shown(left));
  EXPECT_FALSE(Shown(bowArm));
  EXPECT_EQ(Playing(left), "");
}

TEST_F(HeroLookTest, ASwordWithAShieldPlaysTheShieldClipOnTheShownLeftArm) {
  Wear(hero, EquipSlot::Weapon, 100);
  Wear(hero, EquipSlot::SubWeapon, 102);
  look->LoadSkins(&hero);
  // Both arms start in the wrong state, so the attack has to show the one and hide the other
  // itself.
  left->node()->SetActive(false);
  bowArm->node()->SetActive(true);
  Attack(0);
  EXPECT_EQ(Clip(Main::HandRight), "attack_R_sword_01");
  EXPECT_TRUE(Shown(left));
  EXPECT_EQ(Clip(Main::HandLeft), "attack_L_shield_01");
  EXPECT_FALSE(Shown(bowArm));
}

TEST_F(HeroLookTest, ASkillClipHoldsTheHandUntilItCompletesOrTheHandIsCleared) {
  Wear(hero, EquipSlot::Weapon, 100);
  look->LoadSkins(&hero);
  EXPECT_FLOAT_EQ(look->PlaySkillAnimation(SkillActionType::Magic, SubType::Sword), 1.0f);
  // Non-zero while a skill clip holds the hand. It returns to 0 when the clip completes or the
  // hand is cleared, and until then idle and attack requests are refused with 0.
  EXPECT_EQ(right->playActionProperty, 11);
  EXPECT_EQ(look->PlayAnimation(Main::HandRight, CharacterActionType::Idle, 0), 0.0f);
  EXPECT_EQ(look->PlayAnimation(Main::HandRight, CharacterActionType::AttackWeapon, 0), 0.0f);
  EXPECT_EQ(Playing(right), "magic_all");
  EXPECT_TRUE(look->IsSkillPlaying(SkillActionType::Magic, SubType::Sword));
  // The clip is one second long, so 1.05 seconds takes it just past its end.
  look->OnUpdate(1.05f);
  EXPECT_EQ(right->playActionProperty, 0) << "the one-shot completed";
  // This call also starts the idle clip that the axe case below expects to find still running.
  EXPECT_GT(look->PlayAnimation(Main::HandRight, CharacterActionType::Idle, 0), 0.0f);

  look->PlaySkillAnimation(SkillActionType::Axe, SubType::Sword);
  EXPECT_EQ(Playing(right), "idle_close_weapon") << "an axe clip the skeleton lacks plays nothing";
  // The skill's own type picks the clip: a Sword skill plays the sword swing although Bow is
  // passed as the worn sub-type.
  look->PlaySkillAnimation(SkillActionType::Sword, SubType::Bow);
  EXPECT_EQ(Playing(right), "attack_R_sword_01");
  right->ClearAnimation();
  EXPECT_EQ(right->playActionProperty, 0);

  platform::LogCapture log;
  // No substitute clip exists for this type, so nothing plays and a warning is logged. The query
  // below takes the same path with a warning of its own.
  EXPECT_EQ(look->PlaySkillAnimation(SkillActionType::Skill2, SubType::Sword), 0.0f);
  EXPECT_FALSE(look->IsSkillPlaying(SkillActionType::None, SubType::Sword));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "대체 애니메이션 타입을 찾을 수 없습니다."));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "대체 애니메이션 타입을 찾을 수 없습니다. IsSkillPlaying()"));
}

TEST_F(HeroLookTest, ActionsWithoutAHeroClipPlayNothingAndLeaveTheClipsRunning) {
  look->LoadSkins(&hero);
  // Gives the parts a running clip, since an action without a clip must leave it untouched rather
  // than stop it.
  look->PlayAnimation(CharacterActionType::Run, 0);
  for (CharacterActionType action : {CharacterActionType::Hit, CharacterActionType::Death, CharacterActionType::Stun,
                                     CharacterActionType::Knockback, CharacterActionType::Dash})
    EXPECT_EQ(look->PlayAnimation(action, 0), 0.0f) << platform::EnumToString(action);
  EXPECT_EQ(Playing(right), "run");
  EXPECT_EQ(Playing(look->GetParts(Main::Body)), "run");

  struct Case {
    Main main;
    CharacterActionType action;
    SubType sub;
    int index;
    const char* clip;
  };
  // Attacks number their clips from the index, so 2 becomes 03, and the right hand falls back to
  // the sword for Sorcery or no weapon. The left hand's idle depends on the sub-type: ranged for
  // Staff, close for Axe, default for Shield. Head and body rows ignore the sub-type, and the
  // body's run ignores index 3 as well. An empty name means no clip.
  const Case cases[] = {
      {Main::HandRight, CharacterActionType::AttackWeapon, SubType::Sorcery, 0, "attack_R_sword_01"},
      {Main::HandRight, CharacterActionType::AttackWeapon, SubType::None, 2, "attack_R_sword_03"},
      {Main::HandLeft, CharacterActionType::AttackAuxiliary, SubType::Quiver, 0, "attack_L_quiver_01"},
      {Main::HandLeft, CharacterActionType::Idle, SubType::Staff, 0, "idle_range_weapon"},
      {Main::HandLeft, CharacterActionType::Idle, SubType::Axe, 0, "idle_close_weapon"},
      {Main::HandLeft, CharacterActionType::Idle, SubType::Shield, 0, "idle_default"},
      {Main::Head, CharacterActionType::Idle, SubType::Bow, 0, "idle"},
      {Main::HandLeftForBow, CharacterActionType::Idle, SubType::Bow, 0, ""},
      {Main::Body, CharacterActionType::MoveToPosition, SubType::Bow, 3, "run"},
      {Main::Body, CharacterActionType::Skill, SubType::None, 0, "magic_all"},
      {Main::Body, CharacterActionType::Knockback, SubType::None, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HeroLookParts::GetClipName(c.main, c.action, c.sub, c.index), c.clip) << c.clip;
}

TEST_F(HeroLookTest, APausedPartRecordsRequestsWithoutPlayingThem) {
  look->LoadSkins(&hero);
  look->PlayAnimation(CharacterActionType::Idle, 0);
  HeroLookParts* body = look->GetParts(Main::Body);
  body->PauseAnimation();
  // The paused part returns 0 and its track stays on idle, but LastAction already holds the run.
  EXPECT_EQ(body->PlayAnimation(CharacterActionType::Run, SubType::None, 0, SkillActionType::None), 0.0f);
  EXPECT_EQ(Playing(body), "idle");
  ASSERT_TRUE(body->LastAction.has_value());
  EXPECT_EQ(body->LastAction->actionType, CharacterActionType::Run);
  body->ResumeAnimation();
  // The run is requested anew after resuming; its length of half a second shows that this time it
  // started.
  EXPECT_FLOAT_EQ(body->PlayAnimation(CharacterActionType::Run, SubType::None, 0, SkillActionType::None), 0.5f);
  EXPECT_EQ(Playing(body), "run");
}

TEST_F(HeroLookTest, ClipEventsAndTheDamageEventTableOfTheSampleSkeletons) {
  Wear(hero, EquipSlot::Weapon, 100);
  look->LoadSkins(&hero);
  std::vector<std::string> heard;
  // Each event is written as part number, event name and skill, so one list can check the order
  // across both callbacks. The 3 in the expected texts is the right hand's enum value. The
  // handlers refer to the local list, so the hand must not be updated after this test body ends.
  right->onAnimationEvent.push_back([&](Main main, const platform::SkeletonEvent& event, SkillActionType skill) {
    heard.push_back(std::to_string(static_cast<int>(main)) + ":" + event.name + ":" + platform::EnumToString(skill));
  });
  right->onSwingFxEvent.push_back([&](Main main, bool start) {
    heard.push_back(std::to_string(static_cast<int>(main)) + (start ? ":swing on" : ":swing off"));
  });
  look->PlaySkillAnimation(SkillActionType::Weapon, SubType::Sword);
  look->OnUpdate(0.5f);
  // The damage event must fall between the swing's start and end and carry the skill that caused
  // it. Half a second is long enough for all three to fire.
  EXPECT_EQ(heard, (std::vector<std::string>{"3:swing on", "3:attack_damage:Weapon", "3:swing off"}));
  // The skill is forgotten by now, so it cannot be attached to the events of a later ordinary
  // attack.
  EXPECT_EQ(right->skillActionType, SkillActionType::None);

  // Maps a clip's name to the time in seconds of its damage event. Clips without such an event,
  // like the idle, have no entry.
  const CharacterLook::EventTable* table = look->GetCreateProjectileEventTable(Main::HandRight);
  ASSERT_NE(table, nullptr);
  EXPECT_FLOAT_EQ(table->at("attack_R_sword_02"), 0.3f);
  EXPECT_FLOAT_EQ(table->at("attack_R_bow_01"), 0.45f);
  EXPECT_FLOAT_EQ(table->at("magic_all"), 0.5f);
  EXPECT_EQ(table->count("idle_default"), 0u);
}

TEST_F(HeroLookTest, ProjectilesStartAtTheHandsBonesOrAtTheOwner) {
  Wear(hero, EquipSlot::Weapon, 101);
  look->LoadSkins(&hero);
  platform::Vector3 start, end;
  ASSERT_TRUE(right->TryGetRangePorojectilePosition(start, end));
  EXPECT_EQ(look->GetProjectileStartPosition(true, false), start) << "a bow shoots from the range bone";
  // Two distinct points, so they can give a shot its direction.
  EXPECT_NE(start, end);
  platform::Vector3 melee;
  // The hero has no sub-weapon, so the left hand answers with its melee point instead of a range
  // bone.
  ASSERT_TRUE(left->TryGetMeleeProjectilePosition(melee));
  EXPECT_EQ(look->GetProjectileStartPosition(false, false), melee) << "nothing ranged in the left hand";

  // A right hand whose skeleton lacks the hand's bones: the owner, not the map's corner.
  look = Build("body");
  look->LoadSkins(&hero);
  platform::LogCapture log;
  // The position of the hero's root as set in Build.
  EXPECT_EQ(look->GetProjectileStartPosition(true, false), platform::Vector3(500.0f, 300.0f, 0.0f));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "projectile bones not found on HandRight; the projectile starts from the owner"));

  // Effects whose row names no bone anchor on "main", which the sample body has.
  log.Clear();
  const platform::Vector3 target = look->GetEffectTargetPosition(Game::Effect::GameEffect::DEFAULT_BASE_BONE);
  // The bone lies 80 above the hero's root, which stands at a height of 300.
  EXPECT_NEAR(target.y, 300.0f + 80.0f, 1e-3f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  // An unknown bone falls back to the position of the body part's node, with a warning.
  EXPECT_EQ(look->GetEffectTargetPosition("tail"), look->GetParts(Main::Body)->node()->position());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not find bone. boneName : tail"));
}

TEST_F(HeroLookTest, WeaponsTakeTheAttachPointOfTheirSubTypeAndTheHandRejoinsTheBody) {
  EXPECT_FLOAT_EQ(HeroEquipAttachPoint::GetAttachScale(SubType::Sword), 1.25f) << "the first point listing it";
  // A sub-type that no point lists gets the neutral scale.
  EXPECT_FLOAT_EQ(HeroEquipAttachPoint::GetAttachScale(SubType::Gun), 1.0f);
  // Points stay hidden until a weapon of their sub-type is attached.
  EXPECT_FALSE(swordPoint->node()->activeSelf());
  Wear(hero, EquipSlot::Weapon, 101);
  look->LoadSkins(&hero);
  EXPECT_EQ(look->GetApplyedEquipITemSubType(LookType::WeaponMain), SubType::Bow);
  EXPECT_EQ(weapon->currentAttachPoint, bowPoint);
  EXPECT_TRUE(bowPoint->node()->activeSelf());
  // The sprite itself is moved under the chosen point, so it inherits that point's position and
  // scale.
  EXPECT_EQ(weapon->spriteRederer->node()->parent(), bowPoint->node());
  // Emptying the slot must also release the point and hide it, or the bow's place would stay
  // active.
  Wear(hero, EquipSlot::Weapon, 0);
  look->LoadSkins(&hero);
  EXPECT_EQ(weapon->currentAttachPoint, nullptr);
  EXPECT_FALSE(bowPoint->node()->activeSelf());
  EXPECT_EQ(look->GetApplyedEquipITemSubType(LookType::WeaponSub), SubType::None);

  // The body runs; the hand that ends its attack joins the run at the body's time.
  look->PlayAnimation(CharacterActionType::Run, 0);
  // Moves the body 0.2 seconds into its run, so joining at the body's time can be told from
  // starting the run at 0.
  look->OnUpdate(0.2f);
  Attack(0);
  right->OnExitAttackAction(true);
  EXPECT_EQ(Playing(right), "run");
  EXPECT_NEAR(right->GetCurrentAnimationFrame(), look->GetParts(Main::Body)->GetCurrentAnimationFrame(), 1e-5f);

  // Hidden before the tombstone appears, to check that removing the tombstone restores each part's
  // earlier state instead of showing them all.
  bowArm->node()->SetActive(false);
  look->SetTombstone(true);
  EXPECT_TRUE(look->tombtone->activeSelf());
  EXPECT_FALSE(right->node()->activeSelf());
  // The shadow is widened from 200 to 350 under the tombstone and goes back afterwards; its other
  // axes keep their size.
  EXPECT_EQ(look->shadowTransform->localScale(), platform::Vector3(350.0f, 200.0f, 1.0f));
  look->SetTombstone(false);
  EXPECT_TRUE(right->node()->activeSelf());
  EXPECT_FALSE(bowArm->node()->activeSelf()) << "a part hidden before stays hidden";
  EXPECT_EQ(look->shadowTransform->localScale(), platform::Vector3(200.0f, 200.0f, 1.0f));
}

// The window floor's sequence under the tombstone is found through its player interface and starts
// when the tombstone shows.
TEST_F(HeroLookTest, ShowingTheTombstonePlaysTheSequenceUnderIt) {
  // SetUp has already built a hero without a sequence, so the flag needs a second Build to take
  // effect.
  withTombstoneSequence = true;
  look = Build();
  // The argument includes inactive nodes, which is needed because the tombstone is still hidden.
  auto* sequence = look->tombtone->GetComponentInChildren<UI::UISequenceHandler>(true);
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(look->tombstoneSequence, sequence);
  EXPECT_FALSE(sequence->IsPlaying());
  look->SetTombstone(false);
  EXPECT_FALSE(sequence->IsPlaying()) << "hiding the tombstone plays nothing";
  look->SetTombstone(true);
  EXPECT_TRUE(sequence->IsPlaying());
}

// A held sword follows the hand bone of the right arm's clip: its drawn centre stays at the grip's
// offset from the bone and its turn is the bone's, so it swings with the arm; facing right mirrors it.
TEST_F(HeroLookTest, AHeldWeaponIsDrawnOnItsHandBoneThroughTheAttackClip) {
  platform::SceneNode* cameraNode = engine->CreateNode("camera");
  cameraNode->SetLocalPosition({500.0f, 300.0f, -10.0f});
  cameraNode->AddComponent<platform::Camera>()->isMain = true;
  // Half of the 720 pixel screen height, so one world unit is one pixel and the camera's position
  // (500, 300) falls on the screen centre (640, 360).
  cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 360.0f;
  // The point follows the right arm's hand bone, while holdOffset and holdAngle say how the sword
  // sits in the grip relative to that bone.
  swordPoint->node()->AddComponent<platform::BoneFollower>()->boneName = "R_hand";
  swordPoint->holdOffset = {-4.0f, -8.0f, 0.0f};
  swordPoint->holdAngle = -165.0f;
  Wear(hero, EquipSlot::Weapon, 100);
  look->LoadSkins(&hero);
  ASSERT_EQ(weapon->currentAttachPoint, swordPoint);
  // The tables name no sheet here: the sword's picture is given by hand.
  platform::Sprite sword;
  // A 40 by 40 picture at one pixel per unit. It is local and handed over by address, so it has to
  // live as long as the frames drawn in this test.
  sword.name = "sword_a";
  sword.rectSize = {40.0f, 40.0f};
  sword.pixelsPerUnit = 1.0f;
  weapon->spriteRederer->SetSprite(&sword);
  weapon->spriteRederer->SetEnabled(true);

  struct Held {
    platform::Vector2 centre;
    float rotation = 0.0f;
    bool flipX = false;
  };
  // Builds the draw list for the current state and returns the centre, turn and mirroring of the
  // item that belongs to the sword's node. A missing item fails the test and gives zeros.
  const auto drawn = [&]() {
    platform::DrawList list;
    list.Build(*engine, 1280, 720);
    for (const platform::DrawItem& item : list.items())
      if (item.node == weapon->spriteRederer->node())
        return Held{{item.rect.x + item.rect.width / 2.0f, item.rect.y + item.rect.height / 2.0f}, item.rotation, item.flipX};
    ADD_FAILURE() << "the sword is not drawn";
    return Held{};
  };
  // Where the sword belongs: the grip's offset (at the point's scale 1.25) turned with the bone, on
  // the screen whose centre is (500, 300).
  const auto expected = [&](bool mirrored) {
    // The scaled offset is (1.25 * -4, 1.25 * -8) = (-5, -10), then rotated by the bone's turn; at
    // turn 0 the sword's centre lies 5 left of the bone and 10 lower in y.
    platform::Bone* bone = right->skeletonAnimation->skeleton()->FindBone("R_hand");
    const float turn = bone->worldRotation() * std::numbers::pi_v<float> / 180.0f;
    const float ox = 1.25f * -4.0f, oy = 1.25f * -8.0f;
    const float dx = ox * std::cos(turn) - oy * std::sin(turn), dy = ox * std::sin(turn) + oy * std::cos(turn);
    const platform::Vector3 at = right->skeletonAnimation->BoneWorldPosition(*bone);
    // The bone's world position already includes the model's turn, so mirroring negates just the
    // sideways offset and the angle. The remainder brings the angle into -180 to 180.
    return Held{{640.0f + at.x - 500.0f + (mirrored ? -dx : dx), 360.0f + at.y - 300.0f + dy},
                std::remainder((mirrored ? -1.0f : 1.0f) * (bone->worldRotation() - 165.0f), 360.0f), mirrored};
  };
  const auto expectHeld = [&](bool mirrored, const char* when) {
    // A frame of zero length updates the followers without moving the clip, so the sword is
    // compared with the bone at the same moment.
    engine->RunFrame(0.0f);
    const Held got = drawn(), want = expected(mirrored);
    EXPECT_NEAR(got.centre.x, want.centre.x, 1e-2f) << when;
    EXPECT_NEAR(got.centre.y, want.centre.y, 1e-2f) << when;
    // The difference is wrapped before comparing, so 359.99 and 0 degrees count as equal.
    EXPECT_NEAR(std::remainder(got.rotation - want.rotation, 360.0f), 0.0f, 1e-2f) << when;
    EXPECT_EQ(got.flipX, mirrored) << when;
    return got;
  };

  const Held rest = expectHeld(false, "at rest");
  Attack(0);
  ASSERT_EQ(Playing(right), "attack_R_sword_01");
  // The two steps sample the swing at 0.15 and 0.3 seconds, the raised and the struck pose.
  look->OnUpdate(0.15f);
  const Held raised = expectHeld(false, "raised");
  look->OnUpdate(0.15f);
  const Held struck = expectHeld(false, "struck");
  // The arm turns 144 degrees up, then 60 down past its rest: the sword goes round with it.
  EXPECT_GT(std::hypot(raised.centre.x - rest.centre.x, raised.centre.y - rest.centre.y), 20.0f);
  // Without this a sword that stood still could pass, provided the bone did not move either.
  EXPECT_GT(std::hypot(struck.centre.x - raised.centre.x, struck.centre.y - raised.centre.y), 20.0f);
  // 144 + 60 = 204 degrees wraps to -156, and the measured difference is wrapped the same way, so
  // both sides fall in one range.
  EXPECT_NEAR(std::remainder(raised.rotation - struck.rotation, 360.0f), std::remainder(144.0f + 60.0f, 360.0f), 1.0f);

  // Facing right (the model turned about y): the sword is mirrored about the hero with the arm.
  look->node()->parent()->SetLocalRotation(platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  // The swing is still at its struck pose, so the mirrored case is checked with the arm turned,
  // not at rest.
  expectHeld(true, "facing right");
}

}  // namespace
