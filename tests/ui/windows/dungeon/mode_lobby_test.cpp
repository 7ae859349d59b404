// The mode lobby base and its level list over a small Chaos lobby of the test's own (its sweep takes
// the tickets and asks for the save, nothing more), built from the lobby base template: the first
// selection, the difficulty tabs, entry with its game log, the sweep road with the spinner's hold
// and the close button in each sweep state.
#include "ui/windows/dungeon/mode_dungeon_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/modes/chaos/chaos_map_info.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/player/mode_progress.h"
#include "net/network_manager.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/dungeon_fixture.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/mode_map_button_list.h"

namespace {

using namespace dungeon_test;

// The level list over the Chaos rows.
class TestMapList : public ModeMapButtonList {
 public:
  TestMapList() = default;
  // The class has no fields of its own, so copying the base part is enough.
  TestMapList(const TestMapList& other) : ModeMapButtonList(other) {}

 protected:
  std::vector<const MapInfo*> GetMapDataList(MapDifficulty difficulty, int32_t record) override {
    // The table's rows are passed on as pointers to their base type and are not copied. When the
    // table returns no list, as for a record beyond its levels, the result is empty and the list
    // shows nothing.
    std::vector<const MapInfo*> rows;
    if (auto list = TableManager::Instance()->GetMapList<ChaosMapInfo, ChaosMapTable>(difficulty, record))
      rows.assign(list->begin(), list->end());
    return rows;
  }
};

// Supplies what the lobby base leaves to each mode: the mode, its ticket, the highest open
// difficulty, the level list and the sweep command. A click in the list calls Refresh with the row
// of the button, and RefreshMapList hands the lobby's selection back to the list. Sweeps and
// completions are only recorded, for the cases to count.
class TestLobby : public ModeDungeonWindow<ChaosMapInfo, ChaosMapTable> {
 public:
  // The window manager opens a window by a class name of its table: this one's lobby is not built.
  static constexpr const char* ClassName = "GoldCaveDungeonWindow";

  TestLobby() = default;
  // Only the base part is copied. The fields below start from their defaults in a copy, so mapList
  // is null until Awake finds the copy's own list.
  TestLobby(const TestLobby& other) : ModeDungeonWindow(other) {}

  MapType ModeType() const override { return MapType::Chaos; }
  GoodsType TicketType() const override { return GoodsType::Chaos; }
  // The limit is read from a field, so a case can open Nightmare while the lobby is already up.
  MapDifficulty OpenDifficulty() const override { return openDifficulty; }
  void RefreshMapList() override {
    // The list is null before Awake has run, or when the template has no such part.
    if (mapList == nullptr) return;
    HeroData* hero = Hero();
    // Without a selected row the old buttons must go, or the list would still offer levels that
    // the lobby no longer stands on.
    if (selectMapInfo == nullptr || hero == nullptr) {
      mapList->Clear();
      return;
    }
    mapList->Refresh(hero, hero->modeProgress.GetClearData(ModeType()), selectMapInfo->difficulty,
                     selectMapInfo->CurrentLevel());
  }
  bool QuickClearCmd(const ChaosMapInfo& map, int32_t clearCount, SaveCallback callback) override {
    // Level and count are noted before anything is taken, so a case can see what the base decided
    // to sweep.
    sweeps.emplace_back(map.CurrentLevel(), clearCount);
    // The tickets go at the request and not when the save answers, which is why a failed save
    // leaves them spent.
    Hero()->wealth.Consume(GoodsType::Chaos, clearCount);
    // The callback is moved on to the save request, so it can't be used here afterwards. The base
    // learns through it that the save has been answered, and only then can the sweep complete.
    NetworkManager::Instance()->RequestSaveData(true, std::move(callback), std::array{SaveType::userSheet});
    return true;
  }
  void OnCompleteQuickClear() override {
    // The base finishes its own part first, so a raised counter means that the completion has run.
    ModeDungeonWindow::OnCompleteQuickClear();
    ++completions;
  }

  // Part of the lobby's own node tree, found in Awake and not owned through this pointer.
  TestMapList* mapList = nullptr;
  MapDifficulty openDifficulty = MapDifficulty::Hard;
  std::vector<std::pair<int32_t, int32_t>> sweeps;
  int completions = 0;

 protected:
  void Awake() override {
    // The base goes first, so that its parts are in place before a list click can call Refresh.
    ModeDungeonWindow::Awake();
    mapList = UI::FindPart<TestMapList>(node(), "mapList");
    if (mapList != nullptr)
      mapList->onClick.AddListener([this](ModeMapButton* button) {
        // This is how the lobby follows the list, for clicks on a button as well as for
        // SetNewSelect and the next button. A button without data has no level to select and is
        // ignored.
        if (button->Data != nullptr) Refresh(button->Data->difficulty, button->Data->CurrentLevel());
      });
  }
};

// The type names here must equal those registered in SetUp. The enter, sweep and close buttons
// call the lobby on the root, while btnNext names mapList as its target because OnClickNext
// belongs to the list.
constexpr const char* kLobbyTemplate = R"({
  "name": "TestLobby", "base": "part/mode_dungeon_window.json", "components": [{"type": "TestChaosLobby"}],
  "set": {"spawnMonsters": {"UISpawnMonsters": {"type": "UISpawnMonstersInChaos"}}},
  "add": {
    "mapList": {"components": [{"type": "TestChaosMapList", "itemPrefab": "ItemTemplate", "spacing": [10, 10], "isHorizontal": true}]},
    "btnEnter": {"components": [{"type": "EventBinding", "bindings": [{"event": "onClick", "component": "TestChaosLobby", "call": "OnClickEnter"}]}]},
    "btnQuickClear": {"components": [{"type": "EventBinding", "bindings": [{"event": "onClick", "component": "TestChaosLobby", "call": "OnClickQuickClear"}]}]},
    "btnClose": {"components": [{"type": "EventBinding", "bindings": [{"event": "onClick", "component": "TestChaosLobby", "call": "OnClickClose"}]}]},
    "btnNext": {"components": [{"type": "EventBinding", "bindings": [{"event": "onClick", "component": "TestChaosMapList", "call": "OnClickNext", "target": "mapList"}]}]}
  }
})";

// Puts the small lobby in the place of a built one and opens it directly through the window
// manager. Records sets the clear data that the first selection reads, and HoldSaves lets a case
// choose when and how the save answers.
class ModeLobbyTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    using platform::UIOperations;
    // Types and operations must be known by name before Open builds the template, since its
    // components and bindings refer to them by these names.
    platform::ComponentTypes::Register<TestLobby>("TestChaosLobby");
    // The list is registered with a property reader, which carries itemPrefab, spacing and
    // isHorizontal from the template into it.
    platform::ComponentTypes::Register<TestMapList>("TestChaosMapList", UI::ReadScrollListProperties<TestMapList>);
    UIOperations::Register<TestLobby>("TestChaosLobby", "OnClickEnter", &TestLobby::OnClickEnter);
    UIOperations::Register<TestLobby>("TestChaosLobby", "OnClickQuickClear", &TestLobby::OnClickQuickClear);
    UIOperations::Register<TestLobby>("TestChaosLobby", "OnClickClose", &TestLobby::OnClickClose);
    UIOperations::Register<TestMapList>("TestChaosMapList", "OnClickNext", &TestMapList::OnClickNext);
    // The template is stored under the address that belongs to ClassName, which is where the
    // window manager looks when CreateWidget asks for a TestLobby.
    ResourceManager::AddBuiltInPrefab(ResourceManager::Instance()->GetPrefabAddress(TestLobby::ClassName),
                                      Expand(kLobbyTemplate));
    // This points to the hero's live Chaos record, so later writes through it reach the lobby at
    // its next refresh or tab change.
    clear = Hero().modeProgress.GetClearData(MapType::Chaos);
    ASSERT_NE(clear, nullptr);
    maxNormal = TableManager::Instance()->GetMapMaxLevel<ChaosMapInfo, ChaosMapTable>(MapDifficulty::Normal);
    // The cases select and enter level 3, so a shorter table would make them fail for no fault of
    // the lobby.
    ASSERT_GE(maxNormal, 3);
  }

  // Records of the Chaos tower by difficulty, and the level last entered.
  void Records(std::vector<int32_t> best, int32_t current = 0, MapDifficulty currentDifficulty = MapDifficulty::Normal) {
    // Difficulties that are not given count as never cleared: {2} becomes {2, 0, 0}.
    best.resize(3, 0);
    clear->record = best;
    // A current level of 0 stands for none entered, in which case the first selection comes from
    // the record.
    clear->current = current;
    clear->currentDifficulty = static_cast<int32_t>(currentDifficulty);
  }
  TestLobby* Open() {
    TestLobby* lobby = UI::UIManager::Instance()->CreateWidget<TestLobby>(Scene());
    EXPECT_NE(lobby, nullptr);
    Frames(2);
    return lobby;
  }
  static platform::Button* ButtonOf(TestLobby* lobby, const char* path) {
    return UI::FindPart<platform::Button>(lobby->node(), path);
  }
  // The sweep count toggle of 1 or of 10.
  static void CountToggle(TestLobby* lobby, size_t index) { lobby->quickClearCountToggles.at(index)->SetIsOn(true); }
  // Presses the sweep button; the confirm dialog it opened, or none.
  UICommonPopup* AskSweep(TestLobby* lobby) {
    // The click itself is expected to work even when the sweep is refused. A refusal shows as a
    // null popup.
    EXPECT_TRUE(ButtonOf(lobby, "btnQuickClear")->Click());
    return lobby->QuickClearConfirmPopup();
  }
  // The cloud save keeps its completion for the test to answer.
  void HoldSaves() {
    // Replaces the fixture's cloud save. The data is still collected in saved, but nothing answers
    // until the case calls heldSave, and a second save would overwrite the first completion.
    net->cloudSave = [this](json saveData, NetworkManager::CloudSaveCompleted completed) {
      saved.push_back(std::move(saveData));
      heldSave = std::move(completed);
    };
  }

  ModeClearData* clear = nullptr;
  int32_t maxNormal = 0;
  NetworkManager::CloudSaveCompleted heldSave;
};

std::string ChaosName(const char* key, int32_t level) {
  // The expected name is built from the same text table that the lobby reads, so it holds whatever
  // wording is installed. A missing key gives an empty string.
  return StringManager::Instance()->GetTextReplace(key, "[n]", std::to_string(level)).value_or("");
}

TEST_F(ModeLobbyTest, TheFirstSelectionFollowsTheRecordAndALaterRefreshKeepsIt) {
  struct Case {
    const char* name;
    std::vector<int32_t> best;
    int32_t current;
    MapDifficulty currentDifficulty;
    MapDifficulty difficulty;
    int32_t level;  // -1: the last Normal level
  };
  // A level last entered wins over the record: with Normal 3 and Hard 1 cleared, the lobby still
  // opens at Hard 2, the one entered last. At the last level, record plus one would leave the
  // table, so the last level itself is selected.
  const std::vector<Case> cases = {
      {"no record", {}, 0, MapDifficulty::Normal, MapDifficulty::Normal, 1},
      {"Normal record 2", {2}, 0, MapDifficulty::Normal, MapDifficulty::Normal, 3},
      {"record at the last level", {-1}, 0, MapDifficulty::Normal, MapDifficulty::Normal, -1},
      {"a level last entered", {3, 1}, 2, MapDifficulty::Hard, MapDifficulty::Hard, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int32_t> best = c.best;
    // The table's length isn't known when the cases are written, so -1 in the record stands for
    // the last Normal level as well.
    if (!best.empty() && best[0] == -1) best[0] = maxNormal;
    Records(best, c.current, c.currentDifficulty);
    TestLobby* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    const int32_t level = c.level == -1 ? maxNormal : c.level;
    EXPECT_EQ(lobby->CurrentDifficult(), c.difficulty);
    EXPECT_EQ(lobby->CurrentLevel(), level);
    ASSERT_NE(lobby->SelectMapInfo(), nullptr);
    EXPECT_EQ(lobby->SelectMapInfo()->floor, level);
    EXPECT_TRUE(lobby->DifficultyToggle(c.difficulty)->isOn());
    EXPECT_EQ(lobby->mapList->SelectedLevel(), level);
    const char* nameKey = c.difficulty == MapDifficulty::Hard ? "chaos_name_hard" : "chaos_name";
    EXPECT_EQ(lobby->mapNameLabel->text(), ChaosName(nameKey, level));
    // The caption of the difficulty alone.
    const size_t shown = static_cast<size_t>(c.difficulty);
    for (size_t i = 0; i < lobby->imgTextDifficulty.size(); ++i)
      EXPECT_EQ(lobby->imgTextDifficulty[i]->activeSelf(), i == shown) << i;

    // A new record does not move an open lobby.
    Records({1, 0}, 0);
    lobby->Refresh();
    EXPECT_EQ(lobby->CurrentLevel(), level);
    EXPECT_EQ(lobby->CurrentDifficult(), c.difficulty);
    // The lobby is closed because only a newly opened one makes a first selection, and the next
    // case needs that.
    lobby->Close();
    Frames(2);
  }
}

TEST_F(ModeLobbyTest, TabsSelectTheRecordPlusOneAndTabsAboveTheOpenDifficultyGoBack) {
  Records({5, 1});
  Hero().wealth.Set(GoodsType::Chaos, 1);
  TestLobby* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  // The record of 5 selects 6, or the last level when the table is shorter.
  ASSERT_EQ(lobby->CurrentLevel(), std::min(6, maxNormal));

  lobby->DifficultyToggle(MapDifficulty::Hard)->SetIsOn(true);
  EXPECT_EQ(lobby->CurrentDifficult(), MapDifficulty::Hard);
  // The Hard record is 1, so its tab selects 2. The Normal selection does not carry over.
  EXPECT_EQ(lobby->CurrentLevel(), 2);
  EXPECT_EQ(lobby->mapList->Difficulty(), MapDifficulty::Hard);
  EXPECT_EQ(lobby->mapList->SelectedLevel(), 2);

  // Nightmare is above Hard: the toast, and the Hard tab back on.
  lobby->DifficultyToggle(MapDifficulty::Nightmare)->SetIsOn(true);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "Coming soon");
  EXPECT_TRUE(lobby->DifficultyToggle(MapDifficulty::Hard)->isOn());
  EXPECT_FALSE(lobby->DifficultyToggle(MapDifficulty::Nightmare)->isOn());
  EXPECT_EQ(lobby->CurrentDifficult(), MapDifficulty::Hard);

  // A lobby open to Nightmare takes it: no record there gives its first level.
  lobby->openDifficulty = MapDifficulty::Nightmare;
  // The refused tab was switched off again above, so switching it on is a real change and the
  // lobby reacts to it.
  lobby->DifficultyToggle(MapDifficulty::Nightmare)->SetIsOn(true);
  EXPECT_EQ(lobby->CurrentDifficult(), MapDifficulty::Nightmare);
  EXPECT_EQ(lobby->CurrentLevel(), 1);

  // A record at the last level selects the last level.
  clear->record[0] = maxNormal;
  lobby->DifficultyToggle(MapDifficulty::Normal)->SetIsOn(true);
  // Record plus one would be maxNormal + 1, which has no row, so the selection stops at the last
  // level.
  EXPECT_EQ(lobby->CurrentLevel(), maxNormal);
}

// With a record of 2, levels 1 and 2 are cleared, 3 is open and selected, and 4 and 5 are listed
// but locked.
TEST_F(ModeLobbyTest, TheLevelListClampsMarksAndColoursItsButtons) {
  Records({2});
  TestLobby* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  TestMapList* list = lobby->mapList;
  ASSERT_EQ(list->SelectedLevel(), 3);
  // Rows up to three levels past the record.
  EXPECT_EQ(list->MaxSelectLevel(), std::min(maxNormal, 5));
  ASSERT_GE(list->ActiveCount(), 3u);

  // Looks the button up by the level in its data, as a position in the list says nothing sure
  // about the level. Null means that no active button shows it.
  const auto button = [&](int32_t level) -> ModeMapButton* {
    for (int32_t index : list->ActiveIndexes()) {
      ModeMapButton* item = list->ActiveItem(index);
      if (item->Data != nullptr && item->Data->CurrentLevel() == level) return item;
    }
    return nullptr;
  };
  ModeMapButton* cleared = button(1);
  ModeMapButton* selected = button(3);
  ModeMapButton* locked = button(4);
  ASSERT_NE(cleared, nullptr);
  ASSERT_NE(selected, nullptr);
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(cleared->levelLabel->text(), "1");
  EXPECT_EQ(cleared->levelLabel->color(), ModeMapButton::STEP_CLEAR_TEXT_COLOR);
  EXPECT_TRUE(cleared->clearObj->activeSelf());
  EXPECT_FALSE(cleared->selectObj->activeSelf());
  EXPECT_TRUE(selected->selectObj->activeSelf());
  EXPECT_FALSE(selected->lockObj->activeSelf());
  EXPECT_EQ(selected->levelLabel->color(), ModeMapButton::STEP_NORMAL_TEXT_COLOR);
  EXPECT_TRUE(locked->lockObj->activeSelf());
  EXPECT_TRUE(locked->lockObj2->activeSelf());

  // A cleared level selected is white.
  cleared->OnClick();
  EXPECT_EQ(lobby->CurrentLevel(), 1);
  EXPECT_EQ(cleared->levelLabel->color(), ModeMapButton::STEP_NORMAL_TEXT_COLOR);
  // Level 2 is cleared and not selected, so it keeps the cleared colour while level 1 turns white.
  EXPECT_EQ(button(2)->levelLabel->color(), ModeMapButton::STEP_CLEAR_TEXT_COLOR);

  // Clicking the selected button again changes nothing; the lobby's clicks follow the list.
  int clicks = 0;
  // This listener is added beside the lobby's own, so it counts just the selections that the list
  // announces.
  list->onClick.AddListener([&clicks](ModeMapButton*) { ++clicks; });
  cleared->OnClick();
  EXPECT_EQ(clicks, 0);
  // 0 is raised to the first level, which is selected already, so there is no change and no click.
  list->SetNewSelect(0);
  EXPECT_EQ(clicks, 0) << "level 1 is selected already";
  // A level past the end is cut to the highest listed one. That is a real change, so both
  // listeners hear it once and the lobby moves along.
  list->SetNewSelect(list->MaxSelectLevel() + 5);
  EXPECT_EQ(list->SelectedLevel(), list->MaxSelectLevel());
  EXPECT_EQ(lobby->CurrentLevel(), list->MaxSelectLevel());
  EXPECT_EQ(clicks, 1);
  list->SetNewSelect(0);
  EXPECT_EQ(list->SelectedLevel(), 1);
  EXPECT_EQ(lobby->CurrentLevel(), 1);
  // The template's next button steps the list by one.
  ASSERT_TRUE(ButtonOf(lobby, "btnNext")->Click());
  // The selection was put back to level 1 just above, so one step leads to 2.
  EXPECT_EQ(lobby->CurrentLevel(), 2);
}

// The refusals come first, for want of a ticket, an uncleared level before it and the content
// lock, each with its reason removed before the next. Only then does the entry succeed, so the
// single log at the end can belong to nothing else.
TEST_F(ModeLobbyTest, EnteringLogsTheTicketWithoutTakingItAndLoadsTheMode) {
  Records({2});
  TestLobby* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  // Without a ticket: the toast, no log, no load.
  const size_t toasts = Toasts().size();
  ASSERT_TRUE(ButtonOf(lobby, "btnEnter")->Click());
  EXPECT_EQ(Toasts().size(), toasts + 1);
  // A level not open yet names the level to clear first.
  Hero().wealth.Set(GoodsType::Chaos, 2);
  // A record of 2 opens level 3 and no further. Level 4 is therefore refused, and the toast names
  // level 3.
  lobby->Refresh(MapDifficulty::Normal, 4);
  ASSERT_TRUE(ButtonOf(lobby, "btnEnter")->Click());
  EXPECT_EQ(Toasts().back(), "Clear " + ChaosName("chaos_name", 3) + " first");
  // Locked: the toast, nothing else.
  lobby->Refresh(MapDifficulty::Normal, 3);
  // The lock is set only for this press and emptied again below, otherwise the real entry would be
  // refused too.
  net->UpdateContentLock(R"({"values":[12]})");
  ASSERT_TRUE(ButtonOf(lobby, "btnEnter")->Click());
  EXPECT_EQ(Toasts().back(), "Locked");
  net->UpdateContentLock(R"({"values":[]})");
  // None of the refused presses may have written a log.
  EXPECT_TRUE(server->GameLogs().empty());

  // The scene is remembered before the press, because the load that follows is waited for by
  // comparison with the old one.
  const BattleScene* field = Scene();
  ASSERT_TRUE(ButtonOf(lobby, "btnEnter")->Click());
  const auto* entered = TableManager::Instance()->GetMapInfoByLevel<ChaosMapInfo, ChaosMapTable>(3, MapDifficulty::Normal);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Chaos);
  // The Chaos mode is loaded by the number of its row and not by the floor.
  EXPECT_EQ(BattleScene::loadMapId, entered->no);
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  const json& log = logs[0].body;
  EXPECT_EQ(log["content"], "혼돈의 탑");
  EXPECT_EQ(log["subcontent"], "Normal_3_입장");
  // An entry has no duration, so its log starts and ends at the same time.
  EXPECT_EQ(log["stime"], log["etime"]);
  ASSERT_EQ(log["record"].size(), 1u);
  // The log names the ticket with a change of 0, from 2 to 2. Entering shows what is held and
  // leaves it alone, as the wealth check below confirms.
  EXPECT_EQ(log["record"][0]["prevQty"], "2");
  EXPECT_EQ(log["record"][0]["incDecQty"], "0");
  EXPECT_EQ(log["record"][0]["nowQty"], "2");
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Chaos), 2);
  ASSERT_TRUE(RunUntilLoaded(field));
  ASSERT_NE(Scene(), nullptr);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Chaos);
}

// Level 1 is selected, the record is 2, the toggle says 10 and 3 tickets are held. The sweep must
// take level 2 and min(10, 3) = 3 times.
TEST_F(ModeLobbyTest, TheSweepTakesTheBestClearedLevelAndAtMostTheTicketsHeld) {
  Records({2});
  Hero().wealth.Set(GoodsType::Chaos, 3);
  TestLobby* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  lobby->Refresh(MapDifficulty::Normal, 1);
  CountToggle(lobby, 1);
  // The toggle still reports its full 10. The cut to the tickets held happens only when the sweep
  // is asked for.
  ASSERT_EQ(lobby->GetQuickClearToggleCount(), 10);
  UICommonPopup* ask = AskSweep(lobby);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->MessageLabel()->text(), ChaosName("chaos_name", 2) + "\nSweep 3 times?");
  EXPECT_EQ(lobby->QuickClearLevel(), 2);
  EXPECT_EQ(lobby->QuickClearCountValue(), 3);
  ASSERT_TRUE(ask->OkButton()->Click());
  ASSERT_EQ(lobby->sweeps.size(), 1u);
  EXPECT_EQ(lobby->sweeps[0], (std::pair<int32_t, int32_t>{2, 3}));
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Chaos), 0);
  // An id of 1 or more means that the lobby holds the waiting spinner, and 0 means that it has let
  // it go.
  EXPECT_GE(lobby->QuickClearLockUIId(), 1);
  // Four seconds are enough to pass the spinner's hold of three.
  Seconds(4);
  EXPECT_EQ(lobby->completions, 1);
  EXPECT_EQ(lobby->QuickClearLockUIId(), 0);
  // The waiting window counts its holders, so 0 shows that the sweep released it as often as it
  // took it.
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
  EXPECT_EQ(lobby->ticketAmountLabel->text(), "0 / 1");

  // Refusals: no ticket; a difficulty without a cleared level; Cancel.
  const size_t toasts = Toasts().size();
  EXPECT_EQ(AskSweep(lobby), nullptr);
  EXPECT_EQ(Toasts().size(), toasts + 1);
  // With a ticket back in hand, the next refusal comes from the Hard record of 0.
  Hero().wealth.Set(GoodsType::Chaos, 1);
  lobby->DifficultyToggle(MapDifficulty::Hard)->SetIsOn(true);
  EXPECT_EQ(AskSweep(lobby), nullptr);
  EXPECT_EQ(Toasts().back(), "Nothing to sweep");
  lobby->DifficultyToggle(MapDifficulty::Normal)->SetIsOn(true);
  ask = AskSweep(lobby);
  ASSERT_NE(ask, nullptr);
  ASSERT_TRUE(ask->CancelButton()->Click());
  EXPECT_EQ(lobby->QuickClearConfirmPopup(), nullptr);
  // The one sweep is the confirmed one from above. Neither the refusals nor Cancel added another.
  EXPECT_EQ(lobby->sweeps.size(), 1u);
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Chaos), 1);
}

// The sweep completes at the later of two moments, three seconds after the request or the answer
// of the save: an answer after 1 s completes at 3 s, and one after 5 s completes at 5 s.
TEST_F(ModeLobbyTest, TheSpinnerStaysThreeSecondsAfterTheRequestWhenTheSaveAnswersSooner) {
  struct Case {
    float answerAfter;
    float completesAfter;
    bool saveFails;
  };
  // A failed save completes as a success does, with its toast; the sweep stands.
  for (const Case& c : {Case{1.0f, 3.0f, false}, Case{5.0f, 5.0f, false}, Case{1.0f, 3.0f, true}}) {
    SCOPED_TRACE(testing::Message() << c.answerAfter << (c.saveFails ? " failing" : ""));
    Records({2});
    Hero().wealth.Set(GoodsType::Chaos, 1);
    // The save must be held before the sweep is confirmed, or it could be answered at once and the
    // timing would mean nothing.
    HoldSaves();
    TestLobby* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    UICommonPopup* ask = AskSweep(lobby);
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(ask->OkButton()->Click());
    // Server time is compared in whole seconds, which is why the waits below step by 0.05 s until
    // the second is reached.
    const int64_t requested = lobby->QuickClearRequestTime();
    EXPECT_EQ(requested, NetworkManager::ServerTime());
    ASSERT_GE(lobby->QuickClearLockUIId(), 1);
    Frames(2);
    ASSERT_TRUE(static_cast<bool>(heldSave)) << "the save was asked for";

    // The close button does nothing while the spinner is up.
    ASSERT_TRUE(ButtonOf(lobby, "btnClose")->Click());
    Frames(2);
    EXPECT_TRUE(lobby->IsActive());

    while (NetworkManager::ServerTime() < requested + static_cast<int64_t>(c.answerAfter)) Seconds(0.05f);
    const size_t toasts = Toasts().size();
    // A text in the answer is the error of a failed save, and an empty optional means success.
    heldSave(c.saveFails ? std::optional<std::string>("disk full") : std::nullopt);
    // Emptied so that the next pass can't mistake this completion for the one of its own save.
    heldSave = nullptr;
    Frames(2);
    EXPECT_EQ(Toasts().size(), toasts + (c.saveFails ? 1 : 0));
    if (c.saveFails) {
      EXPECT_EQ(Toasts().back(), "Sweep not saved");
    }
    // The ticket stays spent in all three cases, the failed save included.
    EXPECT_EQ(Hero().wealth.Get(GoodsType::Chaos), 0);
    // Only the answer after 5 s comes when the hold is over, so it alone completes at once. After
    // an answer at 1 s the lobby must still be waiting.
    EXPECT_EQ(lobby->completions, c.answerAfter > 3.0f ? 1 : 0);
    while (lobby->completions == 0 && NetworkManager::ServerTime() < requested + 10) Seconds(0.05f);
    // The wait above gives up ten seconds after the request, so a sweep that never completes fails
    // here instead of hanging.
    EXPECT_EQ(lobby->completions, 1);
    EXPECT_EQ(NetworkManager::ServerTime() - requested, static_cast<int64_t>(c.completesAfter));
    EXPECT_FALSE(UI::ServerWaitWindow::IsShow());

    // Idle again: the close button closes the lobby.
    ASSERT_TRUE(ButtonOf(lobby, "btnClose")->Click());
    Frames(2);
    EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<TestLobby>(), nullptr);
  }
}

TEST_F(ModeLobbyTest, CloseWhileConfirmingClosesOnlyTheDialog) {
  Records({2});
  Hero().wealth.Set(GoodsType::Chaos, 1);
  TestLobby* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  UICommonPopup* ask = AskSweep(lobby);
  ASSERT_NE(ask, nullptr);
  // The lobby's own close button is pressed here, not the dialog's. While a sweep is being
  // confirmed it acts as a cancel: the dialog goes, the lobby stays and no ticket is taken.
  ASSERT_TRUE(ButtonOf(lobby, "btnClose")->Click());
  Frames(2);
  EXPECT_EQ(lobby->QuickClearConfirmPopup(), nullptr);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>(), nullptr);
  EXPECT_TRUE(lobby->IsActive());
  EXPECT_TRUE(lobby->sweeps.empty());
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Chaos), 1);
}

// A selection without a row: the list empties and selects none, and entry and sweep stop with their
// logs. A record beyond the listed levels (as a save from a larger table) lists nothing either.
TEST_F(ModeLobbyTest, WithoutARowTheListIsEmptyAndEntryAndSweepStop) {
  Records({2});
  Hero().wealth.Set(GoodsType::Chaos, 2);
  TestLobby* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  // The level lies beyond the table, so no row is found for it. The tickets and the record would
  // allow both entry and sweep, which leaves the missing row as the cause of what follows.
  lobby->Refresh(MapDifficulty::Normal, maxNormal + 10);
  EXPECT_EQ(lobby->SelectMapInfo(), nullptr);
  // A selected level of -1 means that the list has no selection.
  EXPECT_EQ(lobby->mapList->SelectedLevel(), -1);
  EXPECT_EQ(lobby->mapList->ActiveCount(), 0u);
  EXPECT_EQ(lobby->mapNameLabel->text(), "");
  log.Clear();
  ASSERT_TRUE(ButtonOf(lobby, "btnEnter")->Click());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, DungeonLogText::NO_SELECTED_MAP));
  // The press on enter logged the same text, so the log is emptied to show that the sweep button
  // logs it too.
  log.Clear();
  EXPECT_EQ(AskSweep(lobby), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, DungeonLogText::NO_SELECTED_MAP));
  // The frames give a game log sent late the time to arrive before the check that there is none.
  Frames(10);
  EXPECT_TRUE(server->GameLogs().empty());
  EXPECT_TRUE(lobby->sweeps.empty());

  clear->record[0] = maxNormal + 10;
  // The list is refreshed directly, and level 1 does have a row. The record alone, ten past the
  // last level, leaves it without rows.
  lobby->mapList->Refresh(&Hero(), clear, MapDifficulty::Normal, 1);
  EXPECT_EQ(lobby->mapList->SelectedLevel(), -1);
  EXPECT_TRUE(lobby->mapList->Rows().empty());
  // On an empty list there is no level to clamp to, so a request for level 1 must leave the
  // selection at -1.
  lobby->mapList->SetNewSelect(1);
  EXPECT_EQ(lobby->mapList->SelectedLevel(), -1);
}

}  // namespace
