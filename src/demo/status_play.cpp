// The status window as a player uses it, after the skill play: opened by the bottom bar's Status
// toggle, stat points spent on the growth page (the Luck button held, Strength at x100) and saved;
// gold training bought on two rows, saved when the page is left; on the titles page the level
// title acquired, worn (the map's room is told) and taken off. The stats, combat power, gold,
// titles, badges and the game logs the server stored are printed as "play: status: ...".
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "core/composite_format.h"
#include "data/player_title_data.h"
#include "data/up_gold_data.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/photon_hero_data.h"
#include "net/room_client_listener.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/rooms/room_client.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_minimap.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/windows/growth/list_item_gold_upgrade.h"
#include "ui/windows/growth/list_item_my_title.h"
#include "ui/windows/growth/status_content_gold_upgrade.h"
#include "ui/windows/growth/status_content_growth.h"
#include "ui/windows/growth/status_content_title.h"
#include "ui/windows/growth/status_window.h"
#include "ui/windows/growth/ui_scroll_list_item_my_title.h"
#include "ui/windows/growth/ui_stat_add_button.h"

namespace demo {

namespace {

constexpr const char* kGrowthLog = "캐릭터 성장";
constexpr const char* kGoldLog = "캐릭터 골드 강화";
constexpr const char* kTitleLog = "캐릭터 칭호 습득";
// The pages in the window's order.
constexpr int kGrowthPage = 0;
constexpr int kTitlePage = 1;
constexpr int kGoldPage = 2;
// The Luck button held this long at x1, then Strength tapped at x100 with what is left.
constexpr float kHoldSeconds = 3.0f;
// What a 3 s hold adds at x1 (nothing in its first second, then 4.4 to 7.2 a second), and the
// points left for the x100 tap: the earlier visits leave exactly their sum free.
constexpr int64_t kHoldPoints = 11;
constexpr int64_t kStrengthPoints = 37;
// The title earned at level 40.
constexpr int32_t kLevelTitle = 7;
// A little more than a title row's guard after its redraw.
constexpr float kRowGuardSeconds = ListItemMyTitle::ACTION_GUARD_SECONDS + 0.1f;

void Print(const std::string& line) { std::printf("play: status: %s\n", line.c_str()); }

std::string Stats(const HeroData& hero) {
  return core::Format("str {0} con {1} wis {2} dex {3} wil {4} luc {5}", hero.stat.str, hero.stat.con, hero.stat.wis,
                      hero.stat.dex, hero.stat.wil, hero.stat.luc);
}

std::string Purse(const HeroData& hero) {
  return core::Format("free {0}, combat power {1}, gold {2}", hero.GetStatPoint(), hero.RuntimeStat.Combat,
                      hero.wealth.Get(GoodsType::Gold));
}

std::string Titles(const HeroData& hero) {
  return core::Format("titles held [{0}], worn {1}", hero.titleInfo.GetHoldTitleToServerData(), hero.titleInfo.EquipId());
}

std::string MarkState(const UINewMarkHandler* handler) {
  return core::Format("{0} {1}{2}", platform::EnumToString(handler->type), handler->IsMarkNew() ? "new" : "not new",
                      handler->enable_badge() ? " shown" : "");
}

// The bottom bar's Status mark and, with the window, its page tabs' marks.
std::string Badges(const StatusWindow* window) {
  std::string line = "badges";
  auto* bar = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  if (bar != nullptr)
    for (const UINewMarkHandler* handler : bar->node()->GetComponentsInChildren<UINewMarkHandler>(true))
      if (handler->type == NewMarkType::BottomStatus) line += " " + MarkState(handler);
  if (window != nullptr)
    for (const platform::Toggle* tab : window->Toggles())
      for (const UINewMarkHandler* handler : tab->node()->GetComponentsInChildren<UINewMarkHandler>(true))
        line += ", " + MarkState(handler);
  return line;
}

bool NetworkIdle() {
  return !NetworkManager::HasInstance() ||
         (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0);
}

// Frames run for that much game time.
void StepFor(float seconds, const std::function<void()>& step) {
  const float until = platform::Time::time() + seconds;
  StepUntil(step, [until] { return platform::Time::time() >= until; });
}

// Stands in for the points spent on Constitution on earlier visits: it leaves exactly the hold's and
// the Strength tap's points free (as far as Constitution allows).
void SpendEarlierVisits(HeroData& hero) {
  const int64_t free = hero.GetStatPoint();
  const double con = hero.stat.con;
  const double wanted = con + static_cast<double>(free - (kHoldPoints + kStrengthPoints));
  hero.stat.con = wanted > 0.0 ? wanted : 0.0;
  if (hero.stat.con == con) return;
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::con});
  NetworkManager::Instance()->ApplyToHeroStatData([] {}, false);
  Print(core::Format("earlier visits spent on Constitution: con {0} -> {1}, free {2} -> {3}", con, hero.stat.con, free,
                     hero.GetStatPoint()));
}

UIStatAddButton* AddButton(StatusContentGrowth& page, StatType stat) {
  for (UIStatAddButton* button : page.AddButtons())
    if (button->statType == stat) return button;
  return nullptr;
}

// The add button's pointer bindings, as a finger on it fires them.
platform::EventBinding* PressTarget(UIStatAddButton* button) {
  return button != nullptr && button->addButton != nullptr ? button->addButton->GetComponent<platform::EventBinding>()
                                                           : nullptr;
}

bool PickToggle(const std::vector<platform::Toggle*>& toggles, size_t index) {
  if (index >= toggles.size()) return false;
  if (!toggles[index]->isOn()) toggles[index]->Click();
  return toggles[index]->isOn();
}

double Pending(const StatusContentGrowth& page, const HeroData& hero, StatType stat) {
  return page.Preview().stat.GetBasicStat(stat) - hero.stat.GetBasicStat(stat);
}

void PlayGrowth(HeroData& hero, StatusContentGrowth& page, const std::function<void()>& step) {
  Print(core::Format("growth page: {0} free shown, {1}", TextOf(page.statPointLabel), Stats(hero)));
  platform::EventBinding* luck = PressTarget(AddButton(page, StatType::Luck));
  platform::EventBinding* strength = PressTarget(AddButton(page, StatType::Strength));
  if (luck == nullptr || strength == nullptr) return Print("no Luck or Strength button to press");

  PickToggle(page.RatioToggles(), 0);
  const float downAt = platform::Time::time();
  luck->OnPointerDown(platform::PointerEventData{});
  StepFor(1.0f, step);
  const double afterOne = Pending(page, hero, StatType::Luck);
  StepUntil(step, [downAt] { return platform::Time::time() - downAt >= kHoldSeconds; });
  luck->OnPointerUp(platform::PointerEventData{});
  Print(core::Format("Luck held {0:F1} s at x{1}: +{2} after 1 s, +{3} at the release; {4} free", platform::Time::time() - downAt,
                     page.AddRatio(), afterOne, Pending(page, hero, StatType::Luck), page.RemainStatPoint()));

  PickToggle(page.RatioToggles(), 2);
  const int64_t before = page.RemainStatPoint();
  strength->OnPointerDown(platform::PointerEventData{});
  step();
  strength->OnPointerUp(platform::PointerEventData{});
  Print(core::Format("x{0} on Strength with {1} free: +{2}, {3} free; save shown {4}", page.AddRatio(), before,
                     Pending(page, hero, StatType::Strength), page.RemainStatPoint(),
                     page.btnSaveAddStatus != nullptr && page.btnSaveAddStatus->node()->activeInHierarchy() ? "yes" : "no"));

  const int64_t combat = hero.RuntimeStat.Combat;
  if (!Press(page.node(), "OnClickSave")) return Print("no save button to press");
  StepUntil(step, [] { return NetworkIdle() && !UI::ServerWaitWindow::IsShow(); });
  Print(core::Format("saved: {0}; combat power {1} -> {2}, {3} free", Stats(hero), combat, hero.RuntimeStat.Combat,
                     hero.GetStatPoint()));
}

// Switches the window to the page by its tab and runs frames until the page left has called back.
bool SwitchPage(StatusWindow& window, int page, const std::function<void()>& step) {
  if (!PickToggle(window.Toggles(), static_cast<size_t>(page))) return false;
  return StepUntil(step, [&window, page] {
    return window.ActiveContentIndex() == page && NetworkIdle() && !UI::ServerWaitWindow::IsShow();
  }, kBottomWindowFrames * 10);
}

void PlayGold(HeroData& hero, StatusWindow& window, const std::function<void()>& step) {
  auto* page = dynamic_cast<StatusContentGoldUpgrade*>(window.Pages()[kGoldPage]);
  if (page == nullptr || !SwitchPage(window, kGoldPage, step)) return Print("the gold training page did not show");
  std::vector<ListItemGoldUpgrade*> rows;
  for (ListItemGoldUpgrade* row : page->listUpGold)
    if (row->node()->activeSelf() && row->Data() != nullptr && row->Data()->activeLevel <= hero.level) rows.push_back(row);
  Print(core::Format("gold training page: {0} rows open; {1}", rows.size(), Purse(hero)));
  if (rows.size() < 2) return;
  PickToggle(page->listToggle, 1);
  // Two rows, then the first once more: three purchases of one visit.
  for (ListItemGoldUpgrade* row : {rows[0], rows[1], rows[0]}) {
    const ItemOption option = row->Data()->itemOption;
    const int32_t level = hero.upGoldInfo.GetLevel(option);
    const int64_t price = row->NeedGoldCount();
    const int64_t gold = hero.wealth.Get(GoodsType::Gold);
    Press(row->node(), "OnBtnUpgrade");
    step();
    Print(core::Format("x{0} on {1}: level {2} -> {3}, price {4}, gold {5} -> {6}", page->RatioUpgrade(),
                       platform::EnumToString(option), level, hero.upGoldInfo.GetLevel(option), price, gold,
                       hero.wealth.Get(GoodsType::Gold)));
  }
}

// The title the shared room's hero record shows.
std::string RoomTitle() {
  std::string why;
  const auto record = RoomHeroRecord(why);
  if (record) return std::to_string(record->equipTitle);
  return why == "no room client" || why == "not in a room" ? "no room" : why;
}

// The row of the title, scrolled into view; none when the list does not hold it.
ListItemMyTitle* TitleRow(StatusContentTitle& page, int32_t id) {
  if (page.uiListScroll == nullptr) return nullptr;
  const std::vector<ListItemMyTitle::Context>& list = page.ListData();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].data != nullptr && list[i].data->id == id) {
      page.uiListScroll->SetFocusByIndex(static_cast<int32_t>(i), true);
      return page.uiListScroll->ActiveItem(static_cast<int32_t>(i));
    }
  return nullptr;
}

// A row's button pressed once the row answers touches again, then frames until its save answered.
bool PressTitleRow(StatusContentTitle& page, const char* call, const std::function<void()>& step) {
  StepFor(kRowGuardSeconds, step);
  ListItemMyTitle* row = TitleRow(page, kLevelTitle);
  if (row == nullptr || !Press(row->node(), call)) return false;
  step();
  StepUntil(step, [] { return NetworkIdle() && !UI::ServerWaitWindow::IsShow(); });
  return true;
}

void PlayTitles(HeroData& hero, StatusWindow& window, const std::function<void()>& step) {
  auto* page = dynamic_cast<StatusContentTitle*>(window.Pages()[kTitlePage]);
  if (page == nullptr || !SwitchPage(window, kTitlePage, step)) return Print("the titles page did not show");
  Print(core::Format("left gold training for the titles page: {0}; goldUpgrade={1}", Purse(hero),
                     hero.upGoldInfo.ToServerData()));
  std::string order;
  for (const ListItemMyTitle::Context& context : page->ListData())
    if (context.data != nullptr) order += (order.empty() ? "" : ",") + std::to_string(context.data->id);
  Print(core::Format("titles page lists [{0}]; {1}; title {2} obtainable {3}", order, Titles(hero), kLevelTitle,
                     hero.titleInfo.GetIt(kLevelTitle) ? "yes" : "no"));
  const bool online = SwitchOnline(true, step);

  const int64_t combat = hero.RuntimeStat.Combat;
  if (!PressTitleRow(*page, "OnBtnEnable", step)) {
    Print(core::Format("no acquire button on title {0}", kLevelTitle));
  } else {
    Print(core::Format("acquired {0}: {1}; combat power {2} -> {3}; toast \"{4}\"", kLevelTitle, Titles(hero), combat,
                       hero.RuntimeStat.Combat, LastToast()));
  }
  if (PressTitleRow(*page, "OnBtnEquip", step))
    Print(core::Format("worn: {0}; room record title {1}; combat power {2}; toast \"{3}\"", Titles(hero), RoomTitle(),
                       hero.RuntimeStat.Combat, LastToast()));
  if (PressTitleRow(*page, "OnBtnRelease", step))
    Print(core::Format("released: {0}; room record title {1}; combat power {2}; toast \"{3}\"", Titles(hero), RoomTitle(),
                       hero.RuntimeStat.Combat, LastToast()));
  if (online) SwitchOnline(false, step);
}

void PlayStatusWindow(UserData& user, const std::function<void()>& step,
                      const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData& hero = *user.CurrentHero();
  const size_t logsFrom = storedLogs().size();
  Print(core::Format("before: level {0}, {1}, {2}", hero.level, Stats(hero), Purse(hero)));
  SpendEarlierVisits(hero);
  Print(core::Format("{0}; {1}", Titles(hero), Badges(nullptr)));
  StatusWindow* window = OpenBottomWindow<StatusWindow>(UI::Battle::BottomWindow::WindowType::Status, step);
  if (window == nullptr) return Print("the Status toggle opened no window");
  step();
  Print(core::Format("window opened on page {0}; {1}", window->ActiveContentIndex(), Badges(window)));
  auto* growth = window->Pages().size() > kGoldPage ? dynamic_cast<StatusContentGrowth*>(window->Pages()[kGrowthPage])
                                                    : nullptr;
  if (growth == nullptr) return Print("the window has no growth page");
  // The window opens on the page it last showed.
  if (window->ActiveContentIndex() != kGrowthPage && !SwitchPage(*window, kGrowthPage, step))
    return Print("the growth page did not show");
  PlayGrowth(hero, *growth, step);
  PlayGold(hero, *window, step);
  PlayTitles(hero, *window, step);
  Print(core::Format("before the close: {0}", Badges(window)));
  CloseBottomWindowByButton(*window, step);
  StepUntil(step, [] { return NetworkIdle() && !UI::ServerWaitWindow::IsShow(); });
  Print(core::Format("closed: {0}; {1}; {2}; {3}", Stats(hero), Purse(hero), Titles(hero), Badges(nullptr)));

  const nlohmann::ordered_json logs = storedLogs();
  for (const char* content : {kGrowthLog, kGoldLog, kTitleLog}) {
    size_t count = 0;
    for (size_t i = logsFrom; i < logs.size(); ++i) count += logs[i].value("content", "") == content ? 1 : 0;
    Print(core::Format("game logs {0}: {1}", content, count));
    PrintStoredGameLogs(logs, logsFrom, content, false);
  }
}

}  // namespace

void RunStatusWindowPlay(UserData& user, const std::function<void()>& step,
                         const std::function<nlohmann::ordered_json()>& storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr || !UI::UIManager::HasInstance() ||
      !NetworkManager::HasInstance())
    return;
  ScenesRunning running;
  if (!StepUntil(step, [] { return LoadedScene() != nullptr; }))
    Print("no battle map to open the window on");
  else
    PlayStatusWindow(user, step, storedLogs);
}

}  // namespace demo
