// The save marks and the full saved document built from the sample player.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "core/custom_big_integer.h"
#include "data/table_test_support.h"
#include "model/buffs/buff_controller.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_slot_option_data.h"
#include "model/player/user_data.h"
#include "net/login_data.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/services/application.h"
#include "platform/template_asset.h"
#include "support/buffed_my_character.h"
#include "support/content_folder.h"
#include "ui/framework/server_wait_window.h"
#include "ui/hud/ui_save.h"
#include "model/player/user_data_fixture.h"
#include "support/built_in_spinner_support.h"

namespace {

using json = nlohmann::ordered_json;

// Copies the marks out in the list's own iteration order, so the comparisons below check order as
// well as membership. It takes the manager as an argument because some tests look at a throwaway
// manager and others at the registered one.
std::vector<SaveType> Marked(const NetworkManager& net) { return {net.SaveTypeList().begin(), net.SaveTypeList().end()}; }
std::vector<UserSheetType> MarkedSheet(const NetworkManager& net) {
  return {net.SaveUserSheetTypeList().begin(), net.SaveUserSheetTypeList().end()};
}

// Marks need no hero: a bare manager on an engine.
class SaveMarkTest : public platform_test::EngineTest {
 protected:
  // The registered instance comes first, so the bare managers of a table never become it.
  void SetUp() override { ASSERT_NE(NetworkManager::Instance(), nullptr); }
  // Creates nothing: the pointer is dereferenced directly, which is why SetUp asserts the instance
  // first.
  NetworkManager& net() { return *NetworkManager::Instance(); }
};

// Each row is checked three ways: the static mapping, the return value of AddSaveDataType, and the
// marks it leaves. An item type without a part must return false and leave the list empty.
TEST_F(SaveMarkTest, ItemTypesMarkTheirInventoryByName) {
  // Stone is the odd row: its items are saved under statStone and not under an inventory part. The
  // five types paired with nullopt have no part here, so asking to save them marks nothing.
  const std::vector<std::pair<ItemType, std::optional<SaveType>>> cases = {
      {ItemType::Weapon, SaveType::invtWpn},   {ItemType::SubWeapon, SaveType::invtSwpn},
      {ItemType::Armor, SaveType::invtArm},    {ItemType::Accessory, SaveType::invtAcc},
      {ItemType::Boot, SaveType::invtBoot},    {ItemType::Usable, SaveType::invtUse},
      {ItemType::Stone, SaveType::statStone},  {ItemType::None, std::nullopt},
      {ItemType::Goods, std::nullopt},         {ItemType::Pet, std::nullopt},
      {ItemType::Title, std::nullopt},         {ItemType::Costume, std::nullopt},
  };
  for (const auto& [item, part] : cases) {
    // A new manager per row keeps one row's mark from showing up in the next row's list.
    NetworkManager fresh;
    EXPECT_EQ(NetworkManager::ItemTypeToSaveInvenType(item), part) << static_cast<int>(item);
    EXPECT_EQ(fresh.AddSaveDataType({item}), part.has_value()) << static_cast<int>(item);
    EXPECT_EQ(Marked(fresh), part ? std::vector<SaveType>{*part} : std::vector<SaveType>{}) << static_cast<int>(item);
  }
  // Goods has no part and drops out, and the second Boot adds nothing, so four item types come
  // down to two parts.
  const std::vector<ItemType> items = {ItemType::Goods, ItemType::Boot, ItemType::Accessory, ItemType::Boot};
  const auto parts = NetworkManager::GetSaveDataType(items);
  EXPECT_EQ(std::vector<SaveType>(parts.begin(), parts.end()), (std::vector<SaveType>{SaveType::invtBoot, SaveType::invtAcc}));
  // GetSaveDataType is static and returns its own set; the registered manager must come through
  // the whole test unmarked.
  EXPECT_FALSE(net().HasChangeData());
}

TEST_F(SaveMarkTest, GoodsTypesMapToTheirUserSheetEntry) {
  using enum GoodsType;
  // Several goods share one sheet entry: all five dungeon tickets land on tix, for instance, so a
  // change to one of them marks the same entry as a change to another. The last row holds goods
  // without a sheet entry, which is not the same as goods that mark nothing: PetCandy and Relic
  // still mark whole parts in the next test.
  const std::vector<std::pair<std::vector<GoodsType>, std::optional<UserSheetType>>> groups = {
      {{Gold}, UserSheetType::gold},
      {{Gem}, UserSheetType::cashFree},
      {{Mileage}, UserSheetType::mileage},
      {{BreakStone}, UserSheetType::breakStone},
      {{Dice}, UserSheetType::dice},
      {{StonePiece}, UserSheetType::scrapStatStone},
      {{UpgradeGem, UpgradeGemSub, EquipUpgradeGem, EquipUpgradeGemSub, SGem, ExchangeBook, SwitchBook}, UserSheetType::upgMetal},
      {{TicketWeapon, TicketAuxiliary, TicketCloth, TicketAccessory, TicketStone}, UserSheetType::smonTix},
      {{Chaos, Cow, Dokkebe, GoldCave, Dragon}, UserSheetType::tix},
      {{SummonExpWeapon, SummonExpSubWeapon, SummonExpArmor, SummonExpAccessory, SummonExpStone}, UserSheetType::smonExp},
      {{None, AD, Free, Cash, PetCandy, Exp, CostumeGem, Relic, Relic2}, std::nullopt},
  };
  for (const auto& [goods, entry] : groups)
    for (const GoodsType g : goods) EXPECT_EQ(NetworkManager::GoodsTypeToUserSheetType(g), entry) << static_cast<int>(g);
}

// For goods, the return value tells whether a user sheet entry was marked, not whether anything
// was marked at all. A caller that reads false as "nothing to save" would miss a part such as pet.
TEST_F(SaveMarkTest, GoodsMarksAnswerOnlyForUserSheetEntries) {
  {
    NetworkManager fresh;
    // PetCandy returns false and still leaves the pet part marked, with the sheet list empty.
    EXPECT_FALSE(fresh.AddSaveDataType({GoodsType::PetCandy}));
    EXPECT_EQ(Marked(fresh), std::vector<SaveType>{SaveType::pet});
    EXPECT_TRUE(MarkedSheet(fresh).empty());
  }
  {
    NetworkManager fresh;
    // Gold marks its sheet entry and, with it, the userSheet part that carries the entry; Relic
    // adds evtProc. One sheet entry among the goods is enough for the answer to be true.
    EXPECT_TRUE(fresh.AddSaveDataType({GoodsType::Gold, GoodsType::Relic}));
    EXPECT_EQ(Marked(fresh), (std::vector<SaveType>{SaveType::userSheet, SaveType::evtProc}));
    EXPECT_EQ(MarkedSheet(fresh), std::vector<UserSheetType>{UserSheetType::gold});
  }
  // The four goods split three ways: Dice goes to the sheet set, Relic2 and PetCandy go to the
  // part set as evtProc and pet, and Exp goes nowhere. The part set does not name userSheet
  // although a sheet entry was found, unlike the marks AddSaveDataType leaves.
  const std::vector<GoodsType> goods = {GoodsType::Relic2, GoodsType::Dice, GoodsType::PetCandy, GoodsType::Exp};
  const auto sets = NetworkManager::GetSaveNUserSheetType(goods);
  EXPECT_EQ(std::vector<UserSheetType>(sets.userSheetTypes.begin(), sets.userSheetTypes.end()),
            std::vector<UserSheetType>{UserSheetType::dice});
  EXPECT_EQ(std::vector<SaveType>(sets.saveTypes.begin(), sets.saveTypes.end()),
            (std::vector<SaveType>{SaveType::evtProc, SaveType::pet}));
  // Asking marks nothing.
  EXPECT_FALSE(net().HasChangeData());
}

TEST_F(SaveMarkTest, EmptyArgumentsMarkNothing) {
  // The spans are spelled out with their element type because AddSaveDataType is overloaded on it;
  // a bare pair of braces would not say which overload is meant.
  EXPECT_FALSE(net().AddSaveDataType(std::span<const SaveType>{}));
  EXPECT_FALSE(net().AddSaveDataType(std::span<const UserSheetType>{}));
  EXPECT_FALSE(net().AddSaveDataType(std::span<const GoodsType>{}));
  EXPECT_FALSE(net().AddSaveDataType(std::span<const ItemType>{}));
  EXPECT_FALSE(net().HasChangeData());
  EXPECT_TRUE(NetworkManager::GetSaveDataType({}).Empty());

  // Marking a sheet entry marks the userSheet part along with it, and the repeated level is kept
  // once, so three arguments leave two entries.
  EXPECT_TRUE(net().AddSaveDataType({UserSheetType::level, UserSheetType::exp, UserSheetType::level}));
  EXPECT_TRUE(net().HasChangeData(SaveType::userSheet));
  EXPECT_EQ(MarkedSheet(net()), (std::vector<UserSheetType>{UserSheetType::level, UserSheetType::exp}));
}

TEST_F(SaveMarkTest, SaveableUntilTheFirstSaveAndNothingMarkedGivesAnEmptyDocument) {
  EXPECT_TRUE(net().IsSaveableTime());
  // Starts as an array so that the check below shows the call replacing the document with an empty
  // object rather than leaving it as it was.
  json document = json::array();
  // Nothing marked counts as success with an empty document. That differs from the case further
  // down, where something is marked but no part can give a value, and the answer is false.
  EXPECT_TRUE(net().TryGetSaveDatas(document, true));
  EXPECT_TRUE(document.is_object() && document.empty());
  // Without a hero no part gives a value: nothing can be written, and the marks stay.
  net().AddSaveDataType({SaveType::info});
  // The reset flag is true here, yet the info mark survives: marks are cleared when a document was
  // written, not merely because a reset was asked for.
  EXPECT_FALSE(net().TryGetSaveDatas(document, true));
  EXPECT_TRUE(net().HasChangeData(SaveType::info));
}

// The sample player loaded as the login loads it.
class SaveDocumentTest : public user_data_test::UserDataTest {
 protected:
  // The base SetUp has to run first, since it provides the user that the sample is loaded into.
  // The sample is kept in a member so that tests can compare what is saved with what was loaded.
  void SetUp() override {
    UserDataTest::SetUp();
    sample = user_data_test::SampleDocument();
    user->LoadFrom(user_data_test::Record(sample));
  }
  NetworkManager& net() { return *NetworkManager::Instance(); }

  json sample;
};

TEST_F(SaveDocumentTest, AFullSaveWritesEveryModelledMemberInOrderAndA40MemberSheet) {
  // Marks pet ahead of all the others. The document must still list its members in the order of
  // the SaveType values, whatever was marked first.
  net().AddSaveDataType({SaveType::pet});
  net().MakeSaveAll();
  EXPECT_EQ(net().SaveTypeList().Count(), 23u);
  // 39 marked entries give the 40 members checked below, because the entries do not map one to
  // one: combatPower writes three members (combatPower, rankStat, maxCombatPower) and rankStat
  // writes none of its own, so 39 + 2 - 1 = 40.
  EXPECT_EQ(net().SaveUserSheetTypeList().Count(), 39u);

  json document;
  ASSERT_TRUE(net().TryGetSaveDatas(document, true));
  std::vector<std::string> expected;
  // Builds the expected names from the enum itself, from 0 up to statStone, so statStone has to
  // stay the last part for this loop to cover them all.
  for (int type = 0; type <= static_cast<int>(SaveType::statStone); ++type)
    expected.push_back(platform::EnumToString(static_cast<SaveType>(type)));
  std::vector<std::string> members;
  for (const auto& [key, value] : document.items()) members.push_back(key);
  EXPECT_EQ(members, expected);

  const json& sheet = document["userSheet"];
  ASSERT_EQ(sheet.size(), 40u);
  std::set<std::string> names;
  for (const auto& [key, value] : sheet.items()) {
    // Sheet values are strings even where they hold numbers or flags, as "42" and "1" below show.
    // The info part differs: its closeChat and newMail are plain numbers.
    EXPECT_TRUE(value.is_string()) << key;
    names.insert(key);
  }
  for (const char* name : {"rankStat", "consumedCash", "maxCombatPower", "statStoneEquip", "level", "AdFree"})
    EXPECT_TRUE(names.contains(name)) << name;
  EXPECT_EQ(sheet["level"], "42");
  EXPECT_EQ(sheet["exp"], "18250");
  EXPECT_EQ(sheet["gold"], "1250000");
  EXPECT_EQ(sheet["consumedCash"], "8800");
  EXPECT_EQ(sheet["AdFree"], "1");
  EXPECT_EQ(sheet["lastMap"], "103");

  const json& info = document["info"];
  EXPECT_EQ(info["nickName"], "Hanbyeol");
  EXPECT_EQ(info["userId"], hero().userId);
  EXPECT_EQ(info["joinDateTime"], user->info.joinDateTime);
  // The exact match holds because the clock is moved by the test and stands still between the
  // write and this read.
  EXPECT_EQ(info["lastSaveTime"], engine->clock().UtcNowTicks());
  EXPECT_EQ(info["closeChat"], 0);
  EXPECT_EQ(info["newMail"], 0);
  EXPECT_FALSE(info["deviceIdentifier"].get<std::string>().empty());

  EXPECT_EQ(document["pet"]["candy"], 1800);
  // Without a dragon result the part is still written, as an empty object, so the member list
  // stays complete.
  EXPECT_EQ(document["drScore"], json::object());
  // Sorts copies of both arrays, so the weapons are compared by content and their order in the
  // saved inventory does not matter. The guide quest below is compared as text without sorting, so
  // its order does matter.
  json weapons = document["invtWpn"];
  json sampleWeapons = sample["invtWpn"];
  std::sort(weapons.begin(), weapons.end());
  std::sort(sampleWeapons.begin(), sampleWeapons.end());
  EXPECT_EQ(weapons.dump(), sampleWeapons.dump());
  EXPECT_EQ(document["guideQuest"].dump(), sample["guideQuest"].dump());

  // What the save took is cleared.
  EXPECT_FALSE(net().HasChangeData());
  EXPECT_TRUE(net().SaveUserSheetTypeList().Empty());
}

// Walks one set of marks through three calls: a write without reset that keeps them, a write with
// reset that clears them, and a write that has nothing to give and so clears nothing.
TEST_F(SaveDocumentTest, APartialSaveTakesOnlyWhatIsMarkedAndKeepsItWithoutReset) {
  net().AddSaveDataType({GoodsType::Gold});
  net().AddSaveDataType({ItemType::Boot});
  json document;
  ASSERT_TRUE(net().TryGetSaveDatas(document, false));
  // The boots are taken from the document itself, so this line pins which members are written,
  // their order and the gold value, not what the boot inventory contains.
  EXPECT_EQ(document.dump(), json({{"userSheet", {{"gold", "1250000"}}}, {"invtBoot", document["invtBoot"]}}).dump());
  EXPECT_EQ(Marked(net()), (std::vector<SaveType>{SaveType::userSheet, SaveType::invtBoot}));

  // A part without a value is left out; the marks it rode with are still taken.
  const SaveType undefined = static_cast<SaveType>(23);
  net().AddSaveDataType({undefined});
  ASSERT_TRUE(net().TryGetSaveDatas(document, true));
  // The two members come from the userSheet and invtBoot marks that the first call left in place.
  // The undefined part adds no member and does not make the call fail.
  EXPECT_EQ(document.size(), 2u);
  EXPECT_TRUE(document.contains("invtBoot"));
  EXPECT_FALSE(net().HasChangeData());
  EXPECT_TRUE(net().SaveUserSheetTypeList().Empty());

  // Marks only of parts without a value: nothing written, nothing cleared.
  net().AddSaveDataType({undefined});
  EXPECT_FALSE(net().TryGetSaveDatas(document, true));
  EXPECT_TRUE(net().HasChangeData(undefined));
  EXPECT_EQ(net().GetSaveData(undefined), std::nullopt);
}

// Writing the combatPower entry is more than a read: it raises the hero's own maxCombatPower and
// stores the stat that later checks compare with. With a combat power of 7000 and a maximum of
// 5400 the maximum becomes 7000; with 3000 it stays 5400.
TEST_F(SaveDocumentTest, TheCombatPowerEntryRaisesTheMaximumNeverLowersItAndKeepsTheStat) {
  struct Case {
    int64_t combat;
    int64_t maxBefore;
    int64_t maxAfter;
  };
  for (const Case c : {Case{7000, 5400, 7000}, Case{3000, 5400, 5400}, Case{5400, 5400, 5400}}) {
    hero().RuntimeStat.Combat = c.combat;
    hero().maxCombatPower = c.maxBefore;
    NetworkManager::UserSheet sheet;
    net().GetUserSheetData(sheet, UserSheetType::combatPower);
    ASSERT_EQ(sheet.size(), 3u);
    // The three members are appended in this fixed order, and the tests read them by index.
    EXPECT_EQ(sheet[0], (std::pair<std::string, std::string>{"combatPower", std::to_string(c.combat)}));
    EXPECT_EQ(sheet[1].first, "rankStat");
    EXPECT_EQ(sheet[2], (std::pair<std::string, std::string>{"maxCombatPower", std::to_string(c.maxAfter)}));
    EXPECT_EQ(hero().maxCombatPower, c.maxAfter);
    ASSERT_NE(net().GetLastStat(), nullptr);
    EXPECT_EQ(net().GetLastStat()->Combat, c.combat);
  }
  NetworkManager::UserSheet sheet;
  // 39 is one past the last sheet entry, and rankStat has no output of its own because the
  // combatPower entry writes it. Both calls must leave the sheet as they found it.
  net().GetUserSheetData(sheet, static_cast<UserSheetType>(39));
  net().GetUserSheetData(sheet, UserSheetType::rankStat);
  EXPECT_TRUE(sheet.empty());
}

// CheckCombatPower compares the hero's current combat power with the stat kept by the last sheet
// write. Without a kept stat there is nothing to compare, an equal value marks nothing, and a
// difference of 10 marks the combatPower entry together with its userSheet part.
TEST_F(SaveDocumentTest, ACombatPowerChangeSinceTheLastSheetWriteIsMarked) {
  // Nothing is compared before the first sheet write.
  net().CheckCombatPower();
  EXPECT_FALSE(net().HasChangeData());
  NetworkManager::UserSheet sheet;
  net().GetUserSheetData(sheet, UserSheetType::combatPower);
  net().CheckCombatPower();
  EXPECT_FALSE(net().HasChangeData());
  hero().RuntimeStat.Combat += 10;
  net().CheckCombatPower();
  EXPECT_EQ(Marked(net()), std::vector<SaveType>{SaveType::userSheet});
  EXPECT_EQ(MarkedSheet(net()), std::vector<UserSheetType>{UserSheetType::combatPower});
}

// InitializeCombatStat refreshes the runtime stat and keeps it as the one to compare with, so a
// change is noticed even when no sheet has been written since login.
TEST_F(SaveDocumentTest, TheLoginsStatRefreshStartsTheTrackingBeforeAnySheetWrite) {
  // Zeroing the value makes the refresh visible: a positive combat power afterwards can only have
  // been computed by the call.
  hero().RuntimeStat.Combat = 0;
  net().InitializeCombatStat();
  ASSERT_NE(net().GetLastStat(), nullptr);
  EXPECT_GT(hero().RuntimeStat.Combat, 0);
  EXPECT_EQ(net().GetLastStat()->Combat, hero().RuntimeStat.Combat);
  net().CheckCombatPower();
  EXPECT_FALSE(net().HasChangeData());
  hero().stat.Set(StatType::Constitution, hero().stat.Get(StatType::Constitution) + 50);
  // Raising the base stat does not move the combat power by itself. The refresh recomputes it, and
  // only then can the check see a difference.
  hero().RuntimeStat.Refresh(&hero(), nullptr);
  net().CheckCombatPower();
  EXPECT_EQ(MarkedSheet(net()), std::vector<UserSheetType>{UserSheetType::combatPower});
}

// The second result has both a lower step and a lower score than the first, so the later save
// shows that the last result is kept, not the best one. The scores are too large for a 64-bit
// integer and travel as decimal strings.
TEST_F(SaveDocumentTest, TheDragonEntryKeepsTheLastResultAndAnswersTheCaller) {
  std::vector<json> sent;
  net().cloudSave = [&](json saveData, NetworkManager::CloudSaveCompleted completed) {
    sent.push_back(std::move(saveData));
    completed(std::nullopt);
  };
  std::vector<std::pair<NetworkRequestResult, std::string>> answers;
  const auto answer = [&](NetworkRequestResult result, const std::string& text) { answers.emplace_back(result, text); };
  net().RequestSaveDataByDragonDungeon(12, CustomBigInteger(mpz_class("123456789012345678901234567890")), answer, {});
  net().RequestSaveDataByDragonDungeon(7, CustomBigInteger(mpz_class("98765432109876543210")), answer, {});
  ASSERT_EQ(sent.size(), 2u);
  // The payload wraps the parts in a "data" member. Comparing the dump also fixes the order of
  // step and score and the fact that both are strings.
  EXPECT_EQ(sent[0]["data"]["drScore"].dump(), R"({"step":"12","score":"123456789012345678901234567890"})");
  EXPECT_EQ(sent[1]["data"]["drScore"].dump(), R"({"step":"7","score":"98765432109876543210"})");
  EXPECT_EQ(answers, (std::vector<std::pair<NetworkRequestResult, std::string>>{
                         {NetworkRequestResult::Success, ""}, {NetworkRequestResult::Success, ""}}));
  // A later save writes it unchanged.
  net().MakeSaveAll();
  json document;
  ASSERT_TRUE(net().TryGetSaveDatas(document, true));
  EXPECT_EQ(document["drScore"].dump(), R"({"step":"7","score":"98765432109876543210"})");
}

using Answers = std::vector<std::pair<NetworkRequestResult, std::string>>;

// The save road on the manual clock, with a cloud save that records what it is handed.
class SaveRoadTest : public SaveDocumentTest {
 protected:
  // The fake cloud save answers in one of two ways. With hold off it completes inside the call, so
  // a request is finished when it returns. With hold on it parks the completion in held, and the
  // save stays in flight until the test calls it.
  void SetUp() override {
    SaveDocumentTest::SetUp();
    net().cloudSave = [this](json saveData, NetworkManager::CloudSaveCompleted completed) {
      sent.push_back(std::move(saveData));
      if (hold)
        held = std::move(completed);
      else
        completed(failWith);
    };
    // The wait between saves applies while this returns true; a test further down clears it and
    // shows that the wait then no longer holds.
    net().loginFinished = [] { return true; };
  }
  NetworkManager::Callback Recorder() {
    return [this](NetworkRequestResult result, const std::string& text) { answers.emplace_back(result, text); };
  }

  std::vector<json> sent;
  Answers answers;
  // Handed to the completion as its error: empty means that the save succeeded, and a text is
  // passed on to the caller with the Fail result.
  std::optional<std::string> failWith;
  bool hold = false;
  // Room for one completion. A second held save overwrites it, so a test has to move it out before
  // completing a save that may start another.
  NetworkManager::CloudSaveCompleted held;
};

// Follows the automatic save through its conditions: login, lock, the 180 second wait and the need
// for a mark. The wait is measured on the server clock, so the test advances time in steps of one
// second.
TEST_F(SaveRoadTest, TheFrameStepSavesAtLoginThenEvery180ServerSecondsWhenMarked) {
  // The sample's item buff would keep the saves going (below): a hero without one.
  hero().buffs.Clear(false);
  // Before the game-server login nothing is saved; marks accumulate.
  net().AddSaveDataType({GoodsType::Gold});
  Frames(3);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(net().HasChangeData(SaveType::userSheet));

  // The first step after login saves at once, even under the lock.
  net().setUserData(user);
  net().IsGameServerLogin = true;
  net().AutoSaveLock();
  Frames(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 1u);
  // Gold alone was marked, yet the sheet has all 40 members: the first save after login is a full
  // one.
  EXPECT_EQ(sent[0]["data"]["userSheet"].size(), 40u);
  EXPECT_FALSE(net().HasChangeData());
  // Locked, a mark waits.
  net().AddSaveDataType({SaveType::pet});
  // 200 seconds are longer than the wait, so it is the lock that holds this save back.
  Frames(200, 1.0f);
  EXPECT_EQ(sent.size(), 1u);

  // Unlocked, the mark waits for 180 s of server clock after the last start.
  net().AutoSaveUnlock();
  const int64_t start = NetworkManager::ServerTime();
  // The wait ran out during the lock, so the first step after unlocking saves at once, and start,
  // read just before it, marks where the next wait begins.
  Frames(1);
  ASSERT_EQ(sent.size(), 2u);
  net().AddSaveDataType({SaveType::buy});
  // 170 seconds fall short of 180, so the mark on buy has to wait. The loop that follows steps on
  // until the save comes and gives up at 200 seconds, so a save that fails to come ends in a
  // failed check and not in an endless loop.
  Frames(170, 1.0f);
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_FALSE(net().IsSaveableTime());
  while (sent.size() == 2u && NetworkManager::ServerTime() < start + 200) Frames(1, 1.0f);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_GE(NetworkManager::ServerTime(), start + NetworkManager::saveTerm);

  // Nothing marked: no save follows.
  Frames(400, 1.0f);
  EXPECT_EQ(sent.size(), 3u);
}

TEST_F(SaveRoadTest, ARefusedSaveAnswersCoolAndKeepsItsMarksAnExplicitOneSavesAtOnce) {
  // The first argument tells whether to save in spite of the wait. Passing false works here
  // because no save has run yet, and this save starts the wait that refuses the next one.
  net().RequestSaveDataCmd(false, false, Recorder());
  ASSERT_EQ(sent.size(), 1u);
  net().AddSaveDataType({GoodsType::Gold});
  net().RequestSaveData(false, Recorder(), std::vector<SaveType>{SaveType::pet});
  EXPECT_EQ(sent.size(), 1u);
  // The refused request still leaves its pet mark beside the earlier gold mark, so a later save
  // picks up both.
  EXPECT_EQ(Marked(net()), (std::vector<SaveType>{SaveType::userSheet, SaveType::pet}));
  EXPECT_EQ(MarkedSheet(net()), std::vector<UserSheetType>{UserSheetType::gold});

  // Passing true skips the wait, and the save takes the marks left by the refusal as well as the
  // boots, which leaves nothing marked.
  net().RequestSaveDataByInven(true, Recorder(), std::vector<ItemType>{ItemType::Boot});
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_FALSE(net().HasChangeData());
  EXPECT_EQ(answers, (Answers{{NetworkRequestResult::Success, ""},
                              {NetworkRequestResult::Fail_before_request, "COOL"},
                              {NetworkRequestResult::Success, ""}}));

  // Nobody signed in: the wait does not hold.
  net().loginFinished = nullptr;
  net().RequestSaveDataCmd(false, false, nullptr);
  EXPECT_EQ(sent.size(), 3u);
}

TEST_F(SaveRoadTest, AFailedCloudSaveAnswersFailAndGivesTheMarksBack) {
  failWith = "rate limit";
  net().RequestSaveDataCmd(true, true, Recorder());
  EXPECT_EQ(answers, (Answers{{NetworkRequestResult::Fail, "rate limit"}}));
  // The marks are taken when the save starts, so a failure has to put all of them back: the 23
  // parts and the 39 sheet entries. Otherwise the unsaved changes would be lost to the next save.
  EXPECT_EQ(net().SaveTypeList().Count(), 23u);
  EXPECT_EQ(net().SaveUserSheetTypeList().Count(), 39u);

  // Without a cloud save nothing is reported as saved either.
  net().cloudSave = nullptr;
  net().RequestSaveDataCmd(true, true, Recorder());
  EXPECT_EQ(answers.back(), (std::pair<NetworkRequestResult, std::string>{NetworkRequestResult::Fail, "cloud save unavailable"}));
  EXPECT_TRUE(net().HasChangeData());
}

TEST_F(SaveRoadTest, AMarkRaisedWhileTheSaveIsUnderWaySurvivesIt) {
  hold = true;
  net().RequestSaveDataCmd(true, true, Recorder());
  ASSERT_TRUE(held);
  // Raised after the document was built, so the save under way does not contain it. The successful
  // completion must clear no more than the marks that save took, or the change to the dice would
  // never be written.
  net().AddSaveDataType({GoodsType::Dice});
  held(std::nullopt);
  EXPECT_EQ(answers, (Answers{{NetworkRequestResult::Success, ""}}));
  EXPECT_EQ(Marked(net()), std::vector<SaveType>{SaveType::userSheet});
  EXPECT_EQ(MarkedSheet(net()), std::vector<UserSheetType>{UserSheetType::dice});
}

// Runs once with a first save that succeeds and once with one that fails. In both, requests made
// in the meantime are gathered into one following save, and each caller is answered by the save
// that carries its request.
TEST_F(SaveRoadTest, OneFullSaveIsInFlightAndTheOneAskedMeanwhileWritesTheNewerStateAfterIt) {
  using R = NetworkRequestResult;
  for (const std::optional<std::string>& firstError : {std::optional<std::string>(), std::optional<std::string>("rate limit")}) {
    SCOPED_TRACE(firstError.value_or("first save succeeds"));
    sent.clear();
    answers.clear();
    hold = true;
    hero().wealth.gold = 100;
    net().RequestSaveDataCmd(true, true, Recorder());
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(net().IsSaveInFlight());

    // Asked while the first is on its way: nothing is sent yet; the later callers join one save.
    hero().wealth.gold = 200;
    net().AddSaveDataType({GoodsType::Dice});
    net().RequestSaveData(true, Recorder(), std::vector<SaveType>{SaveType::pet});
    net().RequestSaveDataCmd(true, false, Recorder());
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(answers.empty());

    // Has to be moved out first: completing the first save starts the waiting one from within that
    // call, and the fake cloud save then stores the new completion in held.
    NetworkManager::CloudSaveCompleted first = std::move(held);
    first(firstError);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (std::pair<R, std::string>{firstError ? R::Fail : R::Success, firstError.value_or("")}));
    // The waiting save starts when the first completes and carries the state of that moment.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["data"]["userSheet"]["gold"], "100");
    EXPECT_EQ(sent[1]["data"]["userSheet"]["gold"], "200");
    EXPECT_EQ(answers.size(), 1u);

    held(std::nullopt);
    // One save answers both callers that joined it, so two sent documents lead to three answers.
    EXPECT_EQ(answers, (Answers{answers[0], {R::Success, ""}, {R::Success, ""}}));
    EXPECT_FALSE(net().IsSaveInFlight());
    // The second save took everything, the first one's failed marks included.
    EXPECT_FALSE(net().HasChangeData());
    hold = false;
    // One more save goes straight through, which shows that no in-flight state or waiting request
    // is left over from the round.
    net().RequestSaveDataCmd(true, true, nullptr);
    EXPECT_EQ(sent.size(), 3u);
  }
}

// The backup goes out through its own hook and carries the full document, but it does not count as
// a save: the gold mark stays, the running wait is not restarted, and the cloud save is not
// called.
TEST_F(SaveRoadTest, ABackupSaveSendsTheWholeDocumentAndLeavesTheMarksAndTheWaitAlone) {
  std::vector<json> backups;
  net().RequestSaveDataCmd(false, false, nullptr);
  ASSERT_FALSE(net().IsSaveableTime());
  net().AddSaveDataType({GoodsType::Gold});
  {
    // Without a platform-server client nothing is sent and the loss is logged.
    platform::LogCapture capture;
    net().RequestBackupSave();
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "backup save not sent: no platform-server client"));
  }
  net().backupSave = [&backups](json saveData) { backups.push_back(std::move(saveData)); };
  net().RequestBackupSave();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].size(), 1u);
  // The plain save requested at the start sent the full document too, so it serves as the measure
  // for the number of parts.
  EXPECT_EQ(backups[0]["data"].size(), sent[0]["data"].size());
  EXPECT_EQ(backups[0]["data"]["userSheet"].size(), 40u);
  EXPECT_EQ(Marked(net()), std::vector<SaveType>{SaveType::userSheet});
  EXPECT_EQ(MarkedSheet(net()), std::vector<UserSheetType>{UserSheetType::gold});
  EXPECT_FALSE(net().IsSaveableTime());
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SaveRoadTest, ThePauseAndTheQuitSaveWhatIsMarkedThroughTheSharedSave) {
  Frames(1);  // the scene manager's boot starts the game clock
  net().AddSaveDataType({GoodsType::Gold});
  // Without the save shortcut's shared save nothing saves.
  platform::Application::NotifyPause(true);
  EXPECT_TRUE(sent.empty());
  UISave::GetOrCreateShared();
  // Coming back from a pause must not save; the gold mark stays until the next real pause.
  platform::Application::NotifyPause(false);
  EXPECT_TRUE(sent.empty());
  platform::Application::NotifyPause(true);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(net().HasChangeData());

  net().AddSaveDataType({GoodsType::Dice});
  GameSceneManager::AdvanceGameTime(61.0f);  // past the shared save's own one-minute wait
  platform::Application::Quit();
  Frames(1);
  EXPECT_TRUE(platform::Application::hasQuit());
  EXPECT_EQ(sent.size(), 2u);
  // The shared save and the application's lifecycle state outlive the test, so both are put back,
  // or later tests would start with a quit application and a shared save already in place.
  UISave::ResetShared();
  platform::Application::ResetLifecycle();
}

// The slot options and the inventories are kept between saves while what they are written from
// stays the same: every full save must still hand over the document as the hero stands then.
TEST_F(SaveRoadTest, EachFullSaveWritesTheHeroAsItStandsThen) {
  HeroSlotOptionData& slots = hero().slotOptionInfo;
  InventoryData& inventory = hero().inventory;
  // The changes below index into these presets, dice results and items directly, so the sample has
  // to hold enough of each before any of them runs.
  ASSERT_GE(slots.listPreset.size(), 2u);
  ASSERT_NE(slots.listPreset[0].equip.find(EquipSlot::Weapon), slots.listPreset[0].equip.end());
  // A reference into the first preset's map. The slot erased below belongs to the second preset,
  // and once the presets are replaced as a whole no later change uses this reference; the last
  // part of the test looks the entry up again.
  HeroSlotOptionPresetEquipClassificationData& weapon = slots.listPreset[0].equip.find(EquipSlot::Weapon)->second;
  ASSERT_GE(weapon.listRandomInfo.size(), 2u);
  ASSERT_FALSE(weapon.current.empty());
  ASSERT_FALSE(weapon.wait.empty());
  const std::vector<InventoryItemTable::Entry>& armours = inventory.itemTable.OfType(ItemType::Armor);
  const std::vector<InventoryItemTable::Entry>& weapons = inventory.itemTable.OfType(ItemType::Weapon);
  ASSERT_GE(armours.size(), 2u);
  ASSERT_FALSE(weapons.empty());
  // Copied as a number because a later change uses this weapon up, after which the list may no
  // longer start with it.
  const int32_t weaponNo = weapons.front().item->no;
  // The document built afresh, with nothing kept.
  const auto now = [&] {
    net().MakeSaveAll();
    json document;
    EXPECT_TRUE(net().TryGetSaveDatas(document, true));
    return document;
  };
  const auto saved = [&] {
    // Relies on each call sending a new document even directly after the last one. If a call sent
    // nothing, the previous document would be compared and the difference would show.
    net().RequestSaveMultiDataCmd(false, Recorder());
    return sent.empty() ? json() : sent.back()["data"];
  };
  // The changes build on one another, so their order matters: the weapon has to be used up before
  // one of it is added back. The two rows that change nothing cover a repeated save of an
  // unchanged hero.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"nothing again", [] {}},
      {"the selected preset", [&] { slots.selectPreset = 1; }},
      {"an open flag", [&] { slots.listPreset[1].open = !slots.listPreset[1].open; }},
      {"a current value", [&] { weapon.current[0].value += 1; }},
      {"a pending option", [&] { weapon.wait[1].stat = weapon.current[0].stat; }},
      {"a pending grade", [&] { weapon.wait[0].grade += 1; }},
      {"the dice index", [&] { weapon.indexRandomList += 1; }},
      {"a stored dice value", [&] { weapon.listRandomInfo[1].listInfo.back().value += 7; }},
      {"two stored results swapped", [&] { std::swap(weapon.listRandomInfo[0], weapon.listRandomInfo[1]); }},
      {"a slot gone from a preset", [&] { slots.listPreset[1].equip.erase(EquipSlot::Boot); }},
      {"a roll", [&] { slots.PlayRandom(0, EquipSlot::Armor, nullptr); }},
      {"a new player's presets", [&] { slots.CopyFrom(nullptr); }},
      {"an armour's level", [&] { armours.back().item->level += 1; }},
      {"an armour's lock", [&] { armours.front().item->lockDecompose = !armours.front().item->lockDecompose; }},
      {"more of a weapon", [&] { inventory.AddItem(weaponNo, 3); }},
      {"a weapon used up", [&] { inventory.UseItem(weaponNo, inventory.itemTable.find(weaponNo)->second->count); }},
      {"the weapons as saved before", [&] { inventory.AddItem(weaponNo, 1); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    // Compared as a whole: the document is a few thousand numbers, too long to print.
    EXPECT_TRUE(saved() == now()) << what;
  }

  // A save asked during the write starts when it completes, from within it, and writes the parts
  // anew; the first save must not then bring its older parts back.
  net().cloudSave = [this, &slots, &armours, first = true](const json& saveData, NetworkManager::CloudSaveCompleted completed) mutable {
    sent.push_back(saveData);
    if (first) {
      first = false;
      slots.listPreset[0].equip.find(EquipSlot::Weapon)->second.indexRandomList += 1;
      armours.back().item->level += 1;
      net().RequestSaveMultiDataCmd(false, Recorder());
    }
    completed(std::nullopt);
  };
  const size_t before = sent.size();
  net().RequestSaveMultiDataCmd(false, Recorder());
  // Two sends from one outer call: the original save and the one asked for during it, which starts
  // when the original completes.
  ASSERT_EQ(sent.size(), before + 2);
  EXPECT_TRUE(sent.back()["data"] == now());
  // Another save after both still has to match the hero, which it would not if the older parts had
  // replaced the newer ones.
  EXPECT_TRUE(saved() == now());
}

// While the hero holds an item buff its part counts as changed: its time left runs down, and the
// automatic saves keep writing it every 180 s of server clock until it ends.
TEST_F(SaveRoadTest, AnItemBuffKeepsTheAutomaticSavesGoingUntilItIsGone) {
  // The login starts the buffs' clock on the server's time and then loads the player.
  BuffController::IntializeTime(NetworkManager::ServerTime());
  user->LoadFrom(user_data_test::Record(sample));
  // The buffs' clock is static and would carry over into other tests. A destructor resets it even
  // when a failed assertion leaves the test early.
  struct ClockReset {
    ~ClockReset() { BuffController::ResetTime(); }
  } clockReset;
  ASSERT_TRUE(hero().buffs.HasItemBuff()) << "the sample player holds an item buff";
  net().setUserData(user);
  net().IsGameServerLogin = true;
  Frames(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0]["data"]["buff"].empty());
  Frames(1);
  // The first save cleared all marks, and a single step is enough to mark the buff part again
  // without anyone asking for it.
  EXPECT_EQ(Marked(net()), std::vector<SaveType>{SaveType::buff});
  const int64_t start = NetworkManager::ServerTime();
  // Stops at the second save or after 200 seconds, enough to pass the 180 second wait.
  for (int second = 0; second < 200 && sent.size() == 1u; ++second) Frames(1, 1.0f);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_GE(NetworkManager::ServerTime(), start + NetworkManager::saveTerm);

  // Once it is gone nothing is marked and no save follows.
  hero().buffs.Clear(false);
  // More than two full waits go by, so a buff part that was still being marked would have caused
  // another save.
  Frames(400, 1.0f);
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_FALSE(net().HasChangeData());
}

// The hero's stats applied through the save road: the player's hero character refreshes (its own
// buffs count), a combat power that moved is marked, and with save a full save runs at once behind
// the spinner, which is gone before the caller hears of it.
class ApplyStatTest : public SaveRoadTest {
 protected:
  void SetUp() override {
    SaveRoadTest::SetUp();
    RegisterContentTypes();
    // The helper returns an error text, and an empty one means that the template was added. The
    // tests here look at the spinner, which needs that template.
    ASSERT_EQ(test_support::AddBuiltInServerWaitTemplate(), "");
  }
  // The built-in prefabs are cleared before the base fixture is torn down, so the template added
  // in SetUp does not reach other tests.
  void TearDown() override {
    ResourceManager::ClearBuiltInPrefabs();
    SaveRoadTest::TearDown();
  }
  // Takes the marks as a save would.
  void TakeMarks() {
    json document;
    // Passes with nothing marked too, since an empty document counts as success. The assertion
    // returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(net().TryGetSaveDatas(document, true));
  }
};

// Without save the callback runs before the call returns, no document is sent and no spinner
// appears. Only the mark is left behind for a later save.
TEST_F(ApplyStatTest, WithoutSaveTheCharacterRefreshesAndOnlyAMovedCombatPowerIsMarked) {
  test_support::BuffedMyCharacter character(*engine, hero());
  // The first call brings the stats up to date and gives the comparison its starting point. Taking
  // the marks afterwards means that anything found later comes from the calls under test.
  net().ApplyToHeroStatData(nullptr, false);
  TakeMarks();
  int called = 0;
  // Nothing moved since.
  net().ApplyToHeroStatData([&called] { ++called; }, false);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(net().HasChangeData());

  const int64_t before = hero().RuntimeStat.Combat;
  hero().stat.Set(StatType::Constitution, hero().stat.Get(StatType::Constitution) + 50);
  net().ApplyToHeroStatData([&called] { ++called; }, false);
  EXPECT_EQ(called, 2);
  EXPECT_NE(hero().RuntimeStat.Combat, before);
  EXPECT_EQ(Marked(net()), std::vector<SaveType>{SaveType::userSheet});
  EXPECT_EQ(MarkedSheet(net()), std::vector<UserSheetType>{UserSheetType::combatPower});
  EXPECT_EQ(character.BuffInMaxHp(), test_support::BuffedMyCharacter::kMaxHpBuff) << "the character's own refresh";
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
}

TEST_F(ApplyStatTest, WithSaveItSavesAtOnceBehindTheSpinnerWhateverTheAnswer) {
  test_support::BuffedMyCharacter character(*engine, hero());
  // Inside the 180 s wait: the save still runs at once.
  net().RequestSaveDataCmd(true, true, nullptr);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_FALSE(net().IsSaveableTime());
  hold = true;
  for (const std::optional<std::string>& error : {std::optional<std::string>(), std::optional<std::string>("rate limit")}) {
    SCOPED_TRACE(error.value_or("saved"));
    const size_t before = sent.size();
    std::vector<bool> spinnerWhenCalled;
    // The callback records whether the spinner is showing at the moment it runs, so the single
    // false expected below proves two things: it was called once, and the spinner had already
    // gone.
    net().ApplyToHeroStatData([&spinnerWhenCalled] { spinnerWhenCalled.push_back(UI::ServerWaitWindow::IsShow()); }, true);
    ASSERT_EQ(sent.size(), before + 1);
    ASSERT_TRUE(held);
    EXPECT_TRUE(UI::ServerWaitWindow::IsShow());
    EXPECT_TRUE(spinnerWhenCalled.empty()) << "the caller waits for the answer";
    NetworkManager::CloudSaveCompleted answer = std::move(held);
    // A moved-from function is not sure to be empty, so it is cleared by hand. The check on held
    // in the next round then proves that a new save was started.
    held = nullptr;
    answer(error);
    EXPECT_EQ(spinnerWhenCalled, std::vector<bool>{false});
    EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  }
  // Without a hero character nothing refreshes, and the save and the answer still come.
  CharacterManager::MyCharacter.Reset();
  hold = false;
  int called = 0;
  net().ApplyToHeroStatData([&called] { ++called; }, true);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
}

// The saving form for a caller that must tell a failed save: the refresh and the save as with
// save, and the save's own result reaches the caller once, after the spinner is gone.
TEST_F(ApplyStatTest, TheSavingFormCarriesTheSavesResult) {
  test_support::BuffedMyCharacter character(*engine, hero());
  hold = true;
  const struct {
    std::optional<std::string> error;
    NetworkRequestResult result;
  } cases[] = {{std::nullopt, NetworkRequestResult::Success}, {std::string("rate limit"), NetworkRequestResult::Fail}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error.value_or("saved"));
    // Clears what the previous round left, above all the marks given back by a failed save, so
    // that the last check speaks for this round alone.
    TakeMarks();
    hero().stat.Set(StatType::Constitution, hero().stat.Get(StatType::Constitution) + 50);
    const size_t before = sent.size();
    const int64_t combatBefore = hero().RuntimeStat.Combat;
    std::vector<std::pair<NetworkRequestResult, bool>> heard;
    net().ApplyToHeroStatDataAndSave([&heard](NetworkRequestResult result, const std::string&) {
      heard.emplace_back(result, UI::ServerWaitWindow::IsShow());
    });
    EXPECT_NE(hero().RuntimeStat.Combat, combatBefore) << "the stats refreshed first";
    ASSERT_EQ(sent.size(), before + 1);
    ASSERT_TRUE(held);
    EXPECT_TRUE(UI::ServerWaitWindow::IsShow());
    EXPECT_TRUE(heard.empty()) << "the caller waits for the answer";
    NetworkManager::CloudSaveCompleted answer = std::move(held);
    held = nullptr;
    answer(c.error);
    EXPECT_EQ(heard, (std::vector<std::pair<NetworkRequestResult, bool>>{{c.result, false}}));
    EXPECT_EQ(net().HasChangeData(), c.error.has_value()) << "a failed write keeps the marks for the next save";
  }
}

TEST_F(SaveRoadTest, ASingleSaveSendsNothingAndAnswersNullForAPartWithoutValue) {
  // Pet has a value, so this request goes on its way and its callback is not answered yet. The
  // undefined part in the next call is turned down before any request, which makes "NULL" the only
  // answer.
  net().RequestSaveOneDataCmd(SaveType::pet, false, Recorder());
  net().RequestSaveOneDataCmd(static_cast<SaveType>(23), false, Recorder());
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(answers, (Answers{{NetworkRequestResult::Fail_before_request, "NULL"}}));
}

// The answer of a one-part save reaches the callback kept for it once, with its own result.
TEST_F(SaveRoadTest, TheOnePartSavesAnswerReachesItsKeptCallbackOnce) {
  net().RequestSaveOneDataCmd(SaveType::pet, false, Recorder());
  ASSERT_TRUE(answers.empty());
  net().OnRequestSaveDataCmd(NetworkRequestResult::Success, "{}");
  // The first answer used up the kept callback, so a repeated answer finds none and must pass
  // without effect.
  net().OnRequestSaveDataCmd(NetworkRequestResult::Success, "{}");
  EXPECT_EQ(answers, (Answers{{NetworkRequestResult::Success, "{}"}}));

  // A new request keeps a new callback, which gets its own failure and not the earlier success.
  net().RequestSaveOneDataCmd(SaveType::buy, false, Recorder());
  net().OnRequestSaveDataCmd(NetworkRequestResult::Fail, "request fail");
  EXPECT_EQ(answers.back(), std::make_pair(NetworkRequestResult::Fail, std::string("request fail")));
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_TRUE(sent.empty());
}

TEST_F(SaveDocumentTest, TheLoginRecordIsLeftAsItWasRead) {
  Game::Network::Server::LoginData login;
  from_json(sample, login);
  // Copied before the call, so each field is compared with what was read and not with the record
  // after the call. The checks cover the identity, the save time, two sheet values, the weapons
  // and the buffs.
  const Game::Network::Server::LoginData read = login;
  net().ReWriteLoginData(login);
  EXPECT_EQ(login.info.userId, read.info.userId);
  EXPECT_EQ(login.info.lastSaveTime, read.info.lastSaveTime);
  EXPECT_EQ(login.info.nickName, read.info.nickName);
  EXPECT_EQ(login.sheet.level, read.sheet.level);
  EXPECT_EQ(login.sheet.gold, read.sheet.gold);
  EXPECT_EQ(login.datum.invtWpn, read.datum.invtWpn);
  EXPECT_EQ(login.datum.buff, read.datum.buff);
}

}  // namespace
