/*
 * Shows a reward in the world as a base icon plus a body sprite on a child node. Awake finds that
 * child's animator, each reward refresh replaces its frames and records the item image's size, and
 * the collider step turns that size into a radius. The size therefore has to be refreshed before
 * the collider is resized.
 */
#include "battle/world/world_item_anchor.h"

#include <algorithm>

#include "resources/resource_manager.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

void WorldItemAnchor::Awake() {
  ItemAnchor::Awake();
  // Without a "body" child the reference stays unset, and each later use skips the body sprite.
  if (platform::SceneNode* body = node()->Find("body")) bodyAnimator = body->GetComponent<SpriteAnimator>();
}

void WorldItemAnchor::Refresh(const Item::ItemInfo* itemInfo, bool isResizeCollider) {
  ItemAnchor::Refresh(itemInfo);
  if (isResizeCollider) ResizeCollider();
}

void WorldItemAnchor::Refresh(const Item::RewardItemData* reward, float scale) {
  ItemAnchor::Refresh(reward, scale);
  // Cleared before the early return, so a reward without icons doesn't keep the size of the one
  // shown before.
  ApplyedSpriteSize = platform::Vector2(0.0f, 0.0f);
  if (reward == nullptr || !reward->icons || reward->icons->empty()) {
    StopBody();
    return;
  }
  ResourceManager* resources = ResourceManager::Instance();
  if (SpriteAnimator* body = bodyAnimator.Get()) {
    SpriteAnimator::Sprites frames;
    if (reward->bodyIcons)
      for (const Item::RewardItemData::SpriteRef& ref : *reward->bodyIcons)
        if (resources != nullptr)
          if (const platform::Sprite* sprite = resources->GetSprite(ref.atlasAddress, ref.spriteName))
            frames.push_back(sprite);
    // Also called with no frames, which replaces the previous reward's body; looping is asked for
    // from two frames up.
    body->Play(frames, frames.size() > 1, scale);
    if (!frames.empty()) {
      const float s = DefalutScale();
      body->node()->SetLocalScale(platform::Vector3(s, s, s));
    }
  }
  if (reward->type() != RewardItemType::Item || resources == nullptr) return;
  const Item::ItemInfo* info = TableManager::Instance()->Get<Item::ItemInfo>(reward->no);
  if (info != nullptr && !info->img.empty()) ApplyedSpriteSize = resources->GetHeroskinSpriteRealSize(info->img);
}

void WorldItemAnchor::ResizeCollider() {
  if (circleCollider == nullptr && node() != nullptr) circleCollider = node()->GetComponent<platform::CircleCollider2D>();
  if (circleCollider == nullptr) return;
  // The larger side becomes the radius: a size of 30 by 50 gives 50.
  circleCollider->SetRadius(std::max(ApplyedSpriteSize.x, ApplyedSpriteSize.y));
}

void WorldItemAnchor::SetAlpha(float alpha) {
  ItemAnchor::SetAlpha(alpha);
  if (SpriteAnimator* body = bodyAnimator.Get()) body->SetAlpha(alpha);
}

void WorldItemAnchor::StopBody() {
  if (SpriteAnimator* body = bodyAnimator.Get()) body->Play({}, false, 1.0f);
}

void WorldItemAnchor::OnDestroy() {
  StopBody();
  ItemAnchor::OnDestroy();
}
