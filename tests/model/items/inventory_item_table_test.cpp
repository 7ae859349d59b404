/*
 * Puts one InventoryData through loads, adds, uses, copies and resets, and checks that what it
 * keeps beside its item table still agrees with that table. CopyFrom takes in a save part as
 * arrays, ToServerData and WriteServerData give it back as arrays or text, and ReadServerData
 * turns text into arrays again. ExpectInStep holds the type and charm lists against the table,
 * while ExpectCharmTotals compares the kept totals with a sum from SummedCharms. Charm totals and
 * new marks may lag until a refresh or a load, so the order of calls in a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "item_tables_fixture.h"
#include "model/items/inventory_data.h"
#include "platform/log.h"

namespace {

using Item::ItemData;
using Arrays = std::vector<std::vector<int32_t>>;

// The loops below dereference ToServerData's optional for these parts unchecked, so a part added
// here must be one it answers for.
const SaveType kParts[] = {SaveType::invtWpn, SaveType::invtSwpn, SaveType::invtArm, SaveType::invtBoot,
                           SaveType::invtAcc, SaveType::invtUse,  SaveType::statStone};

// Sample numbers: swords 30501/30502 (Normal) and 30505 (Superior), a bow 31001 and a shield 40001
// have charm rows; leather 60001/60401, boots 70001, a ring 50001, potions 20001/20011 and stones
// 80001/80002 have none.
class InventoryItemTableTest : public item_test::ItemTablesTest {
 protected:
  // The inventory member is constructed before SetUp runs, so its constructor cannot count on the
  // sample rows.
  void SetUp() override { LoadSampleContent(); }

  // The lists beside the table hold exactly the table's entries: each under its row's type, and
  // those with charm values among the charmed, each once.
  static void ExpectInStep(const InventoryData& inventory) {
    // The table is the reference: the expected sets are built from it alone and the lists are then
    // held against them.
    std::map<ItemType, std::set<int32_t>> byType;
    std::set<int32_t> charmed;
    for (const auto& [no, item] : inventory.itemTable) {
      EXPECT_EQ(no, item->no);
      byType[item->Type()].insert(no);
      if (item->CharmStats() != nullptr) charmed.insert(no);
    }
    size_t listed = 0;
    // Types without entries are visited too; byType then yields an empty set, so a list that kept
    // a removed entry fails.
    for (int type = 0; type <= static_cast<int>(ItemType::Costume); ++type) {
      std::set<int32_t> numbers;
      for (const auto& entry : inventory.itemTable.OfType(static_cast<ItemType>(type))) {
        EXPECT_TRUE(numbers.insert(entry.no).second) << "listed twice: " << entry.no;
        // Compares pointers, so a list still pointing at a record since replaced in the table
        // fails even when the number is right.
        EXPECT_EQ(entry.item, inventory.Get(entry.no)) << entry.no;
        EXPECT_EQ(entry.type, static_cast<ItemType>(type));
      }
      EXPECT_EQ(numbers, byType[static_cast<ItemType>(type)]) << "type " << type;
      listed += numbers.size();
    }
    // Catches an entry whose type lies beyond Costume, which the loop over the types does not
    // visit.
    EXPECT_EQ(listed, inventory.itemTable.size());
    std::set<int32_t> charmList;
    for (const auto& entry : inventory.itemTable.WithCharms()) {
      EXPECT_TRUE(charmList.insert(entry.no).second) << "charmed twice: " << entry.no;
      EXPECT_EQ(entry.item, inventory.Get(entry.no));
    }
    EXPECT_EQ(charmList, charmed);
  }

  // The charm totals summed afresh over every entry in the table's own order.
  static std::map<ItemOption, float> SummedCharms(const InventoryData& inventory) {
    // Reads the items as they are now, so after an upgrade is written this sum is ahead of
    // CharmStat until the next refresh.
    std::map<ItemOption, float> sums;
    for (const auto& [no, item] : inventory.itemTable)
      if (const ItemOptionFloatMap* charms = item->CharmStats())
        for (const auto& [option, value] : *charms) sums[option] += value;
    return sums;
  }
  static void ExpectCharmTotals(const InventoryData& inventory, const std::map<ItemOption, float>& expected) {
    std::map<ItemOption, float> totals;
    for (const auto& [option, value] : inventory.CharmStat()) totals[option] = value;
    // The sizes are compared first because totals[option] below would quietly add a zero for a
    // missing option.
    ASSERT_EQ(totals.size(), expected.size());
    for (const auto& [option, value] : expected) EXPECT_FLOAT_EQ(totals[option], value);
  }

  InventoryData inventory;
};

TEST_F(InventoryItemTableTest, TheTypeListsStayInStepWithEveryChange) {
  platform::LogCapture quiet;
  // A row is number, count, upgrade, level and one more value: 30502 starts with two copies at
  // upgrade 1 and level 2.
  const Arrays weapons = {{30501, 1, 0, 1, 0}, {30502, 2, 1, 2, 0}, {31001, 1, 0, 0, 0}};
  const Arrays shields = {{40001, 1, 0, 0, 0}};
  inventory.CopyFrom(SaveType::invtWpn, &weapons);
  inventory.CopyFrom(SaveType::invtSwpn, &shields);
  ExpectInStep(inventory);

  // New numbers of several types, more copies of a held one, a number without a row.
  for (const int32_t no : {60001, 70001, 50001, 20001, 80001, 30505}) ASSERT_NE(inventory.AddItem(no, 2), nullptr);
  // 30501 goes from one copy to four without a second list entry.
  inventory.AddItem(30501, 3);
  inventory.AddItem(999999, 1);
  ExpectInStep(inventory);

  // Taking the last copies removes an entry from its lists; taking some keeps it.
  ASSERT_TRUE(inventory.UseItem(30502, 2));
  // Both copies of 20001 go, while 60001 below keeps one of its two.
  ASSERT_TRUE(inventory.UseItem(20001, 2));
  ASSERT_TRUE(inventory.UseItem(60001, 1));
  ExpectInStep(inventory);

  // Reloads: another order, a dropped number, a new one, a repeat and a wrong type.
  const Arrays reload = {{30505, 1, 0, 0, 0}, {31001, 4, 0, 0, 0}, {30502, 1, 0, 0, 0},
                         {30505, 9, 0, 0, 0}, {60401, 1, 0, 0, 0}};
  // The part replaces the held weapons: 30501 is missing from it and goes, 30505 drops from two
  // copies to the one in its first row while the repeat with 9 is ignored, and the armor 60401 is
  // not taken in. Armor already held, such as 60001, is left alone.
  inventory.CopyFrom(SaveType::invtWpn, &reload);
  ExpectInStep(inventory);
  EXPECT_FALSE(inventory.HasItem(30501));
  EXPECT_EQ(inventory.GetItemCount(30505), 1);
  EXPECT_EQ(inventory.GetItemCount(31001), 4);
  EXPECT_FALSE(inventory.HasItem(60401));
  EXPECT_TRUE(inventory.HasItem(60001));
  // A null part drops the shield, and the same shield row offered to the accessory part must not
  // bring it back.
  inventory.CopyFrom(SaveType::invtSwpn, nullptr);
  inventory.CopyFrom(SaveType::invtAcc, &shields);
  ExpectInStep(inventory);
  EXPECT_FALSE(inventory.HasItem(40001));

  // Entries placed straight into the table and taken out of it.
  inventory.itemTable.emplace(60401, std::make_unique<ItemData>(60401, 1, false));
  // A second emplace of a held number changes nothing: the count stays 1, not 5, and the lists
  // gain no second entry.
  inventory.itemTable.emplace(60401, std::make_unique<ItemData>(60401, 5, false));
  EXPECT_EQ(inventory.GetItemCount(60401), 1);
  EXPECT_EQ(inventory.itemTable.erase(31001), 1u);
  EXPECT_EQ(inventory.itemTable.erase(31001), 0u);
  ExpectInStep(inventory);

  // The target holds a shield beforehand to show that CopyTo replaces its contents instead of
  // merging into them.
  InventoryData copy;
  copy.AddItem(40001, 1);
  inventory.CopyTo(copy);
  ExpectInStep(copy);
  EXPECT_FALSE(copy.HasItem(40001));
  for (const SaveType part : kParts) {
    std::optional<Arrays> mine = inventory.ToServerData(part), theirs = copy.ToServerData(part);
    // Sorted on both sides so that only the contents are compared, not the order in which the two
    // tables give them.
    std::sort(mine->begin(), mine->end());
    std::sort(theirs->begin(), theirs->end());
    EXPECT_EQ(mine, theirs) << platform::EnumToString(part);
  }

  inventory.Reset();
  ExpectInStep(inventory);
  EXPECT_TRUE(inventory.itemTable.empty());
  // An empty part still answers with an empty array, not with nullopt.
  EXPECT_TRUE(inventory.ToServerData(SaveType::invtWpn)->empty());
  inventory.AddItem(30501, 1);
  ExpectInStep(inventory);
}

TEST_F(InventoryItemTableTest, AReloadGivesEveryHeldNumberThePartsStateAndNothingElse) {
  ItemData* sword = inventory.AddItem(30501, 2);
  sword->level = 5;
  sword->upgrade = 1;
  // Reading the options at level 5 before the load means a result kept from this call would show
  // afterwards, when level 7 is expected.
  ASSERT_EQ(sword->EquipOption().Level, 5);
  inventory.AddItem(30502, 1);
  ASSERT_TRUE(inventory.Get(30501)->isNew);

  // The rows stand in the opposite order to the adds, and 30501 comes with fewer copies than held,
  // so each record must be matched by number and overwritten, not added to.
  const Arrays weapons = {{30502, 3, 0, 0, 0}, {30501, 1, 2, 7, 40}};
  inventory.CopyFrom(SaveType::invtWpn, &weapons);
  const ItemData* loaded = inventory.Get(30501);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->ToServerData(), weapons[1]);
  EXPECT_FALSE(loaded->isNew);
  EXPECT_TRUE(loaded->userHave);
  // The option values follow the loaded level, as a fresh record's do.
  ItemData fresh(30501, 1, false);
  fresh.level = 7;
  EXPECT_EQ(loaded->EquipOption().Level, 7);
  ASSERT_EQ(loaded->EquipOption().size(), fresh.EquipOption().size());
  for (const auto& [option, value] : fresh.EquipOption()) {
    const auto found = loaded->EquipOption().find(option);
    ASSERT_NE(found, loaded->EquipOption().end());
    EXPECT_EQ(found->second.currValue, value.currValue);
  }
  EXPECT_EQ(inventory.Get(30502)->ToServerData(), weapons[0]);
  // The new marks went with the records they were on.
  EXPECT_FALSE(inventory.HasNewItem());

  // The same part again, as it was saved: the same arrays come back out.
  const Arrays saved = *inventory.ToServerData(SaveType::invtWpn);
  // Loading a part's own output over itself must change neither values nor row order.
  inventory.CopyFrom(SaveType::invtWpn, &saved);
  EXPECT_EQ(*inventory.ToServerData(SaveType::invtWpn), saved);
}

TEST_F(InventoryItemTableTest, NewMarksFoundAtALoadFollowTheEntries) {
  const Arrays boots = {{70001, 1, 0, 0, 0}};
  inventory.AddItem(30501, 1);
  inventory.CopyFrom(SaveType::invtBoot, &boots);
  EXPECT_TRUE(inventory.HasNewItem());
  // This clears the mark on 30501, yet HasNewItem stays true until the next load looks through the
  // entries again. Loading boots is enough, although the marked item was a weapon.
  inventory.RemoveNewMark(ItemGrade::Legend2);
  EXPECT_TRUE(inventory.HasNewItem());
  inventory.CopyFrom(SaveType::invtBoot, &boots);
  EXPECT_FALSE(inventory.HasNewItem());
  inventory.CopyFrom(SaveType::invtBoot, &boots);
  EXPECT_FALSE(inventory.HasNewItem());
  // The new armor is reported after a load of boots, and the weapon whose mark was removed does
  // not come back with it.
  inventory.AddItem(60001, 1);
  inventory.CopyFrom(SaveType::invtBoot, &boots);
  EXPECT_TRUE(inventory.HasNewItem());
  EXPECT_EQ(inventory.GetHasNewItemTypes(), std::set<ItemType>{ItemType::Armor});
  EXPECT_TRUE(inventory.HasNewItemTypes(ItemType::Armor));
  EXPECT_FALSE(inventory.HasNewItemTypes(ItemType::Weapon));
}

TEST_F(InventoryItemTableTest, CharmTotalsMatchAFreshSumAndStayStaleAsWritten) {
  const Arrays weapons = {{30501, 1, 0, 0, 0}, {30505, 1, 2, 0, 0}, {31001, 1, 1, 0, 0}};
  const Arrays shields = {{40001, 1, 3, 0, 0}};
  const Arrays boots = {{70001, 1, 0, 0, 0}};
  inventory.CopyFrom(SaveType::invtWpn, &weapons);
  inventory.CopyFrom(SaveType::invtSwpn, &shields);
  ExpectCharmTotals(inventory, SummedCharms(inventory));
  // PhysicalDamage is 5 + 10 plus 2 for each of the two upgrades of 30505, 19 in all; MaxHP is the
  // shield's 20 plus 5 for each of its three upgrades, 35.
  EXPECT_FLOAT_EQ(inventory.CharmStat().at(ItemOption::PhysicalDamage), 5.0f + 10.0f + 2.0f * 2.0f);
  EXPECT_FLOAT_EQ(inventory.CharmStat().at(ItemOption::MaxHP), 20.0f + 5.0f * 3.0f);

  // A new entry adds its charm; the sum goes on from there.
  inventory.AddItem(30502, 1);
  ExpectCharmTotals(inventory, SummedCharms(inventory));
  // A full refresh must agree with the total that AddItem extended by one entry.
  inventory.RefreshCharmStats();
  ExpectCharmTotals(inventory, SummedCharms(inventory));

  // An upgrade leaves the totals stale until the next refresh, wherever the item stands among
  // the charmed entries; a load refreshes too.
  const std::map<ItemOption, float> before = SummedCharms(inventory);
  // Written straight to the item, so the inventory is not told. Going from upgrade 0 to 4 is worth
  // the 4 extra PhysicalDamage expected after the refresh.
  inventory.Get(30501)->upgrade = 4;
  ExpectCharmTotals(inventory, before);
  inventory.RefreshCharmStats();
  EXPECT_FLOAT_EQ(inventory.CharmStat().at(ItemOption::PhysicalDamage), before.at(ItemOption::PhysicalDamage) + 4.0f);
  // The boots have no charm of their own, so the new totals after this load show that loading any
  // such part sums all entries again.
  inventory.Get(40001)->upgrade = 0;
  inventory.CopyFrom(SaveType::invtBoot, &boots);
  ExpectCharmTotals(inventory, SummedCharms(inventory));

  // Taking the last copies of a charmed item leaves the totals until the next refresh.
  const std::map<ItemOption, float> held = SummedCharms(inventory);
  ASSERT_TRUE(inventory.UseItem(30505, 1));
  ExpectCharmTotals(inventory, held);
  inventory.RefreshCharmStats();
  ExpectCharmTotals(inventory, SummedCharms(inventory));

  // A reload of a charmed part, a copy and a reset.
  inventory.CopyFrom(SaveType::invtWpn, &weapons);
  ExpectCharmTotals(inventory, SummedCharms(inventory));
  InventoryData copy;
  inventory.CopyTo(copy);
  // The copy takes the totals as they stand; the refresh after it checks that the copied entries
  // give the same sums by themselves.
  EXPECT_EQ(copy.CharmStat(), inventory.CharmStat());
  copy.RefreshCharmStats();
  ExpectCharmTotals(copy, SummedCharms(inventory));
  inventory.Reset();
  EXPECT_TRUE(inventory.CharmStat().empty());
  // Exactly 20 and one option: nothing of the totals from before the reset may remain underneath.
  inventory.AddItem(40001, 1);
  EXPECT_FLOAT_EQ(inventory.CharmStat().at(ItemOption::MaxHP), 20.0f);
  EXPECT_EQ(inventory.CharmStat().size(), 1u);
}

TEST_F(InventoryItemTableTest, APartsTextIsNlohmannsDumpOfItsArrays) {
  // The rows cover the three widths, five values for gear, six for stones and two for usables, and
  // the largest int32 as a count.
  const Arrays weapons = {{30501, 3, 2, 27, 4500}, {31001, 2147483647, 0, 0, 0}};
  const Arrays stones = {{80001, 1, 0, 4, 0, 1}, {80002, 2, 1, 0, 9999, 0}};
  const Arrays usable = {{20001, 7}};
  inventory.CopyFrom(SaveType::invtWpn, &weapons);
  inventory.CopyFrom(SaveType::statStone, &stones);
  inventory.CopyFrom(SaveType::invtUse, &usable);
  for (const SaveType part : kParts) {
    // The text is appended to, so what the caller already has in the string must survive. Parts
    // with nothing loaded are written as well, as an empty array.
    std::string text = "prefix";
    ASSERT_TRUE(inventory.WriteServerData(part, text));
    EXPECT_EQ(text, "prefix" + nlohmann::json(*inventory.ToServerData(part)).dump()) << platform::EnumToString(part);
  }
  std::string text;
  EXPECT_TRUE(inventory.WriteServerData(SaveType::statStone, text));
  EXPECT_EQ(text, "[[80001,1,0,4,0,1],[80002,2,1,0,9999,0]]");
  text.clear();
  // userSheet is not one of the array parts: the call answers false and writes nothing.
  EXPECT_FALSE(inventory.WriteServerData(SaveType::userSheet, text));
  EXPECT_TRUE(text.empty());
}

TEST_F(InventoryItemTableTest, ReadingAPartsTextGivesWhatNlohmannGives) {
  // Not only malformed text matters here. Nlohmann converts numbers that are not integers, so 1.5
  // reads as 1, 1e2 as 100 and true as 1, and the reader has to agree.
  const std::string texts[] = {
      "[]", "[[]]", "[[1,2,3,4,5],[6,7]]", " [ [ 1 , 2 ] ,\n\t[3]\r] ", "[[0,-0,-7]]",
      "[[2147483647,-2147483648]]", "[[2147483648]]", "[[99999999999]]", "[[1.5,2]]", "[[1e2]]",
      "[[01]]", "[[1],]", "[[1,]]", "[,[1]]", "[[1]] x", "[[1]", "[1,2]", "null", "{}", "[[\"1\"]]",
      "[[true]]", "[[-]]", "[[--1]]", "", "[[1]][[2]]", "[[ 12 34 ]]",
  };
  // Starts with leftovers, and each text reads into what the previous one left, so a refused text
  // must also empty the arrays.
  Arrays arrays = {{9, 9, 9}, {9}, {9}, {9}};
  for (const std::string& text : texts) {
    std::optional<Arrays> expected;
    try {
      // Both a parse error and a wrong shape, such as the flat [1,2], throw here and leave
      // expected empty.
      expected = nlohmann::json::parse(text).get<Arrays>();
    } catch (const nlohmann::json::exception&) {
    }
    const bool read = InventoryData::ReadServerData(text, arrays);
    EXPECT_EQ(read, expected.has_value()) << text;
    EXPECT_EQ(arrays, expected.value_or(Arrays{})) << text;
  }

  // The arrays are reused: a longer part, then a shorter one.
  ASSERT_TRUE(InventoryData::ReadServerData("[[1,2,3],[4,5,6],[7]]", arrays));
  // One row of one value must remain, with no 2 or 3 left over from the longer row read before.
  ASSERT_TRUE(InventoryData::ReadServerData("[[8]]", arrays));
  EXPECT_EQ(arrays, (Arrays{{8}}));
}

TEST_F(InventoryItemTableTest, AllSevenPartsGoThroughTheirTextsAndBack) {
  const std::vector<std::pair<SaveType, Arrays>> parts = {
      {SaveType::invtWpn, {{30501, 3, 2, 27, 4500}, {30505, 1, 0, 0, 0}}},
      {SaveType::invtSwpn, {{40001, 1, 1, 1, 1}}},
      {SaveType::invtArm, {{60001, 2, 0, 3, 0}, {60401, 1, 0, 0, 0}}},
      {SaveType::invtBoot, {{70001, 1, 0, 0, 0}}},
      {SaveType::invtAcc, {{50001, 1, 0, 10, 0}}},
      {SaveType::invtUse, {{20001, 7}, {20011, 1}}},
      {SaveType::statStone, {{80001, 1, 2, 30, 4000, 1}}},
  };
  for (const auto& [part, arrays] : parts) inventory.CopyFrom(part, &arrays);
  InventoryData loaded;
  // Shared by all parts, so its rows shrink from five values to two for the usables and grow to
  // six for the stones.
  Arrays pooled;
  std::string text;
  for (const SaveType part : kParts) {
    // Needed because WriteServerData appends; otherwise the second part would follow the first in
    // one string and not parse.
    text.clear();
    ASSERT_TRUE(inventory.WriteServerData(part, text));
    ASSERT_TRUE(InventoryData::ReadServerData(text, pooled));
    loaded.CopyFrom(part, &pooled);
  }
  for (const auto& [part, arrays] : parts) EXPECT_EQ(*loaded.ToServerData(part), arrays) << platform::EnumToString(part);
  // The totals come from the loads alone, with no refresh called on either side.
  EXPECT_EQ(loaded.CharmStat(), inventory.CharmStat());
}

}  // namespace
