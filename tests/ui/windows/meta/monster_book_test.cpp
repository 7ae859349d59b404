// The monster book over the battle scene with the sample tables: which chapter and difficulty it
// opens on, the chapter strip's ends, the slots' states, completing an entry (stats at once, the
// save marked at the close or sent before a travel), refused and ignored travels, and the monster
// information popup's stat, drop and box rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "data/monster_book_table.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/goods_type.h"
#include "model/items/item_table.h"
#include "model/player/wealth.h"
#include "model/player/hero_data.h"
#include "model/player/hero_mon_kill_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/save_type.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "test_paths.h"
#include "tools/template_build.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/top_window_type.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/meta/monster_book_chapter_item.h"
#include "ui/windows/meta/monster_book_chapter_list.h"
#include "ui/windows/meta/monster_book_item.h"
#include "ui/windows/meta/monster_book_popup.h"
#include "ui/windows/meta/monster_info_popup.h"
#include "ui/windows/meta/ui_mob_info_value.h"

namespace {

using namespace battle_scene_test;
using Strings = std::vector<std::string>;

constexpr int kChapter2Map = 103;  // Normal chapter 2: orcs, orc mages, entry 901 (goal 10, MaxHP +120), trolls

// Each test drives the real widgets: Open shows the book and waits for it, the static helpers read
// slots and labels or click buttons by their node path, and Close presses the window's own close
// button. The loading flag and the chosen chapter are statics of MonsterBookPopup, so they outlive
// a window and are reset both before and after a test.
class MonsterBookTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    MonsterBookPopup::ResetLoading();
    // A chapter kept from an earlier test would win over the loaded map's chapter, and the first
    // opening would show the wrong page.
    MonsterBookPopup::ResetSelectChapter();
    // The tests compare literal English texts such as "Orc collected.", so the sample texts must
    // be in place before a window draws its labels.
    UseSampleEnglishTexts();
    // Record 104 not cleared: field maps 101 to 104 are open, the Hard chain is not.
    hero().progress.CopyFrom("104,0,103");
  }
  void TearDown() override {
    // Lifts the lock that the content lock test sets, while the base fixture is still up.
    net->UpdateContentLock(R"({"values":[]})");
    MonsterBookPopup::ResetLoading();
    MonsterBookPopup::ResetSelectChapter();
    BattleSceneTest::TearDown();
  }

  // Returns null both when no book exists and when the one found is inactive, so a null result can
  // stand for "closed" in the tests.
  static MonsterBookPopup* Window() {
    auto* window = UI::UIManager::Instance()->GetActiveWidget<MonsterBookPopup>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  // Show finishes over later frames, hence the three frames before the checks. The checks are
  // EXPECTs because gtest's ASSERT macros need a void function; callers therefore test the
  // returned pointer themselves before using it.
  MonsterBookPopup* Open() {
    MonsterBookPopup::Show();
    Frames(3);
    EXPECT_FALSE(MonsterBookPopup::IsLoading());
    MonsterBookPopup* window = Window();
    EXPECT_NE(window, nullptr);
    return window;
  }
  // A failed ASSERT leaves this helper but not the calling test, so callers that depend on the
  // window being gone check Window() afterwards. The two frames give the closing time to finish.
  void Close(MonsterBookPopup* window) {
    ASSERT_TRUE(window->node()->Find("Popup/BtnClose")->GetComponent<platform::Button>()->Click());
    Frames(2);
  }
  // The window has a fixed set of slots and hides those it does not need. The result keeps the
  // slots' order, so comparing ids also checks the order on screen.
  static std::vector<MonsterBookItem*> ShownSlots(MonsterBookPopup* window) {
    std::vector<MonsterBookItem*> shown;
    for (MonsterBookItem* slot : window->monsterBookItems)
      if (slot->node()->activeSelf()) shown.push_back(slot);
    return shown;
  }
  static std::vector<int32_t> ShownMonsters(MonsterBookPopup* window) {
    std::vector<int32_t> ids;
    // A visible slot without data yields -1, which shows up as a plain mismatch in the comparison
    // instead of a crash.
    for (MonsterBookItem* slot : ShownSlots(window)) ids.push_back(slot->Data != nullptr ? slot->Data->no : -1);
    return ids;
  }
  // Finds entries of the chapter on display and gives null for others. Click dereferences its
  // slot, so a test must turn to the right chapter before passing the result on.
  static MonsterBookItem* Slot(MonsterBookPopup* window, int32_t mobId) {
    for (MonsterBookItem* slot : ShownSlots(window))
      if (slot->Data != nullptr && slot->Data->no == mobId) return slot;
    return nullptr;
  }
  // Returns false when the button is missing or when it or one of its parents is inactive. A test
  // can thus use a false result to prove that a slot's button group is hidden.
  static bool Click(MonsterBookItem* slot, const char* path) {
    platform::SceneNode* button = slot->node()->Find(path);
    return button != nullptr && button->activeInHierarchy() && button->GetComponent<platform::Button>()->Click();
  }
  static std::vector<int32_t> StripChapters(MonsterBookPopup* window) {
    std::vector<int32_t> chapters;
    // Reads the list's chapter data and not its live strip items, so chapters without an item at
    // the moment are included too.
    for (const MonsterBookChapterInfo* chapter : window->chapterList->Chapters()) chapters.push_back(chapter->chpater);
    return chapters;
  }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // What a slot shows: its kill count, its progress text and which of its three groups are on.
  struct SlotView {
    std::string kills, progress;
    bool quickmove = false, collectable = false, complete = false;
    // Compares all five fields at once, so one expectation also catches a second group left on by
    // mistake.
    bool operator==(const SlotView&) const = default;
    // gtest finds this by argument-dependent lookup and prints a failed view readably, for example
    // "4/10 In progress quickmove".
    friend void PrintTo(const SlotView& v, std::ostream* os) {
      *os << v.kills << " " << v.progress << (v.quickmove ? " quickmove" : "") << (v.collectable ? " collectable" : "")
          << (v.complete ? " complete" : "");
    }
  };
  // The braces fill SlotView by position: kills, progress, quickmove, collectable, complete.
  // Reordering the struct's fields would silently change the meaning of every expected view in the
  // tests.
  static SlotView View(const MonsterBookItem* slot) {
    return {Text(slot->killCountLabel), Text(slot->progressLabel), slot->quickmoveGroup->IsOn(),
            slot->collectableGroup->IsOn(), slot->completeGroup->IsOn()};
  }
  static std::string Txt(const std::string& key) { return StringManager::Instance()->GetText(key); }
  // The scene refuses warps for a second after a load.
  void WaitWarpCoolTime() { Frames(30, 0.05f); }
  // Sends what is marked, so that a test sees only the marks made after it.
  void FlushSaves() {
    // The save is forced, and the assertion below confirms that the mobKill mark is really gone.
    // Without that, a mark left from loading the map could pass for one made by the window.
    net->RequestSaveData(true, nullptr, {});
    Frames(3);
    ASSERT_FALSE(net->HasChangeData(SaveType::mobKill));
  }
  static std::string LastToast() {
    const Strings toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }
  // Reads the running character's stats, which is where a completion has to show up at once.
  double HeroStat(StatType stat) const { return MyHero()->RuntimeStat()->Get(stat); }
  void SetRecord(int32_t mobId, int32_t kills, bool complete) {
    // Writes the record straight into the book without going through AddMobKill. The tests do this
    // before loading the map, so the scene and the window start with the record in place.
    hero().monKillInfo.book[mobId] = HeroMonsterBookData(mobId, kills, complete);
  }
  // The "몬스터도감" records stored by the server so far (among its first `count` logs).
  std::vector<Strings> BookLogs(size_t count) {
    std::vector<Strings> rows;
    for (const auto& stored : Logs(count)) {
      // The default value makes a log without a content field count as another kind of log;
      // indexing it directly would fail on the missing key.
      if (stored.body.value("content", "") != "몬스터도감") continue;
      for (const auto& r : stored.body["record"])
        rows.push_back({r["code"].get<std::string>(), r["prevQty"].get<std::string>(), r["incDecQty"].get<std::string>(),
                        r["nowQty"].get<std::string>()});
    }
    return rows;
  }
};

TEST_F(MonsterBookTest, TheFirstOpeningShowsTheLastMapsChapterAndLaterOnesTheChapterChosenLast) {
  // Map 103 belongs to Normal chapter 2. With no chapter chosen yet, the book has to derive both
  // the chapter and the difficulty tab from this map.
  ASSERT_NE(LoadMap(MapType::Field, kChapter2Map), nullptr);
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(MonsterBookPopup::SelectChapter(), 2);
  EXPECT_EQ(window->SelectedDifficulty(), MapDifficulty::Normal);
  EXPECT_TRUE(window->listToggleDifficulty[0]->isOn());
  EXPECT_EQ(StripChapters(window), (std::vector<int32_t>{1, 2})) << "chapters 3 and 4 bring no new monster";
  EXPECT_EQ(window->chapterList->SelectedChapter(), 2);
  EXPECT_EQ(ShownMonsters(window), (std::vector<int32_t>{10011, 10012, 901, 10013})) << "monsters in the order their maps spawn them";

  // Chapter 1 by its strip entry, then the Hard tab: chapter 1 is not Hard, so its first chapter shows.
  MonsterBookChapterItem* first = window->chapterList->ActiveItem(0);
  // ActiveItem takes a position in the strip, not a chapter number: position 0 is chapter 1 here,
  // but chapter 5 once the Hard tab is shown.
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->GetComponent<platform::Button>()->Click());
  EXPECT_EQ(MonsterBookPopup::SelectChapter(), 1);
  EXPECT_EQ(ShownMonsters(window), (std::vector<int32_t>{10001, 10002, 10003}));
  // Toggle 0 is the Normal tab and toggle 1 the Hard tab.
  ASSERT_TRUE(window->listToggleDifficulty[1]->Click());
  EXPECT_EQ(window->SelectedDifficulty(), MapDifficulty::Hard);
  EXPECT_EQ(StripChapters(window), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(MonsterBookPopup::SelectChapter(), 5);
  EXPECT_EQ(ShownMonsters(window), (std::vector<int32_t>{10021, 10022, 10023}));
  Frames(4);
  // Fetched again after some frames, because the strip now lists chapters 5 and 6 and the item
  // read earlier stood for chapter 1.
  MonsterBookChapterItem* hard = window->chapterList->ActiveItem(0);
  EXPECT_EQ(Text(hard->txtChapter), "Chapter 5");
  EXPECT_TRUE(hard->txtDifficulty->node()->activeSelf());
  EXPECT_TRUE(hard->lockObj->activeSelf()) << "the Hard chain is not reached yet, but stays browsable";
  EXPECT_TRUE(hard->selectObj->activeSelf());
  Close(window);
  ASSERT_EQ(Window(), nullptr);

  // The hero is still on map 103, so falling back to the map would give chapter 2 on Normal.
  // Seeing chapter 5 proves that the choice survived the closed window.
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->SelectedDifficulty(), MapDifficulty::Hard) << "the chapter chosen last, not the last map's";
  EXPECT_TRUE(window->listToggleDifficulty[1]->isOn());
  EXPECT_EQ(ShownMonsters(window), (std::vector<int32_t>{10021, 10022, 10023}));
}

TEST_F(MonsterBookTest, PrevOnTheFirstChapterDoesNothingAndNextOnTheLastGoesToTheFirst) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  platform::Button* prev = window->node()->Find("Popup/BtnPrev")->GetComponent<platform::Button>();
  platform::Button* next = window->node()->Find("Popup/BtnNext")->GetComponent<platform::Button>();
  struct Step {
    platform::Button* button;
    int32_t chapter;
    std::vector<int32_t> monsters;
  };
  const std::vector<int32_t> chapter1{10001, 10002, 10003};
  const std::vector<int32_t> chapter2{10011, 10012, 901, 10013};
  // The strip holds chapters 1 and 2, and the book opens on 1. Prev stays on 1, next goes to 2,
  // next from the last chapter wraps to 1, and one more next shows that the book still turns
  // normally after the wrap.
  for (const Step& step : {Step{prev, 1, chapter1}, Step{next, 2, chapter2}, Step{next, 1, chapter1}, Step{next, 2, chapter2}}) {
    // The click must succeed even for the first step: prev on chapter 1 remains a pressable button
    // and simply changes nothing.
    ASSERT_TRUE(step.button->Click());
    EXPECT_EQ(window->chapterList->SelectedChapter(), step.chapter);
    EXPECT_EQ(MonsterBookPopup::SelectChapter(), step.chapter);
    EXPECT_EQ(ShownMonsters(window), step.monsters);
    // Checks each strip item that is live at the moment, so that a highlight left behind on the
    // previous chapter is noticed as well as a missing one on the new chapter.
    for (int32_t index : window->chapterList->ActiveIndexes()) {
      MonsterBookChapterItem* item = window->chapterList->ActiveItem(index);
      EXPECT_EQ(item->selectObj->activeSelf(), item->Chapter == step.chapter) << "chapter " << item->Chapter;
    }
  }
}

TEST_F(MonsterBookTest, AnEntryPastItsGoalIsCollectableAndANeverKilledOneOffersTravel) {
  // Four kills against entry 901's goal of 10, which gives the 4/10 and the bar at 0.4 of its full
  // width below.
  SetRecord(901, 4, false);
  ASSERT_NE(LoadMap(MapType::Field, kChapter2Map), nullptr);
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);

  MonsterBookItem* counted = Slot(window, 901);
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(View(counted), (SlotView{"4/10", "In progress", true, false, false}));
  EXPECT_FLOAT_EQ(counted->rtProgressBar->sizeDelta().x, counted->OrgProgressSize().x * 0.4f);
  // Kills reported while the window is open redraw the slot; past the goal it shows the goal.
  hero().monKillInfo.AddMobKill(901, 21);
  // The record started at 4 and 21 kills were added, so 25 are counted against a goal of 10, and
  // the label shows 10/10. The same slot pointer is read again, which shows that the slot was
  // redrawn in place.
  EXPECT_EQ(View(counted), (SlotView{"10/10", "Complete", false, true, false})) << "the kills are clamped to the goal";
  EXPECT_FLOAT_EQ(counted->rtProgressBar->sizeDelta().x, counted->OrgProgressSize().x);
  // Reaching the goal is not enough for the effect's enabled colour; that comes with the
  // completion itself.
  EXPECT_EQ(counted->haveEffectLabel->color(), MonsterBookItem::DISABLE_HAVE_EFFECT_COLOR);
  EXPECT_FALSE(hero().monKillInfo.IsComplete(901)) << "collectable until the player completes it";

  // Monsters above the field range never get a record: 0 kills and the travel button.
  MonsterBookItem* never = Slot(window, 10011);
  ASSERT_NE(never, nullptr);
  EXPECT_EQ(View(never), (SlotView{"0/100", "In progress", true, false, false}));
  EXPECT_FLOAT_EQ(never->rtProgressBar->sizeDelta().x, 0.0f);
  EXPECT_EQ(never->haveEffectLabel->color(), MonsterBookItem::DISABLE_HAVE_EFFECT_COLOR);
  // Click gives false because the collect button's group is off, so this proves that the button
  // cannot be reached.
  EXPECT_FALSE(Click(never, "collectableGroup/BtnCollect")) << "only the travel button is shown";
  // 500 kills would be well past this entry's goal of 100, yet the label stays at 0/100 because no
  // record is made for it.
  hero().monKillInfo.AddMobKill(10011, 500);
  EXPECT_EQ(Text(never->killCountLabel), "0/100");
}

TEST_F(MonsterBookTest, ACompletionRaisesTheStatsAtOnceAndIsMarkedForSavingOnlyAtTheClose) {
  // Exactly the goal, the lowest count that makes the entry collectable.
  SetRecord(901, 10, false);
  ASSERT_NE(LoadMap(MapType::Field, kChapter2Map), nullptr);
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  MonsterBookItem* slot = Slot(window, 901);
  ASSERT_NE(slot, nullptr);
  ASSERT_EQ(View(slot), (SlotView{"10/10", "Complete", false, true, false}));
  // Position 1 in the Normal strip is chapter 2.
  EXPECT_TRUE(window->chapterList->ActiveItem(1)->objNotiBadge->activeSelf()) << "chapter 2 has an entry to complete";
  // Taken before the completion, so that BookLogs can wait for one log more than this.
  const size_t logs = server->GameLogs().size();
  const double maxHp = HeroStat(StatType::MaxHP);
  FlushSaves();
  // Counted after the flush, because the flush itself sends a save that must not be mistaken for
  // one made by the completion or the close.
  const size_t saves = saved.size();

  ASSERT_TRUE(Click(slot, "collectableGroup/BtnCollect"));
  EXPECT_TRUE(hero().monKillInfo.IsComplete(901));
  EXPECT_DOUBLE_EQ(HeroStat(StatType::MaxHP), maxHp + 120.0) << "the bonus counts at once";
  EXPECT_EQ(View(slot), (SlotView{"10/10", "Complete", false, false, true}));
  EXPECT_EQ(slot->haveEffectLabel->color(), MonsterBookItem::ENABLE_HAVE_EFFECT_COLOR);
  EXPECT_EQ(Text(slot->haveEffectLabel), Txt("MaxHP") + " +120");
  EXPECT_EQ(LastToast(), "Orc collected.");
  EXPECT_FALSE(window->chapterList->ActiveItem(1)->objNotiBadge->activeSelf());
  // The window remembers the completion in its own flag until it closes. The save mark and the
  // flag are checked separately, since the bonus and the log already went through at this point.
  EXPECT_TRUE(window->Dirty());
  EXPECT_FALSE(net->HasChangeData(SaveType::mobKill)) << "nothing is marked before the close";
  // The log describes the completion as a quantity going from 0 to 1, with a change of 1; the kill
  // count does not appear in it.
  EXPECT_EQ(BookLogs(logs + 1), (std::vector<Strings>{{"MonsterBook ID : 901", "0", "1", "1"}}));
  // The completed entry's button only says so.
  ASSERT_TRUE(Click(slot, "completeGroup/BtnCompleteReward"));
  // The button stays clickable after the completion but gives nothing more; a second bonus or log
  // would be a regression.
  EXPECT_EQ(LastToast(), "Collection reward claimed.");

  Close(window);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(net->HasChangeData(SaveType::mobKill));
  EXPECT_TRUE(net->HasChangeData(SaveType::userSheet)) << "combat power";
  EXPECT_EQ(saved.size(), saves) << "the close marks, it does not save";
}

TEST_F(MonsterBookTest, ATravelFromAnUnfinishedEntrySavesACompletionFirstAndThenWarps) {
  // Two kills past the goal of 10, so the entry can be completed at once.
  SetRecord(901, 12, false);
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  WaitWarpCoolTime();
  // The old scene is kept so that RunUntilLoaded can tell when another one has replaced it.
  BattleScene* before = Scene();
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // The book opens on chapter 1 here, while entries 901 and 10011 are both in chapter 2. Without
  // this step Slot would return null.
  ASSERT_TRUE(window->node()->Find("Popup/BtnNext")->GetComponent<platform::Button>()->Click());
  ASSERT_TRUE(Click(Slot(window, 901), "collectableGroup/BtnCollect"));
  // Taken after the completion and before the travel, so saved[saves] is the first save sent from
  // here on.
  const size_t saves = saved.size();

  // Entry 10011 has no kills and therefore shows its travel button; the completed 901 no longer
  // does.
  ASSERT_TRUE(Click(Slot(window, 10011), "quickmoveGroup/BtnQuickMove"));
  EXPECT_TRUE(window->IsClosing());
  ASSERT_TRUE(RunUntilLoaded(before));
  // An ASSERT, because the next line indexes saved[saves] and would read past the end if no save
  // had been sent.
  ASSERT_GT(saved.size(), saves) << "the forced save went out before the travel";
  EXPECT_NE(saved[saves].dump().find("mobKill"), std::string::npos);
  EXPECT_EQ(BattleScene::loadMapId, 103) << "entry 10011's map";
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(MonsterBookTest, AFailedForcedSaveShowsItsToastKeepsTheMarksAndStillTravels) {
  SetRecord(901, 10, false);
  ASSERT_NE(LoadMap(MapType::Field, kChapter2Map), nullptr);
  WaitWarpCoolTime();
  BattleScene* before = Scene();
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Click(Slot(window, 901), "collectableGroup/BtnCollect"));
  // Set after the completion and before the travel, so the forced save that the travel sends is
  // the one that fails.
  saveError = "offline";
  ASSERT_TRUE(Click(Slot(window, 10012), "quickmoveGroup/BtnQuickMove"));
  ASSERT_TRUE(RunUntilLoaded(before));
  EXPECT_EQ(BattleScene::loadMapId, 103);
  // All toasts are searched, not just the last one, so other messages shown during the travel do
  // not hide the failure.
  const Strings toasts = Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), StringManager::Instance()->GetText("error_request_fail", false, {"mobKill"})),
            toasts.end());
  // A failed save must not clear the mark, or the completion would be lost for good.
  EXPECT_TRUE(net->HasChangeData(SaveType::mobKill)) << "the next save carries the completion";
  saveError.reset();
}

TEST_F(MonsterBookTest, ARefusedTravelKeepsTheWindowUsableWithItsToast) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  WaitWarpCoolTime();
  BattleScene* scene = Scene();
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // Only maps 101 to 104 are open to this hero, so an entry from the Hard chapters is a travel
  // that has to be refused.
  ASSERT_TRUE(window->listToggleDifficulty[1]->Click());
  ASSERT_TRUE(Click(Slot(window, 10021), "quickmoveGroup/BtnQuickMove")) << "map 201 is not open yet";
  EXPECT_EQ(LastToast(), "Quick move is not available here.");
  EXPECT_FALSE(window->IsClosing());
  EXPECT_FALSE(scene->IsWarp());
  Frames(3);
  // The same pointer is expected, so a window that closed and opened again would not pass.
  ASSERT_EQ(Window(), window);

  // Still usable: a travel to an open map goes.
  ASSERT_TRUE(window->listToggleDifficulty[0]->Click());
  // Entry 10002 lives on map 101, which is open. The warp has to start within this click, before
  // any further frame runs.
  ASSERT_TRUE(Click(Slot(window, 10002), "quickmoveGroup/BtnQuickMove"));
  EXPECT_TRUE(scene->IsWarp());
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(BattleScene::loadMapId, 101);
}

TEST_F(MonsterBookTest, AnIgnoredTravelLeavesTheWindowUsableSoALaterCompletionIsMarkedAtTheClose) {
  SetRecord(901, 10, false);
  ASSERT_NE(LoadMap(MapType::Field, kChapter2Map), nullptr);
  // WaitWarpCoolTime is left out on purpose: the cool time after the load is what makes the scene
  // ignore the travel below.
  BattleScene* scene = Scene();
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  // Right after the load the scene ignores a warp (its cool time).
  ASSERT_TRUE(Click(Slot(window, 10011), "quickmoveGroup/BtnQuickMove"));
  EXPECT_FALSE(scene->IsWarp());
  EXPECT_FALSE(window->IsClosing());
  Frames(2);
  ASSERT_EQ(Window(), window);

  // Clears earlier marks, so the mobKill mark found after the close can come only from the
  // completion in between.
  FlushSaves();
  ASSERT_TRUE(Click(Slot(window, 901), "collectableGroup/BtnCollect"));
  Close(window);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(net->HasChangeData(SaveType::mobKill)) << "the completion was not lost at the close";
}

TEST_F(MonsterBookTest, AKillAfterTheCloseStillReachesTheHandlerWhichOnlyRaisesTheMenuBadge) {
  platform::Preferences::SetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1);  // the menu unfolded
  // Three kills now and seven after the close add up to the goal of 10, so the badge has a reason
  // to appear only at the second step.
  SetRecord(901, 3, false);
  ASSERT_NE(LoadMap(MapType::Field, kChapter2Map), nullptr);
  Frames(10);
  UINewMarkHandler* badge = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>()->Button(TopWindowType::MonsterBook)->newMarker;
  ASSERT_NE(badge, nullptr);
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  Close(window);
  ASSERT_EQ(Window(), nullptr);
  EXPECT_FALSE(badge->enable_badge());

  hero().monKillInfo.AddMobKill(901, 7);
  // The callback lives in the hero's data and outlasts the window, so it must cope with kills that
  // arrive while no book is open.
  EXPECT_TRUE(static_cast<bool>(hero().monKillInfo.onChangeBook)) << "kept after the close";
  EXPECT_TRUE(badge->enable_badge()) << "entry 901 reached its goal";
}

TEST_F(MonsterBookTest, AChapterWithMoreMonstersThanSlotsShowsTheFirstOnes) {
  // The book's template with two slots only.
  const std::string folder = test_paths::SourceDir() + "/content/templates/";
  // The callback serves one made-up path from memory and reads the others from the template
  // folder. The test template can therefore build on the real prefab, whose own base files are
  // still found. Returning false reports a path that cannot be read.
  tools::TemplateExpander expander(
      [&](const std::string& path, std::string& text) {
        if (path == "test/two_slots.json") {
          // Taking Slot2 to Slot5 away leaves two slots, which the size check below confirms. If
          // the real prefab gains more slots, they have to be removed here as well.
          text = R"({"name": "MonsterBookPopup", "base": "prefab/window/battle/monster_book_popup.json",
                     "remove": ["Popup/Scroll/Content/Slot2", "Popup/Scroll/Content/Slot3", "Popup/Scroll/Content/Slot4",
                                "Popup/Scroll/Content/Slot5"]})";
          return true;
        }
        std::ifstream in(folder + path);
        if (!in) return false;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
      },
      folder);
  platform::AssetJson tree;
  std::string error;
  ASSERT_TRUE(expander.Expand("test/two_slots.json", tree, error)) << error;
  // Registered before the book is opened, so that Show builds the window from the two-slot
  // template.
  ResourceManager::AddBuiltInPrefab("prefab/window/battle/monster_book_popup", platform::ReadTemplate(tree));

  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->monsterBookItems.size(), 2u);
  // Chapter 1 has three monsters, 10001 to 10003. With two slots the third is left out, and the
  // window must not run past the end of its slots.
  EXPECT_EQ(ShownMonsters(window), (std::vector<int32_t>{10001, 10002}));
}

TEST_F(MonsterBookTest, TheShortcutAndTheTopMenuOpenOneBookAndTheContentLockNone) {
  platform::Preferences::SetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1);  // the menu unfolded
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  // Two requests with no frame in between, so the second arrives while the first window is still
  // loading and must not start another.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::MonsterBook);
  UIShortcut::Shortcut(UIShortcut::ShortcutType::MonsterBook);
  Frames(5);
  ASSERT_NE(Window(), nullptr);
  size_t books = 0;
  // Counts over all the main widgets, since GetActiveWidget returns a single one and would hide a
  // duplicate.
  for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::Main))
    if (dynamic_cast<MonsterBookPopup*>(widget) != nullptr) ++books;
  EXPECT_EQ(books, 1u);
  MonsterBookPopup* open = Window();
  // Here the book is already on screen, unlike in the double request above; the pointer must stay
  // the same afterwards.
  UIShortcut::RunShortcut(UIShortcut::ShortcutType::MonsterBook, "");
  Frames(3);
  EXPECT_EQ(Window(), open) << "not while it is shown";
  Close(open);

  auto* menu = UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>();
  ASSERT_NE(menu, nullptr);
  UITopMenuButton* entry = menu->Button(TopWindowType::MonsterBook);
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->GetComponent<platform::Button>()->Click());
  Frames(5);
  ASSERT_NE(Window(), nullptr);
  Close(Window());

  // The value 5 locks the book. The lock stays set at the end of the test, and TearDown lifts it
  // with an empty list.
  net->UpdateContentLock(R"({"values":[5]})");
  MonsterBookPopup::Show();
  Frames(3);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(LastToast(), Txt("content_lock_txt"));
}

class MonsterInfoPopupTest : public MonsterBookTest {
 protected:
  // Creates the popup straight from a table row, so a test can show a monster without finding its
  // slot in the book first. The second template argument is the type under which the popup
  // receives its data, so it has to match the pointer passed.
  MonsterInfoPopup* OpenInfo(int32_t mobId) {
    const MonsterBookInfo* row = TableManager::Instance()->Get<MonsterBookInfo>(mobId);
    EXPECT_NE(row, nullptr);
    UI::UIManager::Instance()->CreateWidgetAsync<MonsterInfoPopup, const MonsterBookInfo*>(row, nullptr, Scene());
    Frames(3);
    return UI::UIManager::Instance()->GetActiveWidget<MonsterInfoPopup>();
  }
  // Skips hidden rows, so comparing the whole result also proves that no extra row is visible.
  static std::vector<Strings> Rows(const std::vector<UIMobInfoValue*>& rows) {
    std::vector<Strings> shown;
    for (UIMobInfoValue* row : rows)
      if (row->node()->activeSelf()) shown.push_back({Text(row->txtName), Text(row->txtValue)});
    return shown;
  }
  static std::string Name(const char* key) { return Txt(key); }
};

TEST_F(MonsterInfoPopupTest, TheThumbnailOpensTheMonstersRowsWithItsDropRangesAndBoxChances) {
  ASSERT_NE(LoadMap(MapType::Field, kChapter2Map), nullptr);
  MonsterBookPopup* window = Open();
  ASSERT_NE(window, nullptr);
  MonsterBookItem* slot = Slot(window, 901);
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(slot->node()->Find("thumbnail")->GetComponent<platform::Button>()->Click());
  Frames(3);
  MonsterInfoPopup* info = UI::UIManager::Instance()->GetActiveWidget<MonsterInfoPopup>();
  ASSERT_NE(info, nullptr);
  // Compares pointers: the popup must show the very table row that the slot holds.
  ASSERT_EQ(info->Data, slot->Data);
  EXPECT_EQ(Text(info->nameLabel), "Orc");
  EXPECT_EQ(Text(info->uiLvInfoValue->txtValue), "10");
  const std::vector<Strings> stats = Rows(info->listUiStatInfoValue);
  ASSERT_EQ(stats.size(), 3u);
  EXPECT_EQ(stats[0][0], Name("index_hp2"));
  EXPECT_EQ(stats[1], (Strings{Name("index_dam2"), "45"})) << "30 physical + 15 spell";
  EXPECT_EQ(stats[2][0], Name("index_def2"));
  // The order of the rows counts too. A row with a single amount, such as the 30 experience, has
  // no range sign.
  EXPECT_EQ(Rows(info->listUiDropInfoValue),
            (std::vector<Strings>{{Name("wealth_exp"), "30"},
                                  {Name("pet_candy"), "1 ~ 0"},
                                  {Name("wealth_gold"), "5 ~ 60"},
                                  {Txt(Wealth::GetWealthTypeString(GoodsType::UpgradeGem)), "1 ~ 2"},
                                  {Txt(Wealth::GetWealthTypeString(GoodsType::EquipUpgradeGem)), "1 ~ 2"},
                                  {Name("wealth_slot_exchange_gem"), "1 ~ 3"},
                                  {Txt(ItemTable::GetGoodsNameKey(GoodsType::StonePiece)), "2 ~ 4"}}));
  EXPECT_EQ(Rows(info->listUiDropBoxInfoValue), (std::vector<Strings>{{Name("item_name_22001"), "100.00%"},
                                                                      {Name("item_name_22002"), "30.00%"},
                                                                      {Name("item_name_22003"), "70.00%"}}));
}

TEST_F(MonsterInfoPopupTest, NoGoldSlotHidesTheGoldRowAndABoxBothStaticAndRandomIsListedOnce) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  // The map does not matter to the monster's rows here; the popup only needs a running scene.
  MonsterInfoPopup* info = OpenInfo(902);
  ASSERT_NE(info, nullptr);
  for (const Strings& row : Rows(info->listUiDropInfoValue)) EXPECT_NE(row[0], Name("wealth_gold"));
  // One fewer than the seven rows of entry 901, with the gold row gone, so hiding gold must not
  // take another row with it.
  EXPECT_EQ(Rows(info->listUiDropInfoValue).size(), 6u);
  // Two rows in total: a box that is in both the static and the random drops would otherwise
  // appear twice.
  EXPECT_EQ(Rows(info->listUiDropBoxInfoValue),
            (std::vector<Strings>{{Name("item_name_22001"), "100.00%"}, {Name("item_name_22004"), "50.00%"}}));
}

TEST_F(MonsterInfoPopupTest, OtherDataClosesIt) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  // Passes a plain int where the popup expects a table row pointer, so it has nothing to show.
  UI::UIManager::Instance()->CreateWidgetAsync<MonsterInfoPopup, int>(7, nullptr, Scene());
  Frames(4);
  auto* info = UI::UIManager::Instance()->GetActiveWidget<MonsterInfoPopup>();
  // Both outcomes are accepted: the popup may already be gone from the manager, or still be listed
  // but inactive.
  EXPECT_TRUE(info == nullptr || !info->IsActive());
}

}  // namespace
