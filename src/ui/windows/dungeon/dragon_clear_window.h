#pragma once
// The Dragon run's result: play time, phase, score and the rewards on fixed icons. The record is the
// world's, dropped on close. The parts: "Popup/newRecordObj", the optional "Popup/mapNameLabel", the
// labels "Popup/playTimeLabel", "Popup/phaseLabel" and "Popup/scoreLabel", "Popup/rewardIcons" (its
// UIRewardIcon children in order); the exit button is bound to OnClickExit.
#include <any>
#include <vector>

#include "ui/windows/dungeon/mode_result_window.h"

namespace ZELRA::Dragon {
class DragonResultData;
}
namespace platform {
class SceneNode;
}
class UIRewardIcon;

class DragonClearWindow : public ModeResultWindow {
 public:
  static constexpr const char* ClassName = "DragonClearWindow";

  // A DragonResultData* (or const) is shown; other data closes the window.
  void Refresh(const std::any& uiData) override;
  using ModeResultWindow::Refresh;
  void OnClose() override;
  void OnClickClose() override { OnClickExit(); }

  const ZELRA::Dragon::DragonResultData* Data() const { return resultData; }

  platform::SceneNode* newRecordObj = nullptr;
  platform::Label* mapNameLabel = nullptr;
  platform::Label* playTimeLabel = nullptr;
  platform::Label* phaseLabel = nullptr;
  platform::Label* scoreLabel = nullptr;
  std::vector<UIRewardIcon*> rewardIcons;

 protected:
  void Awake() override;

 private:
  void DrawRewards();

  const ZELRA::Dragon::DragonResultData* resultData = nullptr;
};
