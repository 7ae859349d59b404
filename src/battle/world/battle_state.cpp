#include "battle/world/battle_state.h"

#include "platform/camera_rig.h"
#include "platform/object.h"
#include "sound/sound_manager.h"

namespace {

// The main camera that sleep mode switched off; it is switched on again when sleep mode ends.
platform::ObjectRef<platform::Camera>& SleepingCamera() {
  static platform::ObjectRef<platform::Camera> camera;
  return camera;
}

}  // namespace

void BattleState::SetSleepMode(bool isSleepMode) {
  IsSleepMode = isSleepMode;
  // The music stops (remembered) and effects go silent; the end plays the remembered music again.
  if (SoundManager::HasInstance()) SoundManager::Instance()->SetPauseBySleepMode(isSleepMode);
  if (isSleepMode) {
    if (platform::Camera* camera = platform::Camera::Main()) {
      camera->SetEnabled(false);
      SleepingCamera() = platform::ObjectRef<platform::Camera>(camera);
    }
  } else if (platform::Camera* camera = SleepingCamera().Get()) {
    camera->SetEnabled(true);
    SleepingCamera().Reset();
  }
}

void BattleState::ResetStatics() {
  loadMapType = MapType::Town;
  IsSleepMode = false;
  SleepingCamera().Reset();
}
