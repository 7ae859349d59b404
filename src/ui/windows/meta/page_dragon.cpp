/*
 * Shows two dragon rankings in a list panel and a third type in a reward panel. SetPage hides
 * everything, then works through lock, failure, maintenance and missing data in that order; the
 * first that applies puts up its message and ends the call.
 */
#include "ui/windows/meta/page_dragon.h"

#include <ctime>

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/panel_dragon_reward.h"
#include "ui/windows/meta/panel_rank_list.h"

namespace {

// "HH:mm" of Unix seconds, UTC.
std::string HourMinuteUtc(int64_t seconds) {
  int64_t ofDay = seconds % 86400;
  // The remainder keeps the sign of a negative input: -60 becomes 86340, which is 23:59.
  if (ofDay < 0) ofDay += 86400;
  // 45000 seconds give 12:30.
  return core::Format("{0:00}:{1:00}", ofDay / 3600, ofDay / 60 % 60);
}

}  // namespace

void PageDragon::Awake() {
  PageRank::Awake();
  panelRankList = UI::FindPart<PanelRankList>(node(), "PanelRankList");
  panelRewardInfo = UI::FindPart<PanelDragonReward>(node(), "PanelDragonReward");
}

void PageDragon::init(RankCallback callback) {
  PageRank::init(std::move(callback));
  if (LIST_PAGE.empty()) LIST_PAGE = {RankType::dragontw, RankType::dragonlw, RankType::dragonrw};
}

void PageDragon::SetPage(NetworkRequestResult result, RankType rankType,
                         const std::optional<Game::Network::Server::RankResponse>& reply) {
  UI::SetPartActive(panelRewardInfo, false);
  UI::SetPartActive(panelRankList, false);
  UI::SetPartActive(txtNotData, false);
  if (rankType != GetToggleIndex()) SetToggle(rankType);
  StringManager* texts = StringManager::Instance();
  // Tested before the result, so a locked dungeon shows the lock text whatever came back.
  if (NetworkManager::ContentLock(ContentsType::DungeonDragon)) {
    ShowNotData(texts->GetText("content_lock_txt"));
    return;
  }
  if (result == NetworkRequestResult::Fail) {
    ShowNotData(texts->GetText("rank_request_fail"));
    return;
  }
  // Handled ahead of the empty-reply check, so maintenance gets its own text even without a reply.
  if (result == NetworkRequestResult::RankingServerMaintenance) {
    const auto& ping = NetworkManager::Instance()->LastPingData();
    std::string start, end;
    // The hours come from the last ping; if it lacks either time, the message appears with both
    // left blank.
    if (ping && ping->dragonTime && ping->dragonTime->size() >= 2) {
      start = HourMinuteUtc((*ping->dragonTime)[0]);
      end = HourMinuteUtc((*ping->dragonTime)[1]);
    }
    ShowNotData(texts->GetText("not_enter_dragon", false, {start, end}));
    return;
  }
  if (!reply) {
    ShowNotData(texts->GetText("rank_request_fail"));
    return;
  }
  // Both list types need top, while the reward type needs dgrwinfo; a missing one leads to a
  // different message in each case.
  if (rankType == RankType::dragontw || rankType == RankType::dragonlw) {
    if (!reply->top) {
      ShowNotData(texts->GetText("rank_not_register"));
      return;
    }
    UI::SetPartActive(panelRankList, true);
    if (panelRankList != nullptr) panelRankList->Refresh(rankType, *reply);
  } else if (rankType == RankType::dragonrw) {
    if (!reply->dgrwinfo) {
      ShowNotData(texts->GetText("rank_request_fail"));
      return;
    }
    UI::SetPartActive(panelRewardInfo, true);
    if (panelRewardInfo != nullptr) panelRewardInfo->Refresh(*reply);
  }
}
