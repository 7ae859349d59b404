/*
 * Fills the player's own Dragon reward row and carries out the claim. Refresh keeps a copy of the
 * rank entry and derives the mark, the labels, the reward slots and the visible button from it. A
 * press on the claim button sends a request, and its reply ends in OnRankReward, which records the
 * receipt in the kept entry and draws the row again. That entry is the state drawing and claiming
 * share, while playButtonAction holds back a second request until the next Refresh.
 */
#include "ui/windows/meta/dragon_my_ranking_reward_list_item.h"

#include "core/string_manager.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/hud/new_mark_type.h"
#include "ui/windows/meta/dragon_ranking_reward_list_item.h"
#include "ui/windows/meta/rank_row_parts.h"
#include "ui/windows/meta/ranking_list_item.h"

using Game::Network::Server::DragonRankSCodeType;
using Game::Network::Server::RankRewardResponse;

void DragonMyRankingRewardListItem::Awake() { FindParts(); }

// Awake and Refresh both come here, so the row can be filled before Awake has run. The flag makes
// the second call free.
void DragonMyRankingRewardListItem::FindParts() {
  if (found) return;
  found = true;
  platform::SceneNode* root = node();
  RankRowParts::FindMarks(root, objIcon);
  txtScore = UI::FindPart<platform::Label>(root, "Score");
  txtMyRank = UI::FindPart<platform::Label>(root, "MyRank");
  objFrameRewardIcons = UI::FindNode(root, "RewardFrame");
  listRewardIcon = RankRowParts::FindRewardSlots(root, "RewardFrame/Rewards");
  btnGetReward = UI::FindNode(root, "BtnGetReward");
  btnDisableReward = UI::FindNode(root, "BtnDisableReward");
  btnNoReward = UI::FindNode(root, "BtnNoReward");
  btnRewardComplete = UI::FindNode(root, "BtnRewardComplete");
}

// After this RankInfo() is empty until the next Refresh, so code that runs later, such as a reply,
// has to cope with a missing entry.
void DragonMyRankingRewardListItem::OnDisable() { rankInfo.reset(); }

void DragonMyRankingRewardListItem::OnDestroy() { rankInfo.reset(); }

// Called when the button is chosen and again when it is pressed, because the time may run out
// between the two.
int64_t DragonMyRankingRewardListItem::RemainTimeToClaim() {
  if (!NetworkManager::HasInstance()) return 0;
  const auto& ping = NetworkManager::Instance()->LastPingData();
  // Without the deadline nothing can be claimed.
  if (!ping || !ping->dragonTime || ping->dragonTime->size() < 3) return 0;
  return ping->GetRemainTimeToRecieveDragonRankingReward();
}

void DragonMyRankingRewardListItem::Refresh(const std::optional<RankUser>& own) {
  FindParts();
  playButtonAction = false;
  // The argument may be rankInfo itself, as in the calls from the claim code. The conditional
  // builds a separate RankUser before the assignment, so nothing is read from an entry being
  // overwritten. Without an entry a default one is stored, which lets the steps below dereference
  // rankInfo.
  rankInfo = own ? *own : RankUser{};
  SetRank(rankInfo->rank);
  SetRankValue(rankInfo->rank, rankInfo->score);
  SetReward(*rankInfo);
  SetBtnReward(*rankInfo);
}

void DragonMyRankingRewardListItem::SetRank(int rank) {
  // Ranks 1 to 3 have marks of their own and everything else takes mark 0: rank 2 gives 2, while
  // rank 0 and rank 17 both give 0.
  const size_t shown = rank >= 1 && rank <= 3 ? static_cast<size_t>(rank) : 0;
  RankRowParts::ShowMark(objIcon, shown);
}

void DragonMyRankingRewardListItem::SetRankValue(int rank, const std::string& score) {
  StringManager* texts = StringManager::Instance();
  UIHelper::SetText(txtScore, texts->GetText("dragon_score", false, {RankingListItem::ScoreText(score)}));
  // A rank below 1 means unranked and shows the stage text with "0" in place of a rank.
  UIHelper::SetText(txtMyRank, rank >= 1 ? texts->GetText("nrank", false, {std::to_string(rank)})
                                         : texts->GetText("dragon_stage_info", false, {"0"}));
}

void DragonMyRankingRewardListItem::SetReward(const RankUser& own) {
  if (own.rank < 1) {
    if (objFrameRewardIcons != nullptr) objFrameRewardIcons->SetActive(false);
    return;
  }
  // Without a reward list the frame keeps its last state.
  if (!own.reward) return;
  if (objFrameRewardIcons != nullptr) objFrameRewardIcons->SetActive(true);
  // Shares the slot rules of the tier rows, so both lists skip the same unusable entries.
  DragonRankingRewardListItem::FillRewardSlots(listRewardIcon, own.reward);
}

void DragonMyRankingRewardListItem::SetBtnReward(const RankUser& own) {
  // All four buttons are hidden first, so exactly one state can remain from any earlier one.
  for (platform::SceneNode* button : {btnGetReward, btnDisableReward, btnNoReward, btnRewardComplete})
    if (button != nullptr) button->SetActive(false);
  // The order of the tests decides: no rank beats a receipt, and a receipt beats the deadline.
  // Rank 5 with receipt 0 and 0 seconds left gives btnDisableReward; with receipt 1 it gives
  // btnRewardComplete whatever the time.
  platform::SceneNode* shown = btnGetReward;
  if (own.rank < 1)
    shown = btnNoReward;
  else if (own.receipt != 0)
    shown = btnRewardComplete;
  else if (RemainTimeToClaim() < 1)
    shown = btnDisableReward;
  if (shown != nullptr) shown->SetActive(true);
}

void DragonMyRankingRewardListItem::OnBtnGetReward() {
  if (playButtonAction) return;
  if (NetworkManager::ContentLock(ContentsType::DungeonDragon)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  // At least 1 second left also proves that the network manager and a ping reply exist, since
  // RemainTimeToClaim returns 0 without them.
  if (RemainTimeToClaim() >= 1) {
    const auto& ping = NetworkManager::Instance()->LastPingData();
    if (ping && ping->CheckForDragonRankingMaintenace()) return;
    // Set before the request goes out, so another press returns at the top of this method.
    playButtonAction = true;
    // The reply may arrive after the row is gone. The callback therefore holds a reference it can
    // test instead of a bare this.
    const platform::ObjectRef<DragonMyRankingRewardListItem> self(this);
    NetworkManager::Instance()->DragonRankReward(
        rankInfo ? rankInfo->part : 0, true,
        [self](NetworkRequestResult result, const std::optional<RankRewardResponse>& reply) {
          if (auto* row = self.Get()) row->OnRankReward(result, reply);
        });
    return;
  }
  // The time ran out after the row was drawn. Drawing it again replaces the claim button before
  // the alert explains why.
  Refresh(rankInfo);
  UIAlert::Pop("rank_reward_limit");
}

// Handles the claim's reply. The ping flag and the new mark are cleared for every successful
// request, before the server's own code is looked at.
void DragonMyRankingRewardListItem::OnRankReward(NetworkRequestResult result,
                                                 const std::optional<RankRewardResponse>& reply) {
  if (result != NetworkRequestResult::Success) {
    UIAlert::Pop("rank_request_fail");
    return;
  }
  // The reward is claimed: the kept ping reply no longer says one waits.
  if (auto& ping = NetworkManager::Instance()->LastPingData()) ping->dragonRwd = 0;
  UI::UIManager::SendEventNewMark(NewMarkType::TopRankingDragon, false);
  const int32_t scode = reply ? reply->scode : 0;
  if (scode == static_cast<int32_t>(DragonRankSCodeType::Maintenance)) return;
  if (scode == static_cast<int32_t>(DragonRankSCodeType::None)) {
    // OnDisable may have dropped the entry while the request was under way, so one is created to
    // carry the receipt.
    if (!rankInfo) rankInfo = RankUser{};
    // A receipt other than 0 is what makes SetBtnReward choose btnRewardComplete for a ranked
    // player.
    rankInfo->receipt = 1;
    Refresh(rankInfo);
    UIAlert::Pop("get_reward_post");
    return;
  }
  UIAlert::Pop("rank_reward_limit");
}

void DragonMyRankingRewardListItem::OnBtnDisableReward() { UIAlert::Pop("rank_reward_limit"); }

void DragonMyRankingRewardListItem::OnBtnNoReward() {}

void DragonMyRankingRewardListItem::OnBtnRewardComplete() { UIAlert::Pop("get_reward_after"); }
