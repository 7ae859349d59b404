#pragma once
// The page of one pass kind in the mission pass window: the kind's groups as sub-tabs (shown only
// for two or more), each with its red dot, and the pass panel of the selected group.
//
// The parts: "FrameToggle" (the sub-tab bar) whose children are the sub-tabs, each a Toggle with
// "NotiBadge" and "Text"; "Group" (UiMissionPassGroup).
#include <functional>
#include <vector>

#include "data/mission_pass_type.h"
#include "platform/component.h"

namespace ZELRA::Data {
class MissionPassGroupData;
}
namespace platform {
class Label;
class SceneNode;
class Toggle;
}  // namespace platform
class UiMissionPassGroup;

class UiMissionPassPage : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiMissionPassPage";
  using MissionPassType = ZELRA::Data::MissionPassType;
  using Group = ZELRA::Data::MissionPassGroupData;

  UiMissionPassPage() = default;
  UiMissionPassPage(const UiMissionPassPage& other) : platform::Component(other) {}

  void Refresh(MissionPassType type, std::function<void(MissionPassType)> callback);
  void SetToggle(const std::vector<const Group*>& groups);
  void UpdateNotiBadge();
  void RefreshGroupPage(int index);
  void OnUpdateItemStatus(const Group& group);
  int GetEnableIndex() const;
  void onTab(bool isOn);

  MissionPassType PassType() const { return passType; }
  int ActivePageIndex() const { return activePageIndex; }
  const std::vector<const Group*>& Groups() const { return listMissionPassGroupData; }

  platform::SceneNode* objFrameToggle = nullptr;
  std::vector<platform::Toggle*> listToggle;
  std::vector<platform::SceneNode*> listToggleNotibadge;
  std::vector<platform::Label*> listTxtToggle;
  UiMissionPassGroup* uiMissionPassGroup = nullptr;

 protected:
  void Awake() override;

 private:
  bool RewardAbleTo(const Group& group) const;

  MissionPassType passType = MissionPassType::None;
  std::vector<const Group*> listMissionPassGroupData;
  int activePageIndex = -1;
  std::function<void(MissionPassType)> updateItemStatus;
};
