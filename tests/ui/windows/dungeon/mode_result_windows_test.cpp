// The windows that close a mode run, over their built templates: what each shows of the world's
// record, the level it offers next, what its enter, restart and exit buttons do, and data of another
// type. The last cases run a Chaos, a Gold Cave and a Cow run through the battle scene to the window
// they open.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "app/scenes/battle_scene.h"
#include "battle/world/chaos_result_data.h"
#include "battle/world/cow_map_info.h"
#include "battle/world/cow_result_data.h"
#include "battle/world/dokkebe_result_data.h"
#include "battle/world/dragon_result_data.h"
#include "battle/world/mode_run_fixture.h"
#include "battle/world/modes/chaos/chaos_dungeon.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/cow/cow_dungeon.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_result_data.h"
#include "core/custom_big_integer.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "model/player/mode_clear_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "model/player/user_data.h"
#include "model/player/user_data_fixture.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/english_texts.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/ui_monster_remain_count_in_mode.h"
#include "ui/windows/dungeon/chaos_clear_window.h"
#include "ui/windows/dungeon/chaos_fail_window.h"
#include "ui/windows/dungeon/cow_clear_window.h"
#include "ui/windows/dungeon/cow_end_window.h"
#include "ui/windows/dungeon/dokkebe_clear_window.h"
#include "ui/windows/dungeon/dragon_clear_window.h"
#include "ui/windows/dungeon/gold_cave_clear_window.h"
#include "ui/windows/dungeon/mode_fail_window.h"
#include "ui/windows/dungeon/mode_map_button_list.h"

namespace {

using ZELRA::Dokkebe::DokkebeMapInfo;
using ZELRA::Dokkebe::DokkebeMapTable;
using ZELRA::Dokkebe::DokkebeResultData;
using ZELRA::Dragon::DragonMapInfo;
using ZELRA::Dragon::DragonResultData;
using ZELRA::GoldCave::GoldCaveMapInfo;
using ZELRA::GoldCave::GoldCaveResultData;
using Listed = std::vector<std::pair<int32_t, int64_t>>;

// Names of the windows under test. The fixture loads a template for each, and the wrong-data test
// walks the same list. That test opens a window by matching its name, so a name added here needs a
// branch there too: without one its window pointer stays null, which counts there as a window that
// closed itself.
constexpr const char* kResultWindows[] = {"ChaosClearWindow",  "ChaosFailWindow",   "DokkebeClearWindow",
                                          "CowClearWindow",    "CowEndWindow",      "DragonClearWindow",
                                          "GoldCaveClearWindow", "ModeFailWindow"};

// Turns pairs of item number and count into reward data. The result records store the address of
// such a vector, so a caller has to keep it in a named variable that outlives the window.
std::vector<Item::RewardItemData> Rewards(const Listed& listed) {
  std::vector<Item::RewardItemData> rewards;
  for (const auto& [no, count] : listed) {
    Item::RewardItemData reward;
    reward.Refresh<Item::ItemInfo>(no, count, false);
    rewards.push_back(reward);
  }
  return rewards;
}

// Reads back what a player could see: an icon counts when it is active through its whole parent
// chain and holds data. Unused icons and those under a switched off section drop out, so the
// result compares directly with the expected pairs, in icon order.
template <class Icons>
Listed ShownRewards(const Icons& icons) {
  Listed shown;
  for (const UIRewardIcon* icon : icons)
    if (icon != nullptr && icon->node()->activeInHierarchy() && icon->Data() != nullptr)
      shown.emplace_back(icon->Data()->no, icon->Data()->count);
  return shown;
}

// Texts of the toasts on screen now. Without an alert widget the list is empty; a line without a
// label adds an empty text, so it still counts against the expected list.
std::vector<std::string> Toasts() {
  std::vector<std::string> texts;
  if (UIAlert* alert = UIAlert::Instance())
    for (const AlertText* line : alert->ActiveLines()) texts.push_back(line->Label() ? line->Label()->text() : "");
  return texts;
}

std::string Shown(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }

// Looks a row up by its level within a mode and difficulty, not by its row number. The callers
// cast the result down to the row type of the mode they asked for, so the mode passed here and the
// cast must agree. The tests check for null where a missing row would spoil the case.
const MapInfo* Row(MapType type, int32_t level, MapDifficulty difficulty) {
  return TableManager::Instance()->GetMapInfoByLevel(type, level, difficulty);
}

// Windows over a plain test scene that is no battle scene. Buttons that would leave the mode
// therefore have nowhere to go, and a window stays open until the test closes it. Runs that really
// change the scene are in ModeResultRunTest below.
class ModeResultWindowsTest : public ui_test::PopupTest {
 protected:
  ModeResultWindowsTest() {
    // The tables and the content types are in place before the templates are added. Each template
    // is registered under the address the resource manager gives for its class name, and the same
    // address forms the file path, so the lookup on opening finds it.
    LoadSampleTables();
    RegisterContentTypes();
    for (const char* className : kResultWindows)
      AddBuiltIn(resources->GetPrefabAddress(className), "/templates/" + resources->GetPrefabAddress(className) + ".json");
    // Short texts that differ from key to key, so that a window using the wrong key shows it. The
    // expected strings in the tests are these with the placeholders filled: "Gold {0}F" on floor 2
    // reads "Gold 2F", and "Best" with "{0}F" gives "Best (2F)".
    InstallTexts({{"chaos_name", "Chaos [n]F"},
                  {"chaos_name_hard", "Hard Chaos [n]F"},
                  {"chaos_name_night", "Nightmare Chaos [n]F"},
                  {"cow_nextfloor", "Ranch {0}"},
                  {"equip_floor", "Cave {0}F"},
                  {"goldcave_name", "Gold {0}F"},
                  {"map_name_dragon", "Dragon"},
                  {"dragon_ingame_stage", "Stage {0}"},
                  {"reward_clear", "Rewards"},
                  {"last_score", "Best"},
                  {"equip_floor_best", "{0}F"},
                  {"new_score", "New record!"},
                  {"levelup_txt", "Level {0}!"},
                  {"youneedbeforeclear", "Clear {0} first"},
                  {"not_enough_chaos", "No Chaos ticket"},
                  {"not_enough_cow", "No Cow ticket"},
                  {"not_enough_dokkebe", "No Dokkebe ticket"}});
    // The player is a member of the fixture and is loaded anew for each test, so records, tickets
    // and levels changed by one test do not reach the next.
    user.LoadFrom(user_data_test::Record(user_data_test::SampleDocument()));
    scene->userData = &user;
  }

  // Opens a window with the data and lets the manager work it off. The result is null when the
  // window has closed itself by then, which the wrong-data test relies on. A std::any keeps the
  // exact type put into it, so the type of the pointer passed is part of what is tested.
  template <class T>
  T* Open(std::any data) {
    manager->CreateWindow<T, std::any>(std::move(data), scene);
    Pass();
    return manager->GetActiveWidget<T>();
  }
  HeroData& Hero() { return *user.CurrentHero(); }
  // The best level of each difficulty of a mode.
  void Records(MapType mode, std::vector<int32_t> best) {
    // An assertion in a helper leaves only the helper: the failure is recorded, but the calling
    // test carries on.
    ModeClearData* clear = Hero().modeProgress.GetClearData(mode);
    ASSERT_NE(clear, nullptr);
    // Difficulties left out count as not cleared: {2} becomes {2, 0, 0}, with Normal first.
    best.resize(3, 0);
    clear->record = best;
  }
  // Takes the top level from the loaded tables, so the cases for a last level follow the sample
  // content instead of a fixed number.
  template <class TMapInfo, class TMapTable>
  static int32_t MaxLevel(MapDifficulty difficulty) {
    return TableManager::Instance()->GetMapMaxLevel<TMapInfo, TMapTable>(difficulty);
  }

  UserData user;
};

// The selected level must be the one after the cleared level, or the cleared level itself when
// nothing follows. Clearing Chaos 2 selects 3; clearing the last level selects that level again.
// The window, its list and the name label have to agree on it.
TEST_F(ModeResultWindowsTest, TheClearWindowsOfferTheNextLevelUnlessTheClearedOneIsTheLastOfItsKind) {
  const int32_t chaosMax = MaxLevel<ChaosMapInfo, ChaosMapTable>(MapDifficulty::Normal);
  const int32_t caveMax = MaxLevel<DokkebeMapInfo, DokkebeMapTable>(MapDifficulty::Normal);
  const int32_t nightmareMax = MaxLevel<ChaosMapInfo, ChaosMapTable>(MapDifficulty::Nightmare);
  // With at least three levels the cases for a next level and for the last level use different
  // rows. With a maximum of 2, the first Chaos case would expect a level 3 that has no row.
  ASSERT_GE(chaosMax, 3);
  ASSERT_GE(nightmareMax, 3);
  ASSERT_GE(caveMax, 3);
  // The Chaos records stand at the top for all three difficulties, and so does the Normal one for
  // the cave, so the cases differ in whether a next level exists and not in what the hero has
  // opened.
  Records(MapType::Chaos, {chaosMax, chaosMax, chaosMax});
  Records(MapType::Dokkebe, {caveMax, 0, 0});
  struct Case {
    const char* name;
    MapType mode;
    MapDifficulty difficulty;
    int32_t level;
    int32_t selected;
  };
  const std::vector<Case> cases = {
      {"a Chaos level with a next one", MapType::Chaos, MapDifficulty::Normal, 2, 3},
      {"the last Chaos level", MapType::Chaos, MapDifficulty::Normal, chaosMax, chaosMax},
      {"a Nightmare level with a next one", MapType::Chaos, MapDifficulty::Nightmare, 1, 2},
      {"the last Nightmare level", MapType::Chaos, MapDifficulty::Nightmare, nightmareMax, nightmareMax},
      {"a Dokkebe floor with a next one", MapType::Dokkebe, MapDifficulty::Normal, 1, 2},
      {"the last Dokkebe floor", MapType::Dokkebe, MapDifficulty::Normal, caveMax, caveMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MapInfo* map = Row(c.mode, c.level, c.difficulty);
    ASSERT_NE(map, nullptr);
    const MapInfo* expected = Row(c.mode, c.selected, c.difficulty);
    ASSERT_NE(expected, nullptr);
    ModeReentryWindow* window = nullptr;
    platform::Label* nameLabel = nullptr;
    // Both records are declared outside the branches because the window is given only an address:
    // the one in use has to stay alive until the window is closed at the end of this pass.
    ChaosResultData chaos;
    DokkebeResultData cave;
    // The two windows share the reentry base but each has its own name label, so the branch opens
    // the window and picks out its label; the checks below then serve both.
    if (c.mode == MapType::Chaos) {
      chaos.map = static_cast<const ChaosMapInfo*>(map);
      auto* clear = Open<ChaosClearWindow>(&chaos);
      ASSERT_NE(clear, nullptr);
      window = clear;
      nameLabel = clear->nextMapNameLabel;
    } else {
      cave.map = static_cast<const DokkebeMapInfo*>(map);
      auto* clear = Open<DokkebeClearWindow>(&cave);
      ASSERT_NE(clear, nullptr);
      window = clear;
      nameLabel = clear->nextMapNameLabel;
    }
    EXPECT_EQ(window->SelectedMapLevel(), c.selected);
    ASSERT_NE(window->MapList(), nullptr);
    EXPECT_FALSE(window->MapList()->Rows().empty());
    EXPECT_EQ(window->MapList()->SelectedLevel(), c.selected);
    // The name has to be that of the selected level, not of the cleared one.
    EXPECT_EQ(Text(nameLabel), expected->GetMapName());
    window->OnClickExit();  // not a battle scene: stays
    Pass();
    EXPECT_TRUE(window->IsActive());
    window->Close();
    Pass();
  }
}

TEST_F(ModeResultWindowsTest, TheChaosClearShowsItsRewardsAndTheFirstClearSectionOnlyOnAFirstClear) {
  // Seven rewards for five icons: the first five are shown in order, the last two are left out and
  // a warning gives the full count.
  const Listed seven = {{10001, 500}, {10003, 5}, {10013, 5}, {10022, 2}, {10004, 1}, {10014, 1}, {10026, 3}};
  struct Case {
    const char* name;
    MapDifficulty difficulty;
    Listed rewards;
    Listed firstRewards;
    Listed shown;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"a first clear", MapDifficulty::Normal, {{10001, 500}}, {{10003, 2}}, {{10001, 500}}, false},
      {"a second clear with more rewards than icons", MapDifficulty::Hard, seven, {},
       Listed(seven.begin(), seven.begin() + 5), true},
  };
  // The held amount is the first number in the ticket label, so three tickets read "3 / 1" below.
  Hero().wealth.Set(GoodsType::Chaos, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lists live as long as this pass of the loop, because the record stores their addresses
    // and the window reads them through it.
    const std::vector<Item::RewardItemData> rewards = Rewards(c.rewards);
    const std::vector<Item::RewardItemData> firstRewards = Rewards(c.firstRewards);
    ChaosResultData record;
    // Both cases carry the same clear flag and clear count. What differs is the list of
    // first-clear rewards, and the section is expected to show exactly when that list is not
    // empty.
    record.isClear = true;
    record.clearCount = 1;
    record.map = static_cast<const ChaosMapInfo*>(Row(MapType::Chaos, 2, c.difficulty));
    ASSERT_NE(record.map, nullptr);
    record.rewards = &rewards;
    record.firstClearRewards = &firstRewards;
    // The capture starts before the window opens, since the warning is written while the icons are
    // filled. A new one per case keeps the warning of one case out of the other.
    platform::LogCapture logs;
    ChaosClearWindow* window = Open<ChaosClearWindow>(&record);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Data(), &record) << "the world's record, not a copy";
    EXPECT_EQ(Text(window->mapNameNRewardTitleLabel), record.map->GetMapName() + " Rewards");
    EXPECT_EQ(ShownRewards(window->rewardIcons), c.shown);
    EXPECT_EQ(ShownRewards(window->firstRewardIcons), c.firstRewards);
    ASSERT_NE(window->firstRewardObj, nullptr);
    EXPECT_EQ(window->firstRewardObj->activeSelf(), !c.firstRewards.empty());
    // The text has to match the logged line letter for letter, spelling included. The first case,
    // with its single reward, must not log it.
    EXPECT_EQ(logs.Contains(platform::LogLevel::Warning, "icon is not enougth, items.Count : 7"), c.warned);
    EXPECT_EQ(Text(window->ticketAmountLabel), "3 / 1");
    ASSERT_EQ(window->difficultyToggles.size(), 3u);
    // Toggles count from 0 and difficulties from 1, hence the minus one: Normal lights toggle 0
    // and Hard toggle 1. The other two must be off.
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(window->difficultyToggles[i]->IsOn(), static_cast<int>(i) == static_cast<int>(c.difficulty) - 1) << i;
    window->Close();
    Pass();
  }
}

TEST_F(ModeResultWindowsTest, DataOfAnotherTypeEmptiesTheReentryWindowsAndClosesTheOthers) {
  // Two kinds of wrong data: a value of a type no result window takes, and a std::any that holds
  // nothing at all.
  const std::vector<std::any> wrongData = {std::any(42), std::any()};
  for (const std::any& data : wrongData) {
    for (const char* className : kResultWindows) {
      SCOPED_TRACE(className);
      const std::string name = className;
      UI::UIWidget* window = nullptr;
      // The three reentry windows stay open with their fields blank; the branch for the other five
      // clears this flag, as those must close themselves.
      bool staysOpen = true;
      if (name == "ChaosClearWindow") {
        auto* w = Open<ChaosClearWindow>(data);
        window = w;
        if (w != nullptr) {
          // No record, no name, no rewards and no rows: the window may not keep anything to act on
          // when its data cannot be read.
          EXPECT_EQ(w->Data(), nullptr);
          EXPECT_EQ(Text(w->nextMapNameLabel), "");
          EXPECT_TRUE(ShownRewards(w->rewardIcons).empty());
          EXPECT_TRUE(w->MapList()->Rows().empty());
        }
      } else if (name == "ChaosFailWindow") {
        auto* w = Open<ChaosFailWindow>(data);
        window = w;
        if (w != nullptr) {
          EXPECT_EQ(Text(w->mapNameLabel), "");
        }
      } else if (name == "DokkebeClearWindow") {
        auto* w = Open<DokkebeClearWindow>(data);
        window = w;
        if (w != nullptr) {
          EXPECT_EQ(Text(w->mapNameLabel), "");
        }
      } else {
        // For these five Open has to return null. One of them staying open would make the pointer
        // non-null and fail the comparison below.
        staysOpen = false;
        if (name == "CowClearWindow") window = Open<CowClearWindow>(data);
        if (name == "CowEndWindow") window = Open<CowEndWindow>(data);
        if (name == "DragonClearWindow") window = Open<DragonClearWindow>(data);
        if (name == "GoldCaveClearWindow") window = Open<GoldCaveClearWindow>(data);
        if (name == "ModeFailWindow") window = Open<ModeFailWindow>(data);
      }
      // A non-fatal check, so one wrong window does not hide the results of those after it. Any
      // window found open is closed, which keeps it from being active in the next pass.
      EXPECT_EQ(window != nullptr, staysOpen);
      if (window != nullptr) {
        window->Close();
        Pass();
      }
    }
  }
  // The map row names the map; the window stays.
  const MapInfo* floor = Row(MapType::GoldCave, 2, MapDifficulty::Normal);
  // The fail window is given the map row itself and not a result record, as a pointer to the
  // MapInfo base.
  ASSERT_NE(floor, nullptr);
  ModeFailWindow* failed = Open<ModeFailWindow>(floor);
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(Text(failed->mapNameLabel), "Gold 2F");
}

// The clear and the end window share the base CowResultWindow, so each record is shown in both and
// has to read the same.
TEST_F(ModeResultWindowsTest, TheCowWindowsShowTheRunWholeWithTheirBonusesAndToasts) {
  const auto* floor = static_cast<const CowMapInfo*>(Row(MapType::Cow, 1, MapDifficulty::Normal));
  ASSERT_NE(floor, nullptr);
  struct Case {
    const char* name;
    CowResultData record;
    std::string exp;
    std::string total;
    std::vector<std::string> toasts;
  };
  // The level-up toast names the level the hero has now. The record merely flags the gain and the
  // hero is not changed here, so the expected text is built from the present level.
  const int32_t level = Hero().level;
  std::vector<Case> cases;
  {
    CowResultData r;
    // The amounts fit together: 20% of 6,000 is the time bonus of 1,200, and 7,200 raised by 12.5%
    // gives the total of 8,100.
    r.killCount = 60, r.remainTime = 20, r.expBase = 6000, r.expTimeBonus = 1200, r.timeBonusPercent = 20;
    r.statBonusPercent = 12.5f, r.expTotal = 8100, r.isNewRecord = true;
    cases.push_back({"a new record with a time bonus", r, "6,000 +1,200(20%)", "8,100", {"New record!"}});
  }
  {
    CowResultData r;
    // Without a time bonus the label shows the base alone, with no "+0(0%)" behind it.
    r.killCount = 12, r.expBase = 1200, r.statBonusPercent = 0.0f, r.expTotal = 1200, r.isLevelUp = true;
    cases.push_back({"no time bonus, a level gained", r, "1,200", "1,200", {"Level " + std::to_string(level) + "!"}});
  }
  {
    CowResultData r;
    // The base is already past the signed 32-bit limit of 2,147,483,647 and the total past the
    // unsigned one of 4,294,967,295. The bonus is not 5% of the base, so the label has to print
    // the stored percentage and not one worked out from the amounts.
    r.killCount = 60, r.expBase = 3000000000ull, r.expTimeBonus = 2500000000ull, r.timeBonusPercent = 5;
    r.expTotal = 6000000000ull;
    cases.push_back({"past the 32-bit range", r, "3,000,000,000 +2,500,000,000(5%)", "6,000,000,000", {}});
  }
  for (Case& c : cases) {
    c.record.map = floor;
    for (bool end : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (end ? " (end window)" : " (clear window)"));
      CowResultWindow* window = end ? static_cast<CowResultWindow*>(Open<CowEndWindow>(&c.record))
                                    : static_cast<CowResultWindow*>(Open<CowClearWindow>(&c.record));
      ASSERT_NE(window, nullptr);
      Run(0.1f);
      EXPECT_EQ(window->newRecordObj->activeSelf(), c.record.isNewRecord);
      EXPECT_EQ(Text(window->mapNameLabel), "Ranch 1");
      EXPECT_EQ(Text(window->remainTimeLabel), std::to_string(c.record.remainTime) + "(s)");
      // The second number is the same in all cases while the first follows the record: 12 kills
      // read "12 / 60".
      EXPECT_EQ(Text(window->killCountLabel), std::to_string(c.record.killCount) + " / 60");
      EXPECT_EQ(Text(window->getExpLabel), c.exp);
      EXPECT_EQ(Text(window->expTotalLabel), c.total);
      EXPECT_EQ(Toasts(), c.toasts);
      // Closing lets go of the world's record.
      window->OnClickClose();  // the exit: no battle scene here, so it stays
      Pass();
      ASSERT_TRUE(window->IsActive());
      window->Close();
      // An update of zero seconds carries out the close without letting time pass. The window can
      // still be read at this point, which lets the next line see that it has dropped its pointer
      // to the record.
      manager->OnUpdate(0.0f);
      EXPECT_EQ(window->Data(), nullptr);
      Pass();
      // The toast list is compared whole, so one left over from this window would fail the next.
      Run(5.0f);  // the toasts go
    }
  }
  // This works because the loop takes the cases by reference: the windows were given the address
  // of this very record and not of a copy.
  EXPECT_EQ(cases[0].record.expBase, 6000u) << "the record is not changed";
}

TEST_F(ModeResultWindowsTest, TheDragonAndGoldCaveWindowsShowTheRunAndTheRecordInUnitForm) {
  // The counts run from 1 to 7, so the shown list tells which rewards got an icon and in what
  // order. The vector has to outlive the dragon window, whose record points to it.
  const std::vector<Item::RewardItemData> seven =
      Rewards({{10001, 1}, {10003, 2}, {10013, 3}, {10022, 4}, {10004, 5}, {10014, 6}, {10026, 7}});
  DragonResultData dragon;
  dragon.map = static_cast<const DragonMapInfo*>(Row(MapType::Dragon, 1, MapDifficulty::Normal));
  ASSERT_NE(dragon.map, nullptr);
  dragon.isNewRecord = true;
  dragon.playTime = 75;
  dragon.phase = 4;
  dragon.score = CustomBigInteger(1234);
  dragon.rewards = &seven;
  platform::LogCapture logs;
  DragonClearWindow* lair = Open<DragonClearWindow>(&dragon);
  ASSERT_NE(lair, nullptr);
  EXPECT_TRUE(lair->newRecordObj->activeSelf());
  EXPECT_EQ(Text(lair->playTimeLabel), "75(s)");
  EXPECT_EQ(Text(lair->phaseLabel), "Stage 4");
  // The expected text comes from the same formatter the game offers, so the check covers which
  // amount is shown and not how units are written.
  EXPECT_EQ(Text(lair->scoreLabel), StringManager::Instance()->GetDigitStringWithUnit(CustomBigInteger(1234), 2));
  ASSERT_EQ(lair->rewardIcons.size(), 5u);
  EXPECT_EQ(ShownRewards(lair->rewardIcons), Listed({{10001, 1}, {10003, 2}, {10013, 3}, {10022, 4}, {10004, 5}}));
  // Other errors may be logged while the window opens, so only the icon message is picked out.
  // Index 5 is the sixth reward, the first without an icon; the seventh must not add a second
  // line.
  std::vector<std::string> iconErrors;
  for (const std::string& line : logs.Texts(platform::LogLevel::Error))
    if (line.find("reward icon is not enough!") != std::string::npos) iconErrors.push_back(line);
  EXPECT_EQ(iconErrors, std::vector<std::string>{"reward icon is not enough! index : 5"})
      << "reported once, at the first reward past the icons";
  Run(0.1f);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"New record!"});
  lair->Close();
  Pass();

  // Floor 2 of the sample cave asks 30 kills; the run clears at one more.
  GoldCaveResultData cave;
  // Two rows in one record: currentMap is the floor of this run and map the floor of the best run.
  // They differ on purpose here, 1 and 2, so a label reading the wrong one shows.
  cave.currentMap = static_cast<const GoldCaveMapInfo*>(Row(MapType::GoldCave, 1, MapDifficulty::Normal));
  cave.map = static_cast<const GoldCaveMapInfo*>(Row(MapType::GoldCave, 2, MapDifficulty::Normal));
  ASSERT_NE(cave.map, nullptr);
  ASSERT_NE(cave.currentMap, nullptr);
  cave.killCount = 12;
  // Each sum is its two parts together: 1,234 and 500 make 1,734, and 20,000 and 7,000 make
  // 27,000. All amounts differ, so two labels mixed up cannot pass.
  cave.currentNormalGetGold = 1234, cave.currentBossGetGold = 500, cave.currentGoldBase = 1734;
  cave.normalGetGold = 20000, cave.bossGetGold = 7000, cave.goldBase = 27000;
  // 27,000 raised by 23.457% is 33,333.39, which cut to a whole number is the total below. The
  // label must keep all three decimals of the percentage.
  cave.statBonusPercent = 23.457f;
  cave.goldTotal = 33333;
  GoldCaveClearWindow* window = Open<GoldCaveClearWindow>(&cave);
  ASSERT_NE(window, nullptr);
  StringManager* texts = StringManager::Instance();
  const auto unit = [texts](int64_t value) { return texts->GetDigitStringWithUnit(value, 2); };
  EXPECT_EQ(Text(window->mapNameLabel), "Gold 1F") << "this run's floor";
  EXPECT_EQ(Text(window->killCountLabel), "12 / " + std::to_string(cave.map->monster_max + 1));
  EXPECT_EQ(Text(window->bestMapNameLabel), "Best (2F)");
  EXPECT_EQ(Text(window->getNormalGoldLabel), unit(1234));
  EXPECT_EQ(Text(window->getBossGoldLabel), unit(500));
  EXPECT_EQ(Text(window->getGoldSumLabel), unit(1734));
  EXPECT_EQ(Text(window->getNormalBestGoldLabel), unit(20000));
  EXPECT_EQ(Text(window->getBossBestGoldLabel), unit(7000));
  EXPECT_EQ(Text(window->getGoldBestSumLabel), unit(27000));
  EXPECT_EQ(Text(window->goldBonusStatLabel), "23.457%");
  EXPECT_EQ(Text(window->goldTotalLabel), unit(33333));
  // A loop over no marks would check nothing, so there must be at least one. The record does not
  // set isNewRecord, and each mark has to stay hidden.
  ASSERT_FALSE(window->newRecordObjs.empty());
  for (const platform::SceneNode* mark : window->newRecordObjs) EXPECT_FALSE(mark->activeSelf());
}

// Both windows are opened after a clear of level 3 and offer 4, which the hero may not enter.
// Pressing enter then has to name what is missing, first the ticket and then the level, and must
// take nothing.
TEST_F(ModeResultWindowsTest, EnterNeedsATicketAndAnOpenLevelAndNamesTheLevelToClearFirst) {
  const auto* chaos3 = static_cast<const ChaosMapInfo*>(Row(MapType::Chaos, 3, MapDifficulty::Normal));
  const auto* cave3 = static_cast<const DokkebeMapInfo*>(Row(MapType::Dokkebe, 3, MapDifficulty::Normal));
  ASSERT_NE(chaos3, nullptr);
  ASSERT_NE(cave3, nullptr);
  // Level 4 lies past the Chaos record and above the hero's level for the cave (floor 4 opens at 45):
  // the list offers it, the hero may not enter it.
  Records(MapType::Chaos, {2});
  Records(MapType::Dokkebe, {2});
  // Below the 45 that floor 4 of the cave asks for, so that floor stays shut.
  Hero().level = 41;
  ChaosResultData chaos;
  chaos.map = chaos3;
  DokkebeResultData cave;
  cave.map = cave3;
  struct Case {
    const char* name;
    GoodsType ticket;
    std::string noTicket;
    std::string locked;
  };
  // The Chaos rows' prev_map is a level, no row key: the toast names the chosen level. The Dokkebe
  // rows are keyed by floor, so there the previous floor is found.
  const std::vector<Case> cases = {
      {"Chaos", GoodsType::Chaos, "No Chaos ticket", "Clear " + Row(MapType::Chaos, 4, MapDifficulty::Normal)->GetMapName() + " first"},
      {"Dokkebe", GoodsType::Dokkebe, "No Dokkebe ticket", "Clear " + cave3->GetMapName() + " first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModeReentryWindow* window = c.ticket == GoodsType::Chaos ? static_cast<ModeReentryWindow*>(Open<ChaosClearWindow>(&chaos))
                                                             : static_cast<ModeReentryWindow*>(Open<DokkebeClearWindow>(&cave));
    ASSERT_NE(window, nullptr);
    // The presses below mean nothing unless the locked level is the selected one.
    ASSERT_EQ(window->MapList()->SelectedLevel(), 4);
    // Ticket and level are both missing here, and only the ticket toast may appear: the ticket is
    // tested before the level.
    Hero().wealth.Set(c.ticket, 0);
    platform::Button* enter = UI::FindPart<platform::Button>(window->node(), "Popup/BtnEnter");
    ASSERT_NE(enter, nullptr);
    ASSERT_TRUE(enter->Click());
    Run(0.1f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.noTicket});
    // Lets the first toast run out, since the next comparison expects the lock message alone.
    Run(5.0f);
    Hero().wealth.Set(c.ticket, 1);
    ASSERT_TRUE(enter->Click());
    Run(0.1f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.locked});
    EXPECT_EQ(Hero().wealth.Get(c.ticket), 1) << "nothing taken";
    Run(5.0f);
    window->Close();
    Pass();
  }
}

TEST_F(ModeResultWindowsTest, TheChaosWindowsGuardTheirTogglesAndEmptyTheNameWithoutARow) {
  const auto* hard = static_cast<const ChaosMapInfo*>(Row(MapType::Chaos, 1, MapDifficulty::Hard));
  ASSERT_NE(hard, nullptr);
  ChaosResultData record;
  record.map = hard;
  ChaosFailWindow* window = Open<ChaosFailWindow>(&record);
  ASSERT_NE(window, nullptr);
  // The fail window offers the level that was played, where the clear window offers the one after
  // it.
  EXPECT_EQ(window->SelectedMapLevel(), 1) << "the failed level again";
  EXPECT_EQ(Text(window->mapNameLabel), hard->GetMapName());
  ASSERT_EQ(window->difficultyToggle.size(), 3u);
  EXPECT_TRUE(window->difficultyToggle[1]->IsOn());
  // A template with fewer toggles than difficulties: the Hard one is missing, nothing is switched.
  window->difficultyToggle[1]->SetIsOn(false);
  // Leaves toggle 0 alone, so the index for Hard, 1, lies past the end. The refresh has to notice
  // that, and must not light the remaining Normal toggle instead.
  window->difficultyToggle.resize(1);
  window->Refresh(std::any(&record));
  EXPECT_FALSE(window->difficultyToggle[0]->IsOn());

  // A level the table has no row for: the name goes blank instead of keeping the last one.
  ChaosMapInfo beyond = *hard;
  // The changes go to a local copy of the row, so the table stays as it was. The window takes
  // next_map as the selected level even though no row answers to 901, and so the name has to go
  // blank.
  beyond.floor = 900;
  beyond.next_map = 901;
  ChaosResultData past;
  past.map = &beyond;
  ChaosClearWindow* clear = Open<ChaosClearWindow>(&record);
  ASSERT_NE(clear, nullptr);
  // The name is filled at first, so the blank text further down is the work of the second refresh
  // and not of a label that was empty all along.
  EXPECT_NE(Text(clear->nextMapNameLabel), "");
  clear->Refresh(std::any(&past));
  EXPECT_EQ(clear->SelectedMapLevel(), 901);
  EXPECT_EQ(Text(clear->nextMapNameLabel), "");
}

// --- through the battle scene ---

using namespace mode_run_test;

// The same windows inside a running battle scene, where their buttons really load a map and the
// entry logs reach the test server.
class ModeResultRunTest : public ModeRunFixture {
 protected:
  void SetUp() override {
    ModeRunFixture::SetUp();
    test_support::InstallEnglishTexts({{"youneedbeforeclear", "Clear {0} first"},
                                       {"normal", "Normal"},
                                       {"not_enough_chaos", "No Chaos ticket"},
                                       {"not_enough_cow", "No Cow ticket"}});
    // Every test starts on a field map, so a press that must not start a mode can be checked by
    // the load type still being Field. A fatal failure here keeps the test body from running.
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  }
  void TearDown() override {
    // Empties the content lock again, as one of the tests puts an entry into it.
    net->UpdateContentLock(R"({"values":[]})");
    ModeRunFixture::TearDown();
  }
  template <class T>
  T* Active() const {
    return UI::UIManager::Instance()->GetActiveWidget<T>();
  }
  template <class T>
  T* OpenOnScene(std::any data) {
    // As a world opens it: the template loads first.
    Scene()->CreateWidgetAsync<T, std::any>(std::move(data), nullptr);
    // The template loads over several frames, so the window is polled for up to 50. After that the
    // result is null, which the callers check.
    for (int i = 0; i < 50 && Active<T>() == nullptr; ++i) Frames(1);
    return Active<T>();
  }
  // False when the template has no button at that path as well as when the click is not taken, so
  // the callers assert the result.
  static bool Press(UI::UIWidget* window, const char* path) {
    auto* button = UI::FindPart<platform::Button>(window->node(), path);
    return button != nullptr && button->Click();
  }
  // The entry logs of that content stored so far. A log of our own goes last: the logs go out in
  // order, so one the buttons sent has arrived once it has.
  std::vector<json> EntryLogs(const std::string& content) {
    const std::vector<LogGoodsData> none;
    net->RequestGameLog("barrier", none, std::nullopt, std::nullopt, "");
    // The server keeps all logs of the test, earlier barriers included, so the wait is for as many
    // barriers as were sent: the second call has to see two.
    ++barriers;
    std::vector<json> entries;
    for (int i = 0; i < 10000; ++i) {
      size_t seen = 0;
      // Each pass reads the full list again, so the entries of the pass before are dropped first
      // or they would be counted twice.
      entries.clear();
      for (const auto& stored : server->GameLogs()) {
        if (stored.body.value("content", "") == "barrier") ++seen;
        const std::string sub = stored.body.value("subcontent", "");
        // Entry logs are told apart by the ending of their subcontent, as in "Normal_2_입장"; other
        // logs of the same content are passed over.
        if (stored.body.value("content", "") == content && sub.ends_with("_입장")) entries.push_back(stored.body);
      }
      if (seen >= barriers) break;
      // A frame lets the game side work and the sleep lets real time pass for the server. The loop
      // gives up after 10,000 passes, at least ten seconds, and then returns what has been stored
      // so far.
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return entries;
  }
  size_t barriers = 0;

  void Leave(UI::UIWidget* window) {
    // The scene is noted before the press, because the wait is for another scene to take its
    // place. Leaving a mode has to lead back to the field.
    const BattleScene* mode = Scene();
    ASSERT_TRUE(Press(window, "Popup/BtnExit"));
    ASSERT_TRUE(RunUntilLoaded(mode));
    EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  }
};

TEST_F(ModeResultRunTest, OnlyTheChaosFailWindowLogsItsEntryAndNeitherTestsTheContentLock) {
  const auto* level2 = static_cast<const ChaosMapInfo*>(Row(MapType::Chaos, 2, MapDifficulty::Normal));
  ASSERT_NE(level2, nullptr);
  ModeClearData* clear = Player().modeProgress.GetClearData(MapType::Chaos);
  // Normal is cleared up to level 3, so neither the repeated level 2 nor the offered level 3 is
  // locked.
  clear->record = {3, 0, 0};
  ChaosResultData record;
  record.map = level2;
  struct Case {
    bool fail;
    size_t logs;
  };
  // The order of the cases matters: EntryLogs returns everything stored since the test began. The
  // clear window runs first and must leave none, so the single entry found in the second pass
  // belongs to the fail window.
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.fail ? "fail window" : "clear window");
    if (c.fail) {
      // The first pass ends inside the Chaos level it entered, so the second goes back to the
      // field before its window opens.
      ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    }
    // The lock is set in both passes and the second press still starts the level, which shows that
    // neither window asks for it.
    net->UpdateContentLock(R"({"values":[12]})");
    Player().wealth.Set(GoodsType::Chaos, 0);
    ModeReentryWindow* window = c.fail ? static_cast<ModeReentryWindow*>(OpenOnScene<ChaosFailWindow>(&record))
                                       : static_cast<ModeReentryWindow*>(OpenOnScene<ChaosClearWindow>(&record));
    ASSERT_NE(window, nullptr);
    // No ticket: only the toast.
    ASSERT_TRUE(Press(window, "Popup/BtnEnter"));
    Frames(3);
    EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
    EXPECT_TRUE(EntryLogs("혼돈의 탑").empty());

    Player().wealth.Set(GoodsType::Chaos, 2);
    // After a fail the same level 2 is entered again, after a clear the next one, 3.
    const int32_t entered = c.fail ? 2 : 3;
    const BattleScene* field = Scene();
    ASSERT_TRUE(Press(window, "Popup/BtnEnter"));
    EXPECT_EQ(BattleScene::loadMapType, MapType::Chaos);
    // The load takes the number of the row and not its level, so the expected row is looked up by
    // level first.
    EXPECT_EQ(BattleScene::loadMapId, Row(MapType::Chaos, entered, MapDifficulty::Normal)->no);
    ASSERT_TRUE(RunUntilLoaded(field));
    EXPECT_EQ(Player().wealth.Get(GoodsType::Chaos), 2) << "the run pays its entry, not the button";
    const std::vector<json> logs = EntryLogs("혼돈의 탑");
    ASSERT_EQ(logs.size(), c.logs);
    if (c.fail) {
      EXPECT_EQ(logs[0]["subcontent"], "Normal_2_입장");
      ASSERT_EQ(logs[0]["record"].size(), 1u);
      // The log is written while the ticket is still unspent: a change of 0 and a stock of 2.
      EXPECT_EQ(logs[0]["record"][0]["incDecQty"], "0");
      EXPECT_EQ(logs[0]["record"][0]["nowQty"], "2");
    }
  }
}

// A real first clear of the first Nightmare level: the clear window lists the Nightmare levels the
// record opens, preselects the second and its Enter starts it.
TEST_F(ModeResultRunTest, AClearedFirstNightmareLevelOffersTheSecondAndEnterStartsIt) {
  const MapInfo* first = Row(MapType::Chaos, 1, MapDifficulty::Nightmare);
  const MapInfo* second = Row(MapType::Chaos, 2, MapDifficulty::Nightmare);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ModeClearData* clear = Player().modeProgress.GetClearData(MapType::Chaos);
  // Nightmare stands at 0, so clearing its first level is a first clear and must raise that record
  // to 1.
  clear->record = {3, 1, 0};
  Player().wealth.Set(GoodsType::Chaos, 2);
  LoadMap(MapType::Chaos, first->no);
  auto* tower = dynamic_cast<ChaosDungeon*>(CurrentMode());
  ASSERT_NE(tower, nullptr);
  ASSERT_EQ(tower->CurrentMapData(), first);
  ASSERT_TRUE(UntilPlaying(tower));
  ASSERT_EQ(KillMonsters(first->monster_max, MonsterPick{false, true}), first->monster_max);
  // The boss does not have to be there the moment the last monster falls, so it gets up to 20
  // frames of 0.1 s to appear.
  for (int i = 0; i < 20 && Boss(true) == nullptr; ++i) Frames(1, 0.1f);
  ASSERT_NE(Boss(true), nullptr);
  Kill(Boss(true));
  // The window opens some time after the boss dies; the wait allows 30 seconds of game time.
  for (int i = 0; i < 300 && Active<ChaosClearWindow>() == nullptr; ++i) Frames(1, 0.1f);
  ChaosClearWindow* window = Active<ChaosClearWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(clear->GetRecord(static_cast<int>(MapDifficulty::Nightmare)), 1);

  ASSERT_NE(window->MapList(), nullptr);
  std::vector<int32_t> listed;
  for (const MapInfo* row : window->MapList()->Rows()) listed.push_back(row->CurrentLevel());
  EXPECT_EQ(listed, (std::vector<int32_t>{1, 2, 3, 4, 5})) << "from the first to three past the second";
  EXPECT_EQ(window->MapList()->SelectedLevel(), 2);
  EXPECT_EQ(Shown(window->nextMapNameLabel), second->GetMapName());

  const BattleScene* mode = Scene();
  ASSERT_TRUE(Press(window, "Popup/BtnEnter"));
  EXPECT_EQ(BattleScene::loadMapType, MapType::Chaos);
  EXPECT_EQ(BattleScene::loadMapId, second->no);
  ASSERT_TRUE(RunUntilLoaded(mode));
  ASSERT_NE(CurrentMode(), nullptr);
  // Compares the row itself, so both the level and the difficulty have to be right.
  EXPECT_EQ(CurrentMode()->CurrentMapData(), second);
}

// Without a ticket the restart must neither load a map nor log an entry. With one it loads the
// floor of the record again, and unlike the Chaos clear window it logs the entry.
TEST_F(ModeResultRunTest, TheCowEndWindowRestartsTheSameFloorWithATicketAndItsEntryLog) {
  const auto* floor = static_cast<const CowMapInfo*>(Row(MapType::Cow, 1, MapDifficulty::Normal));
  ASSERT_NE(floor, nullptr);
  CowResultData record;
  record.map = floor;
  record.killCount = 10;
  Player().wealth.Set(GoodsType::Cow, 0);
  CowEndWindow* window = OpenOnScene<CowEndWindow>(&record);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Press(window, "Popup/BtnRestart"));
  Frames(3);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  EXPECT_TRUE(EntryLogs("카우 목장").empty());

  Player().wealth.Set(GoodsType::Cow, 1);
  const BattleScene* field = Scene();
  ASSERT_TRUE(Press(window, "Popup/BtnRestart"));
  // The target is set by the press itself, before the new scene has loaded; the wait for the load
  // follows.
  EXPECT_EQ(BattleScene::loadMapType, MapType::Cow);
  EXPECT_EQ(BattleScene::loadMapId, floor->no);
  ASSERT_TRUE(RunUntilLoaded(field));
  const std::vector<json> logs = EntryLogs("카우 목장");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "Normal_1_입장");
}

TEST_F(ModeResultRunTest, AClearedGoldCaveRunClosesTheHudAndItsDialogAndOpensItsWindowWhoseExitLeaves) {
  LoadMap(MapType::GoldCave, 50001);
  auto* cave = dynamic_cast<ZELRA::GoldCave::GoldCaveDungeon*>(CurrentMode());
  ASSERT_NE(cave, nullptr);
  ASSERT_TRUE(UntilPlaying(cave));
  UIMonsterRemainCountInMode* hud = UIMonsterRemainCountInMode::Active();
  ASSERT_NE(hud, nullptr) << "the run HUD";
  // The give-up dialog is opened on purpose before the run is won, so the end of the run has to
  // close it along with the HUD.
  hud->OnClickGiveup();
  Frames(1);
  ASSERT_NE(hud->GiveupPopup(), nullptr);
  ASSERT_EQ(KillMonsters(20, MonsterPick{false}), 20);
  ASSERT_NE(Boss(), nullptr);
  Kill(Boss());
  for (int i = 0; i < 200 && Active<GoldCaveClearWindow>() == nullptr; ++i) Frames(1);
  GoldCaveClearWindow* window = Active<GoldCaveClearWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(cave->LastEnding(), Ending::ResultShown);
  // The same address, so the window reads the record the world holds and not a copy of it.
  EXPECT_EQ(window->Data(), cave->ResultData()) << "the world's record";
  EXPECT_EQ(UIMonsterRemainCountInMode::Active(), nullptr);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>(), nullptr) << "the give-up dialog";
  Leave(window);
}

TEST_F(ModeResultRunTest, ACowRunWithoutExperienceOpensTheFailWindowWithItsMap) {
  LoadMap(MapType::Cow, Row(MapType::Cow, 1, MapDifficulty::Normal)->no);
  ModeWorld* ranch = CurrentMode();
  ASSERT_NE(ranch, nullptr);
  ASSERT_TRUE(UntilPlaying(ranch));
  // No monster is killed here, so the run ends with no experience. That counts as a failure, and
  // the fail window opens in place of a cow result window.
  ASSERT_TRUE(UntilFinished(ranch));
  for (int i = 0; i < 50 && Active<ModeFailWindow>() == nullptr; ++i) Frames(1);
  ModeFailWindow* window = Active<ModeFailWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ranch->LastEnding(), Ending::Failed);
  EXPECT_EQ(Shown(window->mapNameLabel), Row(MapType::Cow, 1, MapDifficulty::Normal)->GetMapName());
  EXPECT_EQ(UIMonsterRemainCountInMode::Active(), nullptr);
  Leave(window);
}

}  // namespace
