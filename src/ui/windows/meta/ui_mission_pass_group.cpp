/*
 * Supplies the mission pass side of the pass panel templates: where the group and step rows,
 * progress, rewards, ticket and texts of a pass come from. The panel and its cells call these
 * functions with a group id, and progress is looked up in the current hero's record on each call,
 * so nothing is cached here. Reads without a hero or record give zeros and writes do nothing. The
 * templates themselves are instantiated at the end of the file for this set.
 */
#include "ui/windows/meta/ui_mission_pass_group.h"

#include "battle/world/field_map_info.h"
#include "data/guide_quest_type.h"
#include "data/pass_ticket.h"
#include "data/shop_type.h"
#include "model/player/hero_mission_pass_data.h"
#include "ui/windows/meta/ui_mission_pass_list_impl.h"

using ZELRA::Data::MissionPassType;

namespace pass_list_detail {

std::pair<std::string, std::string> ChapterStage(int32_t mapNumber) {
  const FieldMapInfo* map = TableManager::HasInstance() ? TableManager::Instance()->Get<FieldMapInfo>(mapNumber) : nullptr;
  if (map == nullptr) return {"-", "-"};
  return {std::to_string(map->chapter), std::to_string(map->stage)};
}

// Returns true once text is written, and leaves it alone on false so the caller can pick its own
// text. For Season the value is a field map number, not a count, and only there does row change
// the key.
bool CommonCountText(MissionPassType type, int32_t value, bool row, std::string& text) {
  StringManager* texts = StringManager::Instance();
  const std::string number = std::to_string(value);
  switch (type) {
    case MissionPassType::Level: text = texts->GetText("level_pass_gauge", false, {number}); return true;
    case MissionPassType::ChaosNormal: text = texts->GetText("chaos_pass_floor", false, {number}); return true;
    case MissionPassType::Season: {
      const auto [chapter, stage] = ChapterStage(value);
      text = texts->GetText(row ? "season_pass_chapter_gauge" : "season_pass_chapter", false, {chapter, stage});
      return true;
    }
    case MissionPassType::Daily: text = texts->GetText("daily_pass_kill", false, {number}); return true;
    default: return false;
  }
}

}  // namespace pass_list_detail

const MissionPassSet::Group* MissionPassSet::GetGroup(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::MissionPassGroupDataTable>();
  return table != nullptr ? table->GetValue(groupId) : nullptr;
}

const MissionPassSet::Steps* MissionPassSet::GetSteps(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::MissionPassRewardDataTable>();
  return table != nullptr ? table->GetGroupData(groupId) : nullptr;
}

bool MissionPassSet::StepsUsable(const Steps& steps) { return !steps.dicRewardData.empty(); }

// Without a hero or a record the result is all zeros with found false. Cells then show steps as
// unreached, and a claim stops on found.
PassProgressValues MissionPassSet::ReadProgress(int32_t /*eventGroupId*/, int32_t groupId) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  HeroMissionPassProgressInfo* info = hero != nullptr ? hero->missionPassInfo.GetProgressInfo(groupId) : nullptr;
  if (info == nullptr) return {};
  return {true, info->ProgressCount(), info->BaseRewardedId(), info->PremiumRewardedId()};
}

void MissionPassSet::SetRewardedId(int32_t /*eventGroupId*/, int32_t groupId, bool premium, int32_t id) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  HeroMissionPassProgressInfo* info = hero != nullptr ? hero->missionPassInfo.GetProgressInfo(groupId) : nullptr;
  if (info == nullptr) return;
  if (premium) {
    info->SetPremiumRewardedId(id);
  } else {
    info->SetBaseRewardedId(id);
  }
}

PassColumnRewards MissionPassSet::Rewards(const Step& step, bool premium) {
  PassColumnRewards rewards;
  rewards.Add(premium ? step.premiumRewardInfo : step.baseRewardInfo);
  return rewards;
}

// premiumValue is the ticket's shop row id, the same key TicketRow looks up, so the count and the
// price concern one product.
int32_t MissionPassSet::TicketCount(const Group& group) {
  return pass_ticket::CurrentHeroPurchaseCount(ShopType::MissionPass, group.premiumValue);
}

const ShopData* MissionPassSet::TicketRow(const Group& group) {
  return TableManager::Instance()->Get<ShopData>(group.premiumValue);
}

ZELRA::Data::PassTicketPurchaseState MissionPassSet::TicketState(const Group& group, int32_t /*eventGroupId*/) {
  return group.GetTicketPurchaseState();
}

// Gives one record per reward, in reward order, each built after its reward is added. The cell
// appends its own claimed-id record afterwards.
std::vector<LogGoodsData> MissionPassSet::GrantCell(HeroData& hero,
                                                    const std::vector<Item::MissionPassRewardItemData>& rewards) {
  std::vector<LogGoodsData> records;
  for (const Item::MissionPassRewardItemData& reward : rewards) {
    bool addedItemIsNew = false;
    hero.AddReward(reward, addedItemIsNew, true, true);
    records.push_back(LogExtension::Log_Reward(hero, reward, ""));
  }
  return records;
}

// The guide quest part is marked for saving only when the event reports true. The claim calls this
// before it requests its save, so the mark is already set by then.
void MissionPassSet::GuideQuestStep(HeroData& hero, int32_t groupId) {
  if (hero.guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Reward_MissionPass, groupId, 1))
    NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
}

// A kind without a common text still labels its row: value 5 gives "chaos_pass_floor" with 5 for a
// row, but an empty progress text.
std::string MissionPassSet::CountText(MissionPassType type, int32_t value, bool row) {
  std::string text;
  if (pass_list_detail::CommonCountText(type, value, row, text)) return text;
  return row ? StringManager::Instance()->GetText("chaos_pass_floor", false, {std::to_string(value)}) : std::string();
}

// This claims as it reads: the column's rewarded id has moved on when it returns. The empty check
// has to come before front(), which is undefined on an empty vector.
std::optional<Item::MissionPassRewardItemData> UiMissionPassRewardItem::GetRewardDataAndSetRewardComplete() {
  std::vector<Item::MissionPassRewardItemData> taken = GetListRewardDataAndSetRewardComplete();
  if (taken.empty()) return std::nullopt;
  return std::move(taken.front());
}

// The header declares these instantiations extern, so other units that include it rely on the code
// produced here. Dropping one leaves its members undefined at link time.
template class PassRewardCell<MissionPassSet>;
template class PassListRow<MissionPassSet>;
template class PassListFrame<MissionPassSet>;
template class PassGroupPanel<MissionPassSet>;
