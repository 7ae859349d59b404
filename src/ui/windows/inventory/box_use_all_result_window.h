#pragma once
// The result of opening the boxes of several kinds, titled by the first kind.
//
// The template's parts: "Popup/useItemNameLabel" (Label, optional), "Popup/resultScroll"
// (RewardItemScroll); its close button is bound to OnClickClose.
#include "ui/windows/inventory/box_use_result_window.h"

class BoxUseAllResultWindow : public UI::UIWindow, protected BoxUseResultBase {
 public:
  static constexpr const char* ClassName = "BoxUseAllResultWindow";

  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;

  const std::vector<Item::RewardItemData>& ResultList() const { return resultList_; }

  platform::Label* useItemNameLabel = nullptr;
  UI::RewardItemScroll* resultScroll = nullptr;

 protected:
  void Awake() override;
};
