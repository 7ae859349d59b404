#pragma once
// The power-saving screen over the battle: a clock, the battery and a sleeping character, black
// after 20 s without a touch; the unlock slider pushed past 0.99 leaves it. While it is up the
// battle scene is in sleep mode. One instance, registered when its object first loads.
//
// Its parts are found under its node by path: "Screen" (the whole screen), "Screen/Black",
// "Screen/Sleep", "Screen/Sleep/Clock" (label), "Screen/Sleep/Battery", "Screen/Sleep/Battery/Level"
// (label), "Screen/Sleep/Battery/Fill" (image), "Screen/EnableBg" (image), "Screen/Sleep/Character"
// (skeleton graphic), "Screen/Unlock" (slider) and "Screen/Unlock/Info" (label).
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Image;
class Label;
class SceneNode;
class SkeletonGraphic;
class Slider;
}  // namespace platform

class SleepingModeCanvas : public platform::Component {
 public:
  static constexpr float UNLOCK_PLAY_TIME = 3.0f;
  static constexpr float BLACK_PLAY_TIME = 20.0f;
  static constexpr const char* ANI_SLEEP = "sleep";
  static constexpr const char* ANI_RUN = "run";

  ~SleepingModeCanvas() override {
    if (instance == this) instance = nullptr;
  }
  static SleepingModeCanvas* Instance() { return instance; }

  void Show();
  void Hide();
  bool isActive() const;
  void OnSliderUnlock(float value);
  // A touch elsewhere on the screen, and a touch on the black cover.
  void OnClickOther() { ResetUnlock(); }
  void OnReleaseBlack();
  void ResetUnlock();
  void StartResetUnlcokSlide();

  float readyBlackTime = 0.0f;
  float unlockDeltaTime = 0.0f;
  bool playUnlock = false;

  platform::SceneNode* objScreen = nullptr;
  platform::SceneNode* objBlack = nullptr;
  platform::SceneNode* objSleep = nullptr;
  platform::Label* txtClock = nullptr;
  platform::SceneNode* objBatteryPanel = nullptr;
  platform::Label* txtBatteryLevel = nullptr;
  platform::Image* imgBatteryLevel = nullptr;
  platform::Image* imgEnbaleBg = nullptr;
  platform::SkeletonGraphic* skeleton = nullptr;
  platform::Slider* sliderUnlock = nullptr;
  platform::Label* txtUnlockInfo = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine UpdateInfo();
  platform::Routine ResetUnlcokSlide();
  void RefreshInfo();
  void PlayCharacter(const char* animation);

  platform::RoutineHandle slideWatch_;
  platform::RoutineHandle updateInfo_;
  static inline SleepingModeCanvas* instance = nullptr;
};
