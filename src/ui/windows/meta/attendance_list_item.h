#pragma once
// One attendance day: its number and its free and premium reward cells.
//
// The part's nodes: "Free" and "Premium" (UiAttendanceRewardItem), "PassCount" (label), "CountDeco",
// "CountEnable", "CountDisable" (images).
#include <cstdint>
#include <functional>
#include <vector>

#include "model/items/reward_item_data.h"
#include "platform/component.h"

namespace ZELRA::Data {
class AttendanceReward;
}
class UiAttendanceRewardItem;
namespace platform {
class Image;
class Label;
}  // namespace platform

class AttendanceListItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "AttendanceListItem";
  using Callback = std::function<void(bool premium, int32_t day)>;

  AttendanceListItem() = default;
  AttendanceListItem(const AttendanceListItem& other) : platform::Component(other) {}

  // daysInGroup is not used.
  void Refresh(int32_t attendance_type_id, int32_t daysInGroup, const ZELRA::Data::AttendanceReward& reward,
               Callback callbackUpdate);
  // Both cells' states only.
  void Refresh();
  void SetPassCount(int32_t day);
  // The free cell claimable, or the premium one for an ad-free account.
  bool EnableReward() const;
  // The free cell's reward, then the premium cell's for an ad-free account.
  std::vector<Item::AttendanceRewardItemData> GetRewardDataAndSetRewardComplete();
  void AppendRewardDataAndSetRewardComplete(std::vector<Item::AttendanceRewardItemData>& out);
  void OnUpdateFreeReward(int32_t day);
  void OnUpdatePremiumReward(int32_t day);

  int32_t DayCount() const { return day_count; }

  UiAttendanceRewardItem* uiRewardItem = nullptr;
  UiAttendanceRewardItem* uiPremiumRewardItem = nullptr;
  platform::Label* txtPassCount = nullptr;
  platform::Image* imgCountDeco = nullptr;
  platform::Image* imgCountEnable = nullptr;
  platform::Image* imgCountDisable = nullptr;

 protected:
  void Awake() override;

 private:
  void SetCountEnable();

  int32_t day_count = 0;
  Callback callbackUpdate;
};
