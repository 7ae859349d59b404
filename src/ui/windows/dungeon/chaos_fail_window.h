#pragma once
// The Chaos tower's failure: the tickets and the level list at the failed level, whose entry writes
// the lobby's entry log. The parts: "Popup/mapNameLabel", "Popup/difficultyToggle" (ToggleObject
// children, Normal first) and those of ModeReentryWindow.
#include <any>
#include <vector>

#include "ui/windows/dungeon/chaos_clear_window.h"

class ChaosFailWindow : public ChaosReentryWindow {
 public:
  static constexpr const char* ClassName = "ChaosFailWindow";

  // A ChaosResultData* (or const) is shown; other data leaves the window open and empty.
  void Refresh(const std::any& uiData) override;
  using ChaosReentryWindow::Refresh;

  platform::Label* mapNameLabel = nullptr;
  std::vector<UI::ToggleObject*> difficultyToggle;

 protected:
  void Awake() override;
  platform::Label* SelectedNameLabel() const override { return mapNameLabel; }
  bool WritesEntryLog() const override { return true; }
};
