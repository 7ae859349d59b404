/*
 * Sets a scroll view's height from its parent's, at most once per size change. Start finds both
 * rectangles or switches the component off, and Resolve works only while isUpdate is set.
 */
#include "ui/windows/shop/ui_summon_scroll_view_size_handler.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

void UISummonScrollViewSizeHandler::Start() {
  if (scrollViewRect == nullptr) scrollViewRect = GetComponent<platform::RectTransform>();
  platform::SceneNode* parentNode = node()->parent();
  parentRect = parentNode != nullptr ? parentNode->GetComponent<platform::RectTransform>() : nullptr;
  if (scrollViewRect == nullptr || parentRect == nullptr) {
    SetEnabled(false);
    return;
  }
  height = scrollViewRect->rect().height;
  isUpdate = true;
  Resolve();
}

void UISummonScrollViewSizeHandler::Update() { Resolve(); }

void UISummonScrollViewSizeHandler::Resolve() {
  if (!isUpdate || scrollViewRect == nullptr || parentRect == nullptr) return;
  // Cleared before resizing, so a size change reported by the resize itself is kept for the next
  // frame, where the equal height ends it.
  isUpdate = false;
  float wanted = parentRect->rect().height + scrollViewRect->anchoredPosition().y;
  const float scale = scrollViewRect->node()->localScale().y;
  // Parent height 800, anchored y -100 and scale 0.5 give 700 / 0.5 = 1400.
  if (scale > 0.0f) wanted /= scale;
  if (wanted <= 0.0f || wanted == height) return;
  height = wanted;
  scrollViewRect->SetSizeDelta({scrollViewRect->sizeDelta().x, height});
}
