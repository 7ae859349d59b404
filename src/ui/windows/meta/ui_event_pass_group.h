#pragma once
// The event pass set of the pass panel: the pass group of one event, keyed by the event id
// (progress by HeroEventData, ticket under shop type EventPass, save part "evtProc", game log
// "이벤트 패스", every claim and purchase behind the Event content lock). Each step gives two
// rewards per column.
#include <cstdint>
#include <string>
#include <vector>

#include "data/event_pass_group_data.h"
#include "net/save_type.h"
#include "ui/windows/meta/ui_mission_pass_list.h"

class HeroData;
class LogGoodsData;

struct EventPassSet {
  using Group = ZELRA::Data::EventPassGroupData;
  using Step = ZELRA::Data::EventPassRewardData;
  using Steps = ZELRA::Data::EventPassGroupRewardData;
  static constexpr bool IS_EVENT = true;
  static constexpr SaveType SAVE_PART = SaveType::evtProc;
  static constexpr const char* LOG_TITLE = "이벤트 패스";

  static const Group* GetGroup(int32_t groupId);
  static const Steps* GetSteps(int32_t groupId);
  // False, logged, when a step misses one of its four rewards.
  static bool StepsUsable(const Steps& steps);
  static PassProgressValues ReadProgress(int32_t eventGroupId, int32_t groupId);
  static void SetRewardedId(int32_t eventGroupId, int32_t groupId, bool premium, int32_t id);
  // The column's rewards without its empty slots.
  static PassColumnRewards Rewards(const Step& step, bool premium);
  static int32_t TicketCount(const Group& group);
  static const ShopData* TicketRow(const Group& group);
  static ZELRA::Data::PassTicketPurchaseState TicketState(const Group& group, int32_t eventGroupId);
  static bool ClaimLocked();
  static std::vector<LogGoodsData> GrantCell(HeroData& hero, const std::vector<Item::MissionPassRewardItemData>& rewards);
  static void GuideQuestStep(HeroData& /*hero*/, int32_t /*groupId*/) {}
  static std::string CountText(ZELRA::Data::MissionPassType type, int32_t value, bool row);
};

extern template class PassRewardCell<EventPassSet>;
extern template class PassListRow<EventPassSet>;
extern template class PassListFrame<EventPassSet>;
extern template class PassGroupPanel<EventPassSet>;

class UiEventPassRewardItem final : public PassRewardCell<EventPassSet> {
 public:
  static constexpr const char* ClassName = "UiEventPassRewardItem";
};

class UiEventPassListItem final : public PassListRow<EventPassSet> {
 public:
  static constexpr const char* ClassName = "UiEventPassListItem";
};

class UiEventPassListFrame final : public PassListFrame<EventPassSet> {
 public:
  static constexpr const char* ClassName = "UiEventPassListFrame";
};

class UiEventPassGroup final : public PassGroupPanel<EventPassSet> {
 public:
  static constexpr const char* ClassName = "UiEventPassGroup";
  using PassGroupPanel<EventPassSet>::Refresh;
  void Refresh(int32_t eventGroupId, const Group& group) { Refresh(eventGroupId, group, nullptr); }
};
