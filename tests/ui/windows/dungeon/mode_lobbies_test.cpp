// The Chaos, Cow and Dokkebe lobbies over their built templates on the battle scene's field map,
// opened the way the bottom bar and the hub open them: their level lists, record panels and
// sweeps (tickets, rewards, experience, marks, game logs on the loopback server, result windows),
// with the seeded random source.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "battle/world/cow_map_info.h"
#include "battle/world/cow_monster_info.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/player/hero_slot_option_data.h"
#include "model/items/reward_item_data.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "platform/random.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "support/english_texts.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/dungeon/chaos_dungeon_window.h"
#include "ui/windows/dungeon/chaos_map_button_list.h"
#include "ui/windows/dungeon/chaos_quick_clear_window.h"
#include "ui/windows/dungeon/cow_dungeon_window.h"
#include "ui/windows/dungeon/cow_map_button_list.h"
#include "ui/windows/dungeon/cow_quick_clear_window.h"
#include "ui/windows/dungeon/dokkebe_dungeon_window.h"
#include "ui/windows/dungeon/dokkebe_map_button_list.h"
#include "ui/windows/dungeon/dokkebe_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_fixture.h"
#include "ui/windows/dungeon/ui_spawn_monsters.h"

namespace {

using namespace dungeon_test;
using ZELRA::Dokkebe::DokkebeMapInfo;
using ZELRA::Dokkebe::DokkebeModeClearData;

// Each case writes the hero's clear records and tickets first, because a lobby picks its opening
// level from them, and then opens the lobby through Open. Sweep presses the count toggle, the
// sweep button and the dialog's OK, after which the lobby's result record, the hero's wealth, the
// toasts, the saves and the game logs are compared. The result windows appear only once the
// spinner's hold has passed, so those checks let time run first. Fixtures derived from this one
// add a stored best run for the Cow and Dokkebe lobbies.
class ModeLobbiesTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this return the
    // rest would run on a fixture that is half built.
    if (HasFatalFailure()) return;
    // The cases compare labels and toasts letter by letter with these texts once their [n] or {0}
    // is filled in: "Sweep x[n]" with 10 must read "Sweep x10". Changing a text here means
    // changing the expectations too.
    test_support::InstallEnglishTexts({
        {"content_lock_txt", "Locked"},
        {"sweep_text", "Sweep [n] times?"},
        {"sweep_reward", "Sweep x[n]"},
        {"confirm2", "OK"},
        {"cancel", "Cancel"},
        {"youneedbeforeclear", "Clear {0} first"},
        {"sweep_not_text", "Nothing to sweep"},
        {"sweep_notscore_text", "No record"},
        {"update_text", "Coming soon"},
        {"equip_level_fail", "Level too low"},
        {"equip_floor_best", "Best {0}F"},
        {"equip_floor_best2", "(Lv.{0})"},
        {"level_pass_level", "Lv.{0}"},
        {"normal", "Normal"},
        {"hard", "Hard"},
        {"nightmare", "Nightmare"},
        {"chaos_name", "Chaos [n]F"},
        {"chaos_name_hard", "Chaos Hard [n]F"},
        {"chaos_name_night", "Chaos Nightmare [n]F"},
        {"cow_nextfloor", "Ranch {0}"},
        {"equip_floor", "Cave {0}F"},
        {"levelup_txt", "Level {0}!"},
    });
    Frames(1);
    // The fixed seed makes the reward draws repeatable. Two cases lean on what it yields, a gold
    // sum that is no multiple of ten and a drawn row of maximum 0, so a further draw before their
    // sweeps can change their outcome.
    platform::Random::InitState(11);
    // The ticket sheet must start unmarked, or the later check that a refused sweep leaves it
    // unmarked would fail for another reason.
    ASSERT_FALSE(net->SaveUserSheetTypeList().Contains(UserSheetType::tix));
  }

  // Opens a lobby as the bottom bar and the hub do, by mode.
  template <class T>
  T* Open(MapType mode) {
    // This is EXPECT and not ASSERT because a fatal assertion can't be used in a function that
    // returns a value. Callers test the returned pointer themselves.
    EXPECT_TRUE(BattleBottomWidget::CreateModeWindow(mode, Scene()));
    // The window need not be up in the frame of the request, so up to 60 frames are given to it
    // and one more to settle. If it never comes the result is null.
    for (int i = 0; i < 60 && UI::UIManager::Instance()->GetActiveWidget<T>() == nullptr; ++i) Frames(1);
    Frames(1);
    return UI::UIManager::Instance()->GetActiveWidget<T>();
  }
  template <class T>
  static T* Active() {
    return UI::UIManager::Instance()->GetActiveWidget<T>();
  }
  static platform::Button* ButtonOf(const UI::UIWidget* lobby, const char* path) {
    return UI::FindPart<platform::Button>(lobby->node(), path);
  }
  // Presses sweep with the count toggle (0: 1, 1: 10) and confirms; false when no dialog opened.
  template <class T>
  bool Sweep(T* lobby, size_t countToggle) {
    // The toggle has to be set before the button is pressed. Its number is only an upper limit:
    // with 3 tickets the 10 toggle sweeps 3 times. An index without a toggle makes at() throw.
    lobby->quickClearCountToggles.at(countToggle)->SetIsOn(true);
    if (!ButtonOf(lobby, "btnQuickClear")->Click()) return false;
    // No popup means that the lobby refused the sweep, with the reason in a toast, so refusal
    // cases can simply expect false from here.
    UICommonPopup* ask = lobby->QuickClearConfirmPopup();
    if (ask == nullptr) return false;
    // The sweep command runs inside this click: callers read the tickets and the result record
    // straight afterwards, without running a frame.
    return ask->OkButton()->Click();
  }
  // This is the hero's live record and not a copy, so what a case writes is seen by the next lobby
  // that opens or refreshes. The mode must have clear data, as the pointer is dereferenced
  // unchecked.
  ModeClearData& Clear(MapType mode) { return *Hero().modeProgress.GetClearData(mode); }
  // A missing label gives a text that no case expects, so the comparison fails readably instead of
  // reading through null.
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // The stored game logs of a title, in order.
  std::vector<json> LogsOf(const std::string& title, size_t atLeast) {
    // The minimum is handed to Logs before the title is compared, so it counts logs of all titles
    // and the returned list may be shorter.
    std::vector<json> found;
    for (const auto& log : Logs(atLeast))
      if (log.body["content"] == title) found.push_back(log.body);
    return found;
  }
};

// Chaos records are listed as Normal, Hard, Nightmare, and a lobby or tab selects the record plus
// one: 7 gives floor 8, 3 gives floor 4 on Hard and 0 gives floor 1 on Nightmare.
TEST_F(ModeLobbiesTest, TheBottomBarOpensEachLobbyAndOnlyChaosSelectsNightmare) {
  Clear(MapType::Chaos).record = {7, 3, 0};
  Clear(MapType::Cow).record = {5};
  ChaosDungeonWindow* chaos = Open<ChaosDungeonWindow>(MapType::Chaos);
  ASSERT_NE(chaos, nullptr);
  EXPECT_EQ(chaos->CurrentLevel(), 8) << "the record + 1, a floor the table now has";
  ASSERT_NE(chaos->mapList, nullptr);
  // Floors 1 to 8 (three past the record, up to the last).
  EXPECT_EQ(chaos->mapList->Rows().size(), 8u);
  EXPECT_EQ(chaos->mapList->SelectedLevel(), 8);
  chaos->DifficultyToggle(MapDifficulty::Nightmare)->SetIsOn(true);
  EXPECT_EQ(chaos->CurrentDifficult(), MapDifficulty::Nightmare);
  EXPECT_EQ(chaos->CurrentLevel(), 1);
  EXPECT_EQ(Text(chaos->mapNameLabel), "Chaos Nightmare 1F");
  // No Nightmare record yet: the list still runs from the first level to three past the second.
  EXPECT_EQ(chaos->mapList->Rows().size(), 5u);
  EXPECT_EQ(chaos->mapList->SelectedLevel(), 1);
  // The list's previous button, bound to the list, steps back by one level and the lobby follows.
  chaos->DifficultyToggle(MapDifficulty::Hard)->SetIsOn(true);
  // Hard has a record of 3, so its tab selects 4, and the press on the previous button below must
  // land on 3.
  ASSERT_EQ(chaos->CurrentLevel(), 4);
  ASSERT_TRUE(ButtonOf(chaos, "btnPrev")->Click());
  EXPECT_EQ(chaos->CurrentLevel(), 3);
  EXPECT_EQ(chaos->mapList->SelectedLevel(), 3);
  chaos->OnClickClose();
  Frames(2);

  CowDungeonWindow* cow = Open<CowDungeonWindow>(MapType::Cow);
  ASSERT_NE(cow, nullptr);
  EXPECT_EQ(cow->CurrentLevel(), 6);
  // Toasts add up over the case, so the count is taken first to show that the refused tab adds
  // exactly one.
  const size_t toasts = Toasts().size();
  cow->DifficultyToggle(MapDifficulty::Nightmare)->SetIsOn(true);
  EXPECT_EQ(Toasts().size(), toasts + 1);
  EXPECT_EQ(Toasts().back(), "Coming soon");
  EXPECT_EQ(cow->CurrentDifficult(), MapDifficulty::Normal);
  EXPECT_TRUE(cow->DifficultyToggle(MapDifficulty::Normal)->isOn()) << "the tab is put back";
  cow->OnClickClose();
  Frames(2);

  DokkebeDungeonWindow* cave = Open<DokkebeDungeonWindow>(MapType::Dokkebe);
  ASSERT_NE(cave, nullptr);
  // No Dokkebe record was written in this case, so the lobby starts at the first floor.
  EXPECT_EQ(cave->CurrentLevel(), 1);
}

// Cow and Dokkebe lobbies step along the rows' next_map and prev_map links.
TEST_F(ModeLobbiesTest, NextAndPreviousFollowTheRowsLinks) {
  Clear(MapType::Cow).record = {1};
  CowDungeonWindow* cow = Open<CowDungeonWindow>(MapType::Cow);
  ASSERT_NE(cow, nullptr);
  ASSERT_EQ(cow->CurrentLevel(), 2);
  struct Step {
    const char* button;
    int32_t level;
  };
  // From floor 2 the presses lead to 3, 2, 1 and 1 again. The last one shows that floor 1 has no
  // previous row: the button still takes the click, but the level, the name and the list stay.
  for (const Step& step : {Step{"btnNext", 3}, Step{"btnPrev", 2}, Step{"btnPrev", 1}, Step{"btnPrev", 1}}) {
    SCOPED_TRACE(step.button);
    ASSERT_TRUE(ButtonOf(cow, step.button)->Click());
    EXPECT_EQ(cow->CurrentLevel(), step.level);
    EXPECT_EQ(Text(cow->mapNameLabel), "Ranch " + std::to_string(step.level));
    EXPECT_EQ(cow->mapList->SelectedLevel(), step.level);
  }
  // The last floor has no next one.
  const int32_t last = TableManager::Instance()->GetMapMaxLevel<CowMapInfo, CowMapTable>(MapDifficulty::Normal);
  // Refresh selects a floor by its number whatever the record is, so the end of the table is
  // reached here with a record of only 1.
  cow->Refresh(MapDifficulty::Normal, last);
  ASSERT_TRUE(ButtonOf(cow, "btnNext")->Click());
  EXPECT_EQ(cow->CurrentLevel(), last);
}

// Ten sweeps cost ten of the 12 tickets and repeat floor 7, the best cleared one, although floor 2
// is selected. The rewards are compared with that floor's own reward rows.
TEST_F(ModeLobbiesTest, AChaosSweepOfTenPaysEachRewardRowOnceWithTenDrawsSummed) {
  Clear(MapType::Chaos).record = {7, 3, 0};
  Hero().wealth.Set(GoodsType::Chaos, 12);
  ChaosDungeonWindow* chaos = Open<ChaosDungeonWindow>(MapType::Chaos);
  ASSERT_NE(chaos, nullptr);
  chaos->Refresh(MapDifficulty::Normal, 2);  // any selected level: the best one is swept
  // Gold and gems are compared as differences, so it doesn't matter what the hero already holds.
  const int64_t goldBefore = Hero().wealth.Get(GoodsType::Gold);
  const int64_t gemsBefore = Hero().wealth.Get(GoodsType::Gem);
  ASSERT_TRUE(Sweep(chaos, 1));
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Chaos), 2);
  // The record is reached through the lobby's pointer, which is compared below with what the
  // result window shows and read again after the lobby has closed.
  const ChaosResultData* result = chaos->QuickClearResult();
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->map, nullptr);
  EXPECT_EQ(result->map->floor, 7);
  EXPECT_EQ(result->clearCount, 10);
  ASSERT_NE(result->rewards, nullptr);
  // Group of floor 7: gold 7,000 ~ 14,000 and 10003 35 ~ 70, each row once.
  const auto& rows = result->map->RewrdGroup().staticList;
  // Result entries stand in the order of the table rows, one for each, which lets the loop pair
  // them by index.
  ASSERT_EQ(result->rewards->size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]->dropItem);
    EXPECT_EQ((*result->rewards)[i].no, rows[i]->dropItem);
    // Ten draws that each lie between minimum and maximum must sum to between ten times each: the
    // gold of floor 7 to 70,000 ~ 140,000, and item 10003 to 350 ~ 700.
    EXPECT_GE((*result->rewards)[i].count, 10 * rows[i]->minValue);
    EXPECT_LE((*result->rewards)[i].count, 10 * rows[i]->maxValue);
  }
  // Ten separate draws, not one drawn ten times: with this seed the gold is no multiple of ten.
  const int64_t gold = (*result->rewards)[0].count;
  EXPECT_NE(gold % 10, 0) << gold;
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Gold), goldBefore + gold);
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Gem), gemsBefore) << "no first-clear rewards";

  const auto logs = LogsOf(ChaosDungeonWindow::LOG_TITLE, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "Normal_7_소탕");
  // One record is for the tickets and two are for the reward rows, with the gold first among the
  // rewards.
  ASSERT_EQ(logs[0]["record"].size(), 3u);
  // Quantities are logged as text, and before plus change must give after: 12 - 10 = 2.
  EXPECT_EQ(logs[0]["record"][0]["prevQty"], "12");
  EXPECT_EQ(logs[0]["record"][0]["incDecQty"], "-10");
  EXPECT_EQ(logs[0]["record"][0]["nowQty"], "2");
  EXPECT_EQ(logs[0]["record"][1]["incDecQty"], std::to_string(gold));

  // The spinner holds 3 s, then the result window shows the record.
  EXPECT_EQ(Active<ChaosQuickClearWindow>(), nullptr);
  // The wait is a little longer than the hold of 3 s, and the frames after it give the result
  // window time to open.
  Seconds(3.2f);
  Frames(3);
  ChaosQuickClearWindow* shown = Active<ChaosQuickClearWindow>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Data(), result);
  EXPECT_EQ(Text(shown->clearCountLabel), "Sweep x10");
  EXPECT_EQ(Text(shown->mapNameLabel), "Chaos 7F");
  // Closing the lobby forgets the record's map and rewards.
  shown->OnClickClose();
  chaos->OnClickClose();
  // The close is carried through by updating the window manager alone, with no time passing. The
  // result pointer was taken from the lobby, so its record must still exist for the two checks
  // below.
  UI::UIManager::Instance()->OnUpdate(0.0f);
  EXPECT_EQ(result->map, nullptr);
  EXPECT_TRUE(result->rewards->empty());
}

// The two commands check what they need before a ticket goes.
TEST_F(ModeLobbiesTest, AMissingChaosRowOrAnEmptyDokkebePreviewTakesNothing) {
  Clear(MapType::Chaos).record = {3, 0, 0};
  // BestFloor belongs to the derived record. The cast is to a reference, so a record of another
  // type throws here instead of giving null.
  auto& dokkebe = dynamic_cast<DokkebeModeClearData&>(Clear(MapType::Dokkebe));
  dokkebe.record = {4};
  dokkebe.BestFloor = 4;
  Hero().wealth.Set(GoodsType::Chaos, 5);
  Hero().wealth.Set(GoodsType::Dokkebe, 5);
  const size_t savesBefore = saved.size();

  ChaosDungeonWindow* chaos = Open<ChaosDungeonWindow>(MapType::Chaos);
  ASSERT_NE(chaos, nullptr);
  // This row is made by the test and floor 99 is not in the table. The record of 3 and the 5
  // tickets would allow a sweep, so only the row can be the cause of the refusal.
  ChaosMapInfo unlisted;
  unlisted.floor = 99;
  unlisted.difficulty = MapDifficulty::Normal;
  // The command is called directly, past the button and the dialog, since the lobby itself would
  // sweep a row of its table.
  EXPECT_FALSE(chaos->QuickClearCmd(unlisted, 3, nullptr));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not found chaos map info. level:99, difficulty:Normal"));
  EXPECT_EQ(chaos->QuickClearResult(), nullptr);
  chaos->OnClickClose();
  Frames(2);

  DokkebeDungeonWindow* cave = Open<DokkebeDungeonWindow>(MapType::Dokkebe);
  ASSERT_NE(cave, nullptr);
  DokkebeMapInfo nowhere;
  nowhere.floor = 99;
  nowhere.difficulty = MapDifficulty::Normal;
  // The kill maximum is filled in as on a real floor (floor 4 has 30), so that a maximum of 0 is
  // not what stops the command.
  nowhere.monster_max = 30;
  EXPECT_FALSE(cave->QuickClearCmd(nowhere, 3, nullptr));
  EXPECT_EQ(cave->QuickClearResult(), nullptr);

  EXPECT_EQ(Hero().wealth.Get(GoodsType::Chaos), 5);
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Dokkebe), 5);
  // Equal counts alone would miss a ticket that was taken and given back, so the ticket sheet's
  // save mark is checked as well.
  EXPECT_FALSE(net->SaveUserSheetTypeList().Contains(UserSheetType::tix));
  // A save that was asked for could go out some frames later, so frames run before the saves are
  // counted.
  Frames(3);
  EXPECT_EQ(saved.size(), savesBefore);
  EXPECT_TRUE(server->GameLogs().empty());
}

// The stored run gives 40 x 20 = 800 experience for a sweep and 200 more for the time left. The
// hero's bonus multiplies the sum by 1.25, so one sweep is worth 1,250 and three are worth 3,750.
class CowLobbyTest : public ModeLobbiesTest {
 protected:
  void SetUp() override {
    ModeLobbiesTest::SetUp();
    if (HasFatalFailure()) return;
    // Floor 3: 40 cows of 20 experience; 25 s left pay 25 % more.
    auto& cow = dynamic_cast<CowModeClearData&>(Clear(MapType::Cow));
    // The highest cleared floor (5) and the floor of the best experience run (3) differ on
    // purpose, so the cases can tell which of them the panel and the sweep use.
    cow.record = {5};
    cow.ExpRecord.level = 3;
    cow.ExpRecord.remainTime = 25;
    cow.ExpRecord.killCount = 40;
    // Gold training of the experience bonus at 25: 25 % more. A new account's slot options are
    // rolled and may add to it: none here.
    Hero().slotOptionInfo.Reset();
    Hero().upGoldInfo.SetLevel(ItemOption::ExpBonus, 25);
    // The multiplier is computed from the hero and checked here, because the expected totals hold
    // only if it is exactly 1.25.
    CharacterRuntimeStat stat;
    stat.Refresh(&Hero(), nullptr);
    ASSERT_DOUBLE_EQ(stat.Get(StatType::ExpBonus), 1.25);
  }
};

TEST_F(CowLobbyTest, TheRecordPanelShowsTheBestRunAndItsFiguresWhole) {
  const auto* floor3 = TableManager::Instance()->GetMapInfoByLevel<CowMapInfo, CowMapTable>(3, MapDifficulty::Normal);
  ASSERT_NE(floor3, nullptr);
  ASSERT_FALSE(floor3->SpawnMonsters().empty());
  // The cast gives write access to the table's own monster row. Its experience is kept below and
  // put back after the loop, as the row is not private to this case.
  auto* cow = const_cast<CowMonsterInfo*>(dynamic_cast<const CowMonsterInfo*>(floor3->SpawnMonsters().front()));
  ASSERT_NE(cow, nullptr);
  const uint64_t exp = cow->exp;
  struct Case {
    uint64_t exp;
    int32_t remainTime;
    std::string text;
  };
  const std::vector<Case> cases = {
      {20, 25, "800+200(25%)"},
      {20, 0, "800"},
      // 40 x 100,000,000 and its quarter: past the 32-bit range, all digits.
      {100000000, 25, "4,000,000,000+1,000,000,000(25%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    cow->exp = c.exp;
    // The time left must be set before the lobby opens, since the panel is filled from the record
    // then. With 0 s left the bonus part disappears from the text entirely.
    dynamic_cast<CowModeClearData&>(Clear(MapType::Cow)).ExpRecord.remainTime = c.remainTime;
    CowDungeonWindow* lobby = Open<CowDungeonWindow>(MapType::Cow);
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->recordToggleObject->IsOn());
    EXPECT_EQ(Text(lobby->levelRecrodLabel), "3");
    EXPECT_EQ(Text(lobby->remainTimeRecordLabel), std::to_string(c.remainTime) + "(s)");
    // The run killed 40 of the floor's 40 cows, so both numbers are equal here.
    EXPECT_EQ(Text(lobby->killCountRecordLabel), "40 / 40");
    EXPECT_EQ(Text(lobby->gotExpRecrodLabel), c.text);
    lobby->OnClickClose();
    Frames(2);
  }
  cow->exp = exp;

  // No run stored: the empty look, and a sweep asks for a record.
  dynamic_cast<CowModeClearData&>(Clear(MapType::Cow)).ExpRecord = CowExpRecordData{};
  // With a ticket in hand the refusal below can only come from the missing run. The cleared record
  // is still 5, so cleared floors alone don't allow a sweep.
  Hero().wealth.Set(GoodsType::Cow, 1);
  CowDungeonWindow* lobby = Open<CowDungeonWindow>(MapType::Cow);
  ASSERT_NE(lobby, nullptr);
  EXPECT_FALSE(lobby->recordToggleObject->IsOn());
  EXPECT_FALSE(Sweep(lobby, 0));
  EXPECT_EQ(Toasts().back(), "No record");
}

TEST_F(CowLobbyTest, ThreeSweepsOfTheBestRunGrantTheirExperienceWithTheBonusAndLevelTheHeroUp) {
  Hero().wealth.Set(GoodsType::Cow, 3);
  // The new hero lacks less than the sweep's experience for its next level.
  float rate = 0.0f;
  uint64_t remain = 0;
  // GetUIExp fills both arguments. Only the remaining experience matters: it must be below 3,750,
  // or the sweep would not raise the level.
  Hero().GetUIExp(rate, remain);
  ASSERT_LT(remain, 3750u);
  const int32_t levelBefore = Hero().level;

  CowDungeonWindow* lobby = Open<CowDungeonWindow>(MapType::Cow);
  ASSERT_NE(lobby, nullptr);
  lobby->Refresh(MapDifficulty::Normal, 1);  // the record's level is swept, not the chosen one
  ASSERT_TRUE(Sweep(lobby, 1));
  EXPECT_EQ(lobby->QuickClearCountValue(), 3) << "the 10 toggle, cut to the 3 tickets";
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Cow), 0);
  const CowResultData* result = lobby->QuickClearResult();
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->map, nullptr);
  EXPECT_EQ(result->map->floor, 3);
  EXPECT_EQ(result->clearCount, 3);
  EXPECT_EQ(result->killCount, 40);
  EXPECT_TRUE(result->isClear);
  EXPECT_EQ(result->timeBonusPercent, 25);
  // Three sweeps give 3 x 800 = 2,400, a quarter of that is 600 for the time left, and (2,400 +
  // 600) x 1.25 = 3,750.
  EXPECT_EQ(result->expBase, 2400u);
  EXPECT_EQ(result->expTimeBonus, 600u);
  EXPECT_FLOAT_EQ(result->statBonusPercent, 125.0f);
  EXPECT_EQ(result->expTotal, 3750u);
  EXPECT_TRUE(result->isLevelUp);
  EXPECT_GT(Hero().level, levelBefore);
  // The save went out at once with the hero's sheet.
  ASSERT_FALSE(saved.empty());
  // The latest save is the one compared. Its numbers are stored as text, hence the conversions.
  const json& sheet = saved.back()["data"]["userSheet"];
  EXPECT_EQ(sheet["level"], std::to_string(Hero().level));
  EXPECT_EQ(sheet["exp"], std::to_string(Hero().exp));

  const auto logs = LogsOf(CowDungeonWindow::LOG_TITLE, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "Normal_3_소탕");
  ASSERT_EQ(logs[0]["record"].size(), 1u) << "the ticket record only";
  EXPECT_EQ(logs[0]["record"][0]["incDecQty"], "-3");

  Seconds(3.2f);
  Frames(3);
  CowQuickClearWindow* shown = Active<CowQuickClearWindow>();
  ASSERT_NE(shown, nullptr);
  // This line shows one sweep before the hero's bonus, while the total under it covers all three
  // sweeps with the bonus. The text has a space before the plus, unlike the record panel of the
  // lobby.
  EXPECT_EQ(Text(shown->getExpLabel), "800 +200(25%)");
  EXPECT_EQ(Text(shown->expTotalLabel), "3,750");
  EXPECT_EQ(Toasts().back(), "Level " + std::to_string(Hero().level) + "!");
}

// The hero's level 42 lies between what floor 2 asks (20) and what floor 4 asks (45). Floor 4 is
// therefore closed to entry, yet it can be swept, because it is the cleared floor of the best run.
class DokkebeLobbyTest : public ModeLobbiesTest {
 protected:
  void SetUp() override {
    ModeLobbiesTest::SetUp();
    if (HasFatalFailure()) return;
    record = &dynamic_cast<DokkebeModeClearData&>(Clear(MapType::Dokkebe));
    record->record = {4};
    record->BestFloor = 4;
    record->BestKillCount = 25;
    Hero().level = 42;
  }
  // Points into the hero's own progress and is not owned here. Cases change the run through it and
  // then open or refresh the lobby.
  DokkebeModeClearData* record = nullptr;
};

TEST_F(DokkebeLobbyTest, FloorsAreLabelledAndLockedByTheHerosLevel) {
  DokkebeDungeonWindow* cave = Open<DokkebeDungeonWindow>(MapType::Dokkebe);
  ASSERT_NE(cave, nullptr);
  ASSERT_NE(cave->mapList, nullptr);
  struct Case {
    int32_t floor;
    std::string label;
    bool locked;
    bool badge;
  };
  // Floor 4 asks level 45 of a level-42 hero.
  const std::vector<Case> cases = {{1, "Lv.1", false, false}, {2, "Lv.20", false, true}, {4, "Lv.45", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    cave->Refresh(MapDifficulty::Normal, c.floor);
    const ModeMapButton* button = nullptr;
    // The button is found by the floor in its data and not by its index, and indexes without an
    // item or data are passed over.
    for (int32_t index : cave->mapList->ActiveIndexes()) {
      const ModeMapButton* item = cave->mapList->ActiveItem(index);
      if (item != nullptr && item->Data != nullptr && item->Data->CurrentLevel() == c.floor) button = item;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_NE(dynamic_cast<const DokkebeMapButton*>(button), nullptr);
    EXPECT_EQ(Text(button->levelLabel), c.label);
    EXPECT_EQ(button->lockObj->activeSelf(), c.locked);
    // The monster preview's open-level badge: hidden at level 1, showing the level above it.
    auto* preview = dynamic_cast<UISpawnMonstersInDokkebe*>(cave->spawnMonsters);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->openLevelObj, nullptr);
    EXPECT_EQ(preview->openLevelObj->activeSelf(), c.badge);
    if (c.badge) {
      // Dropping the first three characters removes "Lv.", so "Lv.45" is compared with a badge
      // that shows "45".
      EXPECT_EQ(Text(preview->openLevelLabel), c.label.substr(3));
    }
  }
  // Entering a floor above the hero's level is refused with its toast.
  Hero().wealth.Set(GoodsType::Dokkebe, 1);
  // The lobby still has floor 4 selected from the last pass of the loop. A ticket was just given,
  // so the level is what refuses the entry.
  ASSERT_TRUE(ButtonOf(cave, "btnEnter")->Click());
  EXPECT_EQ(Toasts().back(), "Level too low");
  EXPECT_TRUE(server->GameLogs().empty());
}

// The Dokkebe table keys its rows by floor: the entry asks the battle scene for the floor, which
// finds the row (its number would find none, and no mode would load).
TEST_F(DokkebeLobbyTest, EnterLoadsTheSelectedFloorByItsKey) {
  DokkebeDungeonWindow* cave = Open<DokkebeDungeonWindow>(MapType::Dokkebe);
  ASSERT_NE(cave, nullptr);
  Hero().wealth.Set(GoodsType::Dokkebe, 1);
  // Floor 2 asks level 20, which the level-42 hero has, so the entry goes through.
  cave->Refresh(MapDifficulty::Normal, 2);
  ASSERT_NE(cave->SelectMapInfo(), nullptr);
  // If the row's number were 2 as well, the checks below could not tell whether the floor or the
  // number was handed over.
  ASSERT_NE(cave->SelectMapInfo()->no, 2);
  ASSERT_TRUE(ButtonOf(cave, "btnEnter")->Click());
  EXPECT_EQ(BattleScene::loadMapType, MapType::Dokkebe);
  EXPECT_EQ(BattleScene::loadMapId, 2);
  EXPECT_EQ(TableManager::Instance()->GetMapInfo(MapType::Dokkebe, BattleScene::loadMapId), cave->SelectMapInfo());
}

TEST_F(DokkebeLobbyTest, TheRecordPanelPreviewsTheBestFloorsDropsPerKill) {
  DokkebeDungeonWindow* cave = Open<DokkebeDungeonWindow>(MapType::Dokkebe);
  ASSERT_NE(cave, nullptr);
  EXPECT_TRUE(cave->recordToggleObject->IsOn());
  EXPECT_EQ(Text(cave->levelRecrodLabel), "Best 4F (Lv.45)");
  EXPECT_EQ(Text(cave->killCountRecordLabel), "25/30");
  // Two monsters, each with its own group: the gold always (half a drop per kill from each), the
  // weighted rows by their share of 10,000.
  std::map<int32_t, float> byItem;
  // Both monsters can drop the same item, so the rates are summed by item: gold is 0.5 + 0.5 = 1.0
  // for each kill.
  for (const auto& [drop, rate] : cave->Previews()) byItem[drop->dropItem] += rate;
  EXPECT_FLOAT_EQ(byItem[10001], 1.0f);
  EXPECT_FLOAT_EQ(byItem[10003], 0.5f);
  // These two items are checked only as a sum, which leaves the split between them open.
  EXPECT_FLOAT_EQ(byItem[70013] + byItem[70014], 0.25f);
  EXPECT_FLOAT_EQ(byItem[70021], 0.025f);
  const auto icons = cave->rewardIconRoot->GetComponentsInChildren<UIModeRewardIcon>();
  EXPECT_EQ(icons.size(), cave->Previews().size()) << "one icon per drop row, the pool grown past 10";
  ASSERT_FALSE(icons.empty());
  // An icon shows the rate of its single row, so the gold reads 50% here although both gold rows
  // together make 1.0.
  EXPECT_EQ(Text(icons.front()->rateLabel), "50.00%");

  record->BestFloor = 0;
  // Refresh without arguments keeps the selected floor and reads the record again. A best floor of
  // 0 counts as no run.
  cave->Refresh();
  EXPECT_FALSE(cave->recordToggleObject->IsOn());
}

// The draws follow the floor's monster maximum and not the best run's 25 kills: 10 sweeps x 30 =
// 300. Every draw has to show up either in the rewards or as a logged row of maximum 0.
TEST_F(DokkebeLobbyTest, TenSweepsOfThirtyKillsMakeThreeHundredDrawsAndLogUniqueAndAbove) {
  // Every sample drop row of floor 4 pays; two magic boot rows are given a maximum of 0 here, put
  // back after the case.
  struct ZeroMax {
    std::vector<std::pair<Game::Drop::DropInfo*, int32_t>> kept;
    // The destructor puts the maxima back even when a fatal assertion leaves the case early.
    ~ZeroMax() {
      for (const auto& [row, maxValue] : kept) row->maxValue = maxValue;
    }
  } zeroRows;
  for (const int32_t no : {257, 263}) {
    auto* row = const_cast<Game::Drop::DropInfo*>(TableManager::Instance()->Get<Game::Drop::DropInfo>(no));
    ASSERT_NE(row, nullptr) << no;
    zeroRows.kept.emplace_back(row, row->maxValue);
    row->maxValue = 0;
  }
  Hero().wealth.Set(GoodsType::Dokkebe, 10);
  const int64_t goldBefore = Hero().wealth.Get(GoodsType::Gold);
  DokkebeDungeonWindow* cave = Open<DokkebeDungeonWindow>(MapType::Dokkebe);
  ASSERT_NE(cave, nullptr);
  ASSERT_TRUE(Sweep(cave, 1));
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Dokkebe), 0);
  const auto* result = cave->QuickClearResult();
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->map, nullptr);
  ASSERT_EQ(result->map->monster_max, 30);
  EXPECT_EQ(result->clearCount, 10);
  EXPECT_EQ(result->killCount, 25);
  EXPECT_TRUE(result->isClear);
  ASSERT_NE(result->rewards, nullptr);

  // Each draw pays one row's maximum, or nothing for a row whose maximum is 0 (logged).
  std::map<int32_t, int32_t> maxValueOf;
  // An item with several rows keeps the maximum of the last one, so the division below needs the
  // paying rows of an item to share one maximum.
  for (const auto& [drop, rate] : cave->Previews()) maxValueOf[drop->dropItem] = drop->maxValue;
  int64_t paidDraws = 0;
  for (const Item::RewardItemData& reward : *result->rewards) {
    SCOPED_TRACE(reward.no);
    // The check also protects the division below: an item that is not in the previews would get 0
    // from the map.
    ASSERT_GT(maxValueOf[reward.no], 0) << "a row of maximum 0 pays nothing";
    EXPECT_EQ(reward.count % maxValueOf[reward.no], 0);
    // Counts are summed by item, so dividing by the row's maximum gives the number of draws behind
    // them.
    paidDraws += reward.count / maxValueOf[reward.no];
  }
  int64_t unpaid = 0;
  for (const std::string& line : log.Texts(platform::LogLevel::Error))
    unpaid += line.starts_with("drop info is wrong! maxValue is zero.") ? 1 : 0;
  EXPECT_GT(unpaid, 0) << "with this seed a magic boot row of maximum 0 was drawn";
  EXPECT_EQ(paidDraws + unpaid, 300);
  int64_t gold = 0;
  for (const Item::RewardItemData& reward : *result->rewards) gold += reward.no == 10001 ? reward.count : 0;
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Gold), goldBefore + gold);

  // The game log: the ticket, then only the rewards above Rare.
  const auto logs = LogsOf(DokkebeDungeonWindow::LOG_TITLE, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "Normal_4_소탕");
  size_t logged = 0;
  for (const Item::RewardItemData& reward : *result->rewards) logged += DokkebeDungeonWindow::IsLogItem(reward) ? 1 : 0;
  // Some rewards must be logged and some left out, otherwise the record count below would not show
  // that a choice was made.
  ASSERT_GT(logged, 0u);
  ASSERT_LT(logged, result->rewards->size());
  EXPECT_EQ(logs[0]["record"].size(), 1 + logged);
  EXPECT_EQ(logs[0]["record"][0]["incDecQty"], "-10");
  for (const Item::RewardItemData& reward : *result->rewards)
    EXPECT_EQ(DokkebeDungeonWindow::IsLogItem(reward), reward.grade >= ItemGrade::Unique) << reward.no;

  Seconds(3.2f);
  Frames(3);
  DokkebeQuickClearWindow* shown = Active<DokkebeQuickClearWindow>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Data(), result);
  EXPECT_EQ(shown->iconRoot->GetComponentsInChildren<UIRewardIcon>().size(), result->rewards->size());
}

// The best floor and the cleared record are separate values, and a sweep needs both. A 0 in either
// one gives "No record", while a best floor of 4 over a record of 3 gives "Nothing to sweep".
TEST_F(DokkebeLobbyTest, ASweepWantsABestFloorClearedOnTheSelectedDifficulty) {
  // Two tickets rule out the lack of one as the reason for a refusal, and the count must still be
  // 2 after each case.
  Hero().wealth.Set(GoodsType::Dokkebe, 2);
  struct Case {
    std::vector<int32_t> record;
    int32_t bestFloor;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {{0}, 4, "No record"},
      {{4}, 0, "No record"},
      {{3}, 4, "Nothing to sweep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    record->record = c.record;
    record->BestFloor = c.bestFloor;
    DokkebeDungeonWindow* cave = Open<DokkebeDungeonWindow>(MapType::Dokkebe);
    ASSERT_NE(cave, nullptr);
    EXPECT_FALSE(Sweep(cave, 0));
    EXPECT_EQ(Toasts().back(), c.toast);
    EXPECT_EQ(Hero().wealth.Get(GoodsType::Dokkebe), 2);
    cave->OnClickClose();
    Frames(2);
  }
}

}  // namespace
