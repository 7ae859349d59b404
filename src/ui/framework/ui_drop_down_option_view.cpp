/*
 * Shows and hides a drop-down's option list and decides, for each touch that begins while it is
 * shown, whether the list stays open. Update passes such touches to HandleTouch, which hides the
 * list, clears the drop-down's selection or leaves the touch to the row it hit.
 */
#include "ui/framework/ui_drop_down_option_view.h"

#include "platform/engine.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_drop_down_item.h"

namespace UI {

void UIDropDownOptionView::Initalize(UIDropDown* dropdown) {
  parent = dropdown;
  isActive_ = false;
  node()->SetActive(false);
}

void UIDropDownOptionView::SetActive(bool isActive) {
  if (isActive == isActive_) return;
  // The flag changes before the event is raised, so a listener that asks IsActive gets the new
  // state.
  isActive_ = isActive;
  if (isActive) {
    const platform::Engine* running = node()->engine();
    shownFrame_ = running != nullptr ? running->clock().frameCount() : -1;
  }
  node()->SetActive(isActive);
  onAcitveChange.Invoke(isActive);
}

void UIDropDownOptionView::Update() {
  if (!isActive_) return;
  platform::EventSystem* events = platform::EventSystem::current();
  const platform::Engine* running = node()->engine();
  if (events == nullptr || running == nullptr) return;
  const std::vector<platform::Touch> touches = events->touches();
  if (running->clock().frameCount() == shownFrame_) return;
  for (const platform::Touch& touch : touches) {
    // An earlier touch of the same frame may have hidden the list; the remaining ones are then no
    // longer its concern.
    if (!isActive_) break;
    if (touch.phase == platform::TouchPhase::Began) HandleTouch(*events, touch);
  }
}

void UIDropDownOptionView::HandleTouch(platform::EventSystem& events, const platform::Touch& touch) {
  if (!events.IsPointerOverUI(touch.position)) {
    Hide();
    return;
  }
  events.RaycastAll(touch.position, hits_);
  bool handled = false;
  for (const platform::RaycastResult& hit : hits_) {
    if (hit.node == nullptr) continue;
    UIDropDownItem* row = hit.node->GetComponentInParent<UIDropDownItem>();
    // A row of another drop-down fails Contains and the search goes on to the next hits. For an
    // own row nothing is done here, as its toggle reports the pick.
    if (row != nullptr && parent != nullptr && parent->Contains(row)) {
      handled = true;
      break;
    }
    if (hit.node->GetComponentInParent<UIDropDownClearItem>() != nullptr) {
      handled = true;
      if (parent != nullptr) parent->SelectClear();
      break;
    }
  }
  hits_.clear();
  if (!handled) Hide();
}

}  // namespace UI
