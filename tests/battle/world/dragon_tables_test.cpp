/*
 * Checks the Dragon lair's map and monster rows in the sample content, and the spawner that puts
 * the dragon on a map. The fixture loads the tables and keeps the lair row; from it the tests
 * reach the first dragon row through SpawnBoss and the later phases through next_no. Skills,
 * clips, stats and the preload list are read from these rows, while broken rows are built by hand.
 * Only the spawner test needs a map, which it makes from a small template.
 */
#include "battle/world/modes/dragon/dragon_map_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/characters/effect_table.h"
#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "battle/world/monster_data.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "battle/world/modes/dragon/dragon_monster_spawn_behaviour.h"
#include "data/monster_sub_type.h"
#include "data/table_manager.h"
#include "data/table_test_support.h"
#include "model/skills/monster_skill_info.h"
#include "model/stats/runtime_stat_value.h"
#include "model/stats/stat_type.h"
#include "platform/asset_catalog.h"
#include "platform/log.h"
#include "platform/template_asset.h"

namespace {

using ZELRA::Dragon::DragonMapInfo;
using ZELRA::Dragon::DragonMapTable;
using ZELRA::Dragon::DragonMonsterInfo;
using ZELRA::Dragon::DragonMonsterSpawnBehaviour;

// The sample content's tables, loaded as the game loads them.
class DragonTablesTest : public table_test::TableLoadTest {
 protected:
  // Component types are registered first because the spawner test reads a template that names
  // them. The fatal check on the row stops a test before its body, so the tests use map without
  // checking it again.
  void SetUp() override {
    RegisterMapComponentTypes();
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
    map = dynamic_cast<const DragonMapInfo*>(
        TableManager::Instance()->GetMapInfo(MapType::Dragon, DragonMapTable::DRAGON_MAP_ID));
    ASSERT_NE(map, nullptr);
  }

  // Borrowed from the loaded tables and fetched again for each test; never deleted here.
  const DragonMapInfo* map = nullptr;
};

TEST_F(DragonTablesTest, TheMapRowStartsAChainOfFourPhasesWithRisingScoreRates) {
  EXPECT_EQ(map->CurrentLevel(), 1);
  EXPECT_EQ(TableManager::Instance()->GetMapInfoByLevel(MapType::Dragon, 1, MapDifficulty::Normal), map);
  EXPECT_TRUE(map->SpawnMonsters().empty());
  EXPECT_TRUE(map->IsValidMonsterData());
  EXPECT_GT(map->reward, 0);

  std::vector<float> rates;
  const MonsterInfo* phase = map->SpawnBoss();
  // The cap of 8 ends the walk if the rows ever point back at each other; the comparison of the
  // four rates then fails instead of the loop running forever.
  while (phase != nullptr && rates.size() < 8) {
    const auto* row = dynamic_cast<const DragonMonsterInfo*>(phase);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->sub_type, MonsterSubType::Dragon);
    rates.push_back(row->score_bonus);
    // A next_no of 0 marks the last phase. Other numbers are looked up among the monsters of this
    // map's mode.
    phase = row->next_no == 0 ? nullptr : TableManager::Instance()->GetModeMonsterInfo(*map, row->next_no);
  }
  EXPECT_EQ(rates, (std::vector<float>{1.0f, 1.5f, 2.0f, 3.0f}));
}

TEST_F(DragonTablesTest, EachPhaseCarriesItsFourSkillsWithTheirClipsAndItsMaxHpDamage) {
  const auto* row = dynamic_cast<const DragonMonsterInfo*>(map->SpawnBoss());
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->SkillDatas().size(), 4u);
  EXPECT_EQ(row->SkillClipNames(), (std::vector<std::string>{row->skill1_clip, row->skill2_clip, row->skill3_clip,
                                                             row->skill4_clip}));
  // Index 3 is the fourth slot in each list: skills, rates and clips run side by side when all
  // four skills are present.
  EXPECT_EQ(row->SkillDatas()[3]->no, row->skill4);
  EXPECT_EQ(row->SkillRates()[3], row->skill4_prob);
  EXPECT_FLOAT_EQ(static_cast<float>(row->Stat().Get(StatType::TargetMaxHpDamage)), row->target_max_hp_dam);
  EXPECT_DOUBLE_EQ(row->Stat().Get(StatType::MaxHP), row->hp);
}

TEST_F(DragonTablesTest, ClipsStayWithTheSkillsTheyBelongTo) {
  const auto* sample = dynamic_cast<const DragonMonsterInfo*>(map->SpawnBoss());
  ASSERT_NE(sample, nullptr);
  struct Case {
    int32_t skill1, skill2, skill3, skill4;
    std::vector<std::string> clips;
  };
  // A slot with skill 0 or without a row is left out of both lists, so clips keep matching skills
  // by index. With skills 2 and 4 alone, the clips are c2 and c4 at indexes 0 and 1.
  const Case cases[] = {
      {0, sample->skill2, 0, 0, {"c2"}},
      {0, sample->skill2, 0, sample->skill4, {"c2", "c4"}},
      {sample->skill1, 999999, sample->skill3, 0, {"c1", "c3"}},  // a skill without its row drops its clip
  };
  for (const Case& c : cases) {
    DragonMonsterInfo row;
    row.skill1 = c.skill1;
    row.skill2 = c.skill2;
    row.skill3 = c.skill3;
    row.skill4 = c.skill4;
    row.skill1_clip = "c1";
    row.skill2_clip = "c2";
    row.skill3_clip = "c3";
    row.skill4_clip = "c4";
    platform::LogCapture capture;
    // The clips are asked for first, on a fresh row, so they must not depend on SkillDatas having
    // been called.
    EXPECT_EQ(row.SkillClipNames(), c.clips);
    EXPECT_EQ(row.SkillDatas().size(), c.clips.size());
  }
}

TEST_F(DragonTablesTest, ThePreloadListNamesTheDragonEffectsOnceAndOnlyWithABoss) {
  // The list starts with a stray entry to show that the call replaces the contents instead of
  // adding to them.
  std::vector<std::string> list{"left over"};
  map->GetMonsterSpineDataAddressList(list);
  const std::string dragonFx = Game::Effect::EffectTable::GetSpineAddressByName("dragon");
  const std::string indicatorFx = Game::Effect::EffectTable::GetSpineAddressByName("indicator");
  EXPECT_EQ(std::count(list.begin(), list.end(), "left over"), 0);
  // Several phases may share an address, so the count of exactly 1 shows that repeats are removed.
  EXPECT_EQ(std::count(list.begin(), list.end(), "spine/npc/dragon"), 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), dragonFx), 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), indicatorFx), 1);
  EXPECT_EQ(list.back(), indicatorFx);

  // Without a boss even the effects are left out. The list is still full from the call above, so
  // finding it empty also shows that it was cleared.
  DragonMapInfo broken;
  broken.type = MapType::Dragon;
  broken.boss = 0;
  platform::LogCapture capture;
  EXPECT_EQ(broken.SpawnBoss(), nullptr);
  EXPECT_FALSE(broken.IsValidMonsterData());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "유효하지 않은 몬스터 아이디 입니다."));
  broken.GetMonsterSpineDataAddressList(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(DragonTablesTest, TheSpawnerPlacesTheDragonAlone) {
  // Builds a map with a start point and four spawn positions at x = 100, 200, 300 and 400. The
  // free positions give a refill room to add monsters, so their absence is the spawner's doing.
  std::string json = R"({"name": "test_map", "components": [{"type": "Map", "startPos": "start"}], "children": [
      {"name": "start", "position": [0, 0, 0]})";
  for (int i = 0; i < 4; ++i)
    json += R"(, {"name": "p)" + std::to_string(i) + R"(", "position": [)" + std::to_string(100 * (i + 1)) +
            R"(, 0, 0], "components": [{"type": "MonsterSpawnPosition", "randomRadius": 10}]})";
  json += "]}";
  const auto mapTemplate = platform::ReadTemplate(platform::AssetJson::parse(json));
  MonsterSpawnWorld world;
  world.mapData = map;
  world.map = engine->Instantiate(*mapTemplate)->GetComponent<Map>();
  DragonMonsterSpawnBehaviour spawner;
  // Refresh places the dragon at once; the check right after it runs before any update.
  spawner.Refresh(world, engine->CreateNode("units"));
  ASSERT_EQ(spawner.NewSpawnMonsters().size(), 1u);
  EXPECT_TRUE(spawner.NewSpawnMonsters().front()->IsBoss());
  // 120 steps of 1/60 s make two seconds, in which a refill would get its chance.
  for (int i = 0; i < 120; ++i) spawner.OnUpdate(1.0f / 60.0f);
  EXPECT_EQ(spawner.NewSpawnMonsters().size(), 1u) << "the refill adds nothing beside the dragon";
  spawner.Clear();
}

}  // namespace
