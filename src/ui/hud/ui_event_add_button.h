#pragma once
// The HUD's event button: the one running event that most wants attention, shown on town and field
// maps only; a tap opens that event's window. It looks again whenever the event schedule is told
// (NetworkManager::onEventInfo) while it is enabled.
//
// The template's parts: "Btn" (the button object, with its image).
#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Image;
class SceneNode;
}  // namespace platform

class UiEventAddButton : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiEventAddButton";

  UiEventAddButton() = default;
  UiEventAddButton(const UiEventAddButton& other) : Component(other) {}

  void OnUpdateEventInfo();
  void OnBtnEvent();
  // The event the shown button stands for; 0 while hidden or being shown.
  int ShownEventId() const { return shownEventId; }
  bool Showing() const { return routine.IsRunning(); }

  platform::SceneNode* objBtn = nullptr;
  platform::Image* imgBtn = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::Routine EnableEventButton(int enableEventGroupId);
  void StopShowing();
  void Unregister();

  platform::RoutineHandle routine;
  int shownEventId = 0;
};
