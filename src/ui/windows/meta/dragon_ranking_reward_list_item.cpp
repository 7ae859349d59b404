/*
 * Draws one reward tier of the Dragon ranking. Refresh keeps a copy of the tier, then sets the
 * mark from its group, the description from its rank or percent, and the icons from its reward
 * list. The slot filling is static because the player's own reward row uses it as well.
 */
#include "ui/windows/meta/dragon_ranking_reward_list_item.h"

#include "core/composite_format.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/meta/rank_row_parts.h"
#include "ui/windows/meta/ranking_list_item.h"

void DragonRankingRewardListItem::Awake() { FindParts(); }

void DragonRankingRewardListItem::FindParts() {
  if (found) return;
  found = true;
  platform::SceneNode* root = node();
  RankRowParts::FindMarks(root, objIcon);
  txtRank = UI::FindPart<platform::Label>(root, "Icons/Plain/Rank");
  txtGroupDesc = UI::FindPart<platform::Label>(root, "Desc");
  listRewardIcon = RankRowParts::FindRewardSlots(root, "Rewards");
}

void DragonRankingRewardListItem::OnDisable() { rewardInfo.reset(); }

void DragonRankingRewardListItem::OnDestroy() { rewardInfo.reset(); }

void DragonRankingRewardListItem::Refresh(const DragonRankRewardInfo& tier) {
  FindParts();
  rewardInfo = tier;
  SetRank(tier.group);
  SetDesc(tier.rank, tier.percent);
  SetReward(tier.reward);
}

void DragonRankingRewardListItem::SetRank(int group) {
  // Groups 1 to 3 take their own marks and a negative group falls to 0. Group 6 takes mark 4, the
  // one case in which the number is written.
  const size_t shown = group <= 3 ? static_cast<size_t>(group < 0 ? 0 : group) : 4;
  RankRowParts::ShowMark(objIcon, shown);
  if (shown == 4) UIHelper::SetText(txtRank, std::to_string(group));
}

void DragonRankingRewardListItem::SetDesc(const std::string& rank, const std::string& percent) {
  // The rank text wins when there is one. Otherwise a percent of "10" reads "~ 10%".
  UIHelper::SetText(txtGroupDesc, rank.empty() ? core::Format("~ {0}%", RankingListItem::Inert(percent))
                                               : RankingListItem::Inert(rank));
}

void DragonRankingRewardListItem::SetReward(const std::optional<Game::Network::Server::IntArrays>& reward) {
  FillRewardSlots(listRewardIcon, reward);
}

void DragonRankingRewardListItem::FillRewardSlots(const std::vector<UIRewardIcon*>& slots,
                                                  const std::optional<Game::Network::Server::IntArrays>& reward) {
  // Slots are reused between tiers, so icons of a longer list must not stay visible. The list must
  // hold no null slot.
  for (UIRewardIcon* slot : slots) slot->node()->SetActive(false);
  if (!reward) return;
  // Entries beyond the last slot are not shown.
  for (size_t i = 0; i < reward->size() && i < slots.size(); ++i) {
    const auto& entry = (*reward)[i];
    // An entry is {item number, count}. A skipped one leaves its slot empty instead of moving the
    // rest up: {101, 5}, {0, 3}, {102, 1} fill slots 0 and 2.
    if (entry.size() < 2 || entry[0] <= 0 || entry[1] <= 0) continue;
    Item::RewardItemData data;
    data.Refresh<Item::ItemInfo>(entry[0], entry[1], false);
    slots[i]->node()->SetActive(true);
    slots[i]->Refresh(data);
  }
}
