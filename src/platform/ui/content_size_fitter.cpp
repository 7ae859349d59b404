#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_element.h"
#include "platform/scene_node.h"

namespace platform {

void ContentSizeFitter::SetLayoutHorizontal() {
  if (horizontalFit_ == FitMode::Unconstrained) return;
  const ILayoutElement* element = GetComponent<ILayoutElement>();
  if (element == nullptr) return;
  size_.x = horizontalFit_ == FitMode::MinSize ? element->minWidth() : element->preferredWidth();
}

void ContentSizeFitter::SetLayoutVertical() {
  if (verticalFit_ == FitMode::Unconstrained) return;
  const ILayoutElement* element = GetComponent<ILayoutElement>();
  if (element == nullptr) return;
  size_.y = verticalFit_ == FitMode::MinSize ? element->minHeight() : element->preferredHeight();
}

void ContentSizeFitter::LateUpdate() {
  SetLayoutHorizontal();
  SetLayoutVertical();
}

}  // namespace platform
