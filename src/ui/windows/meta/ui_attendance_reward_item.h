#pragma once
// One reward cell of an attendance day: the free or the premium reward, claimed in day order within
// its column; a premium cell plays a rewarded video first unless the account is ad-free.
//
// The part's nodes: "RewardInfo" (UiQuestRewardInfo), "BtnGetReward" (button), "PremiumIcon" (ad
// mark), "Lock" (a button bound to OnBtnDisable), "RewardComplete", "Frame" (image).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/items/reward_item_data.h"
#include "net/network_request_result.h"
#include "platform/component.h"
#include "ui/windows/meta/ui_status.h"

class HeroAttendanceInfo;
class UiQuestRewardInfo;
namespace platform {
class Button;
class Image;
class SceneNode;
}  // namespace platform

class UiAttendanceRewardItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiAttendanceRewardItem";
  using Callback = std::function<void(int32_t day)>;

  UiAttendanceRewardItem() = default;
  UiAttendanceRewardItem(const UiAttendanceRewardItem& other) : platform::Component(other) {}

  void Refresh(bool premium, int32_t attendance_type_id, int32_t day_count, int32_t itemId, int32_t itemValue,
               Callback callbackUpdate);
  void RefreshStatus();
  // Advances the column's counter to this day and gives its reward; nothing when the day is not
  // attended or not the column's next day.
  std::optional<Item::AttendanceRewardItemData> GetRewardDataAndSetRewardComplete();

  void OnBtnGetReward();
  void OnBtnDisable();
  void OnAdReward(bool success);
  void RunReward();
  void OnSave(NetworkRequestResult result, const std::string& data);

  // The current hero's record of a type; null before the attendance is loaded.
  static HeroAttendanceInfo* Record(int32_t attendance_type_id);
  static bool AdFree();

  UiStatus Status() const { return status; }
  bool Premium() const { return premium; }
  bool Busy() const { return playBtnAction; }
  int32_t DayCount() const { return day_count; }

  UiQuestRewardInfo* uiRewardInfo = nullptr;
  platform::Button* btnGetReward = nullptr;
  platform::SceneNode* objPremiumIcon = nullptr;
  platform::SceneNode* objLock = nullptr;
  platform::SceneNode* objRewardComplete = nullptr;
  platform::Image* imgRewardFrame = nullptr;

 protected:
  void Awake() override;

 private:
  bool premium = false;
  int32_t attendance_type_id = 0;
  int32_t day_count = 0;
  Callback callbackUpdate;
  UiStatus status = UiStatus::None;
  int idServerWaitWindow = -1;
  bool playBtnAction = false;
};
