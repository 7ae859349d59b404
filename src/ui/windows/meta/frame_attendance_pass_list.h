#pragma once
// The day list of one attendance type: the group holding the player's next unclaimed day in both
// columns, its progress bar and one row per day.
//
// The part's nodes: "Progress" with "Frame", "Bar" (a filled image), "EnableDeco", "DisableDeco"
// (images); "List", whose children are the fixed day rows (AttendanceListItem).
#include <cstdint>
#include <vector>

#include "model/items/reward_item_data.h"
#include "platform/component.h"

namespace ZELRA::Data {
class AttendanceData;
class AttendanceGroup;
}  // namespace ZELRA::Data
class AttendanceListItem;
namespace platform {
class Image;
}  // namespace platform

class FrameAttendancePassList : public platform::Component {
 public:
  static constexpr const char* ClassName = "FrameAttendancePassList";

  FrameAttendancePassList() = default;
  FrameAttendancePassList(const FrameAttendancePassList& other) : platform::Component(other) {}

  // The data must outlive the frame (a table row).
  void Refresh(const ZELRA::Data::AttendanceData& data);
  bool EnableReward() const;
  std::vector<Item::AttendanceRewardItemData> GetRewardDataAndSetRewardComplete();
  void SetProgress(const ZELRA::Data::AttendanceGroup& group, int32_t days);
  // Rows beyond the list's rows are left out with an error.
  void RefreshList(const ZELRA::Data::AttendanceGroup& group);
  void OnUpdateListItem(bool premium, int32_t day_count);

  // The rows shown now, in list order.
  std::vector<AttendanceListItem*> ShownRows() const;
  float ProgressFill() const;
  int32_t LastDayInGroup() const { return lastDayInGroup; }

  platform::Image* imgProgressFrame = nullptr;
  platform::Image* imgProgressBar = nullptr;
  platform::Image* imgProgressEnableDeco = nullptr;
  platform::Image* imgProgressDisableDeco = nullptr;
  std::vector<AttendanceListItem*> listItem;

 protected:
  void Awake() override;

 private:
  const ZELRA::Data::AttendanceData* attendanceData = nullptr;
  int32_t lastDayInGroup = 0;
};
