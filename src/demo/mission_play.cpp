// The missions window and the mission pass window as a player uses them, after the skill window:
// both opened from the top menu; a daily mission, a repeat one past twice its goal and every
// reached achievement claimed, a row's shortcut followed; then the Level pass claimed row by row,
// its premium ticket bought through the buy popup, one claim-all, and a Daily premium claimed after
// its video. The claimed ids, balances, red dots and the game logs the server stored are printed as
// "play: missions: ..." and "play: pass: ...".
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "core/composite_format.h"
#include "data/i_mission_data.h"
#include "data/mission_achievement_data.h"
#include "data/mission_pass_group_data.h"
#include "data/mission_type.h"
#include "data/quest_type.h"
#include "data/shop_type.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/player/hero_data.h"
#include "model/player/hero_mission_data.h"
#include "model/player/hero_mission_pass_data.h"
#include "model/player/user_data.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/services/in_app_store.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/meta/mission_pass_popup.h"
#include "ui/windows/meta/quest_list_item.h"
#include "ui/windows/meta/quest_log.h"
#include "ui/windows/meta/quest_popup.h"
#include "ui/windows/meta/ui_mission_pass_group.h"
#include "ui/windows/meta/ui_mission_pass_page.h"
#include "ui/windows/meta/ui_mission_pass_toggle.h"
#include "ui/windows/shop/buy_item_popup.h"

namespace demo {

namespace {

using ZELRA::Data::MissionPassType;
using ZELRA::Data::MissionType;
using Status = QuestListItem::MissionStatus;
using Cell = PassRewardCell<MissionPassSet>;

// The window's tabs in their order.
constexpr size_t kDailyTab = 0, kRepeatTab = 1, kAchievementTab = 3;
// The repeat mission of the boss kills (goal 10): the play claims it at 25, twice its goal with 5 left.
constexpr int32_t kRepeatMission = 6;
constexpr int64_t kRepeatCount = 25;
// The repeat mission whose shortcut moves to the equipment page.
constexpr int32_t kShortcutMission = 3;
// Claim-all presses on the achievement tab: one step of each group per press.
constexpr int kAchievementPresses = 4;
// The Level pass with the Cash ticket (the sample player has claimed its first two free rows), and
// an AD-priced one whose free rows the play claims in column order.
constexpr int32_t kLevelGroup = 1;
constexpr int32_t kLevelRowsGroup = 4;
// The daily pass counts the day's kills: its first step is 100.
constexpr int32_t kDailyPassKills = 100;
constexpr int32_t kFieldMonster = 901;
constexpr const char* kPassLog = "미션패스";

void Print(const char* part, const std::string& line) { std::printf("play: %s: %s\n", part, line.c_str()); }
void Quest(const std::string& line) { Print("missions", line); }
void Pass(const std::string& line) { Print("pass", line); }

std::string Balances(const HeroData& hero) {
  return core::Format("gold {0}, gems {1}, weapon tickets {2}", hero.wealth.Get(GoodsType::Gold),
                      hero.wealth.Get(GoodsType::Gem), hero.wealth.Get(GoodsType::TicketWeapon));
}

std::string TopDots() {
  return core::Format("top menu dots: Quest {0}, MissionPass {1}", TopMenuDot(TopWindowType::Quest),
                      TopMenuDot(TopWindowType::MissionPass));
}

template <class T>
T* WaitWindow(const std::function<void()>& step) {
  T* window = nullptr;
  StepUntil(step, [&] { return (window = ActiveWindow<T>()) != nullptr; }, kBottomWindowFrames);
  return window;
}

void WaitAnswers(const std::function<void()>& step) {
  StepUntil(step, [] {
    return !NetworkManager::HasInstance() ||
           (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0);
  });
}

// A row's mission as the lines name it: the id, or an achievement's step id.
std::string RowName(const ZELRA::Data::IMissionData& mission) {
  if (const auto* step = dynamic_cast<const ZELRA::Data::MissionAchievementData*>(&mission)) return step->id;
  return std::to_string(mission.GetId());
}

const char* StatusName(Status status) {
  switch (status) {
    case Status::Playing: return "playing";
    case Status::Complete: return "complete";
    case Status::RewardComplete: return "claimed";
    default: return "none";
  }
}

// The shown rows in their place order.
std::vector<QuestListItem*> ShownRows(const QuestPopup& popup) {
  std::vector<QuestListItem*> rows;
  for (QuestListItem* row : popup.ListItem())
    if (row->node()->activeSelf() && row->MissionData() != nullptr) rows.push_back(row);
  std::sort(rows.begin(), rows.end(), [](const QuestListItem* a, const QuestListItem* b) {
    return a->node()->GetSiblingIndex() < b->node()->GetSiblingIndex();
  });
  return rows;
}

std::string RowsLine(const QuestPopup& popup) {
  std::string line;
  for (const QuestListItem* row : ShownRows(popup))
    line += (line.empty() ? "" : ", ") + RowName(*row->MissionData()) + " " + StatusName(row->Status());
  return line.empty() ? "no rows" : line;
}

QuestListItem* RowOf(const QuestPopup& popup, int32_t id) {
  for (QuestListItem* row : ShownRows(popup))
    if (row->MissionData()->GetId() == id) return row;
  return nullptr;
}

// The tab tapped; its rows once shown.
bool ShowTab(QuestPopup& popup, size_t index, const std::function<void()>& step) {
  if (index >= popup.ListToggle().size()) return false;
  popup.ListToggle()[index]->SetIsOn(true);
  step();
  return popup.CurrentPage().has_value() && *popup.CurrentPage() == popup.TabList()[index];
}

// A press that saves behind the spinner, and the frames until its answer.
bool PressAndWait(platform::SceneNode* root, const char* call, const std::function<void()>& step) {
  if (!Press(root, call)) return false;
  StepUntil(step, [] { return !UI::ServerWaitWindow::IsShow(); }, kAnswerFrames);
  step();
  return true;
}

void ClaimRow(HeroData& hero, QuestListItem& row, const std::function<void()>& step) {
  const ZELRA::Data::IMissionData& mission = *row.MissionData();
  const std::string name = RowName(mission);
  const int64_t count = hero.missionInfo.GetProgressMissionValue(mission.GetMissionType(), mission.GetId());
  const std::string before = Balances(hero);
  if (!PressAndWait(row.node(), "OnBtnReward", step)) return Quest(core::Format("row {0} shows no claim button", name));
  // A repeat mission pays whole goals and keeps the remainder; the others are marked claimed.
  const std::string after =
      mission.GetMissionType() == MissionType::Repeat
          ? core::Format("{0} left", hero.missionInfo.GetProgressMissionValue(MissionType::Repeat, mission.GetId()))
          : std::string("claimed ") + (hero.missionInfo.GetRewardComplete(mission.GetMissionType(), mission.GetId()) ? "yes" : "no");
  Quest(core::Format("claimed {0} {1} at {2}/{3}: {4} -> {5}; {6}; row {7}; toast \"{8}\"",
                     platform::EnumToString(mission.GetMissionType()), name, count, mission.GetMissionValue(), before,
                     Balances(hero), after, StatusName(row.Status()), LastToast()));
}

void PlayDaily(QuestPopup& popup, HeroData& hero, const std::function<void()>& step) {
  if (!ShowTab(popup, kDailyTab, step)) return Quest("no daily tab");
  Quest("daily tab: " + RowsLine(popup));
  for (QuestListItem* row : ShownRows(popup))
    if (row->Status() == Status::Complete) return ClaimRow(hero, *row, step);
  Quest("no daily mission complete");
}

void PlayRepeat(QuestPopup& popup, HeroData& hero, const std::function<void()>& step) {
  if (!ShowTab(popup, kRepeatTab, step)) return Quest("no repeat tab");
  Quest("repeat tab: " + RowsLine(popup));
  QuestListItem* row = RowOf(popup, kRepeatMission);
  if (row == nullptr || row->Status() != Status::Complete)
    return Quest(core::Format("repeat {0} is not claimable", kRepeatMission));
  ClaimRow(hero, *row, step);
}

void PlayAchievements(QuestPopup& popup, HeroData& hero, const std::function<void()>& step) {
  if (!ShowTab(popup, kAchievementTab, step)) return Quest("no achievement tab");
  Quest("achievement tab: " + RowsLine(popup));
  for (int press = 0; press < kAchievementPresses; ++press) {
    std::string claimable;
    for (const QuestListItem* row : ShownRows(popup))
      if (row->Status() == Status::Complete) claimable += (claimable.empty() ? "" : " ") + RowName(*row->MissionData());
    if (claimable.empty()) break;
    const std::string before = Balances(hero);
    if (!PressAndWait(popup.node(), "OnBtnGetAllReward", step)) return Quest("no claim-all button");
    Quest(core::Format("claim-all took {0}: {1} -> {2}; rows now {3}", claimable, before, Balances(hero), RowsLine(popup)));
  }
}

// The equipment mission's shortcut: claimed first when complete (a complete row shows its claim,
// the remainder then shows the shortcut); the window closes and the inventory opens on its page.
void PlayShortcut(QuestPopup& popup, HeroData& hero, const std::function<void()>& step) {
  if (!ShowTab(popup, kRepeatTab, step)) return;
  QuestListItem* row = RowOf(popup, kShortcutMission);
  if (row != nullptr && row->Status() == Status::Complete) ClaimRow(hero, *row, step);
  row = RowOf(popup, kShortcutMission);
  if (row == nullptr || !Press(row->node(), "OnBtnShortcut"))
    return Quest(core::Format("repeat {0} shows no shortcut", kShortcutMission));
  InventoryWIndow* inventory = WaitWindow<InventoryWIndow>(step);
  StepUntil(step, [] { return WindowGone<QuestPopup>(); }, kBottomWindowFrames);
  Quest(core::Format("repeat {0}'s shortcut ({1}): missions window {2}, inventory {3}", kShortcutMission,
                     platform::EnumToString(row->MissionData()->GetQuickMove()), WindowGone<QuestPopup>() ? "closed" : "open",
                     inventory != nullptr ? "open on " + platform::EnumToString(inventory->ActivePage()) : "not open"));
  if (inventory != nullptr) CloseBottomWindowByButton(*inventory, step);
}

void PlayMissions(HeroData& hero, const std::function<void()>& step) {
  HeroMissionData& missions = hero.missionInfo;
  // The boss kills of the road stand in for more: the repeat mission is told of the missing ones.
  const int64_t bosses = missions.GetProgressMissionValue(MissionType::Repeat, kRepeatMission);
  if (bosses < kRepeatCount) missions.OnMissionEvent(ZELRA::Data::QuestType::boss_kill, static_cast<int32_t>(kRepeatCount - bosses));
  Quest(core::Format("before: {0}; repeat {1} boss kills {2} -> {3}; {4}", Balances(hero), kRepeatMission, bosses,
                     missions.GetProgressMissionValue(MissionType::Repeat, kRepeatMission), TopDots()));
  if (!PressTopMenuButton(TopWindowType::Quest, step)) return Quest("the top menu shows no Quest button");
  QuestPopup* popup = WaitWindow<QuestPopup>(step);
  if (popup == nullptr) return Quest("the top menu's Quest button opened no window");
  Quest("the top menu's Quest button opens the missions window");
  PlayDaily(*popup, hero, step);
  PlayRepeat(*popup, hero, step);
  PlayAchievements(*popup, hero, step);
  Quest(TopDots());
  PlayShortcut(*popup, hero, step);
  Quest(core::Format("after: {0}; {1}", Balances(hero), TopDots()));
}

std::string Column(const std::vector<PassListRow<MissionPassSet>*>& rows, bool premium) {
  std::string line;
  for (const auto* row : rows)
    line += (line.empty() ? "" : " ") +
            platform::EnumToString((premium ? row->uiPremiumRewardItem : row->uiRewardItem)->Status());
  return line;
}

std::string PanelLine(HeroData& hero, UiMissionPassGroup& panel) {
  const auto rows = panel.Frame()->ShownRows();
  HeroMissionPassProgressInfo* progress = hero.missionPassInfo.GetProgressInfo(panel.GroupRow()->id);
  return core::Format("group {0} rewarded {1}/{2}; free [{3}], premium [{4}]", panel.GroupRow()->id,
                      progress != nullptr ? progress->BaseRewardedId() : -1,
                      progress != nullptr ? progress->PremiumRewardedId() : -1, Column(rows, false), Column(rows, true));
}

std::string PassDots(MissionPassPopup& window) {
  std::string line = "tab dots";
  for (const UiMissionPassToggle* tab : window.listToggle)
    line += core::Format(" {0} {1}", platform::EnumToString(tab->PassType()), tab->NotiBadgeShown() ? "on" : "off");
  return line;
}

UiMissionPassGroup* ShowKind(MissionPassPopup& window, MissionPassType type, const std::function<void()>& step) {
  for (UiMissionPassToggle* tab : window.listToggle)
    if (tab->PassType() == type && tab->toggle != nullptr && tab->node()->activeInHierarchy()) {
      if (!tab->toggle->isOn()) tab->toggle->Click();
      step();
      return window.ActivePassType() == type ? window.uiMissionPassPage->uiMissionPassGroup : nullptr;
    }
  return nullptr;
}

// The page's sub-tab of that group tapped; its panel once shown.
UiMissionPassGroup* ShowGroup(MissionPassPopup& window, int32_t groupId, const std::function<void()>& step) {
  UiMissionPassPage* page = window.uiMissionPassPage;
  if (page == nullptr) return nullptr;
  for (size_t i = 0; i < page->Groups().size() && i < page->listToggle.size(); ++i) {
    if (page->Groups()[i]->id != groupId) continue;
    if (!page->listToggle[i]->isOn()) page->listToggle[i]->Click();
    step();
    break;
  }
  UiMissionPassGroup* panel = page->uiMissionPassGroup;
  return panel != nullptr && !panel->Empty() && panel->GroupRow() != nullptr && panel->GroupRow()->id == groupId ? panel
                                                                                                                 : nullptr;
}

// The free column claimed one row after the other, from its first unclaimed row as far as the
// level reaches.
void PlayLevelRows(HeroData& hero, UiMissionPassGroup& panel, const std::function<void()>& step) {
  const auto rows = panel.Frame()->ShownRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    Cell& cell = *rows[i]->uiRewardItem;
    if (cell.Status() == UiStatus::Rewarded) continue;
    if (cell.Status() != UiStatus::RewardAbleTo) break;
    const std::string before = Balances(hero);
    const int32_t id = cell.Row() != nullptr ? cell.Row()->id : 0;
    if (!ClaimCell(cell, step)) return Pass(core::Format("row {0} shows no claim button", id));
    Pass(core::Format("Level group {0} row {1} claimed: {2} -> {3}; toast \"{4}\"", panel.GroupRow()->id, id, before,
                      Balances(hero), LastToast()));
  }
}

// The premium ticket through the buy popup, the store stand-in approving as a paying player.
bool BuyTicket(HeroData& hero, UiMissionPassGroup& panel, const std::function<void()>& step) {
  platform::InAppStore::SetAnswer(platform::StorePurchaseResult::Approved);
  if (!Press(panel.node(), "OnBtnPurchaseTicket")) {
    Pass("the premium column shows no ticket");
    return false;
  }
  BuyItemPopup* buy = WaitWindow<BuyItemPopup>(step);
  if (buy == nullptr) {
    Pass(core::Format("the ticket opened no buy popup; toast \"{0}\"", LastToast()));
    return false;
  }
  const int32_t shopId = panel.GroupRow()->premiumValue;
  Pass(core::Format("the ticket opens the buy popup of shop row {0} for group {1}", shopId, buy->SubInfo()));
  Press(buy->node(), "OnBtnPurchase");
  StepUntil(step, [&] { return WindowGone<BuyItemPopup>() && !panel.Busy(); }, kAnswerFrames);
  step();
  const bool bought = hero.purchaseInfo.GetPurchaseCount(ShopType::MissionPass, shopId) > 0;
  Pass(core::Format("ticket {0}: bought {1} time(s), premium column {2}; toast \"{3}\"", bought ? "bought" : "not bought",
                    hero.purchaseInfo.GetPurchaseCount(ShopType::MissionPass, shopId),
                    panel.Frame()->framePremiumDisable != nullptr && panel.Frame()->framePremiumDisable->activeInHierarchy()
                        ? "covered"
                        : "uncovered",
                    LastToast()));
  return bought;
}

// The Daily pass's first premium after its video. The sample player is ad-free: the flag is off
// for the video, as in the shop's play.
void PlayDailyPremium(UserData& user, MissionPassPopup& window, const std::function<void()>& step) {
  HeroData& hero = *user.CurrentHero();
  const bool adFree = user.info.AdFree;
  user.info.AdFree = false;
  // The road's kills since the last UTC midnight stand in for a day's: the pass is told of the
  // missing ones up to its first step, before its tab shows them.
  HeroDailyMissionPassProgressInfo* daily = hero.missionPassInfo.DailyProgressInfo();
  const int32_t kills = daily != nullptr ? daily->ProgressCount() : 0;
  for (int32_t i = kills; i < kDailyPassKills; ++i) hero.missionPassInfo.AddMobKillCount(kFieldMonster);
  UiMissionPassGroup* panel = ShowKind(window, MissionPassType::Daily, step);
  if (panel == nullptr || panel->Empty()) {
    user.info.AdFree = adFree;
    return Pass("no Daily pass panel");
  }
  Pass(core::Format("Daily tab: kills of the day {0} -> {1}; {2}", kills,
                    hero.missionPassInfo.DailyProgressInfo() != nullptr ? hero.missionPassInfo.DailyProgressInfo()->ProgressCount() : 0,
                    PanelLine(hero, *panel)));
  Cell* cell = nullptr;
  for (auto* row : panel->Frame()->ShownRows())
    if (cell == nullptr && row->uiPremiumRewardItem->Status() == UiStatus::EnableAd) cell = row->uiPremiumRewardItem;
  MovieAdsManager* ads = MovieAdsManager::Instance();
  if (cell == nullptr || ads == nullptr) {
    user.info.AdFree = adFree;
    return Pass("no Daily premium waits for a video");
  }
  // A provider loads its video on its own; the one ready plays it to its reward.
  const WatchedVideo video(*ads, step);
  const std::string before = Balances(hero);
  const int32_t id = cell->Row() != nullptr ? cell->Row()->id : 0;
  if (!ClaimCell(*cell, step)) {
    user.info.AdFree = adFree;
    return Pass("the Daily premium shows no claim button");
  }
  const char* provider = video.Provider();
  Pass(core::Format("Daily premium row {0} after a video from {1}: {2} -> {3}; toast \"{4}\"; {5}", id, provider, before,
                    Balances(hero), LastToast(), PanelLine(hero, *panel)));
  user.info.AdFree = adFree;
}

void PlayPass(UserData& user, const std::function<void()>& step) {
  HeroData& hero = *user.CurrentHero();
  if (!PressTopMenuButton(TopWindowType::MissionPass, step)) return Pass("the top menu shows no MissionPass button");
  MissionPassPopup* window = WaitWindow<MissionPassPopup>(step);
  if (window == nullptr) return Pass("the top menu's MissionPass button opened no window");
  Pass(core::Format("the top menu's MissionPass button opens the pass window on {0}; {1}",
                    platform::EnumToString(window->ActivePassType()), PassDots(*window)));
  ShowKind(*window, MissionPassType::Level, step);
  if (UiMissionPassGroup* rows = ShowGroup(*window, kLevelRowsGroup, step)) {
    Pass(core::Format("Level tab at level {0}: {1}", hero.level, PanelLine(hero, *rows)));
    PlayLevelRows(hero, *rows, step);
  } else {
    Pass(core::Format("the Level tab does not show group {0}", kLevelRowsGroup));
  }
  UiMissionPassGroup* panel = ShowGroup(*window, kLevelGroup, step);
  if (panel == nullptr) {
    Pass(core::Format("the Level tab does not show group {0}", kLevelGroup));
  } else {
    Pass(core::Format("Level group {0}: {1}", kLevelGroup, PanelLine(hero, *panel)));
    PlayLevelRows(hero, *panel, step);
    if (BuyTicket(hero, *panel, step)) {
      Pass(core::Format("after the ticket: {0}; {1}", PanelLine(hero, *panel), PassDots(*window)));
      const std::string before = Balances(hero);
      if (Press(panel->node(), "OnBtnEnableRewardAll")) {
        StepUntil(step, [&] { return !panel->Busy(); }, kAnswerFrames);
        step();
        Pass(core::Format("claim-all: {0} -> {1}; toast \"{2}\"; {3}", before, Balances(hero), LastToast(),
                          PanelLine(hero, *panel)));
      } else {
        Pass("no claim-all button after the ticket");
      }
    }
    Pass(PassDots(*window));
  }
  PlayDailyPremium(user, *window, step);
  Pass(PassDots(*window) + "; " + TopDots());
  Press(window->node(), "OnClickClose");
  StepUntil(step, [] { return WindowGone<MissionPassPopup>(); }, kBottomWindowFrames);
  step();
  Pass("closed; " + TopDots());
}

void PlayMissionWindows(UserData& user, const std::function<void()>& step,
                        const std::function<nlohmann::ordered_json()>& storedLogs) {
  const size_t logsFrom = storedLogs().size();
  PlayMissions(*user.CurrentHero(), step);
  PlayPass(user, step);
  WaitAnswers(step);
  const nlohmann::ordered_json logs = storedLogs();
  PrintStoredGameLogs(logs, logsFrom, quest_log::LOG_TITLE, true);
  PrintStoredGameLogs(logs, logsFrom, kPassLog, true);
}

}  // namespace

void RunMissionWindowPlay(UserData& user, const std::function<void()>& step,
                          const std::function<nlohmann::ordered_json()>& storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  GameSceneManager::Instance()->Resume();
  if (!StepUntil(step, [] { return LoadedScene() != nullptr; }))
    Quest("no battle map to open the windows on");
  else
    PlayMissionWindows(user, step, storedLogs);
  GameSceneManager::Instance()->Pause();
}

}  // namespace demo
