// The slot-option presets: first values, the stored dice results and their rolls, accepting, the
// stats of the selected preset, the saved form and the list reports, on a small table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/slot_option_data.h"
#include "data/table_manager.h"
#include "data/table_test_support.h"
#include "model/player/hero_slot_option_data.h"
#include "model/stats/character_runtime_stat.h"  // StatDoubleMap
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

using namespace Game::Network::Server;
using platform::LogLevel;

// Weapon: two grade-1 options and one grade-2 option; SubWeapon: two grade-1 options. The other
// slots have no rows, so they stay empty.
class HeroSlotOptionDataTest : public table_test::TableLoadTest {
 protected:
  // The rows must be added before the tables are loaded. Weapon rows have equal minimum and
  // maximum, so their values are known exactly, while the SubWeapon values vary between 5000 and
  // 6000. The fixed seed makes the draws repeat from run to run.
  HeroSlotOptionDataTest() {
    content.AddTable("SlotOptionDataTable", "SlotOptionDataTableAsset",
                     "id,slot,stat,grade,stat_min_value,stat_max_value,prob\n"
                     "1,Weapon,SlotOption_p_dam,1,10000,10000,1\n"
                     "2,Weapon,SlotOption_s_dam,1,20000,20000,1\n"
                     "3,Weapon,SlotOption_a_spd,2,30000,30000,1\n"
                     "4,SubWeapon,SlotOption_s_cri,1,5000,6000,1\n"
                     "5,SubWeapon,SlotOption_penetration,1,5000,6000,1\n");
    LoadToEnd();
    platform::Random::InitState(7);
  }

  // Takes out the lines so that two stored results can be compared as plain vectors.
  static std::vector<HeroSlotOptionRandomInfo::RandomInfo> Lines(const HeroSlotOptionRandomInfo& info) {
    return info.listInfo;
  }
  static HeroSlotOptionPresetItemResponse Line(int32_t grade, const char* stat, int32_t value) {
    return {grade, stat, value};
  }
};

TEST_F(HeroSlotOptionDataTest, ANewPlayerStartsWithGradeOneLinesAndFiftyResultsOfTwoOptionsInEverySlot) {
  HeroSlotOptionData slots;
  // A null save means a new player: both presets are opened and filled with drawn values, and the
  // data is marked dirty because none of it has been saved.
  slots.CopyFrom(nullptr);
  EXPECT_TRUE(slots.Dirty());
  ASSERT_EQ(slots.listPreset.size(), 2u);
  const SlotOptionDataTable& table = *TableManager::Instance()->GetTable<SlotOptionDataTable>();
  for (int32_t preset = 0; preset < 2; ++preset) {
    EXPECT_TRUE(slots.GetPresetData(preset)->open);
    for (const EquipSlot slot : {EquipSlot::Weapon, EquipSlot::SubWeapon}) {
      const auto* data = slots.GetPresetData(preset, slot);
      ASSERT_NE(data, nullptr);
      // Weapon also has a grade-2 row, so this checks that the first values are drawn from grade 1
      // only.
      EXPECT_EQ(data->current[0].grade, 1);
      EXPECT_EQ(data->current[1].grade, 1);
      // The two lines of a slot never share a stat. Weapon and SubWeapon have just two grade-1
      // rows each, so both rows are used.
      EXPECT_NE(data->current[0].stat, data->current[1].stat);
      EXPECT_FALSE(data->HaveWaitData());
      EXPECT_EQ(data->indexRandomList, 0);
      ASSERT_EQ(data->listRandomInfo.size(), 50u);
      for (const HeroSlotOptionRandomInfo& result : data->listRandomInfo) {
        ASSERT_EQ(result.listInfo.size(), 2u);
        EXPECT_NE(table.GetValue(result.listInfo[0].id)->stat, table.GetValue(result.listInfo[1].id)->stat);
        EXPECT_EQ(table.GetValue(result.listInfo[0].id)->slot, slot);
      }
      EXPECT_TRUE(slots.NeedToSave(preset, slot));
    }
    EXPECT_TRUE(slots.GetPresetData(preset, EquipSlot::Armor)->listRandomInfo.empty()) << "no rows, no results";
  }
  // There are presets 0 and 1 only. An index outside them, 2 or -1, answers null or false and is
  // not an error.
  EXPECT_EQ(slots.GetPresetData(2), nullptr);
  EXPECT_EQ(slots.PlayRandom(2, EquipSlot::Weapon, nullptr), nullptr);
  EXPECT_FALSE(slots.NeedToSave(-1, EquipSlot::Weapon));
}

TEST_F(HeroSlotOptionDataTest, RollsTakeTheStoredResultsInOrderAndTheFiftiethStartsANewList) {
  HeroSlotOptionData slots;
  slots.CopyFrom(nullptr);
  // A copy and not a reference, because the fiftieth roll replaces the list and the comparison
  // still needs the old results.
  const std::vector<HeroSlotOptionRandomInfo> stored = slots.GetPresetData(0, EquipSlot::Weapon)->listRandomInfo;
  HeroSlotOptionData::Records records;
  for (int i = 0; i < 49; ++i) {
    const auto* result = slots.PlayRandom(0, EquipSlot::Weapon, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ((*result)[0].dataId, stored[static_cast<size_t>(i)].listInfo[0].id);
    EXPECT_EQ((*result)[1].statValue, stored[static_cast<size_t>(i)].listInfo[1].value);
  }
  // Each roll moves the index on by one and only reads the list. After 49 rolls the last result,
  // at index 49, is still unused and there is no new list to save.
  EXPECT_EQ(slots.GetPresetData(0, EquipSlot::Weapon)->indexRandomList, 49);
  EXPECT_FALSE(slots.NeedToSave(0, EquipSlot::Weapon));

  // Read before the roll, which overwrites the pending lines. The record below must show this
  // older grade as its previous value.
  const int32_t pendingGrade = slots.GetPresetData(0, EquipSlot::Weapon)->wait[0].grade;
  const auto* last = slots.PlayRandom(0, EquipSlot::Weapon, &records);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ((*last)[0].dataId, stored[49].listInfo[0].id);
  const auto* weapon = slots.GetPresetData(0, EquipSlot::Weapon);
  // The roll returns the old result 49 and then replaces the used-up list: the index goes back to
  // 0 and 50 new results are drawn.
  EXPECT_EQ(weapon->indexRandomList, 0);
  EXPECT_EQ(weapon->listRandomInfo.size(), 50u);
  EXPECT_TRUE(slots.NeedToSave(0, EquipSlot::Weapon));
  // The pending lines hold the rolled result; the records tell the index, then each line.
  EXPECT_EQ(weapon->wait[0].stat, (*last)[0].stat);
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0], LogGoodsData("Random Index", 49, 1, 0));
  EXPECT_EQ(records[1], LogGoodsData("After 0 - 등급", pendingGrade, (*last)[0].grade, (*last)[0].grade))
      << "from the pending grade of the 49th roll";
  EXPECT_EQ(records[6].code, "After 1 - 값");
  EXPECT_EQ(records[6].nowQty, std::to_string((*last)[1].statValue));
}

TEST_F(HeroSlotOptionDataTest, AcceptingMovesFilledPendingLinesIntoTheCurrentOnes) {
  HeroSlotOptionData slots;
  slots.CopyFrom(nullptr);
  auto* weapon = slots.GetPresetData(0, EquipSlot::Weapon);
  EXPECT_FALSE(slots.SetCurrentFromWait(0, EquipSlot::Weapon, nullptr)) << "nothing pending";
  // Copied because accepting overwrites the current lines, and the old values are needed to check
  // the records.
  const HeroSlotOptionPresetItemData oldFirst = weapon->current[0];
  const auto* rolled = slots.PlayRandom(0, EquipSlot::Weapon, nullptr);
  ASSERT_NE(rolled, nullptr);
  const HeroSlotOptionRandomResult first = (*rolled)[0];
  // Empties one of the two pending lines. Accepting takes both lines or neither, so the filled one
  // must stay pending.
  weapon->wait[1].Init();
  EXPECT_FALSE(slots.SetCurrentFromWait(0, EquipSlot::Weapon, nullptr)) << "one pending line empty";
  EXPECT_EQ(weapon->wait[0].stat, first.stat) << "nothing changed";

  // A new roll fills both pending lines again, including the one emptied above.
  slots.PlayRandom(0, EquipSlot::Weapon, nullptr);
  // Copied before accepting, which clears the pending lines.
  const HeroSlotOptionPresetItemData accepted = weapon->wait[0];
  HeroSlotOptionData::Records records;
  EXPECT_TRUE(slots.SetCurrentFromWait(0, EquipSlot::Weapon, &records));
  EXPECT_EQ(weapon->current[0].stat, accepted.stat);
  EXPECT_EQ(weapon->current[0].value, accepted.value);
  // An accepted line is reset to the empty state, grade -1 and stat None, and that is why a second
  // accept is refused.
  EXPECT_EQ(weapon->wait[0].grade, -1);
  EXPECT_EQ(weapon->wait[1].stat, ItemOption::None);
  EXPECT_FALSE(slots.SetCurrentFromWait(0, EquipSlot::Weapon, nullptr)) << "accepted once";

  // Two groups of 2 lines * 3 values. The first six records show the pending lines being cleared,
  // and the last six show the current lines taking the accepted values.
  ASSERT_EQ(records.size(), 12u);
  EXPECT_EQ(records[0], LogGoodsData("After 0 - 등급", accepted.grade, -1, -1));
  EXPECT_EQ(records[1], LogGoodsData("After 0 - 속성", static_cast<int64_t>(accepted.stat), 0, 0));
  EXPECT_EQ(records[6], LogGoodsData("Before 0-등급", oldFirst.grade, accepted.grade, accepted.grade));
  EXPECT_EQ(records[8], LogGoodsData("Before 0 - 값", oldFirst.value, accepted.value, accepted.value));
}

TEST_F(HeroSlotOptionDataTest, TheSelectedOpenPresetAddsItsLinesInMillionthsToBothSidesOfAttackSpeed) {
  HeroSlotOptionData slots;
  // Gives both presets empty lines without drawing, so the test can set exactly the lines it
  // wants.
  slots.Reset();
  auto* weapon = slots.GetPresetData(0, EquipSlot::Weapon);
  weapon->current[0].Reset(Line(2, "SlotOption_a_spd", 30000));
  weapon->current[1].Reset(Line(1, "SlotOption_p_dam", 10000));
  // The same stat as a Weapon line, to show that slots add up: 10000 + 15000 = 25000 millionths,
  // or 0.025.
  slots.GetPresetData(0, EquipSlot::SubWeapon)->current[0].Reset(Line(1, "SlotOption_p_dam", 15000));
  StatDoubleMap stats;
  platform::LogCapture capture;
  ASSERT_TRUE(slots.GetApplyPresetData(stats));
  // Two different options make three stats, because attack speed is entered once for each hand.
  EXPECT_EQ(stats.size(), 3u);
  // The values pass through float before they are stored as double, so the expected numbers are
  // written the same way. A plain 0.03 would differ in the last digits.
  EXPECT_EQ(stats.at(StatType::AttackSpeedWeapon), static_cast<double>(0.03f));
  EXPECT_EQ(stats.at(StatType::AttackSpeedSubWeapon), static_cast<double>(0.03f));
  EXPECT_EQ(stats.at(StatType::PhysicalDamage), static_cast<double>(0.025f));
  // The empty lines of the other slots have no stat.
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not find stat type!! : None"));

  slots.SetSelectPreset(1);
  EXPECT_FALSE(slots.GetApplyPresetData(stats)) << "preset 1 has only empty lines";
  slots.SetSelectPreset(0);
  slots.GetPresetData(0)->open = false;
  EXPECT_FALSE(slots.GetApplyPresetData(stats));
  // The map held three stats from the first call, so being empty shows that a failed call does not
  // leave old values behind.
  EXPECT_TRUE(stats.empty());
  // An index with no preset can be selected, but it applies nothing.
  slots.SetSelectPreset(5);
  EXPECT_FALSE(slots.GetApplyPresetData(stats));
}

TEST_F(HeroSlotOptionDataTest, TheSavedFormRoundTripsAndKeepsAClosedPresetClosed) {
  HeroSlotOptionData slots;
  slots.CopyFrom(nullptr);
  // One roll in the second preset gives it a stored index other than 0 and filled pending lines,
  // so both are covered by the round trip.
  slots.PlayRandom(1, EquipSlot::SubWeapon, nullptr);
  slots.GetPresetData(1)->open = false;
  slots.SetSelectPreset(1);
  const HeroSlotOptionResponse saved = slots.ToServerData();
  ASSERT_TRUE(saved.preset.has_value());
  ASSERT_EQ(saved.preset->size(), 2u);
  EXPECT_EQ((*saved.preset)[1].first, "1");
  EXPECT_EQ((*saved.preset)[1].second.open, 0);
  ASSERT_EQ((*saved.preset)[0].second.equip->size(), 6u);
  // The index first, then 50 results of two lines, each line a row id and a value: 1 + 50 * 4 =
  // 201.
  EXPECT_EQ((*(*saved.preset)[0].second.equip)[0].listRand->size(), 201u);
  EXPECT_EQ((*(*saved.preset)[1].second.equip)[1].listRand->front(), 1) << "SubWeapon, rolled once";
  EXPECT_EQ((*(*saved.preset)[0].second.equip)[2].listRand, IntArray{0}) << "Armor: no results";
  EXPECT_EQ((*(*saved.preset)[0].second.equip)[2].current->front().stat, "None");

  HeroSlotOptionData loaded;
  loaded.CopyFrom(&saved);
  // A complete save needs no drawing, so loading it leaves nothing to be saved again.
  EXPECT_FALSE(loaded.Dirty());
  EXPECT_EQ(loaded.SelectPreset(), 1);
  EXPECT_FALSE(loaded.GetPresetData(1)->open) << "opening a preset is a purchase";
  EXPECT_TRUE(loaded.GetPresetData(0)->open);
  // Saving the loaded data again and comparing the two forms checks what the load kept, slot by
  // slot.
  const HeroSlotOptionResponse again = loaded.ToServerData();
  for (size_t p = 0; p < 2; ++p)
    for (size_t s = 0; s < 6; ++s) {
      const auto& a = (*(*saved.preset)[p].second.equip)[s];
      const auto& b = (*(*again.preset)[p].second.equip)[s];
      EXPECT_EQ(a.listRand, b.listRand) << p << " " << s;
      for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*a.current)[i].stat, (*b.current)[i].stat);
        EXPECT_EQ((*a.wait)[i].value, (*b.wait)[i].value);
      }
    }

  // Without preset "1" the second preset starts over with first values; the first keeps its lines.
  HeroSlotOptionResponse partial = saved;
  // The presets are stored in order, so this removes the one with key "1".
  partial.preset->pop_back();
  HeroSlotOptionData half;
  half.CopyFrom(&partial);
  EXPECT_TRUE(half.Dirty());
  EXPECT_TRUE(half.GetPresetData(1)->open);
  EXPECT_EQ(half.GetPresetData(1, EquipSlot::Weapon)->listRandomInfo.size(), 50u);
  // Any one stored result would do. If preset 0 had been drawn again, its lines would no longer
  // match the ones saved.
  EXPECT_EQ(Lines(half.GetPresetData(0, EquipSlot::Weapon)->listRandomInfo[3]),
            Lines(slots.GetPresetData(0, EquipSlot::Weapon)->listRandomInfo[3]));
}

TEST_F(HeroSlotOptionDataTest, TheJsonWrittenStraightFromThePresetsIsTheJsonOfTheSavedForm) {
  // Checks that the direct writer and the way through the response object give the same text. The
  // json type keeps its key order, so a difference in order fails as well.
  const auto expectSame = [](const HeroSlotOptionData& slots, const char* what) {
    // Starts with a string in the target, to show that the writer replaces what was there and does
    // not add to it.
    nlohmann::ordered_json written = "held before";
    slots.WriteServerData(written);
    nlohmann::ordered_json expected;
    to_json(expected, slots.ToServerData());
    EXPECT_EQ(written.dump(), expected.dump()) << what;
  };
  expectSame(HeroSlotOptionData(), "no presets");
  HeroSlotOptionData slots;
  slots.CopyFrom(nullptr);
  expectSame(slots, "a new player");

  slots.PlayRandom(0, EquipSlot::Weapon, nullptr);
  slots.PlayRandom(1, EquipSlot::SubWeapon, nullptr);
  ASSERT_TRUE(slots.SetCurrentFromWait(1, EquipSlot::SubWeapon, nullptr));
  slots.GetPresetData(1)->open = false;
  slots.SetSelectPreset(1);
  expectSame(slots, "pending and accepted lines, a closed preset");

  // A slot missing from a preset, a stored result of one line and a third preset.
  slots.GetPresetData(0)->equip.erase(EquipSlot::Boot);
  slots.GetPresetData(1, EquipSlot::Weapon)->listRandomInfo[3].listInfo.pop_back();
  slots.listPreset.emplace_back();
  expectSame(slots, "odd shapes");
}

TEST_F(HeroSlotOptionDataTest, ASlotWhoseStoredResultsCannotBeReadDrawsItsListAnewAtTheRoll) {
  struct Case {
    const char* what;
    IntArray listRand;
  };
  // The first number is the index, and each result after it takes four. {7} has no results at all.
  // {1, 1, 10000, 2, 20000} has only result 0 but points at 1. {0, 1, 10000, 99, 5} points at a
  // result whose second line names row 99, which the table does not have.
  const Case cases[] = {
      {"index only", {7}},
      {"index past the results", {1, 1, 10000, 2, 20000}},
      {"a row that is gone", {0, 1, 10000, 99, 5}},
  };
  for (const Case& c : cases) {
    HeroSlotOptionPresetClassificationResponse weapon;
    weapon.listRand = c.listRand;
    HeroSlotOptionPresetResponse preset;
    preset.open = 1;
    preset.equip = std::vector<HeroSlotOptionPresetClassificationResponse>{weapon};
    HeroSlotOptionResponse saved;
    // Both keys are present, because a preset missing from the save would be started over with
    // first values.
    saved.preset = RecordMap<HeroSlotOptionPresetResponse>{{"0", preset}, {"1", preset}};
    HeroSlotOptionData slots;
    slots.CopyFrom(&saved);
    // Loading keeps the stored index as it is, even when it points at nothing. The list is only
    // replaced when a roll needs it.
    EXPECT_EQ(slots.GetPresetData(0, EquipSlot::Weapon)->indexRandomList, c.listRand[0]) << c.what;

    platform::LogCapture capture;
    const auto* result = slots.PlayRandom(0, EquipSlot::Weapon, nullptr);
    ASSERT_NE(result, nullptr) << c.what;
    EXPECT_NE((*result)[0].stat, ItemOption::None) << c.what;
    EXPECT_EQ(slots.GetPresetData(0, EquipSlot::Weapon)->listRandomInfo.size(), 50u) << c.what;
    // The roll draws 50 new results and takes the first of them at once, which leaves the index at
    // 1 whatever it was before.
    EXPECT_EQ(slots.GetPresetData(0, EquipSlot::Weapon)->indexRandomList, 1) << c.what;
    EXPECT_TRUE(slots.NeedToSave(0, EquipSlot::Weapon)) << c.what;
    // Replacing the list is reported once, not once for each missing result.
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u) << c.what;
    // The next roll reads the new list as it is.
    slots.PlayRandom(0, EquipSlot::Weapon, nullptr);
    EXPECT_FALSE(slots.NeedToSave(0, EquipSlot::Weapon)) << c.what;
  }

  // A slot without rows has nothing to draw: the roll answers none.
  HeroSlotOptionData empty;
  empty.CopyFrom(nullptr);
  EXPECT_EQ(empty.PlayRandom(0, EquipSlot::Armor, nullptr), nullptr);
}

TEST_F(HeroSlotOptionDataTest, ACutListTailAndAnUnknownOptionNameLoadAsWholeResultsAndNone) {
  HeroSlotOptionPresetClassificationResponse weapon;
  // After the index, 1, 10000, 2, 20000 make one whole result. The last pair is only half of one,
  // so it is dropped and reported.
  weapon.listRand = IntArray{0, 1, 10000, 2, 20000, 1, 10000};
  weapon.current = std::vector<HeroSlotOptionPresetItemResponse>{Line(1, "SlotOption_nothing", 5)};
  HeroSlotOptionPresetEquipClassificationData data;
  platform::LogCapture capture;
  data.Reset(weapon);
  EXPECT_EQ(data.listRandomInfo.size(), 1u);
  // An unknown option name becomes None, but the line keeps its value, so a line with a value does
  // not always have a stat.
  EXPECT_EQ(data.current[0].stat, ItemOption::None);
  EXPECT_EQ(data.current[0].value, 5);
  EXPECT_EQ(data.current[1].grade, -1) << "missing from the save: empty";
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "슬롯 데이터 파싱 에러! 있으면 안되!!"));
}

TEST_F(HeroSlotOptionDataTest, DrawsFollowTheWeightsAndASecondLineNeedsASecondOption) {
  const SlotOptionDataTable& table = *TableManager::Instance()->GetTable<SlotOptionDataTable>();
  // Copied out of the table so that the weight can be changed without touching the loaded row.
  SlotOptionData heavy = *table.GetValue(1);
  heavy.prob = 0;
  HeroSlotOptionData::Candidates weighted{&heavy, table.GetValue(2)};
  // Row 1 has weight 0 and row 2 weight 1, so every draw must give row 2 even though row 1 comes
  // first.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(HeroSlotOptionData::GetRandomResult(weighted).dataId, 2);

  // Weights summing to 0 take the first candidate, logged.
  SlotOptionData none = *table.GetValue(2);
  none.prob = 0;
  HeroSlotOptionData::Candidates zero{&heavy, &none};
  platform::LogCapture capture;
  EXPECT_EQ(HeroSlotOptionData::GetRandomResult(zero).dataId, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "슬롯 옵션 랜덤 오류! 있을 수 없다."));

  HeroSlotOptionData::Candidates single{table.GetValue(1)};
  // Two lines always come back. The second must be a different option, and with a single candidate
  // there is none left to draw.
  const auto lines = HeroSlotOptionData::GetRandomResultList(single);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].stat, ItemOption::SlotOption_p_dam);
  EXPECT_EQ(lines[1].stat, ItemOption::None) << "no second option: an empty line";
  EXPECT_EQ(lines[1].dataId, 0);
}

TEST_F(HeroSlotOptionDataTest, TheListReportsNameEveryPresetAndSlotWithTheirStoredLines) {
  HeroSlotOptionPresetClassificationResponse weapon;
  // Index 0 and two results of four numbers: rows 1 and 2, then rows 2 and 1. The same pairs
  // appear in the expected text below.
  weapon.listRand = IntArray{0, 1, 10000, 2, 20000, 2, 20000, 1, 10000};
  HeroSlotOptionPresetResponse preset;
  preset.open = 1;
  preset.equip = std::vector<HeroSlotOptionPresetClassificationResponse>{weapon};
  HeroSlotOptionPresetResponse bare;
  bare.open = 1;
  HeroSlotOptionResponse saved;
  saved.preset = RecordMap<HeroSlotOptionPresetResponse>{{"0", preset}, {"1", bare}};
  HeroSlotOptionData slots;
  slots.CopyFrom(&saved);

  // The slots after Weapon, in slot order and without results. They are listed even when empty,
  // and both presets share this part.
  const std::string emptySlots =
      R"("Slot_SubWeapon":[],"Slot_Armor":[],"Slot_Boot":[],"Slot_Accessory1":[],"Slot_Accessory2":[])";
  // The text is a run of json members without the outer braces, so whoever uses it has to add
  // them. Preset 1 was saved without gear and still lists all six slots.
  EXPECT_EQ(slots.SlotOptionRandomPresetListText(),
            R"("Preset_0":{"Slot_Weapon":[{"0":[1,10000],"1":[2,20000]},{"0":[2,20000],"1":[1,10000]}],)" + emptySlots +
                R"(},"Preset_1":{"Slot_Weapon":[],)" + emptySlots + "}");
  // The form for one preset and slot keeps the nesting of the full report but names only what was
  // asked for.
  EXPECT_EQ(slots.SlotOptionRandomPresetListText(0, EquipSlot::Weapon),
            R"("Preset_0":{"Slot_Weapon":[{"0":[1,10000],"1":[2,20000]},{"0":[2,20000],"1":[1,10000]}]})");

  // A load without drawing reports nothing; first values mark the part and report.
  slots.UpdateSaveFlag();
  EXPECT_FALSE(NetworkManager::Instance()->HasChangeData(SaveType::eqSlot));
  // Drawing first values makes the data dirty. UpdateSaveFlag then passes that on as a save mark
  // for eqSlot and clears the dirty flag, so one change is reported once.
  slots.initPresetOptionValue(1);
  slots.UpdateSaveFlag();
  EXPECT_FALSE(slots.Dirty());
  EXPECT_TRUE(NetworkManager::Instance()->HasChangeData(SaveType::eqSlot));
}

}  // namespace
