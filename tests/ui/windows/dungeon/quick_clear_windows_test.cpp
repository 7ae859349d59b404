// The five sweep result windows over their built templates: what each writes from the lobby's
// record, and what a payload of another type does to it.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "battle/world/chaos_result_data.h"
#include "battle/world/cow_map_info.h"
#include "battle/world/cow_result_data.h"
#include "battle/world/dokkebe_result_data.h"
#include "battle/world/dragon_result_data.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_result_data.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/user_data.h"
#include "model/player/user_data_fixture.h"
#include "platform/log.h"
#include "platform/ui/label.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/hud/alert_text.h"
#include "ui/windows/dungeon/chaos_quick_clear_window.h"
#include "ui/windows/dungeon/cow_quick_clear_window.h"
#include "ui/windows/dungeon/dokkebe_quick_clear_window.h"
#include "ui/windows/dungeon/dragon_quick_clear_window.h"
#include "ui/windows/dungeon/gold_cave_quick_clear_window.h"

namespace {

using ZELRA::Dokkebe::DokkebeMapInfo;
using ZELRA::Dokkebe::DokkebeResultData;
using ZELRA::Dragon::DragonMapInfo;
using ZELRA::Dragon::DragonResultData;
using ZELRA::GoldCave::GoldCaveMapInfo;
using ZELRA::GoldCave::GoldCaveResultData;
using Listed = std::vector<std::pair<int32_t, int64_t>>;

// Turns (item number, count) pairs into the reward list a result record points at. The records
// keep a pointer to this vector, so a test must hold the returned list in a variable that outlives
// the open window.
std::vector<Item::RewardItemData> Rewards(const Listed& listed) {
  std::vector<Item::RewardItemData> rewards;
  for (const auto& [no, count] : listed) {
    Item::RewardItemData reward;
    reward.Refresh<Item::ItemInfo>(no, count, false);
    rewards.push_back(reward);
  }
  return rewards;
}

// The shown icons' rewards, in order.
template <class Icons>
Listed ShownRewards(const Icons& icons) {
  // Skips empty slots, icons hidden directly or through a parent, and icons without data. A pooled
  // icon that was given back therefore drops out of the list, whatever data it still carries.
  // Works on a fixed icon list as well as on the result of a child search.
  Listed shown;
  for (const UIRewardIcon* icon : icons)
    if (icon != nullptr && icon->node()->activeInHierarchy() && icon->Data() != nullptr)
      shown.emplace_back(icon->Data()->no, icon->Data()->count);
  return shown;
}

// Fixture for the five windows. The set-up sits in the constructor, which gtest runs anew for each
// test, so tables, templates, texts and user record are ready before a test body starts and
// changes to the user do not reach the next test.
class QuickClearWindowsTest : public ui_test::PopupTest {
 protected:
  QuickClearWindowsTest() {
    LoadSampleTables();
    RegisterContentTypes();
    // The template path is built from the window's own prefab address, so a window whose address
    // changes also needs its JSON file moved to match.
    for (const char* className : {"ChaosQuickClearWindow", "CowQuickClearWindow", "DokkebeQuickClearWindow",
                                  "DragonQuickClearWindow", "GoldCaveQuickClearWindow"})
      AddBuiltIn(resources->GetPrefabAddress(className), "/templates/" + resources->GetPrefabAddress(className) + ".json");
    // Short texts with both placeholder styles, [n] and {0}, so the expected labels can be written
    // out in full: "Chaos [n]F" on level 2 has to read "Chaos 2F".
    InstallTexts({{"sweep_reward", "Sweep x[n]"},
                  {"chaos_name", "Chaos [n]F"},
                  {"chaos_name_hard", "Hard Chaos [n]F"},
                  {"cow_nextfloor", "Ranch {0}"},
                  {"equip_floor", "Cave {0}F"},
                  {"goldcave_name", "Gold {0}F"},
                  {"map_name_dragon", "Dragon"},
                  {"dragon_ingame_stage", "Stage {0}"},
                  {"levelup_txt", "Level {0}!"}});
    user.LoadFrom(user_data_test::Record(user_data_test::SampleDocument()));
    // The scene gets a pointer, not a copy, so what a test later writes into the user's records is
    // what the windows read.
    scene->userData = &user;
  }

  // Wraps the payload in std::any, lets the manager finish the creation, then asks for the active
  // window. The result is null when the window did not stay open, which the wrong-payload test
  // relies on. The any holds exactly the type passed in: &record is a pointer to the record,
  // record would be a copy of it.
  template <class T>
  T* Open(std::any data) {
    manager->CreateWindow<T, std::any>(std::move(data), scene);
    Pass();
    return manager->GetActiveWidget<T>();
  }

  // Returns the base row type. Callers cast it statically to the mode's own row, with no check at
  // run time, so the map type given here and the cast must agree. A row that is not found stays
  // null through the cast.
  static const MapInfo* Row(MapType type, int32_t level, MapDifficulty difficulty) {
    return TableManager::Instance()->GetMapInfoByLevel(type, level, difficulty);
  }
  // The toast lines now on screen, or an empty list if no alert object exists. A line without a
  // label counts as "", so it still shows up in a comparison.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) texts.push_back(line->Label() ? line->Label()->text() : "");
    return texts;
  }
  // Hands out the current hero's stored cow run by reference, to be edited in place before a
  // window opens. The cast result is dereferenced unchecked, so the sample user must have a cow
  // record.
  CowModeClearData& CowRecord() {
    return *dynamic_cast<CowModeClearData*>(user.CurrentHero()->modeProgress.GetClearData(MapType::Cow));
  }

  UserData user;
};

TEST_F(QuickClearWindowsTest, TheChaosWindowShowsTheFloorTheCountAndWhatFitsOnItsIcons) {
  struct Case {
    MapDifficulty difficulty;
    int32_t level;
    Listed rewards;
    std::string name;
    Listed shown;
    bool warned;
  };
  // Two more rewards than the window has icons. The expected list is the first five, 10001 to
  // 10004 in this order, so 10014 and 10026 are the ones left out.
  const Listed seven = {{10001, 500}, {10003, 5}, {10013, 5}, {10022, 2}, {10004, 1}, {10014, 1}, {10026, 3}};
  const std::vector<Case> cases = {
      {MapDifficulty::Normal, 2, {{10001, 500}, {10003, 5}}, "Chaos 2F", {{10001, 500}, {10003, 5}}, false},
      // Five icons: the rewards past them are not shown, once reported.
      {MapDifficulty::Hard, 3, seven, "Hard Chaos 3F", Listed(seven.begin(), seven.begin() + 5), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the record that points at it and kept until the window is closed at the end
    // of the pass.
    const std::vector<Item::RewardItemData> rewards = Rewards(c.rewards);
    ChaosResultData record;
    record.map = static_cast<const ChaosMapInfo*>(Row(MapType::Chaos, c.level, c.difficulty));
    ASSERT_NE(record.map, nullptr);
    record.clearCount = 5;
    record.rewards = &rewards;
    // A capture of its own for each case, opened before the window, so the overflow warning of the
    // seven rewards cannot be counted for the case with two.
    platform::LogCapture logs;
    ChaosQuickClearWindow* window = Open<ChaosQuickClearWindow>(&record);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Data(), &record) << "the lobby's record, not a copy";
    EXPECT_EQ(Text(window->mapNameLabel), c.name);
    EXPECT_EQ(Text(window->clearCountLabel), "Sweep x5");
    ASSERT_EQ(window->rewardIcons.size(), 5u);
    EXPECT_EQ(ShownRewards(window->rewardIcons), c.shown);
    // The number in the message is the count of rewards handed in, 7, not the count of icons.
    EXPECT_EQ(logs.Contains(platform::LogLevel::Warning, "icon is not enougth, items.Count : 7"), c.warned);
    ASSERT_EQ(window->difficultyToggles.size(), 3u);
    // Toggle i stands for the difficulty with value i + 1. Checking all three proves that the two
    // other toggles are off as well.
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(window->difficultyToggles[i]->IsOn(), static_cast<int>(i) == static_cast<int>(c.difficulty) - 1) << i;
    // The window holds a pointer to this pass's record and rewards, so it is closed before they go
    // out of scope.
    window->OnClickClose();
    Pass();
  }
}

TEST_F(QuickClearWindowsTest, TheCowWindowShowsTheStoredBestRunTheBonusAndTheTotal) {
  // Floor 1 of the sample ranch: 60 cows of 100 experience each.
  const auto* floor = static_cast<const CowMapInfo*>(Row(MapType::Cow, 1, MapDifficulty::Normal));
  ASSERT_NE(floor, nullptr);
  // Pins the sample row, since the "/ 60" texts and the line between cleared and not cleared in
  // the cases depend on it.
  ASSERT_EQ(floor->monster_max, 60);
  struct Case {
    int32_t remainTime;
    int32_t killCount;
    uint64_t expTimeBonus;
    uint64_t expTotal;
    std::string killText;
    std::string expText;
    std::string totalText;
  };
  // The record's time bonus covers the whole sweep while the label shows one run: 3,597 is 3
  // sweeps of 1,199. The base is kills times 100, so 40 kills give 4,000.
  const std::vector<Case> cases = {
      // Cleared with 20 s left: 20 % on top of 6,000, taken in single precision and truncated.
      {20, 60, 3597, 27000, "60 / 60", "6,000 +1,199(20%)", "27,000"},
      // Not cleared: no time bonus, only the base.
      {20, 40, 0, 12000, "40 / 60", "4,000", "12,000"},
      // Past the 32-bit range, written whole.
      {0, 60, 0, 5000000000ull, "60 / 60", "6,000", "5,000,000,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expText);
    // Kill count and remaining time come from the hero's stored run, not from the result record,
    // so they are set here before the window opens. The result record below supplies the sweep
    // count, the percentages and the total.
    CowRecord().ExpRecord.level = 1;
    CowRecord().ExpRecord.remainTime = c.remainTime;
    CowRecord().ExpRecord.killCount = c.killCount;
    CowResultData record;
    record.map = floor;
    record.clearCount = 3;
    record.expTimeBonus = c.expTimeBonus;
    record.timeBonusPercent = c.expTimeBonus != 0 ? 20 : 0;
    record.statBonusPercent = 125.0f;
    // Shown as stored and not worked out again: in the last case 60 kills are worth 6,000 a run,
    // yet the label has to read 5,000,000,000, which is above the 32-bit limit of 4,294,967,295.
    record.expTotal = c.expTotal;
    CowQuickClearWindow* window = Open<CowQuickClearWindow>(&record);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window->mapNameLabel), "Ranch 1");
    EXPECT_EQ(Text(window->clearCountLabel), "Sweep x3");
    EXPECT_EQ(Text(window->remainTimeLabel), std::to_string(c.remainTime) + "(s)");
    EXPECT_EQ(Text(window->killCountLabel), c.killText);
    EXPECT_EQ(Text(window->getExpLabel), c.expText);
    // The stat bonus has one decimal here, while the gold cave window writes three.
    EXPECT_EQ(Text(window->expBonusStatLabel), "125.0%");
    EXPECT_EQ(Text(window->expTotalLabel), c.totalText);
    EXPECT_TRUE(Toasts().empty()) << "no level gained, no toast";
    // Closing lets go of the lobby's record (the window is destroyed at the end of the frame).
    window->OnClickClose();
    // Runs the manager without ending the frame, so the window can still be read on the next line.
    // Pass() comes after that check because the window is gone once the frame has ended.
    manager->OnUpdate(0.0f);
    EXPECT_EQ(window->ResultData(), nullptr);
    Pass();
  }
}

TEST_F(QuickClearWindowsTest, ACowSweepThatRaisedTheLevelToastsTheHerosLevel) {
  // Starts from an empty run so that values from the sample user play no part; only the level and
  // ten kills are filled in.
  CowRecord().ExpRecord = CowExpRecordData{};
  CowRecord().ExpRecord.level = 1;
  CowRecord().ExpRecord.killCount = 10;
  CowResultData record;
  record.map = static_cast<const CowMapInfo*>(Row(MapType::Cow, 1, MapDifficulty::Normal));
  // This flag alone asks for the toast. The other cow test leaves it at its default and expects
  // none.
  record.isLevelUp = true;
  ASSERT_NE(Open<CowQuickClearWindow>(&record), nullptr);
  // Gives the alert a moment to put its line up before the toasts are read.
  Run(0.1f);
  // The expected number is read from the live hero, as the result record has no level set here.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Level " + std::to_string(user.CurrentHero()->level) + "!"});
}

TEST_F(QuickClearWindowsTest, TheDokkebeAndDragonWindowsPoolOneIconPerRewardInOrder) {
  // Both lists are declared ahead of the two records because the records keep pointers to them.
  const std::vector<Item::RewardItemData> five = Rewards({{10001, 900}, {10003, 4}, {10013, 2}, {10022, 1}, {30501, 1}});
  const std::vector<Item::RewardItemData> two = Rewards({{10013, 7}, {10001, 30}});

  DokkebeResultData dokkebe;
  dokkebe.map = static_cast<const DokkebeMapInfo*>(Row(MapType::Dokkebe, 2, MapDifficulty::Normal));
  ASSERT_NE(dokkebe.map, nullptr);
  dokkebe.clearCount = 10;
  dokkebe.rewards = &five;
  DokkebeQuickClearWindow* cave = Open<DokkebeQuickClearWindow>(&dokkebe);
  ASSERT_NE(cave, nullptr);
  EXPECT_EQ(Text(cave->mapNameLabel), "Cave 2F");
  EXPECT_EQ(Text(cave->clearCountLabel), "Sweep x10");
  ASSERT_NE(cave->iconPool, nullptr);
  // Three icons in the pool's first size; it grows to the five rewards.
  EXPECT_EQ(ShownRewards(cave->iconRoot->GetComponentsInChildren<UIRewardIcon>()),
            Listed({{10001, 900}, {10003, 4}, {10013, 2}, {10022, 1}, {30501, 1}}));
  // A second record on the same window gives the icons back first.
  dokkebe.rewards = &two;
  // Refreshes the open window directly with the same record, now pointing at two rewards. Three of
  // the five icons must be hidden again, or the list compared next would still hold old rewards.
  cave->Refresh(std::any(&dokkebe));
  EXPECT_EQ(ShownRewards(cave->iconRoot->GetComponentsInChildren<UIRewardIcon>()), Listed({{10013, 7}, {10001, 30}}));
  cave->OnClickClose();
  Pass();

  DragonResultData dragon;
  dragon.map = static_cast<const DragonMapInfo*>(Row(MapType::Dragon, 1, MapDifficulty::Normal));
  ASSERT_NE(dragon.map, nullptr);
  dragon.clearCount = 2;
  // The phase is what fills the best step: 3 becomes "Stage 3".
  dragon.phase = 3;
  dragon.rewards = &two;
  DragonQuickClearWindow* lair = Open<DragonQuickClearWindow>(&dragon);
  ASSERT_NE(lair, nullptr);
  EXPECT_EQ(Text(lair->mapNameLabel), "Dragon");
  EXPECT_EQ(Text(lair->clearCountLabel), "Sweep x2");
  EXPECT_EQ(Text(lair->txtBestStep), "Stage 3");
  EXPECT_EQ(Text(lair->txtBestScore), "Best score") << "the template's text stays";
  EXPECT_EQ(ShownRewards(lair->iconRoot->GetComponentsInChildren<UIRewardIcon>()), Listed({{10013, 7}, {10001, 30}}));
}

TEST_F(QuickClearWindowsTest, TheGoldCaveWindowShowsTheBestRunTimesTheCountInUnitForm) {
  GoldCaveResultData record;
  record.map = static_cast<const GoldCaveMapInfo*>(Row(MapType::GoldCave, 2, MapDifficulty::Normal));
  ASSERT_NE(record.map, nullptr);
  record.clearCount = 3;
  record.killCount = 21;
  // The gold in the record is already multiplied by the three sweeps: 3 * 411,522 is 1,234,566,
  // shown as "1M234K" with the last 566 dropped. The boss gold, 60,000, stays below the threshold,
  // and the sum 1,294,566 becomes "1M294K".
  record.normalGetGold = 3 * 411522;
  record.bossGetGold = 3 * 20000;
  record.goldBase = record.normalGetGold + record.bossGetGold;
  record.statBonusPercent = 112.5f;
  // Deliberately unrelated to the base, where 112.5% would be about 1,456,387. The label reading
  // 1,458 shows that the window writes the stored total.
  record.goldTotal = 1458;
  GoldCaveQuickClearWindow* window = Open<GoldCaveQuickClearWindow>(&record);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window->mapNameLabel), "Gold 2F");
  EXPECT_EQ(Text(window->clearCountLabel), "Sweep x3");
  EXPECT_EQ(Text(window->killCountLabel), "21 / 21") << "one kill past monster_max 20 clears";
  // Above the unit threshold (100,000) two unit groups; at or below it separators.
  EXPECT_EQ(Text(window->getNormalGoldLabel), "1M234K");
  EXPECT_EQ(Text(window->getBossGoldLabel), "60,000");
  EXPECT_EQ(Text(window->getGoldSumLabel), "1M294K");
  EXPECT_EQ(Text(window->goldBonusStatLabel), "112.500%");
  EXPECT_EQ(Text(window->goldTotalLabel), "1,458");
  EXPECT_EQ(Text(window->remainTimeLabel), "-") << "never written";
  window->OnClickClose();
  manager->OnUpdate(0.0f);
  EXPECT_EQ(window->ResultData(), nullptr);
}

// Another type, or none: the three reward windows stay open and empty, Cow and Gold Cave close.
TEST_F(QuickClearWindowsTest, AWrongPayloadEmptiesTheRewardWindowsAndClosesTheOthers) {
  CowResultData cow;
  // In order: nothing, an unrelated type, a cow record by value and a pointer to one. The last two
  // differ because the windows take a pointer; a copy of the right record is refused too.
  const std::vector<std::any> payloads = {std::any(), std::any(5), std::any(cow), std::any(&cow)};
  for (size_t i = 0; i < payloads.size(); ++i) {
    SCOPED_TRACE(i);
    ChaosQuickClearWindow* chaos = Open<ChaosQuickClearWindow>(payloads[i]);
    ASSERT_NE(chaos, nullptr);
    EXPECT_EQ(chaos->Data(), nullptr);
    EXPECT_TRUE(ShownRewards(chaos->rewardIcons).empty());
    EXPECT_EQ(Text(chaos->clearCountLabel), "");
    DokkebeQuickClearWindow* cave = Open<DokkebeQuickClearWindow>(payloads[i]);
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->Data(), nullptr);
    EXPECT_TRUE(ShownRewards(cave->iconRoot->GetComponentsInChildren<UIRewardIcon>()).empty());
    DragonQuickClearWindow* lair = Open<DragonQuickClearWindow>(payloads[i]);
    ASSERT_NE(lair, nullptr);
    EXPECT_EQ(lair->Data(), nullptr);
    EXPECT_EQ(Text(lair->txtBestStep), "");
    // All three are closed before the next payload, so the next round's lookup cannot return a
    // window left from this one.
    for (UI::UIWidget* widget : std::vector<UI::UIWidget*>{chaos, cave, lair}) widget->OnClickClose();
    Pass();

    // Index 3 is the pointer to a cow record, the one payload the cow window accepts. A
    // default-constructed record is enough to keep it open. The gold cave window refuses all four.
    const bool cowRecord = i == 3;
    EXPECT_EQ(Open<CowQuickClearWindow>(payloads[i]) != nullptr, cowRecord);
    if (auto* open = manager->GetActiveWidget<CowQuickClearWindow>()) open->OnClickClose();
    EXPECT_EQ(Open<GoldCaveQuickClearWindow>(payloads[i]), nullptr);
    Pass();
  }
}

}  // namespace
