/*
 * Supplies the shared pass panel templates with the event pass's data: table rows, hero progress,
 * rewards, ticket state and texts. It holds no state of its own; progress lives in the current
 * hero's event info, where reading and writing use the same pair of event id and group id. A
 * missing table gives null, and without a hero a read returns default values and a write does
 * nothing.
 */
#include "ui/windows/meta/ui_event_pass_group.h"

#include "data/pass_ticket.h"
#include "data/shop_type.h"
#include "model/player/hero_event_data.h"
#include "net/contents_type.h"
#include "ui/windows/meta/ui_mission_pass_list_impl.h"

using ZELRA::Data::MissionPassType;

const EventPassSet::Group* EventPassSet::GetGroup(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::EventPassGroupDataTable>();
  return table != nullptr ? table->GetValue(groupId) : nullptr;
}

const EventPassSet::Steps* EventPassSet::GetSteps(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::EventPassRewardDataTable>();
  return table != nullptr ? table->GetGroupData(groupId) : nullptr;
}

bool EventPassSet::StepsUsable(const Steps& steps) {
  for (const auto& [id, step] : steps.dicRewardData) {
    // A column with no reward at all cannot be claimed in order; a single empty slot is only not shown.
    if (Rewards(step, false).empty() || Rewards(step, true).empty()) {
      LogUtil::LogError(core::Format("event pass step {0} of group {1} misses a reward column", id, steps.passGroupId));
      return false;
    }
  }
  // A group without steps is refused too, but without a log entry.
  return !steps.dicRewardData.empty();
}

PassProgressValues EventPassSet::ReadProgress(int32_t eventGroupId, int32_t groupId) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return {};
  const HeroEventPassProgressInfo& info = hero->eventInfo.GetEventPassProgressInfo(eventGroupId, groupId);
  // The leading true marks values that were really read from a hero.
  return {true, info.ProgressCount(), info.BaseRewardedId(), info.PremiumRewardedId()};
}

void EventPassSet::SetRewardedId(int32_t eventGroupId, int32_t groupId, bool premium, int32_t id) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  // This has to stay a reference: the conditional below selects one of its two fields, and the
  // assignment must reach the hero's own record.
  HeroEventPassProgressInfo& info = hero->eventInfo.GetEventPassProgressInfo(eventGroupId, groupId);
  (premium ? info.premiumRewardedId : info.baseRewardedId) = id;
}

PassColumnRewards EventPassSet::Rewards(const Step& step, bool premium) {
  PassColumnRewards rewards;
  // Both id and count must be positive, so a slot with an item but count 0 is skipped. The
  // remaining rewards keep their order.
  for (const ZELRA::Data::RewardInfo& reward : premium ? step.listPremiumRewardInfo : step.listBaseRewardInfo)
    if (reward.itemId > 0 && reward.count > 0) rewards.Add(reward);
  return rewards;
}

int32_t EventPassSet::TicketCount(const Group& group) {
  // The group's premiumValue is the shop row id, used here for the purchase count and below for
  // the row itself.
  return pass_ticket::CurrentHeroPurchaseCount(ShopType::EventPass, group.premiumValue);
}

const ShopData* EventPassSet::TicketRow(const Group& group) {
  return TableManager::Instance()->Get<ShopData>(group.premiumValue);
}

ZELRA::Data::PassTicketPurchaseState EventPassSet::TicketState(const Group& group, int32_t eventGroupId) {
  return group.GetTicketPurchaseState(eventGroupId);
}

bool EventPassSet::ClaimLocked() { return NetworkManager::ContentLock(ContentsType::Event); }

std::vector<LogGoodsData> EventPassSet::GrantCell(HeroData& hero, const std::vector<Item::MissionPassRewardItemData>& rewards) {
  // The reward call needs this variable, but its value is not used afterwards.
  bool addedItemIsNew = false;
  hero.AddRewards(std::span<const Item::MissionPassRewardItemData>(rewards), addedItemIsNew, true, true, nullptr);
  return LogExtension::Log_MissionPassRewards(hero, rewards, "");
}

std::string EventPassSet::CountText(MissionPassType type, int32_t value, bool row) {
  std::string text;
  // The shared types are answered first; the switch sees only what they leave over. Types without
  // a case show the bare number.
  if (pass_list_detail::CommonCountText(type, value, row, text)) return text;
  const std::string number = std::to_string(value);
  switch (type) {
    case MissionPassType::GoldCave:
    case MissionPassType::Summon:
    case MissionPassType::Dragon_dungeon:
      return StringManager::Instance()->GetText("event_pass_number", false, {number});
    default: return number;
  }
}

// The header declares these instantiations extern, so code that includes it relies on the ones
// made here.
template class PassRewardCell<EventPassSet>;
template class PassListRow<EventPassSet>;
template class PassListFrame<EventPassSet>;
template class PassGroupPanel<EventPassSet>;
