#pragma once
// The item icon anchor: the base of the UI and world item icons. It shows a reward's icon frames on
// its child "icon" animator, scaled and turned as the item wants.
#include "battle/characters/sprite_animator.h"
#include "model/items/reward_item_data.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/object.h"

namespace Item {
class ItemData;
class ItemInfo;
}  // namespace Item

class ItemAnchor : public platform::Component {
 public:
  static constexpr float STONE_SCALE = 0.7f;

  // Found on the child "icon" when loaded; the child may go first when the anchor is destroyed.
  platform::ObjectRef<SpriteAnimator> itemAnimator;
  // The shown sprite's size in scene units; (0, 0) when nothing is shown.
  platform::Vector2 ApplyedSpriteSize{};

  void Awake() override;
  virtual float DefalutScale() const = 0;
  virtual bool UseWorldSprite() const { return false; }
  virtual void Refresh(const Item::ItemData* item);
  virtual void Refresh(const Item::ItemInfo* itemInfo);
  virtual void Refresh(const Item::RewardItemData* reward, float scale);
  virtual void SetAlpha(float alpha);
  void OnDestroy() override;
};
