#include "platform/ui/image.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Image::SetNativeSize() {
  RectTransform* rect = node() != nullptr ? node()->GetComponent<RectTransform>() : nullptr;
  if (sprite_ == nullptr || rect == nullptr) return;
  // The anchors' span stays; the size beyond it makes up the sprite's size.
  const Rect now = rect->rect();
  const Vector2 delta = rect->sizeDelta();
  rect->SetSizeDelta({sprite_->rectSize.x - (now.width - delta.x), sprite_->rectSize.y - (now.height - delta.y)});
}

}  // namespace platform
