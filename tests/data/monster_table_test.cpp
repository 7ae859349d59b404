/*
 * Checks what monster tables offer once they are loaded: base stats, drop slots, lists by kind,
 * check keys and the lookup by map. Rows are written as CSV with the helpers of monster_rows.h,
 * put into the fixture's content folder and read by LoadToEnd. Results are then fetched through
 * TableManager, either directly or by way of a map. A small mode table declared here runs the
 * shared mode code, with its asset and importer registered before a load can need them.
 */
#include <gtest/gtest.h>

#include "battle/world/field_map_table.h"
#include "battle/world/mode_monster_info.h"
#include "data/field_monster_info.h"
#include "data/mode_monster_table.h"
#include "data/table/table_importers.h"
#include "data/table_test_support.h"
#include "model/items/drop_table.h"
#include "model/items/monster_drop_info.h"
#include "model/stats/runtime_stat_value.h"
#include "monster_rows.h"
#include "platform/log.h"
#include "tools/import/mode_monster_table_import.h"

namespace {

using monster_test::Header;
using monster_test::Line;
using platform::LogLevel;

// A mode monster row and its table, as the modes will declare theirs.
class TestModeMonsterInfo : public ModeMonsterInfo {
 public:
  static constexpr CSVData CSV_DATA{"TestModeMonsterTable", "no"};
};
class TestModeMonsterTable : public ModeMonsterTable<TestModeMonsterInfo> {
 public:
  using ModeMonsterTable<TestModeMonsterInfo>::ModeMonsterTable;
};
// Ties the row type to its table type; the fixture registers it under the same name that AddTable
// uses below.
class TestModeMonsterTableInAsset : public MonsterTableInAsset<TestModeMonsterInfo, TestModeMonsterTable> {};

// A mode map row whose level is its floor.
class TestModeMapInfo : public MapInfo {
 public:
  int32_t floor = 0;
  // The lookup by map takes its floor from here, so setting floor picks the row.
  int32_t CurrentLevel() const override { return floor; }
  const MonsterInfo* SpawnBoss() const override { return nullptr; }
  // Returned by reference, so the list is a member and not a local. The other overrides are just
  // enough for the class to be created.
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override { return none; }
  bool IsValidMonsterData() const override { return true; }
  std::vector<const MonsterInfo*> none;
};

// Together these make up the key of a mode row. They must be given to Header and to every Line
// alike, or cells and names no longer match.
const std::vector<std::string> kModeColumns = {"mob_id", "floor", "difficulty"};

class MonsterTableTest : public table_test::TableLoadTest {
 protected:
  // Runs ahead of each test body, so the asset type is known by name and its CSV has an import
  // function before the first load.
  MonsterTableTest() {
    platform::AssetTypeRegistry::Register<TestModeMonsterTableInAsset>("TestModeMonsterTableInAsset");
    TableImporters::Register<TestModeMonsterTableInAsset, &mode_monster_import::ImportMonsterRows>();
  }
  void AddMonsters(const std::string& lines) {
    content.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset", Header() + lines);
  }
  // A missing number marks the test as failed but still returns a default row, so the checks that
  // follow don't read through null. That row is static because a reference to it leaves the
  // function.
  const FieldMonsterInfo& Monster(int no) {
    const FieldMonsterInfo* row = TableManager::Instance()->Get<FieldMonsterInfo>(no);
    EXPECT_NE(row, nullptr) << no;
    static const FieldMonsterInfo none;
    return row ? *row : none;
  }
};

TEST_F(MonsterTableTest, BaseStatsAreTheRowsColumnsBuiltOnce) {
  AddMonsters(Line(1, {{"hp", "250.5"}, {"range", "120"}, {"p_dam", "11"}, {"s_dam", "12"}, {"p_def", "3"},
                       {"s_def", "4"}, {"a_spd", "1.25"}, {"m_spd", "70"}, {"dam_reduce", "0.2"}}));
  LoadToEnd();
  const RuntimeStatValue& stat = Monster(1).Stat();
  using enum StatType;
  // One column can set two stats: hp gives HP and MaxHP, range gives Range and RangeRight. The
  // comparison covers the order too.
  EXPECT_EQ(stat.GetSettingStatTypes(),
            (std::vector<StatType>{HP, MaxHP, Range, RangeRight, PhysicalDamage, SpellDamage, PhysicalDefence,
                                   SpellDefence, AttackSpeedWeapon, MoveSpeed, ReduceDamage}));
  EXPECT_EQ(stat.Get(HP), 250.5);
  EXPECT_EQ(stat.Get(MaxHP), 250.5);
  EXPECT_EQ(stat.Get(RangeRight), 120.0);
  // Range fills the right side only; the left one stays unset, which is not the same as 0.
  EXPECT_FALSE(stat.IsSet(RangeLeft));
  EXPECT_EQ(stat.Get(SpellDefence), 4.0);
  EXPECT_EQ(stat.Get(AttackSpeedWeapon), 1.25);
  EXPECT_EQ(stat.Get(MoveSpeed), 70.0);
  // dam_reduce is kept as a float, so the expected value is 0.2f widened to double; a plain 0.2
  // would not be equal.
  EXPECT_EQ(stat.Get(ReduceDamage), static_cast<double>(0.2f));
  // The same address on a second call shows that the stats are not built again.
  EXPECT_EQ(&Monster(1).Stat(), &stat);
}

TEST_F(MonsterTableTest, DropSlotsByIndexWithTheFieldRowsNinthAndTenth) {
  // Two groups, 501 and 502, so a slot that picks up its neighbour's group is noticed.
  content.AddTable("DropTable", "DropTableInAsset",
                   "no,drop,dropItem,prob,minValue,maxValue\n1,501,10001,10000,1,0\n2,502,10002,10000,1,0\n");
  // Every slot names a group; the probabilities decide which slots exist and which always drop.
  AddMonsters(Line(1, {{"drop1", "501"}, {"drop1_prob", "10000"}, {"drop2", "502"}, {"drop2_prob", "0"},
                       {"drop3", "502"}, {"drop3_prob", "-5"}, {"drop5", "502"}, {"drop5_prob", "9999"},
                       {"drop8", "501"}, {"drop8_prob", "12000"}, {"drop9", "502"}, {"drop9_prob", "50"},
                       {"drop10", "501"}, {"drop10_prob", "10000"}}));
  LoadToEnd();
  const Game::Drop::MonsterDropInfo& drops = Monster(1).DropInfo();
  struct Slot {
    int index;
    int group;  // 0: no slot
    int prob;
    bool always;
  };
  // A probability of 0 or -5 makes no slot, 9999 makes one that can miss, and 10000 or more always
  // drops. 12000 is reported as it stands, without being cut to 10000.
  const Slot slots[] = {{MonsterInfo::GOLD_DROP_INDEX, 501, 10000, true},
                        {MonsterInfo::WEAPON_GEM_INDEX, 0, 0, false},
                        {MonsterInfo::EQUIP_GEM_INDEX, 0, 0, false},
                        {MonsterInfo::PET_CANDY_INDEX, 0, 0, false},
                        {MonsterInfo::ITEM_BOX_INDEX, 502, 9999, false},
                        {MonsterInfo::DICE_INDEX, 501, 12000, true},
                        {MonsterInfo::STAT_STONE_INDEX, 502, 50, false},
                        {MonsterInfo::EVENT_COIN_INDEX, 501, 10000, true}};
  for (const Slot& slot : slots) {
    bool always = false;
    int32_t prob = 0;
    const Game::Drop::DropGroup* group = drops.GetDroupGroup(slot.index, always, prob);
    // A null group is turned into 0, which the table above uses for a slot that doesn't exist.
    EXPECT_EQ(group ? group->DropID() : 0, slot.group) << slot.index;
    EXPECT_EQ(prob, slot.prob) << slot.index;
    EXPECT_EQ(always, slot.always) << slot.index;
  }
  // Slots 1, 5, 8, 9 and 10 are left; 2 and 3 fail on their probability, and 4, 6 and 7 were never
  // filled.
  EXPECT_EQ(drops.Count(), 5);
  EXPECT_EQ(&Monster(1).DropInfo(), &drops);
}

TEST_F(MonsterTableTest, GoldAndEventMonstersArePickedOutByKind) {
  // Kinds are mixed and the numbers unsorted on purpose. The last row gives its kind as the number
  // 7, which is read as Event.
  AddMonsters(Line(5, {{"sub_type", "Event"}}) + Line(1, {}) + Line(7, {{"sub_type", "GoldAhng"}}) +
              Line(3, {{"sub_type", "Boss"}}) + Line(2, {{"sub_type", "GoldAhng"}}) + Line(4, {{"sub_type", "7"}}));
  LoadToEnd();
  // The first gold row in the file counts, so it is 7 and not the lower number 2.
  EXPECT_EQ(FieldMonsterTable::GoldID, 7);
  // Gold monsters come first, then the event ones, each kind in file order: row 5 opens the file
  // but follows 7 and 2 here.
  EXPECT_EQ(FieldMonsterTable::EventMonsterIDList, (std::vector<int32_t>{7, 2, 5, 4}));
  const auto* table = TableManager::Instance()->GetTable<FieldMonsterTable>();
  ASSERT_NE(table->GetSubTypeList(MonsterSubType::Boss), nullptr);
  EXPECT_EQ(table->GetSubTypeList(MonsterSubType::Boss)->front()->no, 3);
  EXPECT_EQ(table->GetSubTypeList(MonsterSubType::Event)->size(), 2u);
  // A kind without rows gives null, not an empty list, so callers have to check before they use
  // it.
  EXPECT_EQ(table->GetSubTypeList(MonsterSubType::Dragon), nullptr);

  // A later load without gold monsters leaves none.
  table_test::ContentFolder other("nogold");
  other.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset", Header() + Line(1, {}));
  // GoldID and the event list are static and outlive a load. The second load therefore has to
  // clear them, not just fill them when it finds gold monsters.
  platform::Assets::SetContentFolder(other.path());
  LoadToEnd();
  EXPECT_EQ(FieldMonsterTable::GoldID, 0);
  EXPECT_TRUE(FieldMonsterTable::EventMonsterIDList.empty());
}

TEST_F(MonsterTableTest, ImportedRowsPassTheirCheckKeysAtLoad) {
  // Values whose text may change between import and load: a quoted comma, a float without an exact
  // value, an exponent and the word null. Each must still give the same key when it is checked.
  AddMonsters(Line(1, {{"name", "\"a, b\""}, {"scale", "0.3"}, {"hp", "1e3"}, {"img", "null"}}) + Line(2, {}));
  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
  EXPECT_EQ(Monster(1).name, "a, b");
  EXPECT_EQ(Monster(1).hp, 1000.0);
  // The cell text null is read as an empty string.
  EXPECT_EQ(Monster(1).img, "");
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
}

TEST_F(MonsterTableTest, ModeRowsTakeTheirUiImageAsLookAndAreFoundByMobFloorAndDifficulty) {
  // Row 1 has both images, row 3 has none, and row 4 repeats the mob, floor and difficulty of row
  // 1. Difficulty can be given by name or by number, 1 being Normal.
  const std::string csv = Header(kModeColumns) +
                          Line(1, {{"img", "x"}, {"mob_img", "orc"}, {"mob_id", "50"}, {"floor", "1"}, {"difficulty", "Normal"}}, kModeColumns) +
                          Line(2, {{"mob_img", "orc"}, {"mob_id", "50"}, {"floor", "2"}, {"difficulty", "1"}}, kModeColumns) +
                          Line(3, {{"mob_id", "50"}, {"floor", "1"}, {"difficulty", "Hard"}}, kModeColumns) +
                          Line(4, {{"mob_id", "50"}, {"floor", "1"}, {"difficulty", "Normal"}}, kModeColumns);
  TestModeMonsterTableInAsset asset;
  platform::TextAsset text{"TestModeMonsterTable.csv", csv};
  TableImporters::Import(asset, &text);
  ASSERT_EQ(asset.list.size(), 4u);
  // The import replaces img with mob_img, so "x" is gone; row 3, with an empty mob_img, ends up
  // with an empty img.
  EXPECT_EQ(asset.list[0].d->img, "orc");
  EXPECT_EQ(asset.list[2].d->img, "");
  // An entry must pass its own check after its img was replaced, so the key has to fit the final
  // row.
  for (auto& entry : asset.list) EXPECT_TRUE(asset.IsAvaliable(entry)) << entry.n;

  content.AddTable("TestModeMonsterTable", "TestModeMonsterTableInAsset", csv);
  platform::LogCapture capture;
  LoadToEnd();
  // Row 4 is the one duplicate, and the warning spells out its key. Comparing the whole list also
  // rules out further warnings.
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            (std::vector<std::string>{
                "duplicated key !! TestModeMonsterTable key : {\"mob_id\":50,\"floor\":1,\"difficulty\":1}"}));
  const auto* table = TableManager::Instance()->GetTable<TestModeMonsterTable>();
  ASSERT_NE(table, nullptr);
  // The first row with a key keeps it: this finds 1, not 4.
  EXPECT_EQ(table->GetMonsterInfo(50, 1, MapDifficulty::Normal)->no, 1);
  EXPECT_EQ(table->GetMonsterInfo(50, 2, MapDifficulty::Normal)->no, 2);
  EXPECT_EQ(table->GetMonsterInfo(50, 1, MapDifficulty::Hard)->no, 3);
  EXPECT_EQ(table->GetMonsterInfo(50, 3, MapDifficulty::Normal), nullptr);
  EXPECT_EQ(table->GetMonsterInfo(51, 1, MapDifficulty::Normal), nullptr);
  // The row left out of the index keeps its number.
  EXPECT_NE(table->TryGetValue(4), nullptr);

  // A map is enough for the search: its floor comes through CurrentLevel and its difficulty is
  // left at the default, which finds row 2, a Normal one.
  TestModeMapInfo floor2;
  floor2.type = MapType::Chaos;
  floor2.floor = 2;
  EXPECT_EQ(TableManager::Instance()->GetModeMonsterInfo<TestModeMonsterTable>(floor2, 50)->no, 2);
  EXPECT_EQ(TableManager::Instance()->GetModeMonsterInfo<TestModeMonsterTable>(floor2, 51), nullptr);
}

TEST_F(MonsterTableTest, TownAndFieldMapsFindTheirMonstersInTheFieldTable) {
  AddMonsters(Line(10001, {}) + Line(10002, {}));
  LoadToEnd();
  TableManager* tables = TableManager::Instance();
  FieldMapInfo map;
  platform::LogCapture capture;
  for (const MapType type : {MapType::Town, MapType::Field}) {
    map.type = type;
    ASSERT_NE(tables->GetModeMonsterInfo(map, 10002), nullptr);
    EXPECT_EQ(tables->GetModeMonsterInfo(map, 10002)->no, 10002);
    EXPECT_EQ(tables->GetModeMonsterInfo(map, 10003), nullptr);
  }
  // Misses on town and field maps are silent. This check must come before the unknown type below,
  // which logs a warning into the same capture.
  EXPECT_TRUE(capture.Lines().empty());
  // A type without a table of its own still searches the field monsters, so 10001 is found, but a
  // warning is logged.
  map.type = MapType::Unknown;
  EXPECT_EQ(tables->GetModeMonsterInfo(map, 10001)->no, 10001);
  EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"not defined mode!!"}));
}

}  // namespace
