/*
 * Derives target heights from the width of this object's own rect: Awake finds the rect and raises
 * a flag, enabling or resizing raises it again, and the next Update lowers it and writes the
 * heights.
 */
#include "ui/framework/ui_height_handler.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void UIHeightHandler::Awake() {
  rectTransform = GetComponent<platform::RectTransform>();
  if (rectTransform == nullptr) {
    SetEnabled(false);
    return;
  }
  if (targets.empty()) targets = {rectTransform};
  isUpdate = true;
}

void UIHeightHandler::Update() {
  if (!isUpdate || rectTransform == nullptr) return;
  // Lowered before the heights are written, so a resize reported during the writing is kept for
  // the next frame.
  isUpdate = false;
  const float scale = rectTransform->rect().width / defaultWidth;
  if (scale == applyedScale) return;
  applyedScale = scale;
  for (platform::RectTransform* target : targets) {
    if (target == nullptr) continue;
    platform::Vector2 size = target->sizeDelta();
    size.y = scale * defaultHeigth;
    target->SetSizeDelta(size);
  }
  onChanageHeight.Invoke(scale * defaultHeigth);
}

}  // namespace UI
