#include "platform/ui/image.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"

namespace platform {

void Image::SetNativeSize() {
  RectTransform* rect = node() != nullptr ? node()->GetComponent<RectTransform>() : nullptr;
  if (sprite_ == nullptr || rect == nullptr) return;
  // The anchors' span stays; the size beyond it makes up the sprite's size.
  const Rect now = rect->rect();
  const Vector2 delta = rect->sizeDelta();
  rect->SetSizeDelta({sprite_->rectSize.x - (now.width - delta.x), sprite_->rectSize.y - (now.height - delta.y)});
}

void Image::Awake() {
  if (spriteName_.empty() || sprite_ != nullptr) return;
  // The atlas may come later; the image may be gone by then.
  ObjectRef<Image> self(this);
  const std::string name = spriteName_;
  SpriteAtlasManager::RequestAtlas(spriteAtlas_, [self, name](SpriteAtlas* atlas) {
    Image* image = self.Get();
    if (image == nullptr || atlas == nullptr || image->sprite_ != nullptr) return;
    image->sprite_ = atlas->GetSprite(name);
  });
}

}  // namespace platform
