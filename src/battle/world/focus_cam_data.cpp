/*
 * Switches a virtual camera onto a unit and counts its time down in OnUpdate, which calls Off once
 * the time is spent or the unit no longer matches the id saved by On.
 */
#include "battle/world/focus_cam_data.h"

#include "battle/characters/unit.h"
#include "platform/camera_rig.h"
#include "platform/scene_node.h"

void FocusCamData::On(Unit* newTarget, float time) {
  if (cam != nullptr) {
    if (cam->node() != nullptr) cam->node()->SetActive(true);
    cam->SetEnabled(true);
    cam->Follow = newTarget != nullptr ? newTarget->node() : nullptr;
  }
  // A null target still switches the camera on, but the next OnUpdate switches it off.
  target = newTarget;
  targetID = newTarget != nullptr ? newTarget->RuntimeID() : -1;
  remainTime = time;
  isOn = true;
}

void FocusCamData::OnUpdate(float dt) {
  if (!isOn) return;
  if (target != nullptr && target->RuntimeID() == targetID) {
    remainTime -= dt;
    if (remainTime > 0.0f) return;
  }
  Off();
}

void FocusCamData::Off() {
  if (cam != nullptr) {
    cam->Follow = nullptr;
    cam->SetEnabled(false);
    if (cam->node() != nullptr) cam->node()->SetActive(false);
  }
  target = nullptr;
  isOn = false;
  targetID = -1;
  remainTime = 0.0f;
}
