#pragma once
// The Gold Cave run's result: the kills, this run's gold beside the best record's, the gold bonus and
// the pay-out. The record is the world's, dropped on close. The parts: the optional "Popup/newRecordObjs"
// (its children are the marks), the optional labels "Popup/mapNameLabel" and "Popup/bestMapNameLabel",
// the labels "Popup/killCountLabel", "Popup/getNormalGoldLabel", "Popup/getBossGoldLabel",
// "Popup/getGoldSumLabel", "Popup/getNormalBestGoldLabel", "Popup/getBossBestGoldLabel",
// "Popup/getGoldBestSumLabel", "Popup/goldBonusStatLabel" and "Popup/goldTotalLabel"; the exit button is
// bound to OnClickExit.
#include <any>
#include <vector>

#include "ui/windows/dungeon/mode_result_window.h"

namespace ZELRA::GoldCave {
class GoldCaveResultData;
}
namespace platform {
class SceneNode;
}

class GoldCaveClearWindow : public ModeResultWindow {
 public:
  static constexpr const char* ClassName = "GoldCaveClearWindow";

  // A GoldCaveResultData* (or const) is shown; other data closes the window.
  void Refresh(const std::any& uiData) override;
  using ModeResultWindow::Refresh;
  void OnClose() override;
  void OnClickClose() override { OnClickExit(); }

  const ZELRA::GoldCave::GoldCaveResultData* Data() const { return resultData; }

  std::vector<platform::SceneNode*> newRecordObjs;
  platform::Label* mapNameLabel = nullptr;
  platform::Label* killCountLabel = nullptr;
  platform::Label* getNormalGoldLabel = nullptr;
  platform::Label* getBossGoldLabel = nullptr;
  platform::Label* getGoldSumLabel = nullptr;
  platform::Label* bestMapNameLabel = nullptr;
  platform::Label* getNormalBestGoldLabel = nullptr;
  platform::Label* getBossBestGoldLabel = nullptr;
  platform::Label* getGoldBestSumLabel = nullptr;
  platform::Label* goldBonusStatLabel = nullptr;
  platform::Label* goldTotalLabel = nullptr;

 protected:
  void Awake() override;

 private:
  const ZELRA::GoldCave::GoldCaveResultData* resultData = nullptr;
};
