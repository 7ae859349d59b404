// Skills carried out by the character itself: the skill rows and projectile rows come from a content
// folder as the game loads them, and the projectile's hit actions pick the dash, jump or rotation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/battle_assets.h"
#include "data/table_test_support.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/monster_skill_info.h"
#include "model/skills/skill_tables_fixture.h"

namespace {

using namespace battle_test;

// Skill rows and projectile data are loaded from a temporary content folder, and a character then
// uses each skill against a registered foe. The path runs from the skill number to its row, from
// the row to a projectile name, and from that projectile's hit actions to the movement that
// starts. Use ends the previous movement and lets a frame pass first, so what runs afterwards
// comes from the skill under test. The loading order in SetUp has to stay: types and tables, then
// projectiles, then characters.
class ActionSkillTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    RegisterContentTypes();
    // Skill 1 dashes, 2 jumps, 3 rotates, 4 both dashes and rotates, 5 names no projectile,
    // 6 names a projectile that is not there.
    const char* projectiles[] = {"dash", "leap", "spin", "spin_dash", "", "gone"};
    std::string rows;
    for (int no = 1; no <= 6; ++no)
      rows += skill_test::SkillTablesTest::ActiveRow(no, 1, "All", 0, 0, "", 20, projectiles[no - 1]);
    content.AddTable("ActiveSkillTable", "ActiveSkillTableInAsset", skill_test::kActiveSkillHeader + rows);
    // The value is a set of bits. 64 starts a dash, which becomes a jump when a height is given,
    // 128 starts a rotation, and 192 is 64 and 128 together.
    AddProjectile("dash", R"({"hitAction": 64})");
    AddProjectile("leap", R"({"hitAction": 64, "jumpHeight": 30})");
    AddProjectile("spin", R"({"hitAction": 128})");
    AddProjectile("spin_dash", R"({"hitAction": 192})");
    LoadToEnd();
    const platform::RoutineHandle load =
        ResourceManager::Instance()->StartRoutine(BattleAssets::LoadProjectileDatas(*ResourceManager::Instance()));
    // The load is a routine that needs frames to advance. Ten is the limit, so a load that hangs
    // ends in the failed check below and not in an endless loop.
    for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
    ASSERT_NE(BattleAssets::GetProjectileData(*ResourceManager::Instance(), "spin_dash"), nullptr);

    hero = MakeCharacter(*engine, "hero", &heroData);
    foe = MakeCharacter(*engine, "foe", &foeData);
    // The foe's number 31 is the target of the hit data. The manager takes it in with the
    // zero-length update, which therefore comes after Regist and Play.
    CharacterManager::Instance()->Regist(31, foe);
    CharacterManager::Instance()->Play();
    CharacterManager::Instance()->OnUpdate(0.0f);
    hit.targetID = 31;
  }
  // The manager is shared by all tests, so the foe must not stay registered after its fixture is
  // gone.
  void TearDown() override { CharacterManager::Instance()->Clear(); }

  // The file is stored under an address such as projectile/dash, while skill rows and lookups use
  // the bare name dash.
  void AddProjectile(const std::string& name, const std::string& json) {
    content.AddFile("projectile/" + name, "projectiles/" + name + ".json", ProjectileData::TYPE_NAME, json,
                    {BattleAssets::PROJECTILE_LABEL});
  }
  // The running actions after the skill; the movement of the one before is ended first.
  std::vector<std::string> Use(const ActiveSkillData& skill) {
    // Both movements are ended, whichever ran, and the update after that lets the character settle
    // before the next skill.
    hero->Controller()->ExitAction(Dash);
    hero->Controller()->ExitAction(Rotate);
    hero->OnUpdate(1.0f / 60.0f);
    hero->UseActionSkill(&skill, hit);
    return hero->Controller()->Running();
  }

  TestData heroData, foeData;
  TestCharacter* hero = nullptr;
  TestCharacter* foe = nullptr;
  ProjectileHitData hit;
};

TEST_F(ActionSkillTest, TheProjectileHitActionsPickTheMovement) {
  struct Case {
    int skillNo;
    const char* running;  // "" when nothing starts
    float jumpHeight;
  };
  // Skill 4 carries both bits and only dashes: the dash takes precedence over the rotation. Skills
  // 5 and 6 have no projectile to read and start nothing.
  const Case cases[] = {{1, "Dash", 0.0f}, {2, "Dash", 30.0f}, {3, "Rotate", 0.0f},
                        {4, "Dash", 0.0f}, {5, "", 0.0f},      {6, "", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillNo);
    const ActiveSkillData skill(c.skillNo, 1);
    const std::vector<std::string> running = Use(skill);
    const bool started = *c.running != '\0';
    // For the cases where nothing starts, the empty name is looked for and must occur 0 times.
    EXPECT_EQ(std::count(running.begin(), running.end(), std::string(c.running)), started ? 1 : 0);
    // The other movement must not run beside the expected one.
    EXPECT_FALSE(hero->Controller()->IsActive(std::string(c.running) == "Dash" ? Rotate : Dash));
    if (std::string(c.running) == "Dash") {
      const DashData& dash = hero->Controller()->Get<DataAction<DashData>>(Dash)->held;
      // The target comes from the hit data and not from the skill, both in the dash itself and in
      // the hit it carries along.
      EXPECT_EQ(dash.targetID, 31);
      EXPECT_EQ(dash.jumpHeight, c.jumpHeight);
      EXPECT_EQ(dash.hitData.targetID, 31);
    }
    if (std::string(c.running) == "Rotate") {
      const RotateData& rotate = hero->Controller()->Get<DataAction<RotateData>>(Rotate)->held;
      EXPECT_EQ(rotate.skillNo, 3);
      EXPECT_EQ(rotate.weaponFxName, "sword");
    }
  }
  // A skill without a row does nothing.
  Use(ActiveSkillData(99, 1));
  // The cast is needed because UseActionSkill takes two kinds of skill pointer and a bare nullptr
  // would fit both. A null skill must start nothing.
  hero->UseActionSkill(static_cast<const ActiveSkillData*>(nullptr), hit);
  EXPECT_FALSE(hero->Controller()->IsActive(Dash));
  EXPECT_FALSE(hero->Controller()->IsActive(Rotate));
}

// The same spin projectile that makes skill 3 rotate starts nothing for a monster skill, while
// leap still gives a dash with its height of 30.
TEST_F(ActionSkillTest, MonsterSkillsOnlyDashOrJump) {
  MonsterSkillInfo skill;
  // Only the number and the projectile name are filled in, so the row is built by hand and needs
  // no monster skill table.
  skill.no = 8;
  skill.projectile_name = "spin";
  hero->UseActionSkill(&skill, hit);
  EXPECT_FALSE(hero->Controller()->IsActive(Rotate));
  EXPECT_FALSE(hero->Controller()->IsActive(Dash));

  MonsterSkillInfo leap;
  leap.no = 9;
  leap.projectile_name = "leap";
  hero->UseActionSkill(&leap, hit);
  ASSERT_TRUE(hero->Controller()->IsActive(Dash));
  EXPECT_EQ(hero->Controller()->Get<DataAction<DashData>>(Dash)->held.jumpHeight, 30.0f);
  hero->UseActionSkill(static_cast<const MonsterSkillInfo*>(nullptr), hit);
}

}  // namespace
