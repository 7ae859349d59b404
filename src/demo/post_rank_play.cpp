// The mailbox and the rankings as a player reaches them, after the event play: the top menu's Post
// entry, one mail taken (granted only once the server's Success reply is in), a take-all refused by
// the server (nothing granted, the next opening lists the mail again) and taken again; the top
// bar's Rank button, the combat and level rankings, a tapped row's detail, the Dragon weeks and
// rewards, a claim, and the Dragon tab in the maintenance window. Balances, rows, the popups' lines,
// toasts, red dots and the requests the game server received printed as "play: mail: ..." and
// "play: rankings: ...".
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/game_event_new_mark.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/server_responses.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/meta/dragon_my_ranking_reward_list_item.h"
#include "ui/windows/meta/dragon_ranking_reward_list_item.h"
#include "ui/windows/meta/page_combat_level.h"
#include "ui/windows/meta/page_dragon.h"
#include "ui/windows/meta/panel_dragon_reward.h"
#include "ui/windows/meta/panel_rank_list.h"
#include "ui/windows/meta/post_window.h"
#include "ui/windows/meta/ranking_list_item.h"
#include "ui/windows/meta/ranking_popup.h"
#include "ui/windows/meta/ui_post_list_item.h"
#include "ui/windows/meta/ui_rank_info_value.h"
#include "ui/windows/meta/user_info_detail_popup.h"

namespace demo {

namespace {

// Frames a window may take to open, or a reply to come (each with a millisecond of real time for
// the transport).
constexpr int kFrames = 600;
constexpr int kServerFrames = 5000;
// Main tabs of the rankings popup and the sub-tabs of its pages.
constexpr size_t kRankingTab = 0, kDragonTab = 1;
constexpr size_t kCombatTab = 0, kLevelTab = 1;
constexpr size_t kThisWeekTab = 0, kLastWeekTab = 1, kRewardsTab = 2;
// The sample detail belongs to the combat ranking's first player.
constexpr int kDetailRank = 1;
constexpr int kFailStatus = 500;

void Mail(const std::string& line) { std::printf("play: mail: %s\n", line.c_str()); }
void Rankings(const std::string& line) { std::printf("play: rankings: %s\n", line.c_str()); }

bool NetworkIdle() {
  return !NetworkManager::HasInstance() ||
         (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0 &&
          !NetworkManager::Instance()->IsPingInFlight());
}

// The toasts that came up since the last take, in order: the lines on screen now that were not
// on screen at the last poll (a pooled line shown again counts again).
class ToastWatch {
 public:
  void Poll() {
    std::set<std::pair<const void*, std::string>> now;
    const UIAlert* alert = UIAlert::Instance();
    if (alert != nullptr)
      for (const AlertText* line : alert->ActiveLines()) {
        if (line == nullptr || line->Label() == nullptr) continue;
        std::pair<const void*, std::string> key{line, line->Label()->text()};
        if (!shown_.contains(key)) fresh_.push_back(key.second);
        now.insert(std::move(key));
      }
    shown_ = std::move(now);
  }
  std::string Take() {
    std::string line;
    for (const std::string& toast : fresh_) line += (line.empty() ? "\"" : ", \"") + toast + "\"";
    fresh_.clear();
    return line.empty() ? "no toast" : "toasts " + line;
  }

 private:
  std::set<std::pair<const void*, std::string>> shown_;
  std::vector<std::string> fresh_;
};

// The play's frame: the game's frame, a millisecond for the loopback transport, the toasts read.
struct Play {
  const std::function<void()>& step;
  const GameServerLink& server;
  ToastWatch toasts;

  void Frame() {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    toasts.Poll();
  }
  std::function<void()> Stepper() {
    return [this] { Frame(); };
  }
  bool Until(const std::function<bool()>& done, int frames = kServerFrames) { return StepUntil(Stepper(), done, frames); }
  // Every request sent so far answered, and two frames more for what the answers start.
  void Settle() {
    Until(NetworkIdle);
    Frame();
    Frame();
  }
  int Count(const std::string& path) const {
    if (!server.countsByPath) return 0;
    const std::map<std::string, int> counts = server.countsByPath();
    const auto found = counts.find(path);
    return found == counts.end() ? 0 : found->second;
  }
};

std::string Clock(int64_t unixSeconds) {
  const std::time_t at = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
  return text;
}

// Gold is left out: the hero fights on the field meanwhile and picks up gold as the frames go; the
// mails' gold shows in their game logs.
std::string Balances(const HeroData& hero) {
  std::string pets;
  for (const int32_t id : hero.petInfo.listGet) pets += (pets.empty() ? "" : ",") + std::to_string(id);
  return core::Format("gems {0}, upgrade gems {1}, pets [{2}]", hero.wealth.Get(GoodsType::Gem),
                      hero.wealth.Get(GoodsType::UpgradeGem), pets);
}

size_t MailLogCount(const nlohmann::ordered_json& logs) {
  size_t count = 0;
  for (const auto& log : logs) count += log.value("content", "") == PostWindow::LOG_TITLE ? 1 : 0;
  return count;
}

// The records of the newest "우편" log: what the take granted, by its log names.
std::string NewestMailLog(const nlohmann::ordered_json& logs) {
  for (auto it = logs.rbegin(); it != logs.rend(); ++it) {
    if (it->value("content", "") != PostWindow::LOG_TITLE || !it->contains("record")) continue;
    std::string line;
    for (const auto& record : (*it)["record"])
      line += (line.empty() ? "" : ", ") + record.value("code", "") + " +" + record.value("incDecQty", "");
    return line;
  }
  return "none";
}

// The Dragon reward's badge as the new-mark store holds it (no HUD button shows it), and the ping's flag.
std::string DragonDot() {
  const GameEventNewMark* marks = UI::UIManager::Instance()->newMarkEvent;
  const auto& ping = NetworkManager::Instance()->LastPingData();
  return core::Format("Dragon reward badge {0}, ping dragonRwd {1}",
                      marks == nullptr ? "none" : marks->IsNew(NewMarkType::TopRankingDragon) ? "on" : "off",
                      ping.has_value() ? std::to_string(ping->dragonRwd) : std::string("none"));
}

bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

// ---- the mailbox

std::vector<UIPostListItem*> ShownRows(const PostWindow& window) {
  std::vector<UIPostListItem*> rows;
  for (UIPostListItem* row : window.Rows())
    if (row != nullptr && Shown(row->node())) rows.push_back(row);
  return rows;
}

std::string MailLine(const PostWindow& window) {
  std::string rows;
  for (const UIPostListItem* row : ShownRows(window))
    rows += core::Format("{0}[{1}: \"{2}\", {3}]", rows.empty() ? "" : " ", row->Mail() ? row->Mail()->mid : std::string("-"),
                         TextOf(row->txtTitle), TextOf(row->txtTime));
  return core::Format("{0} rows {1}; empty label {2}; take-all {3}", ShownRows(window).size(), rows.empty() ? "-" : rows,
                      Shown(window.txtNoMail != nullptr ? window.txtNoMail->node() : nullptr)
                          ? "\"" + TextOf(window.txtNoMail) + "\""
                          : std::string("hidden"),
                      Shown(window.objBtnGetAllEnable) ? "enabled" : "disabled");
}

PostWindow* OpenPost(Play& play) {
  const int asked = play.Count("mail/get");
  const std::string dot = TopMenuDot(TopWindowType::Post);
  if (!PressTopMenuButton(TopWindowType::Post, play.Stepper())) {
    Mail("the top menu shows no Post entry");
    return nullptr;
  }
  PostWindow* window = nullptr;
  play.Until([&] { return !PostWindow::IsLoading() && (window = ActiveWindow<PostWindow>()) != nullptr; }, kFrames);
  if (window == nullptr) {
    Mail("the Post entry opened no mailbox");
    return nullptr;
  }
  play.Until([&] { return play.Count("mail/get") > asked || !play.server.countsByPath; });
  play.Settle();
  Mail(core::Format("the Post entry (red dot {0}) opens the mailbox: {1}", dot, MailLine(*window)));
  return window;
}

void ClosePost(Play& play, PostWindow& window) {
  Press(window.node(), "OnClickClose");
  play.Until([] { return WindowGone<PostWindow>(); }, kFrames);
  play.Frame();
  Mail("closed; red dot Post " + TopMenuDot(TopWindowType::Post));
}

// A take pressed: the balances at the press and after the reply, the "우편" log it stored, the
// toasts, the list left.
void Take(Play& play, HeroData& hero, PostWindow& window, const std::string& what, const std::function<bool()>& press,
          const std::function<nlohmann::ordered_json()>& storedLogs) {
  play.Settle();
  play.toasts.Take();
  const int taken = play.Count("mail/take");
  const size_t logs = MailLogCount(storedLogs());
  const std::string before = Balances(hero);
  const int64_t gold = hero.wealth.Get(GoodsType::Gold);
  if (!press()) return Mail(what + ": no button to press");
  const bool unchanged = Balances(hero) == before && hero.wealth.Get(GoodsType::Gold) == gold;
  play.Until([&] { return !window.Busy() && (play.Count("mail/take") > taken || !play.server.countsByPath); });
  play.Settle();
  // The toasts come one per frame; a grant's log is posted after it.
  for (int i = 0; i < 6; ++i) play.Frame();
  const bool granted = Balances(hero) != before;
  if (granted) play.Until([&] { return MailLogCount(storedLogs()) > logs; });
  const nlohmann::ordered_json after = storedLogs();
  Mail(core::Format("{0}: {1}, gold {2} at the press, then {3}; \"{4}\" log {5}; {6}; {7}", what, before,
                    unchanged ? "unchanged" : "changed", Balances(hero), PostWindow::LOG_TITLE,
                    MailLogCount(after) > logs ? NewestMailLog(after) : std::string("none"), play.toasts.Take(),
                    MailLine(window)));
}

void PlayMail(Play& play, HeroData& hero, const std::function<nlohmann::ordered_json()>& storedLogs) {
  const size_t logsFrom = storedLogs().size();
  const World* world = LoadedScene() != nullptr ? LoadedScene()->CurrentSceneWorld() : nullptr;
  Mail(core::Format("before, on {0}: {1}", MapName(world != nullptr ? world->CurrentMapData() : nullptr), Balances(hero)));
  PostWindow* window = OpenPost(play);
  if (window == nullptr) return;
  std::vector<UIPostListItem*> rows = ShownRows(*window);
  if (rows.empty()) return ClosePost(play, *window);

  // One mail by its row's button.
  UIPostListItem* first = rows.front();
  const std::string mid = first->Mail() ? first->Mail()->mid : std::string();
  Take(play, hero, *window, "took " + mid, [&] { return Press(first->node(), "OnBtnGet"); }, storedLogs);

  // The take-all refused by the server: nothing granted, the list empties.
  if (play.server.failNext && Shown(window->objBtnGetAllEnable)) {
    play.Settle();
    play.server.failNext(kFailStatus);
    Take(play, hero, *window, core::Format("took \"all\" with the server failing it (HTTP {0})", kFailStatus),
         [&] { return Press(window->node(), "OnClickGetAllEnable"); }, storedLogs);
  }
  ClosePost(play, *window);

  // The next opening lists the mail again, and the take-all takes it.
  window = OpenPost(play);
  if (window == nullptr) return;
  Take(play, hero, *window, "took \"all\"", [&] { return Press(window->node(), "OnClickGetAllEnable"); }, storedLogs);
  ClosePost(play, *window);

  play.Until([&] { return HasStoredGameLog(storedLogs(), logsFrom, PostWindow::LOG_TITLE); });
  play.Settle();
  Mail("after: " + Balances(hero));
  PrintStoredGameLogs(storedLogs(), logsFrom, PostWindow::LOG_TITLE, true);
}

// ---- the rankings

PageCombatLevel* CombatPage(RankingPopup& popup) {
  return popup.listPage.size() > kRankingTab ? dynamic_cast<PageCombatLevel*>(popup.listPage[kRankingTab]) : nullptr;
}
PageDragon* DragonPage(RankingPopup& popup) {
  return popup.listPage.size() > kDragonTab ? dynamic_cast<PageDragon*>(popup.listPage[kDragonTab]) : nullptr;
}

// A label's text on one line: the Dragon values put the stage under the score.
std::string OneLine(const platform::Label* label) {
  std::string text = TextOf(label);
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) text.replace(at, 1, " / ");
  return text;
}

// The row's rank as its mark shows it (the first three show a medal, an own row without a rank no
// number), name and value.
std::string RowLine(const RankingListItem& row) {
  const std::string rank = OneLine(row.txtRank);
  return core::Format("{0}{1} {2}", !rank.empty() || !row.RankInfo() ? rank
                      : row.RankInfo()->rank > 0  ? "medal " + std::to_string(row.RankInfo()->rank)
                                                  : std::string("unranked"),
                      Shown(row.txtName != nullptr ? row.txtName->node() : nullptr) ? " " + OneLine(row.txtName) : "",
                      OneLine(row.txtRankValue));
}

std::vector<RankingListItem*> ShownRows(const PanelRankList& list) {
  std::vector<RankingListItem*> rows;
  for (RankingListItem* row : list.listItem)
    if (row != nullptr && Shown(row->node())) rows.push_back(row);
  return rows;
}

// The list as drawn: how many rows, the first three and the last, the own row; or the page's message.
std::string ListLine(const PageRank& page, const PanelRankList* list) {
  if (Shown(page.txtNotData != nullptr ? page.txtNotData->node() : nullptr))
    return "message \"" + TextOf(page.txtNotData) + "\"";
  if (list == nullptr || !Shown(list->node())) return "no list";
  const std::vector<RankingListItem*> rows = ShownRows(*list);
  std::string line;
  for (size_t i = 0; i < rows.size() && i < 3; ++i) line += (line.empty() ? "" : "; ") + RowLine(*rows[i]);
  if (rows.size() > 3) line += "; ... " + RowLine(*rows.back());
  const RankingListItem* own = list->uiMyRankInfo;
  return core::Format("{0} rows [{1}]; own row {2}", rows.size(), line,
                      own != nullptr && Shown(own->node())
                          ? core::Format("rank {0}: {1}", own->RankInfo() ? own->RankInfo()->rank : -1, RowLine(*own))
                          : std::string("hidden"));
}

bool Tap(Play& play, platform::Toggle* toggle) {
  if (toggle == nullptr || !toggle->Click()) return false;
  play.Settle();
  return true;
}

RankingPopup* OpenRankings(Play& play) {
  auto* bar = OpenWidget<CommonTopWidget>();
  if (bar == nullptr || !Press(bar->node(), "OnClickRankButton")) {
    Rankings("the top bar shows no Rank button");
    return nullptr;
  }
  RankingPopup* popup = nullptr;
  play.Until([&] { return !RankingPopup::IsLoading() && (popup = ActiveWindow<RankingPopup>()) != nullptr; }, kFrames);
  if (popup == nullptr || CombatPage(*popup) == nullptr || DragonPage(*popup) == nullptr) {
    Rankings("the Rank button opened no rankings popup");
    return nullptr;
  }
  play.Settle();
  return popup;
}

// A tapped row's detail: the name and every shown line, then closed.
void PlayDetail(Play& play, PageCombatLevel& page) {
  RankingListItem* row = nullptr;
  for (RankingListItem* each : ShownRows(*page.panelRankList))
    if (each->RankInfo() && each->RankInfo()->rank == kDetailRank) row = each;
  if (row == nullptr) return Rankings(core::Format("the combat ranking shows no row of rank {0}", kDetailRank));
  const int asked = play.Count("rank/detail");
  if (!Press(row->node(), "OnBtnUserInfo")) return Rankings("the row shows no button");
  UserInfoDetailPopup* detail = nullptr;
  play.Until([&] { return !UserInfoDetailPopup::IsLoading() && (detail = ActiveWindow<UserInfoDetailPopup>()) != nullptr; });
  play.Settle();
  if (detail == nullptr)
    return Rankings(core::Format("the tapped row {0} opened no detail ({1} \"rank/detail\" asked); {2}", RowLine(*row),
                                 play.Count("rank/detail") - asked, play.toasts.Take()));
  std::string lines;
  for (const UIRankInfoValue* info : detail->listUiInfo)
    if (info != nullptr && Shown(info->node()))
      lines += core::Format("{0}{1} = {2}", lines.empty() ? "" : "; ", TextOf(info->txtName), TextOf(info->txtValue));
  Rankings(core::Format("the tapped row {0} opens the detail ({1} \"rank/detail\" asked): name {2}; {3}", RowLine(*row),
                        play.Count("rank/detail") - asked, TextOf(detail->nameLabel), lines));
  Press(detail->node(), "OnClickClose");
  play.Until([] { return WindowGone<UserInfoDetailPopup>(); }, kFrames);
  play.Frame();
}

std::string OwnRewardLine(const DragonMyRankingRewardListItem& own) {
  const char* button = Shown(own.btnGetReward)       ? "claim"
                       : Shown(own.btnDisableReward)  ? "disabled"
                       : Shown(own.btnNoReward)       ? "no reward"
                       : Shown(own.btnRewardComplete) ? "claimed"
                                                      : "none";
  return core::Format("own reward row {0}, score {1}, button {2}", OneLine(own.txtMyRank), OneLine(own.txtScore),
                      button);
}

void PlayRewards(Play& play, PageDragon& page, HeroData& hero) {
  if (!Tap(play, page.listToggle.size() > kRewardsTab ? page.listToggle[kRewardsTab] : nullptr))
    return Rankings("the Dragon page has no rewards tab");
  PanelDragonReward* panel = page.panelRewardInfo;
  if (panel == nullptr || !Shown(panel->node())) return Rankings("rewards: " + ListLine(page, nullptr));
  std::string tiers;
  for (const DragonRankingRewardListItem* tier : panel->listItem) {
    if (tier == nullptr || !Shown(tier->node())) continue;
    size_t slots = 0;
    for (const auto* slot : tier->listRewardIcon) slots += slot != nullptr && Shown(slot->node()) ? 1 : 0;
    const std::string mark = OneLine(tier->txtRank);
    tiers += core::Format("{0}[{1} \"{2}\", {3} rewards]", tiers.empty() ? "" : " ",
                          mark.empty() && tier->RewardInfo() ? "medal " + std::to_string(tier->RewardInfo()->group) : mark,
                          OneLine(tier->txtGroupDesc), slots);
  }
  DragonMyRankingRewardListItem* own = panel->uiMyRewardInfo;
  if (own == nullptr) return Rankings("rewards: tiers " + tiers + "; no own row");
  Rankings(core::Format("rewards: tiers {0}; {1}; \"{2}\"; {3}", tiers, OwnRewardLine(*own), TextOf(panel->txtCheckTime),
                        DragonDot()));

  // The claim.
  const int asked = play.Count("rank/reward");
  const int32_t part = own->RankInfo() ? own->RankInfo()->part : 0;
  const int64_t gems = hero.wealth.Get(GoodsType::Gem);
  play.toasts.Take();
  if (!Shown(own->btnGetReward) || !Press(own->node(), "OnBtnGetReward"))
    return Rankings("the own reward row offers no claim: " + OwnRewardLine(*own));
  play.Until([&] { return !own->Busy(); });
  play.Settle();
  Rankings(core::Format("claimed part {0} ({1} \"rank/reward\" asked; the server keeps it claimed: {2}): {3}; {4}; {5}; "
                        "gems {6}",
                        part, play.Count("rank/reward") - asked,
                        play.server.rewardClaimed ? (play.server.rewardClaimed(part) ? "yes" : "no") : "unknown",
                        play.toasts.Take(), OwnRewardLine(*own), DragonDot(),
                        hero.wealth.Get(GoodsType::Gem) == gems ? "unchanged (the reward goes by mail)" : "changed"));
  // Pressed again: already taken.
  if (Shown(own->btnRewardComplete) && Press(own->node(), "OnBtnRewardComplete")) {
    play.Settle();
    Rankings(core::Format("the claimed button pressed: {0}; {1} \"rank/reward\" asked in all", play.toasts.Take(),
                          play.Count("rank/reward") - asked));
  }
}

// The Dragon tab chosen with the server clock inside the maintenance: its message, no request.
void PlayMaintenance(Play& play, RankingPopup& popup) {
  const auto& ping = NetworkManager::Instance()->LastPingData();
  if (!ping.has_value() || !ping->dragonTime.has_value() || ping->dragonTime->size() < 2)
    return Rankings("the ping gave no Dragon times: no maintenance to show");
  const int64_t back = NetworkManager::ServerTime();
  const int64_t inside = (*ping->dragonTime)[0] + 10 * 60;
  Tap(play, popup.listToggle[kRankingTab]);
  NetworkManager::Instance()->UpdateServerTime(inside);
  const int asked = play.Count("rank/list");
  Tap(play, popup.listToggle[kDragonTab]);
  Rankings(core::Format("the server clock at {0} UTC (maintenance {1} - {2}): the Dragon tab shows {3}; "
                        "{4} \"rank/list\" asked",
                        Clock(inside), Clock((*ping->dragonTime)[0]), Clock((*ping->dragonTime)[1]),
                        ListLine(*DragonPage(popup), DragonPage(popup)->panelRankList), play.Count("rank/list") - asked));
  NetworkManager::Instance()->UpdateServerTime(back);
  Rankings("the server clock set back to " + Clock(back) + " UTC");
}

void PlayRankings(Play& play, HeroData& hero) {
  Rankings("before: " + DragonDot());
  RankingPopup* popup = OpenRankings(play);
  if (popup == nullptr) return;
  PageCombatLevel& combat = *CombatPage(*popup);
  Rankings("the Rank button opens the combat ranking: " + ListLine(combat, combat.panelRankList));
  if (combat.listToggle.size() > kLevelTab && Tap(play, combat.listToggle[kLevelTab]))
    Rankings("level: " + ListLine(combat, combat.panelRankList));
  if (Tap(play, combat.listToggle[kCombatTab])) PlayDetail(play, combat);

  PageDragon& dragon = *DragonPage(*popup);
  if (!Tap(play, popup->listToggle.size() > kDragonTab ? popup->listToggle[kDragonTab] : nullptr))
    return Rankings("the popup has no Dragon tab");
  Rankings("Dragon this week: " + ListLine(dragon, dragon.panelRankList));
  if (dragon.listToggle.size() > kLastWeekTab && Tap(play, dragon.listToggle[kLastWeekTab]))
    Rankings("Dragon last week: " + ListLine(dragon, dragon.panelRankList));
  PlayRewards(play, dragon, hero);
  if (dragon.listToggle.size() > kThisWeekTab) Tap(play, dragon.listToggle[kThisWeekTab]);
  PlayMaintenance(play, *popup);

  Press(popup->node(), "OnClickClose");
  play.Until([] { return ActiveWindow<RankingPopup>() == nullptr; }, kFrames);
  play.Settle();
  Rankings("closed; " + DragonDot());
}

}  // namespace

void RunPostAndRankPlay(UserData& user, const std::function<void()>& step,
                        const std::function<nlohmann::ordered_json()>& storedLogs, const GameServerLink& server) {
  if (user.CurrentHero() == nullptr || !UI::UIManager::HasInstance() || !NetworkManager::HasInstance()) return;
  ScenesRunning running;
  Play play{step, server, {}};
  if (!play.Until([] { return LoadedScene() != nullptr; }, kFrames)) return Mail("no battle map to open the windows on");
  const std::map<std::string, int> countsBefore = server.countsByPath ? server.countsByPath() : std::map<std::string, int>{};
  PlayMail(play, *user.CurrentHero(), storedLogs);
  PlayRankings(play, *user.CurrentHero());
  if (!server.countsByPath) return;
  std::string counts;
  for (const auto& [path, count] : server.countsByPath()) {
    if (!path.starts_with("mail/") && !path.starts_with("rank/")) continue;
    const auto before = countsBefore.find(path);
    counts += core::Format("{0}{1} {2}", counts.empty() ? "" : ", ", path,
                           count - (before == countsBefore.end() ? 0 : before->second));
  }
  Rankings("the game server received: " + (counts.empty() ? std::string("nothing") : counts));
}

}  // namespace demo
