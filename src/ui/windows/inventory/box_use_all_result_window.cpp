/*
 * Shows what an opening of several kinds of boxes gave. Awake finds the parts, then Refresh copies
 * the result, titles the window and hands its own reward list to the scroll.
 */
#include "ui/windows/inventory/box_use_all_result_window.h"

#include "platform/ui/label.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_parts.h"

void BoxUseAllResultWindow::Awake() {
  UI::UIWindow::Awake();
  useItemNameLabel = UI::FindPart<platform::Label>(node(), "Popup/useItemNameLabel");
  resultScroll = UI::FindPart<UI::RewardItemScroll>(node(), "Popup/resultScroll");
  ListenToIcons(resultScroll);
}

void BoxUseAllResultWindow::Refresh(const std::any& data) {
  const auto* result = std::any_cast<UseBoxBehaviour::ResultData>(&data);
  if (result == nullptr) {
    OnClickClose();
    return;
  }
  Keep(*result);
  if (useItemNameLabel != nullptr && !useItems_.empty()) {
    // An empty kind text leaves the label as it was.
    const std::string kind = UseBoxBehaviour::GetUseAllKindText(useItems_.front().subType);
    if (!kind.empty()) useItemNameLabel->SetText(kind);
  }
  if (resultScroll != nullptr) resultScroll->Refresh(&resultList_);
}
