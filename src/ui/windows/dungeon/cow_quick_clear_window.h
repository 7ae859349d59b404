#pragma once
// The result of a Cow ranch sweep: the one-run figures of the stored best record, the hero's
// experience bonus and the experience granted. The record is the lobby's; dropped on close.
//
// The template's parts: labels "Popup/remainTimeLabel", "Popup/killCountLabel", "Popup/getExpLabel",
// "Popup/expBonusStatLabel", "Popup/expTotalLabel", and the optional "Popup/mapNameLabel" and
// "Popup/clearCountLabel"; the close button is bound to OnClickClose.
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
}
class CowResultData;

class CowQuickClearWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "CowQuickClearWindow";

  // A CowResultData* (or const) is shown; other data closes the window.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  const CowResultData* ResultData() const { return resultData; }

  platform::Label* mapNameLabel = nullptr;
  platform::Label* remainTimeLabel = nullptr;
  platform::Label* killCountLabel = nullptr;
  platform::Label* getExpLabel = nullptr;
  platform::Label* clearCountLabel = nullptr;
  platform::Label* expBonusStatLabel = nullptr;
  platform::Label* expTotalLabel = nullptr;

 protected:
  void Awake() override;

 private:
  const CowResultData* resultData = nullptr;
};
