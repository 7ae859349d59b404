#pragma once
// The mission pass set of the pass panel: the panel, list frame, step row and reward cell of one
// mission pass group (progress by HeroMissionPassData, ticket under shop type MissionPass, save part
// "pass", game log "미션패스").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/mission_pass_group_data.h"
#include "data/mission_pass_reward_data.h"
#include "net/save_type.h"
#include "ui/windows/meta/ui_mission_pass_list.h"

class HeroData;
class LogGoodsData;

struct MissionPassSet {
  using Group = ZELRA::Data::MissionPassGroupData;
  using Step = ZELRA::Data::MissionPassRewardData;
  using Steps = ZELRA::Data::MissionPassGroupRewardData;
  static constexpr bool IS_EVENT = false;
  static constexpr SaveType SAVE_PART = SaveType::pass;
  static constexpr const char* LOG_TITLE = "미션패스";

  static const Group* GetGroup(int32_t groupId);
  static const Steps* GetSteps(int32_t groupId);
  static bool StepsUsable(const Steps& steps);
  static PassProgressValues ReadProgress(int32_t eventGroupId, int32_t groupId);
  static void SetRewardedId(int32_t eventGroupId, int32_t groupId, bool premium, int32_t id);
  static PassColumnRewards Rewards(const Step& step, bool premium);
  static int32_t TicketCount(const Group& group);
  static const ShopData* TicketRow(const Group& group);
  static ZELRA::Data::PassTicketPurchaseState TicketState(const Group& group, int32_t eventGroupId);
  static bool ClaimLocked() { return false; }
  // One cell's reward granted, with its log record.
  static std::vector<LogGoodsData> GrantCell(HeroData& hero, const std::vector<Item::MissionPassRewardItemData>& rewards);
  static void GuideQuestStep(HeroData& hero, int32_t groupId);
  // The row label (row) or the group's progress text of a value; empty hides the progress text.
  static std::string CountText(ZELRA::Data::MissionPassType type, int32_t value, bool row);
};

extern template class PassRewardCell<MissionPassSet>;
extern template class PassListRow<MissionPassSet>;
extern template class PassListFrame<MissionPassSet>;
extern template class PassGroupPanel<MissionPassSet>;

class UiMissionPassRewardItem final : public PassRewardCell<MissionPassSet> {
 public:
  static constexpr const char* ClassName = "UiMissionPassRewardItem";
  using PassRewardCell<MissionPassSet>::Refresh;
  void Refresh(bool premium, ZELRA::Data::MissionPassType passType, const Step& row, Callback callbackUpdate) {
    Refresh(0, premium, passType, row, std::move(callbackUpdate));
  }
  // The single reward of the column, or none.
  std::optional<Item::MissionPassRewardItemData> GetRewardDataAndSetRewardComplete();
};

class UiMissionPassListItem final : public PassListRow<MissionPassSet> {
 public:
  static constexpr const char* ClassName = "UiMissionPassListItem";
};

class UiMissionPassListFrame final : public PassListFrame<MissionPassSet> {
 public:
  static constexpr const char* ClassName = "UiMissionPassListFrame";
};

class UiMissionPassGroup final : public PassGroupPanel<MissionPassSet> {
 public:
  static constexpr const char* ClassName = "UiMissionPassGroup";
  using PassGroupPanel<MissionPassSet>::Refresh;
  void Refresh(const Group& group, Callback callbackUpdateItemStatus) { Refresh(0, group, std::move(callbackUpdateItemStatus)); }
};
