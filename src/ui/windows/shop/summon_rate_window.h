#pragma once
// The published rates of the summon page it was opened from: one page object per summon page.
//
// The template's parts: "Popup/pageObjects/page0".."pageN" (one per page, in page order). Template
// field "pageCount". The close button is bound to OnClickClose.
#include <any>
#include <vector>

#include "ui/framework/ui_window.h"

namespace platform {
class SceneNode;
}

class SummonRateWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "SummonRateWindow";

  // An int (the page index) shows that page only; an index outside the pages shows none.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;

  std::vector<platform::SceneNode*> pageObjects;
  int pageCount = 2;

 protected:
  void Awake() override;
};
