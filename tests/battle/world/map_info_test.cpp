/*
 * Checks what a map row derives from its ids (monsters, boss, drops, first-clear reward, window
 * texts, assets to preload) and how the table finds and orders maps. The fixture loads the sample
 * tables before each test; most tests then build a row by hand, whose ids are looked up in those
 * tables, while the tests on chapters and map order ask the table itself. Several checks compare
 * addresses instead of values, because the accessors hand out shared empty objects or a result
 * they have kept. The last test needs no tables and covers the JSON form of a vector.
 */
#include "battle/world/field_map_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/world/field_map_table.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "data/table_test_support.h"
#include "model/items/drop_table.h"
#include "model/items/monster_drop_info.h"
#include "model/items/reward_item_data.h"
#include "platform/asset_catalog.h"

namespace {

// The sample content's tables, loaded as the game loads them.
class MapInfoTest : public table_test::TableLoadTest {
 protected:
  // The content folder has to be set before the load, and the table can be fetched only after it.
  // A fatal failure here makes gtest skip the test body, so the tests may use the table pointer
  // without checking it again.
  void SetUp() override {
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
    table = TableManager::Instance()->GetTable<FieldMapTable>();
    ASSERT_NE(table, nullptr);
  }
  // The row is never put into the table, so a test can combine ids freely without touching the
  // loaded content. The caller owns it and must keep it alive while holding references to what it
  // returns, such as its UIData.
  static std::unique_ptr<FieldMapInfo> Row(MapType type, int mob1, int mob2, int mob3, int boss) {
    auto row = std::make_unique<FieldMapInfo>();
    row->no = 9001;
    row->type = type;
    row->mob1 = mob1;
    row->mob2 = mob2;
    row->mob3 = mob3;
    row->boss = boss;
    return row;
  }
  // Reduces the rows to their numbers, so that a comparison covers content and order at once and a
  // failure prints readable ids instead of pointers.
  static std::vector<int32_t> Numbers(const std::vector<const MonsterInfo*>& rows) {
    std::vector<int32_t> numbers;
    for (const MonsterInfo* row : rows) numbers.push_back(row->no);
    return numbers;
  }

  FieldMapTable* table = nullptr;
};

TEST_F(MapInfoTest, SpawnMonstersDropRepeatsAndUnknownIds) {
  struct Case {
    const char* label;
    int mob1, mob2, mob3;
    std::vector<int32_t> expected;
  };
  // A rejected slot closes up and does not end the list: 10001, 777, 10002 gives {10001, 10002},
  // because 777 has no monster row but the third slot is still read. With 0, -1, 10003 the only
  // survivor comes from the last slot.
  const Case cases[] = {
      {"mob1 = mob2", 10001, 10001, 0, {10001}},
      {"an unknown mob2 is left out", 10001, 777, 10002, {10001, 10002}},
      {"nothing below 1", 0, -1, 10003, {10003}},
  };
  for (const Case& c : cases) {
    const auto row = Row(MapType::Field, c.mob1, c.mob2, c.mob3, 0);
    EXPECT_EQ(Numbers(row->SpawnMonsters()), c.expected) << c.label;
    // The drops are built from the filtered monsters, one entry per monster, so a repeated id must
    // not add its drops twice.
    EXPECT_EQ(row->MonsterDrops().size(), c.expected.size()) << c.label;
  }
}

TEST_F(MapInfoTest, BossAndItsDrops) {
  const auto withBoss = Row(MapType::Field, 10001, 0, 0, 10101);
  ASSERT_NE(withBoss->SpawnBoss(), nullptr);
  EXPECT_EQ(withBoss->SpawnBoss()->no, 10101);
  EXPECT_FALSE(withBoss->BossDrops().IsEmpty());
  const auto noBoss = Row(MapType::Field, 10001, 0, 0, 0);
  EXPECT_EQ(noBoss->SpawnBoss(), nullptr);
  // Without a boss the result is the shared empty object itself, which is why addresses are
  // compared. Callers get a reference they can read even when there is no boss.
  EXPECT_EQ(&noBoss->BossDrops(), &Game::Drop::MonsterDropInfo::Empty());
  // The gold monster's drops on this map are mob1's.
  EXPECT_EQ(&noBoss->GoldMonsterDeathDrop(), &noBoss->SpawnMonsters()[0]->DropInfo());
  // An unknown mob1 leaves the spawn list empty, so there is no first monster to take drops from
  // and the shared empty object is returned here as well.
  EXPECT_EQ(&Row(MapType::Field, 777, 0, 0, 0)->GoldMonsterDeathDrop(), &Game::Drop::MonsterDropInfo::Empty());
}

TEST_F(MapInfoTest, FirstClearReward) {
  const auto row = Row(MapType::Field, 10001, 0, 0, 0);
  // The list starts with three entries to show that a false result also empties it; leftovers from
  // an earlier call would otherwise look like rewards.
  std::vector<Item::RewardItemData> rewards(3);
  row->drop_reward = 0;
  EXPECT_EQ(&row->FirstRewardDropGroup(), &Game::Drop::DropGroup::Empty());
  EXPECT_FALSE(row->GetFirClearReward(rewards));
  EXPECT_TRUE(rewards.empty());

  // The same row is asked again after its id changed, so the reward must follow the current
  // drop_reward and not the earlier empty answer.
  row->drop_reward = 10002;
  ASSERT_TRUE(row->GetFirClearReward(rewards));
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].no, 10002);
  EXPECT_EQ(rewards[0].count, 1);
}

TEST_F(MapInfoTest, ChapterTablesAndStages) {
  EXPECT_EQ(table->GetFieldDifficulty(5), MapDifficulty::Hard);
  EXPECT_EQ(table->GetFieldDifficulty(42), MapDifficulty::Normal) << "a chapter without rows";
  ASSERT_NE(table->GetFieldMap(1, 2), nullptr);
  EXPECT_EQ(table->GetFieldMap(1, 2)->no, 102);
  // A missing stage in a known chapter and a missing chapter both give null, so callers have to
  // test the result before reading it.
  EXPECT_EQ(table->GetFieldMap(1, 9), nullptr);
  EXPECT_EQ(table->GetFieldMap(42, 1), nullptr);
  ASSERT_NE(table->GetChapterTable(MapType::Town), nullptr);
  EXPECT_EQ(table->GetChapterTable(MapType::Chaos), nullptr);
  EXPECT_NE(table->GetDifficultyInfo(MapDifficulty::Nightmare), nullptr);
}

TEST_F(MapInfoTest, MapOrderAcrossDifficulties) {
  const FieldMapInfo* normalLast = table->TryGetValue(108);
  ASSERT_NE(normalLast, nullptr);
  struct Case {
    const char* label;
    const FieldMapInfo* from;
    int other;
    bool prev, next;
  };
  // The two answers are not opposites: a map compared with itself, or with a number that has no
  // row, is neither before nor after. From 108, map 202 counts as next although it belongs to
  // another difficulty, and from 202 map 104 counts as previous.
  const Case cases[] = {
      {"Normal to any Hard map", normalLast, 202, false, true},
      {"a map with itself", normalLast, 108, false, false},
      {"earlier in the chain", normalLast, 101, true, false},
      {"Hard back to Normal", table->TryGetValue(202), 104, true, false},
      {"an unknown map", normalLast, 999, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table->IsPrevMap(*c.from, c.other), c.prev) << c.label;
    EXPECT_EQ(table->IsNextMap(*c.from, c.other), c.next) << c.label;
  }
}

TEST_F(MapInfoTest, WhereOnlineAndPetsAreAllowed) {
  struct Case {
    MapType type;
    bool online, pet;
  };
  // The two permissions are independent: Town allows online play but no pets, Dokkebe and GoldCave
  // allow pets but no online play. The rows carry no monsters, since the answer has to come from
  // the type alone.
  const Case cases[] = {{MapType::Town, true, false},    {MapType::Field, true, true},     {MapType::Chaos, false, false},
                        {MapType::Cow, false, false},    {MapType::Dokkebe, false, true},  {MapType::GoldCave, false, true},
                        {MapType::Dragon, false, false}};
  for (const Case& c : cases) {
    const auto row = Row(c.type, 0, 0, 0, 0);
    EXPECT_EQ(row->IsEnableOnline(), c.online) << static_cast<int>(c.type);
    EXPECT_EQ(row->IsUsablePet(), c.pet) << static_cast<int>(c.type);
  }
}

TEST_F(MapInfoTest, ValidMonsterData) {
  EXPECT_TRUE(Row(MapType::Field, 0, 0, 0, 0)->IsValidMonsterData()) << "a field map at once";
  // A Town row needs both a spawn monster and a boss, so leaving out either one makes it invalid,
  // whereas the Field row above passes with no ids at all.
  EXPECT_FALSE(Row(MapType::Town, 10001, 0, 0, 0)->IsValidMonsterData()) << "no boss";
  EXPECT_FALSE(Row(MapType::Town, 0, 0, 0, 10101)->IsValidMonsterData()) << "no spawn monster";
  EXPECT_TRUE(Row(MapType::Town, 10001, 0, 0, 10101)->IsValidMonsterData());
}

TEST_F(MapInfoTest, TextsOfTheTravelWindow) {
  const auto row = Row(MapType::Field, 10001, 10002, 0, 10101);
  // This has to be set before the first UIData call, because the texts are built once and a later
  // change would not show in buttonImage.
  row->button = 3;
  const FieldMapInfo::UIDataInfo& ui = row->UIData();
  EXPECT_EQ(&row->UIData(), &ui) << "built once";
  EXPECT_EQ(ui.buttonImage, "mapbutton3");
  // Two monsters give two lines, each closed by a line break, so the second level stands right
  // after the first break. The boss text is a single line without one.
  EXPECT_TRUE(ui.monsterInfoStr.starts_with("lv.1 ")) << ui.monsterInfoStr;
  EXPECT_NE(ui.monsterInfoStr.find("\nlv.3 "), std::string::npos) << ui.monsterInfoStr;
  EXPECT_TRUE(ui.monsterInfoStr.ends_with("\n"));
  EXPECT_TRUE(ui.bossInfoStr.starts_with("lv.")) << ui.bossInfoStr;
  EXPECT_EQ(ui.bossInfoStr.find('\n'), std::string::npos);
  // Equipment drops are listed in colour; goods (gold, gems, candies) are not.
  EXPECT_TRUE(ui.dropItemInfoStr.starts_with("<color=#")) << ui.dropItemInfoStr;
  EXPECT_EQ(ui.dropItemInfoStr.find("</color>"), std::string::npos);

  // The gold monster drops gold only: no drop text.
  EXPECT_EQ(Row(MapType::Field, 10004, 0, 0, 10004)->UIData().dropItemInfoStr, "");
}

TEST_F(MapInfoTest, LooksAndSoundsToPreload) {
  // 10001 is given twice so that the checks for repeated addresses have something to catch.
  const auto row = Row(MapType::Field, 10001, 10001, 10002, 10101);
  std::vector<std::string> looks{"stale"};
  row->GetMonsterSpineDataAddressList(looks);
  ASSERT_FALSE(looks.empty());
  // A set drops repeats, so equal sizes prove that the list held none.
  EXPECT_EQ(std::set<std::string>(looks.begin(), looks.end()).size(), looks.size()) << "each once";
  EXPECT_NE(std::find(looks.begin(), looks.end(), "spine/npc/slime"), looks.end());
  EXPECT_EQ(looks.back(), "spine/npc/king_slime") << "the boss last";
  std::vector<std::string> sounds;
  row->GetMonsterSoundAddressList(sounds);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound/sfx/hit_slime"), sounds.end());
  EXPECT_EQ(std::set<std::string>(sounds.begin(), sounds.end()).size(), sounds.size());
}

TEST(MapInfoVector2ConverterTest, WritesAndReadsAnObject) {
  platform::AssetJson json;
  MapInfo::Vector2Converter::Write(json, {1.5f, -2.0f});
  // The numbers are exact in binary, so the written text can be compared character by character.
  // Reading accepts the object form; the array [1, 2] throws instead of being taken as x and y.
  EXPECT_EQ(json.dump(), R"({"x":1.5,"y":-2.0})");
  EXPECT_EQ(MapInfo::Vector2Converter::Read(json), platform::Vector2(1.5f, -2.0f));
  EXPECT_THROW(MapInfo::Vector2Converter::Read(platform::AssetJson::array({1, 2})), platform::AssetFormatError);
}

}  // namespace
