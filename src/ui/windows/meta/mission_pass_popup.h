#pragma once
// The mission pass window: one tab per pass kind (Daily, Level, ChaosNormal, Season), a page of the
// kind's groups as sub-tabs, and the pass panel of the selected group. Red dots follow the claimable
// steps; closing it updates the HUD's pass dot.
//
// The template's parts: "Tabs" holding the four UiMissionPassToggle tabs in the order of
// listMissionPassType; "Page" (UiMissionPassPage).
#include <array>
#include <vector>

#include "data/mission_pass_type.h"
#include "ui/framework/ui_window.h"

namespace ZELRA::Data {
class MissionPassGroupData;
}
class UiMissionPassToggle;
class UiMissionPassPage;

class MissionPassPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "MissionPassPopup";
  using MissionPassType = ZELRA::Data::MissionPassType;

  static constexpr std::array<MissionPassType, 4> listMissionPassType{
      MissionPassType::Daily, MissionPassType::Level, MissionPassType::ChaosNormal, MissionPassType::Season};

  MissionPassPopup() = default;
  MissionPassPopup(const MissionPassPopup& other) : UI::UIWindow(other) {}

  // Refused while an opening runs, and with "content_lock_txt" while the MissionPass content is locked.
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void Refresh() override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void SetPage(MissionPassType passType);
  void onTab(MissionPassType passType);
  void OnUpdateItemStatus(MissionPassType passType);
  void UpdateToggle();
  bool AvailableGroup(const std::vector<const ZELRA::Data::MissionPassGroupData*>& groups) const;
  MissionPassType GetEnableIndex() const;
  void SetEnableToggle(MissionPassType passType);
  void UpdateToggleNotibadge();

  MissionPassType ActivePassType() const { return activePassType; }

  std::vector<UiMissionPassToggle*> listToggle;
  UiMissionPassPage* uiMissionPassPage = nullptr;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
  MissionPassType activePassType = MissionPassType::None;
};
