#pragma once
// A focus camera of the world: a virtual camera that follows one unit for a while, then goes off.
// It also goes off when the pooled unit is reused under another runtime id.
class Unit;
namespace platform {
class VirtualCamera;
}

class FocusCamData {
 public:
  explicit FocusCamData(platform::VirtualCamera* camera) : cam(camera) {}

  // Shows the camera following the target for time seconds.
  void On(Unit* target, float time);
  void OnUpdate(float dt);
  void Off();

  platform::VirtualCamera* cam = nullptr;
  Unit* target = nullptr;
  int targetID = -1;
  float remainTime = 0.0f;
  bool isOn = false;
};
