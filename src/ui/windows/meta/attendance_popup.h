#pragma once
// The attendance window of one attendance type: the attended days, the day list of the shown group
// and a claim-all button. Reused by the event attendance window.
//
// The template's parts: "Popup" (the background image), "Popup/Title" (optional), "Popup/RewardDays",
// "Popup/Description" (labels), "Popup/PassList" (FrameAttendancePassList), "Popup/BtnRewardAllEnable"
// and "Popup/BtnRewardAllDisable" (buttons with their image and a "Text" label).
#include <any>
#include <cstdint>
#include <string>

#include "net/network_request_result.h"
#include "ui/framework/ui_window.h"

namespace ZELRA::Data {
class AttendanceData;
}
class FrameAttendancePassList;
namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform

class AttendancePopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "AttendancePopup";

  AttendancePopup() = default;
  AttendancePopup(const AttendancePopup& other) : UI::UIWindow(other) {}

  // Refused while an opening runs and, for the basic type, with "content_lock_txt" while Attendance
  // is locked; a type missing from the table opens nothing. An empty key shows "attendance_text".
  static void Show(int32_t attendance_type_id, std::string txtDescription);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  // The data is the type's table row (const ZELRA::Data::AttendanceData*).
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void Refresh(const ZELRA::Data::AttendanceData& data);
  void SetRewardDays(const ZELRA::Data::AttendanceData& data);
  void SetDescription(const std::string& key);
  void OnClose() override;

  void OnBtnRewardAll();
  void OnBtnRewardAllDiable();
  void RunReward();
  void OnSave(NetworkRequestResult result, const std::string& data);

  int32_t AttendanceTypeId() const { return attendance_type_id; }
  bool Busy() const { return playBtnAction; }

  platform::Label* txtTitle = nullptr;
  FrameAttendancePassList* uiPassList = nullptr;
  platform::Label* txtRewardDays = nullptr;
  platform::Label* txtAttendanceDescription = nullptr;
  platform::Image* imgBg = nullptr;
  platform::SceneNode* objBtnRewardAllEnable = nullptr;
  platform::Label* txtBtnRewardAllEnable = nullptr;
  platform::Image* imgBtnRewardAllEnable = nullptr;
  platform::SceneNode* objBtnRewardAllDisable = nullptr;
  platform::Label* txtBtnRewardAllDisable = nullptr;
  platform::Image* imgBtnRewardAllDisable = nullptr;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
  int32_t attendance_type_id = 0;
  bool playBtnAction = false;
  int idServerWaitWindow = -1;
};
