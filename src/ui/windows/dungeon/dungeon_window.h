#pragma once
// The dungeon hub: the bottom window of kind Dungeon with one button per mode, each opening that
// mode's lobby unless its content lock forbids it, and two notes of the Dragon mode (the hero
// level it needs, and the countdown to its ranking maintenance, ticking once a second while the
// hub is shown).
//
// The template's parts: "txtDragonLevel" and "txtDragonCheckTime" (Labels); the buttons
// "btnChaos", "btnCow", "btnDokke", "btnGoldCave", "btnDragon" and "btnClose" are bound to
// OnClickChaos ... OnClickDragon and OnClickClose.
#include "platform/routine.h"
#include "ui/framework/bottom_window.h"

namespace platform {
class Label;
}

class DungeonWindow : public UI::Battle::BottomWindow {
 public:
  static constexpr const char* ClassName = "DungeonWindow";

  DungeonWindow() = default;
  DungeonWindow(const DungeonWindow& other) : UI::Battle::BottomWindow(other) {}

  WindowType Type() const override { return WindowType::Dungeon; }

  void OnClickChaos();
  void OnClickCow();
  void OnClickDokke();
  void OnClickGoldCave();
  void OnClickDragon();

  void UpdateDragonLimitLevel();
  void UpdateDragonCheckTime();
  platform::Routine runDragonCheckTime();

  bool IsCheckTimeRunning() const { return dragonCheckTimeRoutine.IsRunning(); }

  platform::Label* txtDragonLevel = nullptr;
  platform::Label* txtDragonCheckTime = nullptr;
  bool playDragonCheckTime = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StopCheckTime();

  platform::RoutineHandle dragonCheckTimeRoutine;
  const platform::WaitForSeconds waitOneSecond{1.0f};
};
