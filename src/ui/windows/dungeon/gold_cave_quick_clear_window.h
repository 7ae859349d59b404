#pragma once
// The result of a Gold Cave sweep: the best run's kills and gold times the count, the gold bonus
// and the gold paid. The remaining-time label keeps its template text. The record is the lobby's;
// dropped on close.
//
// The template's parts: labels "Popup/remainTimeLabel", "Popup/killCountLabel",
// "Popup/getNormalGoldLabel", "Popup/getBossGoldLabel", "Popup/getGoldSumLabel",
// "Popup/goldBonusStatLabel", "Popup/goldTotalLabel", and the optional "Popup/mapNameLabel" and
// "Popup/clearCountLabel"; the close button is bound to OnClickClose.
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
}
namespace ZELRA::GoldCave {
class GoldCaveResultData;
}

class GoldCaveQuickClearWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "GoldCaveQuickClearWindow";
  // Unit groups written of a gold figure.
  static constexpr int UNIT_COUNT = 2;

  // A GoldCaveResultData* (or const) is shown; other data closes the window.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  const ZELRA::GoldCave::GoldCaveResultData* ResultData() const { return resultData; }

  platform::Label* mapNameLabel = nullptr;
  platform::Label* remainTimeLabel = nullptr;
  platform::Label* killCountLabel = nullptr;
  platform::Label* getNormalGoldLabel = nullptr;
  platform::Label* getBossGoldLabel = nullptr;
  platform::Label* getGoldSumLabel = nullptr;
  platform::Label* clearCountLabel = nullptr;
  platform::Label* goldBonusStatLabel = nullptr;
  platform::Label* goldTotalLabel = nullptr;

 protected:
  void Awake() override;

 private:
  const ZELRA::GoldCave::GoldCaveResultData* resultData = nullptr;
};
