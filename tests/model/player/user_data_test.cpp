// The login load of the whole player: a new account, the sample player, and each saved part
// written back as it was read.
#include "model/player/user_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/world/field_map_info.h"
#include "model/items/inventory_data.h"
#include "platform/log.h"
#include "user_data_fixture.h"

namespace {

using namespace user_data_test;

TEST_F(UserDataTest, ANewAccountLoadsALevelOneHeroWithTheStartingItems) {
  user->LoadFrom(Record(NewAccountDocument()));
  EXPECT_EQ(hero().name, "Player");
  EXPECT_EQ(hero().userId, "new-player");
  EXPECT_EQ(hero().level, 1);
  EXPECT_EQ(hero().lastMap, 1);
  // Two weapons, two sub rows, two armors, one pair of boots and one accessory; the usable and
  // stone lists are empty and add nothing.
  EXPECT_EQ(hero().inventory.itemTable.size(), 8u);
  EXPECT_EQ(hero().wealth.GetTicketSaveFormString(), "0,0,0,0,0");
  EXPECT_EQ(hero().wealth.GetUpgradeMetal(), "0,0,0,0,0,0,0");
  EXPECT_EQ(hero().look.portrait.ToServerData(), (std::vector<int32_t>{1, 1, 0, 1, 0, 0}));
  EXPECT_EQ(hero().equip.StoneSaveFormString(), "0,0,0,0,0,0");
  // The one text that does not come back as it went in: the empty list "[]" is written as "0".
  EXPECT_EQ(hero().titleInfo.GetHoldTitleToServerData(), "0");
  EXPECT_FALSE(user->info.AdFree);
  EXPECT_EQ(user->info.joinDateTime, kSampleNoon);
}

TEST_F(UserDataTest, TheSamplePlayerLoadsItsAccountHeroPurseAndEquipment) {
  user->LoadFrom(Record(SampleDocument()));
  EXPECT_EQ(hero().name, "Hanbyeol");
  EXPECT_EQ(hero().level, 42);
  EXPECT_EQ(hero().exp, 18250u);
  EXPECT_EQ(hero().maxCombatPower, 5400);
  EXPECT_EQ(hero().lastMap, 103);
  EXPECT_TRUE(user->info.AdFree);
  EXPECT_FALSE(user->info.closeChat);
  EXPECT_EQ(hero().wealth.gold, 1250000);
  EXPECT_EQ(hero().wealth.consumedCash, 8800);
  EXPECT_EQ(hero().wealth.pet_candy, 1800);
  // A balance past the 32-bit range survives.
  EXPECT_EQ(hero().wealth.wp_ugem, 5000000000LL);
  // Ticket counts come back without brackets, the plain form that each list of the sheet is
  // written in.
  EXPECT_EQ(hero().wealth.GetTicketSaveFormString(), "3,2,2,2,2");
  EXPECT_EQ(hero().equip.Get(EquipSlot::Weapon), 30512);
  EXPECT_EQ(hero().equip.Get(EquipSlot::Accessory2), 50012);
  // The bracketed stone text sets the first and the last slot too.
  EXPECT_EQ(hero().equip.StoneSaveFormString(), "80003,80102,0,80204,0,0");
  // The quick slots take the potion options.
  EXPECT_EQ(hero().equip.Get(EquipSlot::Usable1), 20001);
  EXPECT_EQ(hero().equip.Get(EquipSlot::Usable2), 20011);
  EXPECT_EQ(hero().inventory.itemTable.size(), 41u);
  EXPECT_TRUE(hero().IsEquipedPet());
}

// Every saved part, written back right after the load, is the member it was read from.
TEST_F(UserDataTest, EachPartIsWrittenBackAsItWasRead) {
  const json document = SampleDocument();
  user->LoadFrom(Record(document));
  HeroData& h = hero();
  // Works for each part's own record type, because the unqualified to_json call is resolved by the
  // type of the argument.
  const auto asJson = [](const auto& record) {
    json j;
    to_json(j, record);
    return j;
  };
  // ToServerData may return no value; an empty list then stands in, so such a part is compared as
  // [] with the document.
  const auto inventory = [&](SaveType type) { return json(h.inventory.ToServerData(type).value_or(std::vector<std::vector<int32_t>>{})); };
  json pet = document["pet"];
  pet["candy"] = 0;  // the purse saves the candy, not the pet part
  // Each entry holds the part's name, then what the hero writes, then what the document held. A
  // newly saved part is only checked once it has a line here.
  const std::vector<std::pair<std::string, std::pair<json, json>>> parts = {
      {"invtWpn", {inventory(SaveType::invtWpn), document["invtWpn"]}},
      {"invtSwpn", {inventory(SaveType::invtSwpn), document["invtSwpn"]}},
      {"invtArm", {inventory(SaveType::invtArm), document["invtArm"]}},
      {"invtBoot", {inventory(SaveType::invtBoot), document["invtBoot"]}},
      {"invtAcc", {inventory(SaveType::invtAcc), document["invtAcc"]}},
      {"invtUse", {inventory(SaveType::invtUse), document["invtUse"]}},
      {"statStone", {inventory(SaveType::statStone), document["statStone"]}},
      {"pet", {asJson(h.petInfo.ToServerData()), pet}},
      {"buy", {asJson(h.purchaseInfo.ToServerData()), document["buy"]}},
      {"clearLev", {asJson(h.modeProgress.ToServerData()), document["clearLev"]}},
      {"mobKill", {asJson(h.monKillInfo.ToServerData()), document["mobKill"]}},
      {"asgmt", {asJson(h.missionInfo.ToServerData()), document["asgmt"]}},
      {"attendance", {asJson(h.attendanceInfo.ToServerData()), document["attendance"]}},
      {"pass", {asJson(h.missionPassInfo.ToServerData()), document["pass"]}},
      {"evtProc", {asJson(h.eventInfo.ToServerData()), document["evtProc"]}},
      {"guideQuest", {asJson(h.guideQuestInfo.ToServerData()), document["guideQuest"]}},
  };
  for (const auto& [name, written] : parts) {
    // Copies, since the sort below reorders them in place and the table is const.
    json sorted = written.first;
    json expected = written.second;
    // Row order carries no meaning for items, so both sides are sorted. JSON arrays compare
    // element by element, which puts the item number first. The other parts must match in their
    // written order.
    if (name.starts_with("invt") || name == "statStone") {
      // The inventory writes its items by number.
      std::sort(sorted.begin(), sorted.end());
      std::sort(expected.begin(), expected.end());
    }
    // Comparing the dumped text is stricter than comparing values: ordered_json keeps the key
    // order, so a moved key fails, and so does a 1 that comes back as 1.0.
    EXPECT_EQ(sorted.dump(), expected.dump()) << name;
  }

  // One sheet collects the columns of all the calls. The loop ends at statStoneEquip, so a type
  // placed after it in the enum would not be visited and the bound would have to move. The combat
  // power is left out of the comparison.
  HeroData::UserSheet sheet;
  for (int type = 0; type <= static_cast<int>(UserSheetType::statStoneEquip); ++type)
    if (type != static_cast<int>(UserSheetType::combatPower)) h.WriteUserSheet(static_cast<UserSheetType>(type), user->info.AdFree, sheet);
  // Keys are looked up in a const document, which can't add a missing one. Each column the hero
  // writes must therefore exist in the sample's userSheet.
  const json& saved = document["userSheet"];
  for (const auto& [key, value] : sheet) {
    std::string expected = saved[key].get<std::string>();
    // Lists the new-account form writes in brackets come back plain.
    std::erase(expected, '[');
    std::erase(expected, ']');
    EXPECT_EQ(value, expected) << key;
  }
}

// Each entry is read by itself: a missing one is filled with 0, an unreadable one becomes 0
// without touching its neighbours, and a sixth is dropped. Thus "[a,2,3,4,5]" gives 0,2,3,4,5, and
// brackets are optional.
TEST_F(UserDataTest, TicketTextsFallBackPerEntry) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "0,0,0,0,0"}, {"[3,1]", "3,1,0,0,0"}, {"[a,2,3,4,5]", "0,2,3,4,5"}, {"1,2,3,4,5,6", "1,2,3,4,5"}};
  for (const auto& [text, tickets] : cases) {
    // A fresh document for each case, loaded over the same user, so the zeros expected for a short
    // text also show that the previous case's tickets are gone.
    json document = NewAccountDocument();
    document["userSheet"]["tix"] = text;
    user->LoadFrom(Record(document));
    EXPECT_EQ(hero().wealth.GetTicketSaveFormString(), tickets) << text;
  }
}

// Three outcomes for a saved map: an open one is kept (101), an existing but closed one gives way
// to the record map (104 becomes 102), and a number without a row leads to map 1.
TEST_F(UserDataTest, TheStandingMapFallsBackToTheRecordOrTheTown) {
  struct Case {
    std::string recordMap;
    int lastMap;
    int loaded;
  };
  // Record 102 not cleared opens 101 and 102; 104 is not open yet; 999 has no row.
  for (const Case& c : {Case{"102,0,101", 101, 101}, Case{"102,0,101", 104, 102}, Case{"102,0,101", 999, 1}}) {
    json document = NewAccountDocument();
    document["userSheet"]["recordMap"] = c.recordMap;
    document["userSheet"]["lastMap"] = std::to_string(c.lastMap);
    user->LoadFrom(Record(document));
    EXPECT_EQ(hero().lastMap, c.loaded) << c.lastMap;
  }

  // Set by hand after the load, which would have replaced 999 already. GetLastMapData has to
  // repair the number itself: it returns a usable map, writes 1 back into lastMap and logs a
  // warning.
  hero().lastMap = 999;
  platform::LogCapture capture;
  const FieldMapInfo* map = hero().GetLastMapData();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(hero().lastMap, 1);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "해당 맵 데이터가 존재하지 않습니다. mapID[999] 마을 맵을 로딩 합니다."));
}

// The flags are compared with 1 and not tested for non-zero, so a saved 2 reads as off, both for
// the number in info and for the text in the sheet. An empty nickname loads as "Player".
TEST_F(UserDataTest, AccountFlagsCountOnlyOneAsSetAndStatsWriteBackWhole) {
  json document = NewAccountDocument();
  document["info"]["closeChat"] = 2;
  document["userSheet"]["AdFree"] = "2";
  document["userSheet"]["str"] = "12";
  document["info"]["nickName"] = "";
  user->LoadFrom(Record(document));
  EXPECT_FALSE(user->info.closeChat);
  EXPECT_FALSE(user->info.AdFree);
  EXPECT_EQ(hero().name, "Player");
  EXPECT_EQ(hero().stat.str, 12.0);
  HeroData::UserSheet sheet;
  // Only the requested column is written, and the stat held as 12.0 is saved as "12" without
  // decimals.
  hero().WriteUserSheet(UserSheetType::str, false, sheet);
  EXPECT_EQ(sheet, (HeroData::UserSheet{{"str", "12"}}));

  // The same document with only this flag changed, loaded over the same user, shows that 1 does
  // switch it on.
  document["info"]["closeChat"] = 1;
  user->LoadFrom(Record(document));
  EXPECT_TRUE(user->info.closeChat);
}

// The hero's own reset keeps the parts a preview copy shares; the player's reset clears them too,
// so a second load starts from nothing of the first.
TEST_F(UserDataTest, ASecondLoadKeepsNothingOfTheFirst) {
  // The checks after this load make sure that the pet and guide quest 1 are really there; without
  // them the later checks for their absence would prove nothing.
  user->LoadFrom(Record(SampleDocument()));
  ASSERT_TRUE(hero().IsEquipedPet());
  ASSERT_NE(hero().guideQuestInfo.FindGuideQuestInfo(1), nullptr);
  // Kept by value, because the option is read again after the reset.
  const float bgm = hero().optionInfo[HeroConfigData::ConfigType::BGM];

  // Level 42 and map 103 go back to 1, while the pet, the guide quests and the options stay.
  hero().Reset();
  EXPECT_EQ(hero().level, 1);
  EXPECT_EQ(hero().lastMap, 1);
  EXPECT_TRUE(hero().IsEquipedPet());
  EXPECT_NE(hero().guideQuestInfo.FindGuideQuestInfo(1), nullptr);
  EXPECT_EQ(hero().optionInfo[HeroConfigData::ConfigType::BGM], bgm);

  json document = NewAccountDocument();
  // The new account has no pet or guide quest part, so anything still found here could only come
  // from the first load. Its 8 items replace the sample's 41, and the gold drops from 1250000 to
  // 0.
  user->LoadFrom(Record(document));
  EXPECT_FALSE(hero().IsEquipedPet());
  EXPECT_EQ(hero().guideQuestInfo.FindGuideQuestInfo(1), nullptr);
  EXPECT_EQ(hero().inventory.itemTable.size(), 8u);
  EXPECT_EQ(hero().wealth.gold, 0);
}

}  // namespace
