/*
 * Runs the power-saving screen: Show raises it and starts a per-frame routine that refreshes the
 * clock and battery and counts towards the black cover. Moving the unlock slider starts a second
 * routine that puts the slider back after a pause, while pushing it to the end calls Hide.
 * ResetUnlock is the shared way back to the idle state, used by showing, hiding, touches and the
 * pause. The playUnlock flag links the two routines: while it is set, the black countdown stands
 * still.
 */
#include "ui/hud/sleeping_mode_canvas.h"

#include <cstdio>

#include "battle/world/battle_state.h"
#include "core/composite_format.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/services/system_info.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_parts.h"

void SleepingModeCanvas::Awake() {
  platform::SceneNode* root = node();
  objScreen = UI::FindNode(root, "Screen");
  objBlack = UI::FindNode(root, "Screen/Black");
  objSleep = UI::FindNode(root, "Screen/Sleep");
  txtClock = UI::FindPart<platform::Label>(root, "Screen/Sleep/Clock");
  objBatteryPanel = UI::FindNode(root, "Screen/Sleep/Battery");
  txtBatteryLevel = UI::FindPart<platform::Label>(root, "Screen/Sleep/Battery/Level");
  imgBatteryLevel = UI::FindPart<platform::Image>(root, "Screen/Sleep/Battery/Fill");
  imgEnbaleBg = UI::FindPart<platform::Image>(root, "Screen/EnableBg");
  skeleton = UI::FindPart<platform::SkeletonGraphic>(root, "Screen/Sleep/Character");
  sliderUnlock = UI::FindPart<platform::Slider>(root, "Screen/Unlock");
  txtUnlockInfo = UI::FindPart<platform::Label>(root, "Screen/Unlock/Info");
  instance = this;
  if (sliderUnlock != nullptr) {
    const platform::ObjectRef<SleepingModeCanvas> self(this);
    // The listener holds an ObjectRef rather than a bare pointer, so a slider notice that comes
    // after this component is gone does nothing.
    sliderUnlock->onValueChanged().AddListener([self](float value) {
      if (SleepingModeCanvas* canvas = self.Get()) canvas->OnSliderUnlock(value);
    });
  }
}

void SleepingModeCanvas::OnDestroy() {
  ResetUnlock();
  // Clears the pointer only if it is still this object, so destroying an older canvas does not
  // unregister a newer one.
  if (instance == this) instance = nullptr;
}

bool SleepingModeCanvas::isActive() const { return objScreen != nullptr && objScreen->activeSelf(); }

void SleepingModeCanvas::Show() {
  if (isActive() || objScreen == nullptr) return;
  // Must come before the routine starts, because UpdateInfo runs only while isActive is true.
  objScreen->SetActive(true);
  BattleState::SetSleepMode(true);
  if (objBlack != nullptr) objBlack->SetActive(false);
  if (objSleep != nullptr) objSleep->SetActive(true);
  readyBlackTime = 0.0f;
  updateInfo_ = StartRoutine(UpdateInfo());
  ResetUnlock();
}

// Deactivating the screen also ends UpdateInfo, whose loop tests isActive at each step.
void SleepingModeCanvas::Hide() {
  BattleState::SetSleepMode(false);
  if (objScreen != nullptr) objScreen->SetActive(false);
  ResetUnlock();
}

void SleepingModeCanvas::RefreshInfo() {
  if (objSleep != nullptr && objSleep->activeSelf() && txtClock != nullptr) {
    platform::Engine* running = engine();
    // Ticks are 100 nanoseconds, so ten million make a second; without an engine the clock reads
    // 00:00.
    const int64_t seconds = running != nullptr ? running->clock().LocalNowTicks() / 10'000'000 : 0;
    // The double remainder keeps the result in 0 to 86399 even for negative seconds. A value of
    // 45296 gives hour 12 and minute 754 % 60 = 34, shown as 12:34.
    const int64_t ofDay = ((seconds % 86400) + 86400) % 86400;
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60));
    txtClock->SetText(clock);
  }
  const float level = platform::SystemInfo::batteryLevel();
  // A negative level or an unknown status hides the battery panel instead of showing a false
  // reading.
  const bool known = level >= 0.0f && platform::SystemInfo::batteryStatus() != platform::BatteryStatus::Unknown;
  if (objBatteryPanel != nullptr) objBatteryPanel->SetActive(known);
  if (known) {
    // The level is a fraction: 0.85 is written as 85 percent and fills 0.85 of the image.
    if (txtBatteryLevel != nullptr) txtBatteryLevel->SetText(core::Format("{0:P0}", static_cast<double>(level)));
    if (imgBatteryLevel != nullptr) imgBatteryLevel->SetFillAmount(level);
  }
}

platform::Routine SleepingModeCanvas::UpdateInfo() {
  while (isActive()) {
    const bool black = objBlack != nullptr && objBlack->activeSelf();
    // Under the black cover neither the labels nor the countdown are touched.
    if (!black) {
      RefreshInfo();
      if (!playUnlock) {
        // Adds up frame times; when the sum reaches 20 seconds the cover replaces the sleep view.
        readyBlackTime += platform::Time::deltaTime();
        if (readyBlackTime >= BLACK_PLAY_TIME) {
          if (objBlack != nullptr) objBlack->SetActive(true);
          if (objSleep != nullptr) objSleep->SetActive(false);
        }
      }
    }
    co_await platform::NextFrame{};
  }
}

void SleepingModeCanvas::OnReleaseBlack() {
  if (objBlack == nullptr || !objBlack->activeSelf()) return;
  objBlack->SetActive(false);
  if (objSleep != nullptr) objSleep->SetActive(true);
  // Also zeroes readyBlackTime; left at 20 or more, it would bring the cover back at the next step
  // of UpdateInfo.
  ResetUnlock();
}

// Called for each slider change, including the one ResetUnlock causes by setting it to 0.
void SleepingModeCanvas::OnSliderUnlock(float value) {
  if (!isActive()) return;
  if (value > 0.99f) {
    Hide();
  } else if (value > 0.0f) {
    PlayCharacter(ANI_RUN);
    // Each movement restarts the 3 second pause, so the slider goes back only after it has been
    // still that long.
    unlockDeltaTime = 0.0f;
    // One watch is enough for a whole slide; later changes only reset its timer.
    if (!slideWatch_.IsRunning()) StartResetUnlcokSlide();
  } else {
    ResetUnlock();
  }
  if (imgEnbaleBg != nullptr) imgEnbaleBg->SetAlpha(value);
}

void SleepingModeCanvas::StartResetUnlcokSlide() { slideWatch_ = StartRoutine(ResetUnlcokSlide()); }

// Waits for the slider to rest for UNLOCK_PLAY_TIME, then resets it. ResetUnlock clears
// playUnlock, which also ends the loop.
platform::Routine SleepingModeCanvas::ResetUnlcokSlide() {
  playUnlock = true;
  co_await platform::NextFrame{};
  while (playUnlock) {
    unlockDeltaTime += platform::Time::deltaTime();
    if (unlockDeltaTime >= UNLOCK_PLAY_TIME) {
      ResetUnlock();
      co_return;
    }
    co_await platform::NextFrame{};
  }
}

void SleepingModeCanvas::ResetUnlock() {
  playUnlock = false;
  readyBlackTime = 0.0f;
  // Back to 0; the slider's change notice sets the background's alpha.
  if (sliderUnlock != nullptr) sliderUnlock->SetValue(0.0f);
  PlayCharacter(ANI_SLEEP);
  if (slideWatch_.IsRunning()) StopRoutine(slideWatch_);
  slideWatch_ = {};
}

void SleepingModeCanvas::PlayCharacter(const char* animation) {
  // Track 0, looping, so the new animation replaces the current one.
  if (skeleton != nullptr) skeleton->SetAnimation(0, animation, true);
}
