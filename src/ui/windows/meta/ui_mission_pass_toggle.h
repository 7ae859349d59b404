#pragma once
// One kind tab of the mission pass window.
//
// The parts: the Toggle on its own node (its change bound to OnToggle), "NotiBadge" (the red dot),
// "SelectDeco" (optional), "Label".
#include <functional>

#include "data/mission_pass_type.h"
#include "platform/color.h"
#include "platform/component.h"

namespace platform {
class Label;
class SceneNode;
class Toggle;
}  // namespace platform

class UiMissionPassToggle : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiMissionPassToggle";
  using MissionPassType = ZELRA::Data::MissionPassType;
  using Callback = std::function<void(MissionPassType)>;

  UiMissionPassToggle() = default;
  UiMissionPassToggle(const UiMissionPassToggle& other) : platform::Component(other) {}

  void init(MissionPassType type, Callback callback);
  void OnToggle(bool on);
  bool isOn() const;
  void SetIsOn(bool on);
  void EnableNotiBadge(bool enable);

  MissionPassType PassType() const { return passType; }
  bool NotiBadgeShown() const;

  platform::Toggle* toggle = nullptr;
  platform::SceneNode* objNotiBadge = nullptr;
  platform::SceneNode* objSelectDeco = nullptr;
  platform::Label* txtLebel = nullptr;
  platform::Color enableColor{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Color disableColor{0.67f, 0.67f, 0.67f, 1.0f};

 protected:
  void Awake() override;

 private:
  void FindParts();
  void SetLook(bool on);

  MissionPassType passType = MissionPassType::None;
  Callback callbackSelect;
};
