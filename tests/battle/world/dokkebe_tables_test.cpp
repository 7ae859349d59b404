/*
 * Checks the Dokkebe floor and monster tables of the sample content without starting a battle. The
 * fixture loads the tables to the end, and the tests then look floors up through TableManager,
 * follow each one to its wave monsters, its name and its opening level. Rows for the broken cases
 * are built by hand from the numbers of floor 1, so the loaded tables stay unchanged.
 */
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/world/modes/dokkebe/dokkebe_monster_info.h"
#include "data/table_manager.h"
#include "data/table_test_support.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/hero_data.h"
#include "platform/asset_catalog.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "support/english_texts.h"

namespace {

using ZELRA::Dokkebe::DokkebeMapInfo;
using ZELRA::Dokkebe::DokkebeMapTable;
using ZELRA::Dokkebe::DokkebeModeClearData;
using ZELRA::Dokkebe::DokkebeMonsterInfo;

// The sample content's tables, loaded as the game loads them.
class DokkebeTablesTest : public table_test::TableLoadTest {
 protected:
  // The content folder has to be set before loading, since the tables are read from it.
  void SetUp() override {
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
  }
  // Gives null for a missing floor and also for a row of another type, so a null check covers
  // both.
  static const DokkebeMapInfo* Floor(int32_t floor) {
    return dynamic_cast<const DokkebeMapInfo*>(TableManager::Instance()->GetMapInfo(MapType::Dokkebe, floor));
  }
  static std::vector<int32_t> Numbers(const std::vector<const MonsterInfo*>& rows) {
    std::vector<int32_t> numbers;
    for (const MonsterInfo* row : rows) numbers.push_back(row->no);
    return numbers;
  }
};

// Walks the floors from 1 to the highest level the table reports, then checks that the next one is
// absent.
TEST_F(DokkebeTablesTest, FloorsAreTheKeysAndEachFloorSpawnsItsTwoWaveMonsters) {
  const int32_t last =
      TableManager::Instance()->GetMapMaxLevel<DokkebeMapInfo, ZELRA::Dokkebe::DokkebeMapTable>(MapDifficulty::Normal);
  ASSERT_GE(last, 3);
  for (int32_t floor = 1; floor <= last; ++floor) {
    const DokkebeMapInfo* map = Floor(floor);
    ASSERT_NE(map, nullptr) << floor;
    EXPECT_EQ(map->floor, floor);
    EXPECT_EQ(map->CurrentLevel(), floor);
    // Compares pointers: the lookup by level must return the same row object as the lookup by key.
    EXPECT_EQ(TableManager::Instance()->GetMapInfoByLevel(MapType::Dokkebe, floor, MapDifficulty::Normal), map);
    EXPECT_EQ(map->SpawnBoss(), nullptr);
    EXPECT_TRUE(map->IsValidMonsterData());
    const std::vector<int32_t> wave = Numbers(map->SpawnMonsters());
    ASSERT_EQ(wave.size(), 2u);
    for (size_t i = 0; i < wave.size(); ++i) {
      const auto* row = dynamic_cast<const DokkebeMonsterInfo*>(map->SpawnMonsters()[i]);
      ASSERT_NE(row, nullptr);
      // The wave keeps the order of the columns, mob1 first and mob2 second.
      EXPECT_EQ(row->mob_id, i == 0 ? map->mob1 : map->mob2);
      EXPECT_EQ(row->floor, floor) << "the monster row of this floor";
      EXPECT_GT(row->drop1, 0);
    }
  }
  EXPECT_EQ(Floor(last + 1), nullptr);
  EXPECT_EQ(Floor(40001), nullptr) << "a row number is no key";
}

TEST_F(DokkebeTablesTest, AFloorIsNamedByTheFloorText) {
  test_support::InstallEnglishTexts({{"equip_floor", "Cave {0}F"}});
  // Lets a frame pass so the installed texts are in use before a name is asked for.
  Frames(1);
  EXPECT_EQ(Floor(2)->GetMapName(), "Cave 2F");
  EXPECT_EQ(Floor(3)->GetMapName(), "Cave 3F");
  // The settings instance is global, so it is removed to keep these texts out of later tests.
  platform::LocalizationSettings::SetInstance(nullptr);
}

TEST_F(DokkebeTablesTest, MissingWaveMonstersLeaveTheFloorInvalidOrShort) {
  const DokkebeMapInfo* sample = Floor(1);
  ASSERT_NE(sample, nullptr);
  struct Case {
    int32_t mob1, mob2;
    size_t count;
    bool logged;
  };
  // The first monster decides: with mob1 at 0 the wave is empty and an error is logged, even
  // though mob2 is valid. A mob2 of 0 or without a row just shortens the wave to one, silently.
  const Case cases[] = {{0, sample->mob2, 0, true}, {sample->mob1, 0, 1, false}, {sample->mob1, 999999, 1, false}};
  for (const Case& c : cases) {
    DokkebeMapInfo map;
    map.type = MapType::Dokkebe;
    map.floor = 1;
    map.mob1 = c.mob1;
    map.mob2 = c.mob2;
    // Made anew for each case, so an error logged by the first one cannot count for the next.
    platform::LogCapture capture;
    EXPECT_EQ(map.SpawnMonsters().size(), c.count) << c.mob1 << "/" << c.mob2;
    EXPECT_EQ(map.IsValidMonsterData(), c.count > 0);
    EXPECT_EQ(capture.Contains(platform::LogLevel::Error, "유효하지 않은 몬스터 아이디 입니다."), c.logged);
  }
}

// The level bound is inclusive: one level below open_level is closed, open_level itself is open.
TEST_F(DokkebeTablesTest, AFloorOpensAtItsOpenLevel) {
  const DokkebeMapInfo* floor2 = Floor(2);
  ASSERT_NE(floor2, nullptr);
  const int32_t open = floor2->open_level;
  ASSERT_GT(open, 1);
  EXPECT_FALSE(floor2->IsOpen(open - 1));
  EXPECT_TRUE(floor2->IsOpen(open));

  DokkebeModeClearData record;
  HeroData hero;
  hero.level = open - 1;
  EXPECT_FALSE(record.IsOpen(&hero, 2, 3));
  hero.level = open;
  EXPECT_TRUE(record.IsOpen(&hero, 2, 3)) << "the difficulty plays no part";
  EXPECT_FALSE(record.IsOpen(&hero, 99, 1)) << "no row for floor 99";
  // A missing hero counts as level 0, so the floor is open only if its row asks for no level.
  EXPECT_EQ(record.IsOpen(nullptr, 1, 1), Floor(1)->open_level <= 0);
}

}  // namespace
