#pragma once
// The Cow ranch's result windows: a run that killed every monster opens the clear window, a run
// with fewer kills the end window (cow_end_window.h), which adds a restart. Both show the run's time,
// kills and experience with its bonuses. The record is the world's, dropped on close.
//
// The parts: "Popup/newRecordObj", the optional label "Popup/mapNameLabel", the labels
// "Popup/remainTimeLabel", "Popup/killCountLabel", "Popup/getExpLabel", "Popup/expBonusStatLabel" and
// "Popup/expTotalLabel"; the exit button is bound to OnClickExit.
#include <any>

#include "ui/windows/dungeon/mode_result_window.h"

class CowResultData;
namespace platform {
class SceneNode;
}

class CowResultWindow : public ModeResultWindow {
 public:
  // A CowResultData* (or const) is shown; other data closes the window.
  void Refresh(const std::any& uiData) override;
  using ModeResultWindow::Refresh;
  void OnClose() override;
  // The close button and the back key leave the mode.
  void OnClickClose() override { OnClickExit(); }

  const CowResultData* Data() const { return resultData; }

  platform::SceneNode* newRecordObj = nullptr;
  platform::Label* mapNameLabel = nullptr;
  platform::Label* remainTimeLabel = nullptr;
  platform::Label* killCountLabel = nullptr;
  platform::Label* getExpLabel = nullptr;
  platform::Label* expBonusStatLabel = nullptr;
  platform::Label* expTotalLabel = nullptr;

 protected:
  void Awake() override;
  virtual void PlayResultSound() const = 0;

  const CowResultData* resultData = nullptr;
};

class CowClearWindow : public CowResultWindow {
 public:
  static constexpr const char* ClassName = "CowClearWindow";

 protected:
  void PlayResultSound() const override { PlayVictory(); }
};
