// The quick move between field maps over the battle scene on the sample content: the popup from
// the quick-move shortcut with its difficulty tabs, chapter tabs and map rows, the warp it hands to
// the battle scene, and the list-style window with its chapter groups.
#include "ui/windows/dungeon/quick_move_map_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "battle/world/field_map_info.h"
#include "core/string_manager.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "platform/color.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "support/english_texts.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/dungeon/dungeon_fixture.h"
#include "ui/windows/dungeon/quick_move_item_frame.h"
#include "ui/windows/dungeon/quick_move_map_list_item.h"
#include "ui/windows/dungeon/quick_move_map_page.h"
#include "ui/windows/dungeon/quick_move_window.h"
#include "ui/windows/dungeon/ui_map_group_item.h"
#include "ui/windows/dungeon/ui_map_item.h"
#include "ui/windows/dungeon/ui_map_scroll.h"

namespace {

using namespace dungeon_test;

// Exact colours the viability texts are compared with: green for the offline reward map, red for a
// demand above the hero, white otherwise. Red is also the colour of the Hard badge.
const platform::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Fixture for the popup and the list window over a running battle scene. Tests place the hero
// first and open a window afterwards, since the page picks its chapter from the hero's position as
// it opens.
class QuickMoveTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // The loading flag is static and outlives a test. Left set by an earlier one, it would make
    // the next request for the popup do nothing, so it is cleared on both ends.
    QuickMoveMapPopup::ResetLoading();
    test_support::InstallEnglishTexts({
        {"youneedbeforeclear", "Clear {0} first"},
        {"hard", "Hard"},
        {"nightmare", "Nightmare"},
        {"chapter_no", "Chapter {0}"},
        {"nlevel", "Lv.{0}"},
        {"ui_quick_boss_level_format", "Boss Lv.{0} {1}"},
        {"ui_quick_move_viability", "Viability "},
        {"map_name_town", "Town"},
        {"map_name_101", "Field 101"},
        {"map_name_102", "Field 102"},
        {"map_name_103", "Field 103"},
        {"map_name_107", "Field 107"},
        {"chapter_name_1", "Chapter 1"},
        {"chapter_name_4", "Chapter 4"},
        {"group1_name", "Meadow"},
    });
  }
  void TearDown() override {
    // The map rows belong to the shared table, so changed viabilities are put back before the base
    // fixture is torn down; otherwise later tests would see them.
    for (const auto& [row, viability] : viabilities) row->viability = viability;
    QuickMoveMapPopup::ResetLoading();
    DungeonTest::TearDown();
  }

  // The popup as the minimap's quick-move button opens it.
  QuickMoveMapPopup* Open() {
    // Goes through the real shortcut instead of creating the popup itself. Loading takes some
    // frames, hence the wait before the lookup; null means no popup is active.
    UIShortcut::Shortcut(UIShortcut::ShortcutType::QuickMove);
    Frames(6);
    return UI::UIManager::Instance()->GetActiveWidget<QuickMoveMapPopup>();
  }
  // Puts the hero on a map with a progress, as a load of that map would leave it.
  void Place(const std::string& recordMap, int lastMap) {
    // The record's first number is the furthest map and the second tells whether it is cleared:
    // "101,0,101" keeps 102 shut, "101,1,101" opens it. The map the hero stands on is set apart
    // from it, so a hero can be in town, map 1, with field progress kept.
    Hero().progress.CopyFrom(recordMap);
    Hero().lastMap = lastMap;
  }
  // Chapter ids of the shown tabs from first to last, so comparisons check the order too.
  static std::vector<int> Chapters(const QuickMoveMapPage& page) {
    std::vector<int> ids;
    for (const QuickMoveItemFrame* tab : page.ShownChapters()) ids.push_back(tab->Id());
    return ids;
  }
  // A shown row without a map is listed as 0 instead of being skipped, so it makes a comparison
  // fail.
  static std::vector<int> Maps(const QuickMoveMapPage& page) {
    std::vector<int> nos;
    for (const QuickMoveMapListItem* row : page.ShownLevels()) nos.push_back(row->MapInfo() != nullptr ? row->MapInfo()->no : 0);
    return nos;
  }
  // Clicks the button at a path below the root, or on the root itself for an empty path. It
  // returns false if the node or its button is not there or the click is not taken, so a test
  // asserting it notices a changed template.
  static bool Press(platform::SceneNode* root, const char* path) {
    platform::SceneNode* node = path[0] == '\0' ? root : root->Find(path);
    auto* button = node != nullptr ? node->GetComponent<platform::Button>() : nullptr;
    return button != nullptr && button->Click();
  }
  static const FieldMapInfo* Row(int no) { return TableManager::Instance()->Get<FieldMapInfo>(no); }
  // A sample row asking for another viability until the case ends.
  void AskViability(int no, int64_t viability) {
    auto* row = const_cast<FieldMapInfo*>(Row(no));
    viabilities.emplace_back(row, row->viability);
    row->viability = viability;
  }
  // The list-style window as a caller opens it through the scene.
  QuickMoveWindow* OpenList() {
    Scene()->CreateWidgetAsync<QuickMoveWindow>(nullptr);
    Frames(4);
    return UI::UIManager::Instance()->GetActiveWidget<QuickMoveWindow>();
  }

  // Changed rows with the viability each had before the change.
  std::vector<std::pair<FieldMapInfo*, int64_t>> viabilities;
};

TEST_F(QuickMoveTest, TheTownIsAlwaysOpenAndEachMapOpensOnceTheOneBeforeIsCleared) {
  struct Case {
    const char* record;
    int map;
    bool warpable;
  };
  // Clearing the town opens 101. The last group crosses a difficulty: clearing 108, the end of the
  // Normal chain, opens 201, the first Hard map, but not 202.
  const Case cases[] = {
      {"1,1,1", 1, true},        {"1,1,1", 101, true},      {"1,1,1", 102, false},  // a new hero
      {"101,0,101", 102, false}, {"101,1,101", 102, true},  {"101,1,101", 103, false},
      {"108,1,108", 1, true},    {"108,1,108", 201, true},  {"108,1,108", 202, false},
  };
  QuickMoveMapPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  QuickMoveWindow* window = OpenList();
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " map " + std::to_string(c.map));
    // Progress changes while both windows are already open, so each must read it at the moment it
    // is asked and not keep what it saw on opening.
    Hero().progress.CopyFrom(c.record);
    EXPECT_EQ(popup->IsWarpable(*Row(c.map)), c.warpable);
    EXPECT_EQ(window->IsWarpable(c.map), c.warpable);
  }
  // A number with no table row counts as closed and is reported as an error. This applies to the
  // list window, which takes a number, while the popup takes the row itself.
  EXPECT_FALSE(window->IsWarpable(999));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "존재하지 않는 맵입니다. no : [999]"));
}

TEST_F(QuickMoveTest, TheShortcutOpensOnePopupAndASecondRequestWhileLoadingOrOpenDoesNothing) {
  QuickMoveMapPopup::Show();
  EXPECT_TRUE(QuickMoveMapPopup::IsLoading());
  // Falls in the time between the request and the finished load, where the loading flag has to
  // hold it back.
  QuickMoveMapPopup::Show();
  Frames(6);
  EXPECT_FALSE(QuickMoveMapPopup::IsLoading());
  QuickMoveMapPopup* popup = UI::UIManager::Instance()->GetActiveWidget<QuickMoveMapPopup>();
  ASSERT_NE(popup, nullptr);
  // Now the popup is open and the flag is down again, so the open popup itself must be what stops
  // the request.
  UIShortcut::RunShortcut(UIShortcut::ShortcutType::QuickMove, "");
  EXPECT_FALSE(QuickMoveMapPopup::IsLoading()) << "an open popup is not asked for again";
  Frames(4);
  const auto widgets = UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::Main);
  // Counts the popups on the main root, because a lookup of the active widget alone would not
  // reveal a second one.
  EXPECT_EQ(std::count_if(widgets.begin(), widgets.end(),
                          [](UI::UIWidget* w) { return dynamic_cast<QuickMoveMapPopup*>(w) != nullptr; }),
            1);
  // The shortcut must be wired to this popup and not end in the branch for targets without a
  // window.
  EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "has no window yet"));
}

TEST_F(QuickMoveTest, ThePageShowsTheChapterOfTheHerosMapOrOfTheLastFieldMapFromTheTown) {
  struct Case {
    const char* what;
    const char* record;
    int lastMap;
    int chapter;
    std::vector<int> maps;
  };
  // Chapter 2 holds maps 103 and 104. The second case differs from the first only in the hero
  // standing in town, and the same chapter must come up; the third has no field map to go back to
  // and falls to chapter 1.
  const Case cases[] = {
      {"on a field map", "104,0,103", 103, 2, {103, 104}},
      {"in town after a field map", "104,0,103", 1, 2, {103, 104}},
      {"in town with no field map played", "1,1,1", 1, 1, {101, 102}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.record, c.lastMap);
    QuickMoveMapPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->page, nullptr);
    EXPECT_EQ(popup->page->Difficulty(), MapDifficulty::Normal);
    // The town's chapter 0 has no tab; the Normal chapters stand in chain order.
    EXPECT_EQ(Chapters(*popup->page), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(popup->page->ActiveChapter(), c.chapter);
    EXPECT_EQ(Maps(*popup->page), c.maps);
    // A new hero's last field map lies below the field range, so 101 is the floor. The button's id
    // is the chapter of that map, not its number: 101 gives 1.
    const int lastPlayed = std::max(101, Hero().progress.LastPlayFieldMap());
    EXPECT_EQ(popup->uiGoLastPlayMap->Id(), Row(lastPlayed)->chapter);
    EXPECT_EQ(popup->uiGoTown->Id(), 1);
    // Closed before the next case, since an open popup ignores a new request and would keep
    // showing this case's chapter.
    popup->OnClickClose();
    Frames(3);
  }
}

TEST_F(QuickMoveTest, TheHardTabShowsTheLowestHardChapterWithItsBadgeAndSprites) {
  // The hero stands on Normal map 103 although the progress reaches Hard map 203, so the popup
  // starts on the Normal tab and the switch to Hard can be seen.
  Place("203,1,103", 103);
  QuickMoveMapPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->listToggleDifficulty.size(), 2u) << "the template offers Normal and Hard";
  ASSERT_NE(popup->imgBg->sprite(), nullptr);
  EXPECT_EQ(popup->imgBg->sprite()->name, "quickmove_bg_Normal");
  // Index 1 is the Hard tab. The hero is on none of the Hard maps, so the page falls back to the
  // lowest Hard chapter, 5.
  ASSERT_TRUE(popup->listToggleDifficulty[1]->Click());
  Frames(4);
  QuickMoveMapPage& page = *popup->page;
  EXPECT_EQ(page.Difficulty(), MapDifficulty::Hard);
  EXPECT_EQ(Chapters(page), (std::vector<int>{5, 6}));
  EXPECT_EQ(page.ActiveChapter(), 5);
  EXPECT_EQ(Maps(page), (std::vector<int>{201, 202}));
  EXPECT_EQ(popup->imgBg->sprite()->name, "quickmove_bg_Hard");
  EXPECT_EQ(popup->imgDeco->sprite()->name, "deco_quick_move_Hard");
  const QuickMoveItemFrame* tab = page.ShownChapters().front();
  EXPECT_TRUE(tab->imgDifficultyFrame->enabled());
  EXPECT_EQ(tab->imgDifficultyFrame->color(), kRed);
  EXPECT_EQ(tab->txtDifficulty->text(), "Hard");
  EXPECT_EQ(tab->txtChapter->text(), "Chapter 5");
  EXPECT_FALSE(tab->objBlind->activeSelf()) << "the chosen tab is uncovered";
  EXPECT_TRUE(page.ShownChapters().back()->objBlind->activeSelf());
  const QuickMoveMapListItem* row = page.ShownLevels().front();
  ASSERT_NE(row->imgDifficulty->sprite(), nullptr);
  EXPECT_EQ(row->imgDifficulty->sprite()->name, "icon_difficulty_hard");

  // Another chapter's tab switches the rows.
  ASSERT_TRUE(page.ShownChapters().back()->uiToggle->Click());
  EXPECT_EQ(page.ActiveChapter(), 6);
  EXPECT_EQ(Maps(page), std::vector<int>{203});
  EXPECT_TRUE(tab->objBlind->activeSelf());
}

TEST_F(QuickMoveTest, AFourthChapterTabIsMadeFromTheTemplateAndScrolledTo) {
  // Map 107 belongs to chapter 4, the last Normal chapter, so its tab is the one that has to be
  // made and brought into view.
  Place("108,0,107", 107);
  QuickMoveMapPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  QuickMoveMapPage& page = *popup->page;
  EXPECT_EQ(page.listChapter.size(), 4u);
  EXPECT_EQ(page.ActiveChapter(), 4);
  // A negative x moves the content to the left, which brings the tabs at the end into view.
  EXPECT_EQ(page.chapterContent->localPosition().x, -795.0f);
  EXPECT_EQ(page.ShownChapters().back()->txtName->text(), "Chapter 4");
  // The made tab belongs to the tabs' group and switches the rows like the prepared ones.
  ASSERT_TRUE(page.ShownChapters().front()->uiToggle->Click());
  EXPECT_EQ(page.ActiveChapter(), 1);
  EXPECT_FALSE(page.ShownChapters().back()->uiToggle->isOn());
  EXPECT_TRUE(page.ShownChapters().back()->objBlind->activeSelf());
}

TEST_F(QuickMoveTest, TheRowsShowViabilityInRedAboveTheHeroAndInGreenOnTheOfflineRewardMap) {
  // The new hero holds map 101 once it asks for little, and not 102 (400).
  AskViability(101, 10);
  Place("104,1,104", 102);
  QuickMoveMapPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const int64_t viability = popup->Viability();
  // Guards for the set-up: the hero must meet 10 and stay below 400. If the sample hero changes,
  // the test stops here and not at a puzzling colour.
  ASSERT_GE(viability, 10);
  ASSERT_LT(viability, Row(102)->viability);
  ASSERT_NE(popup->OfflineBattleMap(), nullptr);
  EXPECT_EQ(popup->OfflineBattleMap()->no, 101);
  const std::vector<QuickMoveMapListItem*> rows = popup->page->ShownLevels();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->txtViability->color(), kGreen);
  EXPECT_TRUE(rows[0]->offlineBattleFieldObj->activeSelf());
  EXPECT_EQ(rows[1]->txtViability->color(), kRed);
  EXPECT_FALSE(rows[1]->offlineBattleFieldObj->activeSelf());
  // The mark follows the map the hero was placed on, 102, not the 104 in the progress record.
  EXPECT_TRUE(rows[1]->objLastPlayMap->activeSelf());
  EXPECT_FALSE(rows[0]->objLastPlayMap->activeSelf());
  EXPECT_EQ(rows[1]->txtViability->text(), "Viability " + StringManager::Instance()->GetDigitStringWithUnit(int64_t{400}, 2));
  // The monsters a line each, then the boss.
  const FieldMapInfo& map = *Row(102);
  // Builds the text from the same table rows the window uses. Each monster line ends in a line
  // break and the boss line, coming last, has none.
  std::string expected;
  for (const MonsterInfo* monster : map.SpawnMonsters())
    expected += "Lv." + std::to_string(monster->level) + " " + StringManager::Instance()->GetText(monster->name) + "\n";
  expected += "Boss Lv." + std::to_string(map.SpawnBoss()->level) + " " + StringManager::Instance()->GetText(map.SpawnBoss()->name);
  EXPECT_EQ(rows[1]->txtMonsterInfo->text(), expected);
  // The name is filled in some frames after the other fields, so it is checked after a wait.
  Frames(4);
  EXPECT_EQ(rows[1]->txtName->text(), "Field 102") << "set by the name routine";

  // A white row: met by the hero, not the offline map.
  rows[1]->Refresh(map, nullptr, false, map.viability);
  EXPECT_EQ(rows[1]->txtViability->color(), kWhite);
  // The offline map stays green even above the hero.
  rows[1]->Refresh(map, nullptr, true, 0);
  EXPECT_EQ(rows[1]->txtViability->color(), kGreen);
}

TEST_F(QuickMoveTest, WithoutAClearedMapNoRowIsMarkedForTheOfflineReward) {
  // The town is cleared but no field map is, so there is nothing to earn an offline reward on. The
  // popup gets null and logs it as information, not as an error.
  Place("1,1,1", 101);
  QuickMoveMapPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->OfflineBattleMap(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "not find offline reward map"));
  for (const QuickMoveMapListItem* row : popup->page->ShownLevels()) {
    EXPECT_FALSE(row->offlineBattleFieldObj->activeSelf());
    EXPECT_NE(row->txtViability->color(), kGreen);
  }
}

TEST_F(QuickMoveTest, ALockedMapIsRefusedWithAToastNamingTheMapBeforeIt) {
  Place("1,1,1", 101);
  QuickMoveMapPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::vector<QuickMoveMapListItem*> rows = popup->page->ShownLevels();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0]->objLock->activeSelf());
  EXPECT_TRUE(rows[1]->objLock->activeSelf());
  // Counted before the press, so toasts raised earlier do not matter and exactly one more is
  // expected.
  const size_t toasts = Toasts().size();
  BattleScene* scene = Scene();
  ASSERT_NE(scene, nullptr);
  // The locked row's button still takes the click. The refusal comes from the handler, which
  // raises the toast and leaves the scene without a warp.
  ASSERT_TRUE(Press(rows[1]->node(), "BtnSelect"));
  Frames(1);
  EXPECT_FALSE(scene->IsWarp());
  ASSERT_EQ(Toasts().size(), toasts + 1);
  // The text names 101, the map to clear first, and not the locked 102 that was pressed.
  EXPECT_EQ(Toasts().back(), "Clear Field 101 first");
}

TEST_F(QuickMoveTest, AnOpenMapWarpsTheBattleSceneAndASecondWarpWithinASecondIsIgnored) {
  Place("104,1,104", 101);
  // Lets the clock run on so that the first warp is not held up by the cool-down.
  Seconds(1.5f);
  QuickMoveMapPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  BattleScene* first = Scene();
  ASSERT_TRUE(Press(popup->uiGoTown->node(), ""));
  EXPECT_TRUE(first->IsWarp());
  EXPECT_EQ(BattleScene::loadMapId, 1);
  // The warp replaces the battle scene, so the new one is fetched afterwards and the old pointer
  // is not used again.
  ASSERT_TRUE(RunUntilLoaded(first));
  BattleScene* town = Scene();
  ASSERT_NE(town, nullptr);
  // The cool-down's end is kept on the user, so it carries over to the new scene. The refusal
  // below proves something only while the clock is still short of it.
  ASSERT_LT(platform::Time::time(), user->warpTime) << "the load ended within the cool-down";
  QuickMoveMapPopup* again = Open();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(Press(again->uiGoLastPlayMap->node(), ""));
  EXPECT_FALSE(town->IsWarp());
  // Still the town from the first warp: a refused press must not touch the static target.
  EXPECT_EQ(BattleScene::loadMapId, 1);
  Seconds(1.0f);
  ASSERT_TRUE(Press(again->uiGoLastPlayMap->node(), ""));
  EXPECT_TRUE(town->IsWarp());
  // The target is 104 from the progress record, not the 101 the hero was placed on.
  EXPECT_EQ(BattleScene::loadMapId, 104);
}

TEST_F(QuickMoveTest, TheListWindowOpensAGroupIntoMapButtonsAndWarpsToTheChosenOne) {
  Place("101,1,101", 101);
  Seconds(1.5f);
  QuickMoveWindow* window = OpenList();
  ASSERT_NE(window, nullptr);
  std::vector<int> chapters;
  // Copied out so that the order of the groups can be compared in one go; the list runs through
  // all difficulties, unlike the popup's tabs.
  for (const QuickMoveData& group : window->QuickMoveList()) chapters.push_back(group.chapter);
  EXPECT_EQ(chapters, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "the field chapters in table order";
  // The data holds the text key, and the label turns it into "Meadow". IndexOf counts from zero
  // within the group, so 102 is 1, and 103, a map of chapter 2, gives -1.
  EXPECT_EQ(window->QuickMoveList().front().name, "group1_name");
  EXPECT_EQ(window->QuickMoveList().front().IndexOf(102), 1);
  EXPECT_EQ(window->QuickMoveList().front().IndexOf(103), -1);
  UIMapScroll* scroll = window->scroll;
  ASSERT_NE(scroll, nullptr);
  UIMapGroupItem* group = scroll->ActiveItem(0);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->nameLabel->text(), "Meadow");
  // Measured while closed, so the growth can be checked: opening adds one spacing of 10 and one
  // item height for each of the group's two maps.
  const float closed = group->GetSize().y;
  EXPECT_EQ(closed, scroll->GetPivotBaseSize().y);
  ASSERT_TRUE(Press(group->openButtonImg, ""));
  // Whether a group is open is stored in the list data, not just in the item on screen, so it can
  // be checked for groups through the window.
  ASSERT_TRUE(window->QuickMoveList().front().IsOpen);
  EXPECT_EQ(group->SpacingY(), 10.0f);
  EXPECT_EQ(group->GetSize().y, closed + (10.0f + group->MapItemSize().y) * 2.0f);
  EXPECT_EQ(group->openButtonImg->localEulerAngles().z, 180.0f);
  const std::vector<UIMapItem*> buttons = group->MapItems();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[1]->mapNameLabel->text(), "Field 102");
  // 101 is cleared in the record, so 102 is open and its button may warp.
  EXPECT_FALSE(buttons[1]->notOpenObj->activeSelf());

  BattleScene* scene = Scene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(Press(buttons[1]->node(), ""));
  EXPECT_EQ(group->SelectedMap(), Row(102));
  EXPECT_TRUE(scene->IsWarp());
  EXPECT_EQ(BattleScene::loadMapId, 102);

  // A map number focuses its group, opening it first; the first group keeps its open state.
  window->Refresh(std::any(int32_t{107}));
  EXPECT_TRUE(window->QuickMoveList()[3].IsOpen);
  EXPECT_TRUE(window->QuickMoveList()[0].IsOpen);
  EXPECT_FALSE(window->QuickMoveList()[1].IsOpen);
}

}  // namespace
