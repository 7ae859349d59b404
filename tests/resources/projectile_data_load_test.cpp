// The projectile rows of the resource manager: one load of the label, names from the files, the
// first of two equal names, a failed load left empty and tried again, and the skill rows' lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/battle_assets.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/monster_skill_info.h"
#include "platform/asset_catalog.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "support/content_folder.h"

namespace {

using platform::Assets;
using platform::LogLevel;

// Gives each test a content folder named after the test and the resource manager that loads from
// it. Asset requests and the content folder are static state, so both ends of a test reset the
// holding of requests.
class ProjectileLoadTest : public platform_test::EngineTest {
 protected:
  ProjectileLoadTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterContentTypes();
    Assets::SetContentFolder(content.path());
    Assets::HoldRequests(false);
    resources = ResourceManager::Instance();
  }
  ~ProjectileLoadTest() override {
    // Requests a test left on hold are ended here, so that none is carried over into the next
    // test.
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
  }

  // The folder is part of the address and of the file path but not of the name a row is looked up
  // by. This lets two folders supply the same name.
  void AddProjectile(const std::string& folder, const std::string& name, const std::string& json) {
    content.Add(folder + name, "projectiles/" + folder + name + ".json", ProjectileData::TYPE_NAME, json,
                {BattleAssets::PROJECTILE_LABEL});
  }
  // True means that the routine ended within ten frames, not that it succeeded: a failed load also
  // returns true, and callers check the rows or the log.
  bool LoadAll() {
    const platform::RoutineHandle load = resources->StartRoutine(BattleAssets::LoadProjectileDatas(*resources));
    for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
    return !load.IsRunning();
  }

  test_support::ContentFolder content;
  ResourceManager* resources = nullptr;
};

TEST_F(ProjectileLoadTest, TheLabelLoadsOnceByFileNameAndTheFirstOfTwoNamesStays) {
  AddProjectile("projectile/", "arrow", R"({"colliderRadius": 12, "hitAction": 1})");
  AddProjectile("projectile/", "fire", R"({"colliderRadius": 20, "hitAction": 6, "createProjectileName": "burst"})");
  AddProjectile("projectile/", "burst", R"({"hitAction": 2})");
  AddProjectile("projectile/other/", "arrow", R"({"colliderRadius": 99})");
  // Not of the label: never loaded.
  content.Add("projectile/stray", "projectiles/stray.json", ProjectileData::TYPE_NAME, "{}");

  platform::LogCapture log;
  // This lookup before the load logs the first of the two errors expected below. The second comes
  // from the repeated name during the load.
  EXPECT_EQ(BattleAssets::GetProjectileData(*resources, "arrow"), nullptr);
  ASSERT_TRUE(LoadAll());
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"로드되지 않은 충돌체 정보 입니다. arrow",
                                                                  "duplicated projectile name ! name:arrow"}));
  const ProjectileData* arrow = BattleAssets::GetProjectileData(*resources, "arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->colliderRadius, 12.0f);  // "projectile/arrow" sorts before "projectile/other/arrow"
  EXPECT_EQ(BattleAssets::GetProjectileData(*resources, "stray"), nullptr);
  // The child rows are found by name, so the buff of a chain is seen.
  EXPECT_TRUE(BattleAssets::GetProjectileData(*resources, "fire")->HasBuffAction(true));

  // A filled table asks for nothing.
  Assets::HoldRequests(true);
  // With requests on hold a new load could not finish, so ending here with no held address proves
  // that nothing was asked for. The same pointer afterwards shows that the rows were not rebuilt.
  EXPECT_TRUE(LoadAll());
  EXPECT_TRUE(Assets::HeldAddresses().empty());
  EXPECT_EQ(BattleAssets::GetProjectileData(*resources, "arrow"), arrow);
}

TEST_F(ProjectileLoadTest, AFailedLoadEndsWithItsErrorLeavesNothingAndIsTriedAgain) {
  AddProjectile("projectile/", "arrow", R"({"colliderRadius": 12})");
  // A text where a number belongs makes this row unreadable, and that fails the load of the whole
  // label: the good row next to it is not kept either.
  AddProjectile("projectile/", "broken", R"({"colliderRadius": "wide"})");
  platform::LogCapture log;
  ASSERT_TRUE(LoadAll());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "projectile list load fail2."));
  EXPECT_EQ(BattleAssets::GetProjectileData(*resources, "arrow"), nullptr);

  // The failed load must not count as a filled table. The second attempt reads the files again,
  // and an empty object is accepted as a row.
  content.Write("projectiles/projectile/broken.json", "{}");
  ASSERT_TRUE(LoadAll());
  EXPECT_NE(BattleAssets::GetProjectileData(*resources, "arrow"), nullptr);
  EXPECT_NE(BattleAssets::GetProjectileData(*resources, "broken"), nullptr);
}

TEST_F(ProjectileLoadTest, TheSampleContentHoldsTheProjectilesTheSkillRowsName) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty()) << "no built content";
  // Replaces the test's own folder with the built sample content before anything is requested.
  Assets::SetContentFolder(built);
  platform::LogCapture log;
  ASSERT_TRUE(LoadAll());
  for (const char* name : {"skill_arrow", "skill_fireball", "skill_fireball_burst", "skill_shield", "mob_fireball"})
    EXPECT_NE(BattleAssets::GetProjectileData(*resources, name), nullptr) << name;
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ProjectileLoadTest, SkillRowsFindTheirProjectileOnceItIsLoaded) {
  // 72 is 64 + 8, two flags in one number, and the checks below expect it to read as Knockback and
  // Dash together.
  AddProjectile("projectile/", "fire", R"({"colliderRadius": 20, "hitAction": 72})");
  ActiveSkillInfo skill;
  skill.no = 7;
  skill.projectile_name = "fire";
  MonsterSkillInfo mob;
  mob.no = 8;
  mob.projectile_name = "fire";
  ActiveSkillInfo plain;

  platform::LogCapture log;
  EXPECT_EQ(skill.ProjectileInfo(), nullptr);
  // A miss must not be remembered by the row, because the same object is asked again after the
  // load and has to find its projectile then.
  EXPECT_EQ(mob.ProjectileHitAction(), ProjectileHitAction::None);  // not kept while missing
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "프로젝타일 데이터를 찾을 수 없습니다. projectile_name : fire skillNO : 8"));
  EXPECT_EQ(ActiveSkillTable::GetProjectileRangeString(&skill), "");

  ASSERT_TRUE(LoadAll());
  ASSERT_EQ(skill.ProjectileInfo(), BattleAssets::GetProjectileData(*resources, "fire"));
  // Knockback with Dash: the projectile asks its owner for an action.
  EXPECT_TRUE(skill.UseCharacterAction());
  EXPECT_EQ(skill.ProjectileHitAction(), ProjectileHitAction::Knockback | ProjectileHitAction::Dash);
  EXPECT_EQ(mob.ProjectileHitAction(), ProjectileHitAction::Knockback | ProjectileHitAction::Dash);
  EXPECT_TRUE(mob.UseCharacterAction());
  // For this row the radius of 20 is shown as 0.4, a fiftieth of it. Before the load the same call
  // gave an empty text.
  EXPECT_EQ(ActiveSkillTable::GetProjectileRangeString(&skill), "0.4");

  // No name: nothing asked, nothing warned.
  log.Clear();
  // A row without a projectile name is a normal case, so its lookups return at once and leave the
  // log empty, unlike a name that cannot be found.
  EXPECT_EQ(plain.ProjectileInfo(), nullptr);
  EXPECT_FALSE(plain.UseCharacterAction());
  EXPECT_EQ(plain.ProjectileHitAction(), ProjectileHitAction::None);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
