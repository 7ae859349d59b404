/*
 * Fills the reward tiers and the player's own row from a ranking reply, and runs a routine that
 * rewrites the deadline label. Refresh drives it: it finds the parts, redraws the rows, then stops
 * the previous routine before it starts another. The label's time comes from the network manager's
 * last ping and not from the reply.
 */
#include "ui/windows/meta/panel_dragon_reward.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/dragon_my_ranking_reward_list_item.h"
#include "ui/windows/meta/dragon_ranking_reward_list_item.h"

void PanelDragonReward::Awake() { FindParts(); }

void PanelDragonReward::FindParts() {
  // Refresh may come before Awake; whichever is first does the search.
  if (found) return;
  found = true;
  platform::SceneNode* root = node();
  uiMyRewardInfo = UI::FindPart<DragonMyRankingRewardListItem>(root, "MyReward");
  txtCheckTime = UI::FindPart<platform::Label>(root, "CheckTime");
  listItem.clear();
  if (platform::SceneNode* list = UI::FindNode(root, "Viewport/List"))
    for (size_t i = 0; i < list->childCount(); ++i)
      if (auto* row = list->GetChild(i)->GetComponent<DragonRankingRewardListItem>()) listItem.push_back(row);
}

void PanelDragonReward::OnDisable() {
  // Ends the countdown with the panel; the next Refresh starts it again.
  playDragonCheckTime = false;
  StopRoutine(checkTimeRoutine);
}

void PanelDragonReward::Refresh(const Game::Network::Server::RankResponse& reply) {
  FindParts();
  for (DragonRankingRewardListItem* row : listItem) row->node()->SetActive(false);
  UI::SetPartActive(uiMyRewardInfo, false);
  SetMyRewardInfo(reply.self);
  // The layout's rows cap the tiers: 12 tiers on 10 rows show the first 10, and a reply without
  // dgrwinfo shows none.
  const size_t shown = reply.dgrwinfo ? std::min(reply.dgrwinfo->size(), listItem.size()) : 0;
  for (size_t i = 0; i < shown; ++i) {
    listItem[i]->node()->SetActive(true);
    listItem[i]->Refresh((*reply.dgrwinfo)[i]);
  }
  StopRoutine(checkTimeRoutine);
  if (node()->activeInHierarchy()) checkTimeRoutine = StartRoutine(runDragonCheckTime());
}

void PanelDragonReward::SetMyRewardInfo(const std::optional<Game::Network::Server::RankResponse::RankUser>& own) {
  if (uiMyRewardInfo == nullptr) return;
  // The row is shown for an empty own as well; the empty value is passed on to it.
  uiMyRewardInfo->node()->SetActive(true);
  uiMyRewardInfo->Refresh(own);
}

platform::Routine PanelDragonReward::runDragonCheckTime() {
  playDragonCheckTime = true;
  while (playDragonCheckTime) {
    UpdateDragonCheckTime();
    co_await waitOneSecond;
  }
}

void PanelDragonReward::UpdateDragonCheckTime() {
  // Hidden first, so that the early returns below leave no stale time on screen.
  UI::SetPartActive(txtCheckTime, false);
  if (!NetworkManager::HasInstance()) return;
  const auto& ping = NetworkManager::Instance()->LastPingData();
  if (!ping || !ping->dragonTime || ping->dragonTime->size() < 3) return;
  StringManager* texts = StringManager::Instance();
  const int64_t remain = ping->GetRemainTimeToRecieveDragonRankingReward();
  UI::SetPartActive(txtCheckTime, true);
  if (remain < 1) {
    UIHelper::SetText(txtCheckTime, texts->GetText("rank_reward_limit"));
    return;
  }
  // From one day up, whole days are written: 90000 seconds give 1 and the day text. Below that it
  // is hours and minutes: 5400 seconds give 01:30, and the last 59 read 00:00.
  const std::string time = remain >= 86400 ? std::to_string(remain / 86400) + texts->GetText("day")
                                           : core::Format("{0:00}:{1:00}", remain / 3600, remain % 3600 / 60);
  UIHelper::SetText(txtCheckTime, texts->GetText("rank_reward_limit_time", false, {time}));
}
