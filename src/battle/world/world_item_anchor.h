#pragma once
// The item icon anchor in the world (on a dropped item): the reward's icon and body sprites, and a
// pick-up circle sized to the item's image.
#include "battle/characters/item_anchor.h"

namespace platform {
class CircleCollider2D;
}

class WorldItemAnchor : public ItemAnchor {
 public:
  void Awake() override;
  float DefalutScale() const override { return 1.0f; }
  bool UseWorldSprite() const override { return true; }
  using ItemAnchor::Refresh;
  // The row's item as a reward of count 1 with the world sprite; with isResizeCollider the circle
  // takes the shown size.
  void Refresh(const Item::ItemInfo* itemInfo, bool isResizeCollider);
  // The base icon, then the body icons; the shown size becomes the item image's real size (zero
  // for a reward that is not an item or an item without an image).
  void Refresh(const Item::RewardItemData* reward, float scale) override;
  void SetAlpha(float alpha) override;
  void OnDestroy() override;

  // Found on the child "body" when loaded.
  platform::ObjectRef<SpriteAnimator> bodyAnimator;
  // Found on the anchor's own node when not set.
  platform::CircleCollider2D* circleCollider = nullptr;

 private:
  void ResizeCollider();
  void StopBody();
};
