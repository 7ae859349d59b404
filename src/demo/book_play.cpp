// The quick move and the monster book as a player reaches them, after the other window plays: the
// minimap's quick-move button (the town and last-map buttons, the rows' viability colours and the
// offline mark, a warp to an open map, a second tap within 1 s of the arrival ignored); the top
// menu's MonsterBook entry (its red dot), the last map's chapter, entry 901 completed at its goal,
// the information popup's rows and a travel from an unfinished entry (the forced save before the
// warp); then the quick move again: the Hard tab on its lowest chapter, a locked map's toast, and
// the hero back on the map it stood on. Lines "play: quick move: ..." and "play: book: ...".
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/map_difficulty.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "data/monster_book_table.h"
#include "data/table_manager.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/color.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/top_window_type.h"
#include "ui/hud/ui_minimap.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/dungeon/quick_move_item_frame.h"
#include "ui/windows/dungeon/quick_move_map_list_item.h"
#include "ui/windows/dungeon/quick_move_map_page.h"
#include "ui/windows/dungeon/quick_move_map_popup.h"
#include "ui/windows/meta/monster_book_chapter_list.h"
#include "ui/windows/meta/monster_book_item.h"
#include "ui/windows/meta/monster_book_popup.h"
#include "ui/windows/meta/monster_info_popup.h"
#include "ui/windows/meta/ui_mob_info_value.h"

namespace demo {

namespace {

// The frame budget handed to StepUntil for windows that open or close, for the warp cool-down and
// for the first map. Arrivals on another map get 20000 frames instead.
constexpr int kFrames = 600;
// The entry completed at its goal: its kills came with the opening play.
constexpr int32_t kBookEntry = 901;
// The book's game log.
constexpr const char* kBookLog = "몬스터도감";

void Move(const std::string& line) { std::printf("play: quick move: %s\n", line.c_str()); }
void Book(const std::string& line) { std::printf("play: book: %s\n", line.c_str()); }

// Idle means that nothing is in flight and nothing is queued: a queued request would otherwise be
// missed in the frames between two sends. Without a NetworkManager there is nothing to wait for,
// so that counts as idle too.
bool NetworkIdle() {
  return !NetworkManager::HasInstance() ||
         (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0);
}

// Zero and negative numbers give null without a table lookup. The flow relies on this, because 0
// is passed around as "no map": ShowRow(0) ends in null instead of searching for a row.
const FieldMapInfo* FieldRow(int32_t no) {
  return TableManager::HasInstance() && no > 0 ? TableManager::Instance()->Get<FieldMapInfo>(no) : nullptr;
}

// The map the loaded scene shows; none while loading.
const MapInfo* CurrentMap() {
  BattleScene* scene = LoadedScene();
  const World* world = scene != nullptr ? scene->CurrentSceneWorld() : nullptr;
  return world != nullptr ? world->CurrentMapData() : nullptr;
}

// Returns 0 while a scene is loading, so a wait that compares this with a real map number stays
// false during the warp and turns true only once the new scene is loaded.
int32_t CurrentMapNo() {
  const MapInfo* row = CurrentMap();
  return row != nullptr ? row->no : 0;
}

// The predicate that stays false turns StepUntil into a plain wait of three frames. A window that
// never opened is returned as null without that wait, so callers have to check the result.
template <class T>
T* WaitOpen(const std::function<void()>& step) {
  T* window = WaitOpened<T>(step);
  // The name frames fit themselves over the next frames.
  if (window != nullptr) StepUntil(step, [] { return false; }, 3);
  return window;
}

// The result of StepUntil is dropped, so this also returns when the window is still open after
// kFrames. The extra step gives the scene one frame after the window has gone.
template <class T>
void WaitGone(const std::function<void()>& step) {
  StepUntil(step, [] { return WindowGone<T>(); }, kFrames);
  step();
}

// Frames until the scene has settled on that map; whether it did.
bool WaitArrival(int32_t mapNo, const std::function<void()>& step) {
  // The budget is far larger than kFrames because a whole map load has to fit in it. Callers must
  // not pass 0, which CurrentMapNo also returns while loading and which would therefore match in
  // the middle of a warp.
  return StepUntil(step, [mapNo] { return CurrentMapNo() == mapNo; }, 20000);
}

// Frames until the warp cool-down of the last load has run out.
void WaitWarpCoolDown(UserData& user, const std::function<void()>& step) {
  // user.warpTime is the moment the cool-down ends, not the moment of arrival. With warpTime at
  // 51.0 the wait ends once the clock is past 51.1; the margin keeps the next tap clear of the
  // boundary. Call this before a tap that is meant to warp, as one inside the cool-down is
  // ignored.
  StepUntil(step, [&] { return platform::Time::time() > user.warpTime + 0.1f; }, kFrames);
}

// Exact float comparison works here because 0 and 1 are represented exactly. Only the three pure
// colours get a name and alpha is not looked at: (1, 0, 0) is "red", while (0.9, 0, 0) is "other".
const char* Colour(const platform::Label* label) {
  if (label == nullptr) return "none";
  const platform::Color c = label->color();
  if (c.r == 0.0f && c.g == 1.0f && c.b == 0.0f) return "green";
  if (c.r == 1.0f && c.g == 0.0f && c.b == 0.0f) return "red";
  if (c.r == 1.0f && c.g == 1.0f && c.b == 1.0f) return "white";
  return "other";
}

// Asks for activity in the hierarchy, so a mark that is itself switched on but sits under an
// inactive parent counts as not shown.
bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

// Gives the quoted name, followed by the quoted chapter only while that label is visible, so a
// frame whose chapter label is hidden prints the name alone.
std::string FrameLine(const QuickMoveItemFrame* frame) {
  if (frame == nullptr) return "none";
  std::string line = "\"" + TextOf(frame->txtName) + "\"";
  if (frame->txtChapter != nullptr && Shown(frame->txtChapter->node())) line += " \"" + TextOf(frame->txtChapter) + "\"";
  return line;
}

// Each row becomes its number, viability text, colour and marks. A row 12 with the text 80% in red
// and its lock showing reads "12 80% red locked". Every mark brings its own leading space, which
// is why the format string has none before the last field.
std::string RowsLine(const QuickMoveMapPage& page) {
  std::string line;
  for (const QuickMoveMapListItem* row : page.ShownLevels()) {
    if (row == nullptr || row->MapInfo() == nullptr) continue;
    std::string marks;
    if (Shown(row->objLock)) marks += " locked";
    if (Shown(row->objLastPlayMap)) marks += " here";
    if (Shown(row->offlineBattleFieldObj)) marks += " offline";
    line += core::Format("{0}{1} {2} {3}{4}", line.empty() ? "" : "; ", row->MapInfo()->no, TextOf(row->txtViability),
                         Colour(row->txtViability), marks);
  }
  return line.empty() ? "none" : line;
}

// Tab ids 1, 2 and 3 are joined to "[1,2,3]". The rows listed are those of the active chapter
// only, so the line has to be built after the tab presses it is meant to describe.
std::string PageLine(const QuickMoveMapPage& page) {
  std::string tabs;
  for (const QuickMoveItemFrame* tab : page.ShownChapters()) tabs += (tabs.empty() ? "" : ",") + std::to_string(tab->Id());
  return core::Format("{0} tab, chapters [{1}], chapter {2} shown: {3}", platform::EnumToString(page.Difficulty()), tabs,
                      page.ActiveChapter(), RowsLine(page));
}

// Searches only the rows the page shows at the moment. A map of another chapter or difficulty
// gives null until its tabs are pressed, which is what ShowRow does first.
QuickMoveMapListItem* RowOf(QuickMoveMapPage& page, int32_t mapNo) {
  for (QuickMoveMapListItem* row : page.ShownLevels())
    if (row != nullptr && row->MapInfo() != nullptr && row->MapInfo()->no == mapNo) return row;
  return nullptr;
}

bool PressDifficulty(QuickMoveMapPopup& popup, MapDifficulty difficulty, const std::function<void()>& step) {
  // Difficulty values count from 1 and the toggles from 0, so value 1 uses toggle 0. A value of 0
  // would become -1, wrap to the largest size_t and be turned away by the bounds check below.
  const auto index = static_cast<size_t>(static_cast<int32_t>(difficulty) - 1);
  if (index >= popup.listToggleDifficulty.size()) return false;
  platform::Toggle* toggle = popup.listToggleDifficulty[index];
  // A toggle that is already on counts as success and is not clicked again. Only a toggle that is
  // off and refuses the click makes the press fail.
  if (!toggle->isOn() && !toggle->Click()) return false;
  // Two frames pass before the caller reads the page, so that its tabs and rows can follow the new
  // difficulty.
  step();
  step();
  return true;
}

// The chapter must be among the tabs of the difficulty now shown, so the difficulty is pressed
// first. Success is judged by the page's active chapter after two frames and not by the click
// alone.
bool PressChapter(QuickMoveMapPage& page, int32_t chapter, const std::function<void()>& step) {
  if (page.ActiveChapter() == chapter) return true;
  for (QuickMoveItemFrame* tab : page.ShownChapters())
    if (tab->Id() == chapter && tab->uiToggle != nullptr && tab->uiToggle->Click()) {
      // These steps may change the list of tabs being walked, so the function returns right after
      // them and never continues the loop.
      step();
      step();
      return page.ActiveChapter() == chapter;
    }
  return false;
}

// The row of that map shown: its difficulty's tab and its chapter's tab pressed first.
QuickMoveMapListItem* ShowRow(QuickMoveMapPopup& popup, int32_t mapNo, const std::function<void()>& step) {
  // The order of the checks matters: the map's row must exist before its fields are read, and the
  // difficulty has to be set before the chapter, because the chapter tabs shown are those of the
  // chosen difficulty. The first failure skips the remaining presses.
  const FieldMapInfo* map = FieldRow(mapNo);
  if (map == nullptr || popup.page == nullptr || !PressDifficulty(popup, map->difficulty, step) ||
      !PressChapter(*popup.page, map->chapter, step))
    return nullptr;
  return RowOf(*popup.page, mapNo);
}

// Returns a popup only when its page exists as well. Callers depend on this and use popup->page
// without a check of their own.
QuickMoveMapPopup* OpenQuickMove(const std::function<void()>& step) {
  UIMinimap* minimap = OpenWidget<UIMinimap>();
  if (minimap == nullptr || !Press(minimap->node(), "OnClickQuickMove")) {
    Move("the minimap shows no quick-move button");
    return nullptr;
  }
  QuickMoveMapPopup* popup = WaitOpen<QuickMoveMapPopup>(step);
  if (popup == nullptr || popup->page == nullptr) Move("the quick-move button opened no popup");
  return popup != nullptr && popup->page != nullptr ? popup : nullptr;
}

void CloseQuickMove(QuickMoveMapPopup& popup, const std::function<void()>& step) {
  // The close button is looked for by its handler first; the fixed node path is the fallback when
  // that press does not succeed.
  if (!Press(popup.node(), "OnClickClose")) ClickAt(popup.node(), "Popup/BtnClose");
  WaitGone<QuickMoveMapPopup>(step);
}

// The first locked row of the Hard chapters, its tap's toast printed.
void PlayLockedMap(QuickMoveMapPopup& popup, const std::function<void()>& step) {
  QuickMoveMapPage& page = *popup.page;
  // The chapter ids are copied before any tab is pressed. PressChapter runs frames, and walking
  // the page's own list across them would depend on that list staying unchanged.
  std::vector<int32_t> chapters;
  for (const QuickMoveItemFrame* tab : page.ShownChapters()) chapters.push_back(tab->Id());
  for (const int32_t chapter : chapters) {
    if (!PressChapter(page, chapter, step)) continue;
    for (QuickMoveMapListItem* row : page.ShownLevels()) {
      if (row == nullptr || row->MapInfo() == nullptr || !Shown(row->objLock)) continue;
      // The number is copied before the tap, because the message is built after a frame in which
      // the row may have been filled anew.
      const int32_t mapNo = row->MapInfo()->no;
      // The toast from before the tap is kept for comparison: if the text is the same afterwards,
      // the line prints an empty toast, so an old message is not credited to this tap.
      const std::string before = LastToast();
      if (!Press(row->node(), "OnBtnSelect")) return Move(core::Format("the locked map {0} shows no button", mapNo));
      step();
      const std::string toast = LastToast();
      // Returns after the first locked row, so one tap is made at most. A scene that is no longer
      // loaded one frame after the tap is reported as a warp.
      return Move(core::Format("a tap on the locked map {0} (chapter {1}): toast \"{2}\", the scene {3}", mapNo, chapter,
                               toast == before ? "" : toast, LoadedScene() != nullptr ? "stays" : "warps"));
    }
  }
  Move("the Hard chapters show no locked map");
}

// The minimap's quick move: its buttons, the hero's tab, the Normal tab on its lowest chapter and a
// warp to `target`; on arrival, a tap on `other` within the warp cool-down. Whether the hero arrived.
bool PlayQuickMove(UserData& user, int32_t target, int32_t other, const std::function<void()>& step) {
  QuickMoveMapPopup* popup = OpenQuickMove(step);
  if (popup == nullptr) return false;
  // Null when there is no offline reward map, which the line below prints as "none".
  const FieldMapInfo* offline = popup->OfflineBattleMap();
  Move(core::Format("the minimap's button opens the popup on Field({0}): town button {1}, last-map button {2}; "
                    "viability {3} without buffs, offline reward map {4}",
                    CurrentMapNo(), FrameLine(popup->uiGoTown), FrameLine(popup->uiGoLastPlayMap), popup->Viability(),
                    offline != nullptr ? std::to_string(offline->no) : std::string("none")));
  Move("opens on the " + PageLine(*popup->page));
  if (PressDifficulty(*popup, MapDifficulty::Normal, step)) Move("the Normal tab: " + PageLine(*popup->page));

  // The row is fetched after the tabs have been printed, since ShowRow may press tabs again and a
  // pointer taken earlier could belong to a different list. If it fails, the popup is closed here
  // so that the next part starts without it.
  QuickMoveMapListItem* row = ShowRow(*popup, target, step);
  if (row == nullptr) {
    Move(core::Format("the popup shows no row of map {0}", target));
    CloseQuickMove(*popup, step);
    return false;
  }
  Move(core::Format("chapter {0}'s tab: {1}", popup->page->ActiveChapter(), RowsLine(*popup->page)));
  // An earlier load may have left the cool-down running, and the tap below would then be ignored.
  WaitWarpCoolDown(user, step);
  // Read before the tap, because after the warp CurrentMapNo gives the new map.
  const int32_t from = CurrentMapNo();
  Press(row->node(), "OnBtnSelect");
  const bool arrived = WaitArrival(target, step);
  Move(core::Format("a tap on map {0} warps from Field({1}): the hero is on {2}", target, from, MapName(CurrentMap())));
  WaitGone<QuickMoveMapPopup>(step);
  if (!arrived) return false;

  // Opened again at once: a tap inside the second that follows the arrival.
  const float arrivedAt = user.warpTime - UserData::WARP_COOLTIME;
  popup = OpenQuickMove(step);
  // The row is taken straight from the page as it opens, without ShowRow, since every tab press
  // costs frames of the one second this tap has to fall into. It is found only if `other` is in
  // the chapter the popup opens on.
  QuickMoveMapListItem* second = popup != nullptr ? RowOf(*popup->page, other) : nullptr;
  if (second == nullptr) {
    Move(core::Format("the reopened popup shows no row of map {0}", other));
  } else {
    char after[32];
    // The time is measured before the press, so the printed value is the moment of the tap and
    // does not include the frame that follows it.
    std::snprintf(after, sizeof after, "%.2f", static_cast<double>(platform::Time::time() - arrivedAt));
    Press(second->node(), "OnBtnSelect");
    step();
    // One frame after the tap, a scene that is still loaded means the tap was ignored; a null
    // scene means that a load has begun.
    BattleScene* scene = LoadedScene();
    Move(core::Format("a tap on the open map {0} {1} s after the arrival (the cool-down is 1 s): {2}; the hero is on {3}",
                      other, after, scene != nullptr ? "ignored" : "warps", MapName(CurrentMap())));
  }
  // The window is asked for again, because the popup may never have opened or may have gone with a
  // warp. It is closed only when it is still there.
  if (ActiveWindow<QuickMoveMapPopup>() != nullptr) CloseQuickMove(*ActiveWindow<QuickMoveMapPopup>(), step);
  WaitGone<QuickMoveMapPopup>(step);
  return CurrentMapNo() == target;
}

// The groups are tested in order of progress, so the first one that is on decides: a slot with
// both the complete and the travel group on is "complete". PlayBook compares these words, so a
// changed word has to be changed there too.
const char* SlotState(const MonsterBookItem& slot) {
  if (slot.completeGroup != nullptr && slot.completeGroup->IsOn()) return "complete";
  if (slot.collectableGroup != nullptr && slot.collectableGroup->IsOn()) return "collectable";
  if (slot.quickmoveGroup != nullptr && slot.quickmoveGroup->IsOn()) return "travel";
  return "none";
}

// Leaves out cells without data and cells switched off, so callers can read slot->Data without a
// null check.
std::vector<MonsterBookItem*> ShownSlots(const MonsterBookPopup& window) {
  std::vector<MonsterBookItem*> slots;
  for (MonsterBookItem* slot : window.monsterBookItems)
    if (slot != nullptr && slot->Data != nullptr && slot->node()->activeSelf()) slots.push_back(slot);
  return slots;
}

// An entry 901 whose label reads 50/50 and which waits to be completed is printed as "901 50/50
// collectable".
std::string SlotsLine(const MonsterBookPopup& window) {
  std::string line;
  for (const MonsterBookItem* slot : ShownSlots(window))
    line += core::Format("{0}{1} {2} {3}", line.empty() ? "" : "; ", slot->Data->no, TextOf(slot->killCountLabel),
                         SlotState(*slot));
  return line.empty() ? "none" : line;
}

MonsterBookItem* SlotOf(const MonsterBookPopup& window, int32_t entry) {
  for (MonsterBookItem* slot : ShownSlots(window))
    if (slot->Data->no == entry) return slot;
  return nullptr;
}

// Four decimals keep a small bonus visible: a rise from 1000.0000 to 1000.2500 would vanish in
// whole numbers.
std::string MaxHp(const HeroData& hero) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", hero.RuntimeStat.Get(StatType::MaxHP));
  return text;
}

// Skips rows that are null or switched off, so unused rows of the popup do not appear with old
// text. With no row left the result is "none".
std::string Rows(const std::vector<UIMobInfoValue*>& rows) {
  std::string line;
  for (const UIMobInfoValue* row : rows)
    if (row != nullptr && row->node()->activeSelf())
      line += core::Format("{0}{1} {2}", line.empty() ? "" : ", ", TextOf(row->txtName), TextOf(row->txtValue));
  return line.empty() ? "none" : line;
}

void PlayInfoPopup(MonsterBookItem& slot, const std::function<void()>& step) {
  const int32_t entry = slot.Data->no;
  if (!Press(slot.node(), "OnClickThumnail")) return Book(core::Format("entry {0} shows no picture to tap", entry));
  MonsterInfoPopup* info = nullptr;
  // The predicate stores the window it finds, so `info` is set in the same frame the wait ends and
  // stays null when the budget runs out.
  StepUntil(step, [&] { return (info = ActiveWindow<MonsterInfoPopup>()) != nullptr; }, kFrames);
  if (info == nullptr) return Book(core::Format("the picture of entry {0} opened no information popup", entry));
  // One more frame passes before the labels and rows are read.
  step();
  Book(core::Format("entry {0}'s picture opens the information popup: \"{1}\", {2}", entry, TextOf(info->nameLabel),
                    info->uiLvInfoValue != nullptr ? Rows({info->uiLvInfoValue}) : std::string("no level")));
  Book("information stats: " + Rows(info->listUiStatInfoValue));
  Book("information drops: " + Rows(info->listUiDropInfoValue));
  Book("information boxes: " + Rows(info->listUiDropBoxInfoValue));
  if (!Press(info->node(), "OnClickClose")) ClickAt(info->node(), "Popup/BtnClose");
  WaitGone<MonsterInfoPopup>(step);
}

// The book by the top menu's entry: the chapter it opens on, the completion of kBookEntry, the
// information popup and a travel from an unfinished entry of the chapter. Whether the hero
// travelled.
bool PlayBook(UserData& user, const std::function<void()>& step, const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData& hero = *user.CurrentHero();
  // The number of logs stored so far is where printing starts later, so older logs are left out.
  // storedLogs is called without a test here, so it must hold a callable; an empty std::function
  // would throw.
  const size_t logsFrom = storedLogs().size();
  // Read before the menu is pressed, so that it shows the dot as it was before the book opened.
  const std::string dot = TopMenuDot(TopWindowType::MonsterBook);
  if (!PressTopMenuButton(TopWindowType::MonsterBook, step)) {
    Book("the top menu shows no MonsterBook entry");
    return false;
  }
  MonsterBookPopup* window = WaitOpen<MonsterBookPopup>(step);
  if (window == nullptr) {
    Book("the MonsterBook entry opened no book; toast \"" + LastToast() + "\"");
    return false;
  }
  // May be null, in which case the line prints 0 for both the map and its chapter.
  const FieldMapInfo* last = hero.GetLastMapData();
  Book(core::Format("the top menu's MonsterBook entry (red dot {0}) opens the book on {1} chapter {2} (the last map {3}'s "
                    "chapter {4}); strip {5} to {6}",
                    dot, platform::EnumToString(window->SelectedDifficulty()), MonsterBookPopup::SelectChapter(),
                    last != nullptr ? last->no : 0, last != nullptr ? last->chapter : 0,
                    window->chapterList != nullptr ? window->chapterList->MinChapter() : 0,
                    window->chapterList != nullptr ? window->chapterList->MaxChapter() : 0));
  Book("entries: " + SlotsLine(*window));

  MonsterBookItem* slot = SlotOf(*window, kBookEntry);
  // The state is wrapped in a std::string so that the text is compared and not the two pointers.
  if (slot == nullptr || std::string(SlotState(*slot)) != "collectable") {
    Book(core::Format("entry {0} is not collectable on this chapter", kBookEntry));
  } else {
    // The stats are brought up to date first. Otherwise a change still waiting from earlier play
    // would show up in the difference and look like the reward of this entry.
    hero.RuntimeStat.Refresh(&hero, nullptr);
    const std::string before = MaxHp(hero);
    const std::string toastBefore = LastToast();
    Press(slot->node(), "OnClickCollectComplete");
    step();
    const std::string toast = LastToast();
    NetworkManager* net = NetworkManager::Instance();
    // Read as the window left it: the completion refreshes the stats itself.
    Book(core::Format("entry {0} completed at {1}: MaxHP {2} -> {3} at once; slot {4}, toast \"{5}\"; save marks mobKill "
                      "{6}, the window {7}",
                      kBookEntry, TextOf(slot->killCountLabel), before, MaxHp(hero), SlotState(*slot), toast == toastBefore ? "" : toast,
                      net->HasChangeData(SaveType::mobKill) ? "yes" : "no", window->Dirty() ? "dirty" : "clean"));
    Book(core::Format("red dot {0} after the completion", TopMenuDot(TopWindowType::MonsterBook)));
    // The log can only be printed once the server has it, so the requests started by the
    // completion have to be answered first.
    StepUntil(step, NetworkIdle);
    PrintStoredGameLogs(storedLogs(), logsFrom, kBookLog, false);
    PlayInfoPopup(*slot, step);
  }

  // An entry not reached yet offers its map: the window saves first, then the hero travels.
  MonsterBookItem* unfinished = nullptr;
  // Takes the first entry that offers travel to an open map other than the current one. The
  // current map has to be left out, since the arrival test below would be true at once without any
  // warp.
  for (MonsterBookItem* candidate : ShownSlots(*window))
    if (std::string(SlotState(*candidate)) == "travel" && candidate->Data->quickMove != CurrentMapNo() &&
        hero.progress.IsOpen(candidate->Data->quickMove)) {
      unfinished = candidate;
      break;
    }
  if (unfinished == nullptr) {
    Book("no unfinished entry of the chapter offers another open map");
    Press(window->node(), "OnClickClose");
    WaitGone<MonsterBookPopup>(step);
    return false;
  }
  // The entry's values are copied before the press, because the line that prints them comes after
  // the warp, when the book has closed and its slots can no longer be relied on.
  const int32_t entry = unfinished->Data->no;
  const int32_t target = unfinished->Data->quickMove;
  const int32_t from = CurrentMapNo();
  // Has to be read before the travel, as the save that comes with it can change the state of the
  // window.
  const bool dirty = window->Dirty();
  const std::string kills = TextOf(unfinished->killCountLabel);
  WaitWarpCoolDown(user, step);
  Press(unfinished->node(), "OnClickQuickMove");
  // Whether a save was on its way while the scene had not begun its warp yet.
  bool savingFirst = false;
  const bool arrived = StepUntil(step, [&] {
    BattleScene* scene = LoadedScene();
    // Sampled on every pass and kept once true. If a save is in flight while the scene is loaded
    // and not warping, the flag is set and stays set through the later passes in which the scene
    // is null and the test alone would fail.
    savingFirst = savingFirst || (NetworkManager::Instance()->IsSaveInFlight() && scene != nullptr && !scene->IsWarp());
    return CurrentMapNo() == target;
  }, 20000);
  WaitGone<MonsterBookPopup>(step);
  // The mobKill mark is read below, so the save has to be answered first; otherwise the line could
  // show a state from the middle of the request.
  StepUntil(step, NetworkIdle);
  Book(core::Format("entry {0} ({1}) offers map {2}: the window {3}, {4}; from Field({5}) the hero is on {6}; mobKill "
                    "marked {7}",
                    entry, kills,
                    target, dirty ? "held a completion" : "held nothing",
                    savingFirst ? "saved before the warp" : "warped without a save", from, MapName(CurrentMap()),
                    NetworkManager::Instance()->HasChangeData(SaveType::mobKill) ? "yes" : "no"));
  return arrived;
}

// The quick move again: the Hard tab on its lowest chapter, a locked map's toast, then the hero
// back on the map it stood on.
void BringBack(UserData& user, int32_t mapNo, const std::function<void()>& step) {
  QuickMoveMapPopup* popup = OpenQuickMove(step);
  if (popup == nullptr) return;
  Move("reopened on " + MapName(CurrentMap()) + ": " + PageLine(*popup->page));
  // The locked-map part runs only with the Hard tab selected, since PlayLockedMap takes whatever
  // chapters the page shows.
  if (!PressDifficulty(*popup, MapDifficulty::Hard, step)) {
    Move("the popup shows no Hard tab");
  } else {
    Move("the Hard tab: " + PageLine(*popup->page));
    PlayLockedMap(*popup, step);
  }
  bool pressed = false;
  // No warp is tried when the start map is unknown (0) or the hero already stands on it.
  if (mapNo != 0 && mapNo != CurrentMapNo()) {
    WaitWarpCoolDown(user, step);
    // The town has a button of its own on the popup, so it is not looked up among the chapter
    // rows.
    if (mapNo == FieldMapTable::TownMapID) {
      pressed = Press(popup->node(), "OnBtnGoTown");
    } else if (QuickMoveMapListItem* row = ShowRow(*popup, mapNo, step)) {
      pressed = Press(row->node(), "OnBtnSelect");
    }
  }
  // The && skips the long arrival wait when no button was pressed, which would otherwise run
  // through all 20000 frames.
  const bool arrived = pressed && WaitArrival(mapNo, step);
  // The open window is looked up again, because a warp may have closed the popup and the pointer
  // from above must not be used then.
  if (ActiveWindow<QuickMoveMapPopup>() != nullptr) CloseQuickMove(*ActiveWindow<QuickMoveMapPopup>(), step);
  WaitGone<QuickMoveMapPopup>(step);
  Move(core::Format("back by the quick move: the hero is on {0}{1}", MapName(CurrentMap()), arrived ? "" : " (not arrived)"));
}

}  // namespace

void RunBookWindowPlay(UserData& user, const std::function<void()>& step,
                       const std::function<nlohmann::ordered_json()>& storedLogs) {
  if (user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  // Declared before the first wait and destroyed on every return below, so its scope covers all
  // the steps of this play.
  ScenesRunning running;
  if (!StepUntil(step, [] { return CurrentMap() != nullptr; }, kFrames)) return Move("no battle map to open the popup on");
  HeroData& hero = *user.CurrentHero();
  // Taken before the first warp, because BringBack needs the map the hero stood on at the start.
  const int32_t start = CurrentMapNo();
  // The quick move warps to the Normal map of the book's entry; the second tap aims at the next map.
  const MonsterBookInfo* entry = TableManager::Instance()->Get<MonsterBookInfo>(kBookEntry);
  // Missing rows turn into 0 and stay harmless down the line: target 0 has no field row, `other`
  // becomes 0 as well, and PlayQuickMove reports that there is no row of map 0 and closes the
  // popup.
  const int32_t target = entry != nullptr ? entry->quickMove : 0;
  const FieldMapInfo* targetRow = FieldRow(target);
  const int32_t other = targetRow != nullptr ? targetRow->next_map : 0;
  Move(core::Format("the hero is on {0}; last field map {1}", MapName(CurrentMap()), hero.progress.LastPlayFieldMap()));
  // The order matters: this warp puts the hero on the map of kBookEntry, and the book opens on the
  // chapter of the last map, which is where PlayBook looks for that entry. The results are not
  // used, so each part runs even if the one before it failed.
  PlayQuickMove(user, target, other, step);
  PlayBook(user, step, storedLogs);
  BringBack(user, start, step);
  // Lets the saves started by the last warp finish before control goes back to the caller.
  StepUntil(step, NetworkIdle);
}

}  // namespace demo
