// A dash on the sample slime's own skeleton: the strike clip and its hit time come from the look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/monster_look.h"
#include "battle/combat/character_dash.h"
#include "battle/combat/character_idle.h"
#include "battle/combat/character_run.h"
#include "battle/world/monster_data.h"
#include "model/player/hero_data.h"
#include "model/items/item_tables_fixture.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace {

using namespace battle_test;

// Runs the dash on loaded sample content instead of the scripted fixture actions. SetUp loads the
// tables and the slime's skeleton and starts the character manager, through which the dash finds
// its target by id.
class DashSampleLookTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    LoadSampleContent();
    ResourceManager* resources = ResourceManager::Instance();
    resources->LoadNPCSpineData("spine/npc/slime", nullptr);
    // Loading takes several frames, so this runs up to 20 of them. The limit keeps a load that
    // never ends from hanging the test; the assertion after it then reports the missing skeleton.
    for (int i = 0; i < 20 && resources->IsLoading(); ++i) Frames(1);
    ASSERT_NE(resources->GetNPCSpineData("spine/npc/slime"), nullptr);
    manager = CharacterManager::Instance();
    manager->Play();
  }
  void TearDown() override {
    platform::LogCapture quiet;
    manager->Clear();
  }

  // The slime as its template builds it, with the shared moves and the dash.
  MonsterLook* MakeSlime() {
    slime.Refresh(MapType::Field, 10001, {}, false);
    slime.partyId = RelationManager::Instance()->MonsterParty->ID;
    // The stats are set after Refresh so that these values are the ones that count. The attack
    // speed of 2 is what halves the hit time in the strike test.
    slime.RuntimeStat.Set(StatType::MaxHP, 100);
    slime.RuntimeStat.Set(StatType::HP, 100);
    slime.RuntimeStat.Set(StatType::MoveSpeed, 200);
    slime.RuntimeStat.Set(StatType::AttackSpeedWeapon, 2);
    platform::SceneNode* root = engine->CreateNode("slime");
    // The registration function is set before the character is added and its start-up calls are
    // made, so the actions are known by the time they are needed.
    root->AddComponent<TestController>()->build = [](TestController& tc) {
      tc.Add(std::make_unique<CharacterIdle>(&tc));
      tc.Add(std::make_unique<CharacterRun>(&tc));
      tc.Add(std::make_unique<CharacterDash>(&tc));
    };
    auto* character = root->AddComponent<TestCharacter>();
    platform::SceneNode* model = root->CreateChild("model");
    character->modelRoot = model;
    platform::SceneNode* lookNode = model->CreateChild("look");
    auto* look = lookNode->AddComponent<MonsterLook>();
    lookNode->CreateChild("spine")->AddComponent<platform::SkeletonInstance>();
    lookNode->CreateChild("bodyCont")->AddComponent<platform::CircleCollider2D>();
    lookNode->CreateChild("shadow")->AddComponent<platform::SpriteRenderer>();
    look->statusBarPos = lookNode->CreateChild("statusBar");
    // Called only when the node tree is complete, and in this order; the character receives its
    // data last.
    character->OnCreat();
    character->OnPop();
    character->Refresh(&slime, false);
    return look;
  }

  // A member and not a local of MakeSlime, because the character is given its address and goes on
  // using it after that method returns.
  MonsterData slime;
  CharacterManager* manager = nullptr;
};

TEST_F(DashSampleLookTest, TheStrikePlaysTheSkeletonsAttackClipAndTakesItsDamageEventTime) {
  MonsterLook* look = MakeSlime();
  auto* character = static_cast<TestCharacter*>(look->Owner());
  TestData foeData;
  // Far enough away that the dash has to run before it can strike, so both phases can be seen.
  foeData.position = {300, 0, 0};
  TestCharacter* foe = MakeCharacter(*engine, "foe", &foeData);
  foe->PositionDataSync();
  ASSERT_TRUE(manager->Regist(1, character));
  // The id 2 given here is the one the dash names as its target.
  ASSERT_TRUE(manager->Regist(2, foe));
  // One update with no time passing, made after both characters are registered and before the dash
  // looks for its target.
  manager->OnUpdate(0.0f);

  DashData dash;
  dash.targetID = 2;
  ASSERT_TRUE(character->ActionController()->StartAction(CharacterActionType::Dash, dash, false));
  auto* action = character->Controller()->Get<CharacterDash>(CharacterActionType::Dash);
  // Right after the start the dash is still closing the distance, so the look plays the run clip
  // and not the strike.
  EXPECT_EQ(look->lastClipName, "run");
  // Opened before the loop so that errors logged on entering the strike are captured as well.
  platform::LogCapture capture;
  // Steps until the strike begins, for at most 60 steps or one second. If it never begins, the
  // assertion after the loop fails.
  for (int i = 0; i < 60 && action->CurrentStatus() != CharacterDash::Status::Attack; ++i) character->OnUpdate(1.0f / 60.0f);
  ASSERT_EQ(action->CurrentStatus(), CharacterDash::Status::Attack);
  EXPECT_EQ(look->lastClipName, "attack");
  EXPECT_TRUE(look->IsSkillPlaying(SkillActionType::Dash, SubType::None));
  // The first "attack_damage" of the clip is at 0.4 s; the strike plays at attack speed 2.
  EXPECT_TRUE(action->AttackEvent().IsEnter());
  // 0.4 s divided by the attack speed of 2 gives 0.2 s, so the event time is in played time and
  // not in clip time.
  EXPECT_FLOAT_EQ(action->AttackEvent().EventTime, 0.2f);
  // None of the swing's complaints: a clip without a name, without a table entry, or hit after its end.
  for (const std::string& line : capture.Texts(platform::LogLevel::Error))
    for (const char* complaint : {"animationClipName is null", "not find create eventTimeTable!", "eventTime is over!"})
      EXPECT_FALSE(line.starts_with(complaint)) << line;
}

TEST_F(DashSampleLookTest, AHerosStrikeIsTheClipOfTheWeaponItHolds) {
  HeroData heroData;
  heroData.RuntimeStat.Set(StatType::MaxHP, 100);
  heroData.RuntimeStat.Set(StatType::HP, 100);
  heroData.RuntimeStat.Set(StatType::MoveSpeed, 200);
  ASSERT_NE(heroData.AddItem(30501, 1), nullptr);  // a sword of the sample items
  TestCharacter* hero = MakeCharacter(*engine, "hero", nullptr, [](TestController& tc) {
    tc.Add(std::make_unique<CharacterIdle>(&tc));
    tc.Add(std::make_unique<CharacterDash>(&tc));
  });
  // Set before Refresh, so that the character is already a hero when it receives the hero's data.
  hero->kind = CharacterType::Hero;
  hero->Refresh(&heroData, false);
  TestData foeData;
  foeData.position = {300, 0, 0};
  TestCharacter* foe = MakeCharacter(*engine, "foe", &foeData);
  foe->PositionDataSync();
  ASSERT_TRUE(manager->Regist(1, hero));
  ASSERT_TRUE(manager->Regist(2, foe));
  manager->OnUpdate(0.0f);
  auto* dash = hero->Controller()->Get<CharacterDash>(CharacterActionType::Dash);
  DashData data;
  data.targetID = 2;

  ASSERT_TRUE(hero->Controller()->StartAction(CharacterActionType::Dash, data, false));
  // Owning the sword is not enough: the subtype comes from what is in the weapon slot, which is
  // still empty.
  EXPECT_EQ(dash->equipItemSubType, SubType::None) << "carried, not worn";
  hero->Controller()->ExitAction(CharacterActionType::Dash);
  // The step lets the controller retire the exited dash before it is started again; otherwise the
  // pass could still end the new one.
  hero->OnUpdate(1.0f / 60.0f);
  // The slot takes the item's id. The dash reads the weapon when it starts, so the change shows
  // only with the second start.
  heroData.equip.Set(EquipSlot::Weapon, 30501);
  ASSERT_TRUE(hero->Controller()->StartAction(CharacterActionType::Dash, data, false));
  EXPECT_EQ(dash->equipItemSubType, SubType::Sword);
}

}  // namespace
