// Other players' heroes: the room record written and read back, and the ranking detail, over the
// sample content's item and title rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/photon_hero_data.h"
#include "net/server_responses.h"
#include "platform/log.h"
#include "user_data_fixture.h"

namespace {

using namespace user_data_test;
using Game::Network::Server::GetUserInfoDetailResponse;
using Game::Network::Server::PhotonHeroData;
using platform::LogCapture;
using platform::LogLevel;
using Array = std::vector<int32_t>;

// The room record keys its stats by integer code, so the enum value is cast once here and reused
// as a key.
constexpr int32_t kMaxHP = static_cast<int32_t>(StatType::MaxHP);

// Builds a peer's record around the gear a test passes in. The position in equip picks the slot:
// entry 0 is the weapon, 1 the sub-weapon, 2 the armour. In each array the first value is the item
// number, and nullopt means an empty slot. equipTitle stays at its default, which the first test
// relies on to see no title worn.
PhotonHeroData RoomRecord(std::vector<std::optional<Array>> equip) {
  PhotonHeroData record;
  record.userId = "peer";
  record.level = 17;
  record.portrait = {2, 3, 5, 2, 0, 1};
  record.costume = {60001, 0};
  record.equip = std::move(equip);
  record.stat = {{kMaxHP, 1200.5}};
  return record;
}

TEST_F(UserDataTest, ARoomRecordLoadsTheFilledSlotsOnly) {
  HeroData other;
  // Weapon slot empty, sub-weapon slot names no item row, armour filled.
  const PhotonHeroData record = RoomRecord({std::nullopt, Array{49999, 1, 0, 0, 0}, Array{60001, 2, 1, 7, 30}});
  other.CopyFrom(&record);
  EXPECT_EQ(other.userId, "peer");
  EXPECT_EQ(other.level, 17);
  EXPECT_EQ(other.GetEquipItem(static_cast<int>(EquipSlot::Weapon)), nullptr);
  EXPECT_EQ(other.GetEquipItem(static_cast<int>(EquipSlot::SubWeapon)), nullptr);
  const Item::ItemData* armour = other.GetEquipItem(static_cast<int>(EquipSlot::Armor));
  ASSERT_NE(armour, nullptr);
  // Comparing the whole array shows that all five values survive the load, not just the item
  // number.
  EXPECT_EQ(armour->ToServerData(), (Array{60001, 2, 1, 7, 30}));
  // A count of one shows that neither the null slot nor 49999 left an entry behind in the item
  // table.
  EXPECT_EQ(other.inventory.itemTable.size(), 1u);
  EXPECT_EQ(other.look.portrait.ToServerData(), (Array{2, 3, 5, 2, 0, 1}));
  EXPECT_EQ(other.look.costume.armor, 60001);
  EXPECT_EQ(other.titleInfo.EquipId(), 0) << "title 0 wears none";
  EXPECT_TRUE(other.titleInfo.listHaveId.empty());
  EXPECT_EQ(other.RuntimeStat.Get(StatType::MaxHP), 1200.5);
}

TEST_F(UserDataTest, ARoomRecordTakesSixEntriesAndOnlyKnownStatCodes) {
  HeroData other;
  // A previous load must not leak into the next one.
  other.RuntimeStat.Set(StatType::Luck, 9);
  // Eight entries for a hero with six slots. The first six fill the slots in order, so entry 5
  // (50002) lands in Accessory2, while 30502 and 30503 at positions 6 and 7 must be ignored.
  PhotonHeroData record = RoomRecord({Array{30501, 1, 0, 0, 0}, Array{40001, 1, 0, 0, 0}, Array{60001, 1, 0, 0, 0},
                                      Array{50001, 1, 0, 0, 0}, Array{70001, 1, 0, 0, 0}, Array{50002, 1, 0, 0, 0},
                                      Array{30502, 1, 0, 0, 0}, Array{30503, 1, 0, 0, 0}});
  record.equipTitle = 2;
  record.stat.emplace_back(12345, 1.0);  // names no stat
  record.stat.emplace_back(static_cast<int32_t>(StatType::SpellDefence), 4.25);
  other.CopyFrom(&record);
  EXPECT_EQ(other.inventory.itemTable.size(), 6u);
  EXPECT_FALSE(other.inventory.HasItem(30502));
  // Another player's gear is not news: nothing is marked new.
  EXPECT_FALSE(other.inventory.HasNewItem());
  EXPECT_TRUE(other.inventory.GetHasNewItemTypes().empty());
  EXPECT_EQ(other.equip.Get(EquipSlot::Accessory2), 50002);
  EXPECT_EQ(other.titleInfo.EquipId(), 2);
  EXPECT_TRUE(other.titleInfo.HaveTitle(2));
  // The exact list proves three things at once: the Luck set before the load is gone, code 12345
  // was dropped, and the two known codes were kept.
  EXPECT_EQ(other.RuntimeStat.GetSettingStatTypes(), (std::vector<StatType>{StatType::MaxHP, StatType::SpellDefence}));
}

TEST_F(UserDataTest, TheRoomRecordOfALoadedHeroGivesTheSameLookGearAndStatsThroughJson) {
  user->LoadFrom(Record(SampleDocument()));
  HeroData& mine = hero();
  // The stats are computed before the record is made, because the end of the test compares the
  // record's stats with these.
  mine.RuntimeStat.Refresh(&mine, nullptr);
  const PhotonHeroData record = mine.ToPhotonHeroData();
  ASSERT_EQ(record.equip.size(), 6u);

  // Goes through real text instead of handing the json object over, so null slots, stat keys and
  // fractional values must all survive being printed and parsed.
  nlohmann::ordered_json text = record;
  const PhotonHeroData read = nlohmann::ordered_json::parse(text.dump()).get<PhotonHeroData>();
  HeroData other;
  other.CopyFrom(&read);

  EXPECT_EQ(other.userId, mine.userId);
  EXPECT_EQ(other.level, mine.level);
  EXPECT_TRUE(other.look.portrait.Equals(&mine.look.portrait));
  EXPECT_TRUE(other.look.costume.Equals(&mine.look.costume));
  EXPECT_EQ(other.titleInfo.EquipId(), mine.titleInfo.EquipId());
  for (const EquipSlot slot : HeroEquipData::Slots) {
    const Item::ItemData* theirs = other.GetEquipItem(static_cast<int>(slot));
    const Item::ItemData* ours = mine.GetEquipItem(static_cast<int>(slot));
    // Both sides must agree on whether the slot is empty. Being an ASSERT, it also stops the test
    // before theirs is dereferenced as null below.
    ASSERT_EQ(theirs == nullptr, ours == nullptr) << static_cast<int>(slot);
    if (ours != nullptr) {
      EXPECT_EQ(theirs->ToServerData(), ours->ToServerData());
    }
  }
  // The sets of stats are compared first, since the loop below walks only this hero's stats and
  // would not notice an extra one on the other side.
  EXPECT_EQ(other.RuntimeStat.GetSettingStatTypes(), mine.RuntimeStat.GetSettingStatTypes());
  for (const StatType stat : mine.RuntimeStat.GetSettingStatTypes())
    EXPECT_EQ(other.RuntimeStat.Get(stat), mine.RuntimeStat.Get(stat)) << static_cast<int32_t>(stat);
  EXPECT_TRUE(other.EqualsSkins(&mine));
}

TEST(PhotonHeroDataJsonTest, EmptySlotsAreNullAndStatsAreKeyedByCodeText) {
  PhotonHeroData record;
  record.equip = {std::nullopt, Array{40001, 1, 0, 0, 0}};
  record.stat = {{kMaxHP, 0.5}};
  const nlohmann::json j = record;
  EXPECT_TRUE(j["equip"][0].is_null());
  EXPECT_EQ(j["stat"][std::to_string(kMaxHP)], 0.5);
  // A key that is no number is left out; a member of the wrong kind refuses the record.
  const auto read = nlohmann::json::parse(R"({"stat":{"x":1,"3":2},"equip":[null,[7]]})").get<PhotonHeroData>();
  // "x" is dropped and "3" becomes code 3, with the integer 2 read as 2.0.
  EXPECT_EQ(read.stat, (std::vector<std::pair<int32_t, double>>{{3, 2.0}}));
  // The null and the one-value array both count as entries, so reading the record keeps positions
  // and does not check an entry's length.
  EXPECT_EQ(read.equip.size(), 2u);
  // An object where a list is expected must throw. The cast to void discards the value, as only
  // the exception matters.
  EXPECT_THROW(static_cast<void>(nlohmann::json::parse(R"({"equip":{}})").get<PhotonHeroData>()), nlohmann::json::exception);
}

TEST_F(UserDataTest, ARankingDetailLoadsItsGearAndReadsRankStatInTheSavedOrder) {
  GetUserInfoDetailResponse detail;
  detail.nickName = "Ranked";
  detail.level = 50;
  detail.portrait = Array{3, 2, 1, 1, 1, 0};
  detail.wpn = Array{30501, 1, 2, 3, 0};
  detail.swpn = Array{48888, 1, 0, 0, 0};  // no item row
  detail.armor = Array{60001, 1, 0, 0, 0};

  // One rankStat list with the values expected from it. The first three numbers (5000, 180, 70)
  // mean the same in both cases; the columns cover what depends on the list's length.
  struct Case {
    std::vector<int64_t> rankStat;
    double physicalDefence;
    double spellDamage;
    double spellDefence;
  };
  // With five values, 40 is PhysicalDefence and 9 is SpellDamage, which leaves SpellDefence at 0.
  // With six values, 12 comes in as PhysicalDefence and the other two move one place on, to
  // SpellDamage 40 and SpellDefence 9.
  for (const Case& c : {Case{{5000, 180, 70, 40, 9}, 40, 9, 0}, Case{{5000, 180, 70, 12, 40, 9}, 12, 40, 9}}) {
    SCOPED_TRACE(c.rankStat.size());
    detail.rankStat = c.rankStat;
    HeroData other;
    // Title 1 is put on beforehand, so the EquipId of 0 checked below shows that the load takes
    // off an old title.
    other.titleInfo.LoadData(1, "1");
    LogCapture capture;
    other.CopyFrom(&detail);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "item is undefined ! no:48888"));
    // The detail is given no separate id here, so the nickname fills both userId and name.
    EXPECT_EQ(other.userId, "Ranked");
    EXPECT_EQ(other.name, "Ranked");
    EXPECT_EQ(other.level, 50);
    EXPECT_EQ(other.titleInfo.EquipId(), 0);
    EXPECT_EQ(other.equip.Get(EquipSlot::Weapon), 30501);
    EXPECT_EQ(other.equip.Get(EquipSlot::SubWeapon), 0);
    EXPECT_EQ(other.equip.Get(EquipSlot::Armor), 60001);
    // The level is the fourth value of the gear array: {30501, 1, 2, 3, 0} gives 3.
    EXPECT_EQ(other.GetEquipItem(static_cast<int>(EquipSlot::Weapon))->level, 3);
    EXPECT_EQ(other.RuntimeStat.Get(StatType::MaxHP), 5000);
    EXPECT_EQ(other.RuntimeStat.Get(StatType::MoveSpeed), 180);
    EXPECT_EQ(other.RuntimeStat.Get(StatType::PhysicalDamage), 70);
    // Five values are the first five of the saved order: no SpellDefence.
    EXPECT_EQ(other.RuntimeStat.Get(StatType::PhysicalDefence), c.physicalDefence);
    EXPECT_EQ(other.RuntimeStat.Get(StatType::SpellDamage), c.spellDamage);
    EXPECT_EQ(other.RuntimeStat.Get(StatType::SpellDefence), c.spellDefence);
  }
}

}  // namespace
