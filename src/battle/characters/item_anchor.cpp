/*
 * Turns an item or a reward into icon frames on a child animator and records the size they take
 * up. The item overloads wrap their item in a temporary reward of count 1 and hand it to the
 * reward overload, which does the drawing. Until an animator is found, nothing is drawn and the
 * size stays zero.
 */
#include "battle/characters/item_anchor.h"

#include "resources/resource_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/sub_type.h"
#include "platform/scene_node.h"

namespace {

bool IsStatStone(int32_t subType) { return subType >= 39 && subType <= 41; }

}  // namespace

void ItemAnchor::Awake() {
  if (platform::SceneNode* icon = node()->Find("icon")) itemAnimator = icon->GetComponent<SpriteAnimator>();
}

void ItemAnchor::Refresh(const Item::ItemData* item) {
  if (item == nullptr) {
    Refresh(static_cast<const Item::RewardItemData*>(nullptr), 1.0f);
    return;
  }
  Item::RewardItemData reward;
  reward.Refresh<Item::ItemInfo>(item->no, 1, false);
  Refresh(&reward, 1.0f);
}

void ItemAnchor::Refresh(const Item::ItemInfo* itemInfo) {
  if (itemInfo == nullptr) {
    Refresh(static_cast<const Item::RewardItemData*>(nullptr), 1.0f);
    return;
  }
  Item::RewardItemData reward;
  // The subclass decides through UseWorldSprite() which sprite the reward is filled with.
  reward.Refresh<Item::ItemInfo>(itemInfo->id, 1, UseWorldSprite());
  Refresh(&reward, 1.0f);
}

void ItemAnchor::Refresh(const Item::RewardItemData* reward, float scale) {
  // Cleared first, so every early return below leaves a zero size.
  ApplyedSpriteSize = platform::Vector2(0.0f, 0.0f);
  SpriteAnimator* animator = itemAnimator.Get();
  if (animator == nullptr) return;
  if (reward == nullptr || !reward->icons || reward->icons->empty()) {
    animator->Play({}, false, 1.0f);
    return;
  }
  SpriteAnimator::Sprites frames;
  ResourceManager* resources = ResourceManager::Instance();
  for (const Item::RewardItemData::SpriteRef& ref : *reward->icons)
    frames.push_back(resources != nullptr ? resources->GetSprite(ref.atlasAddress, ref.spriteName) : nullptr);
  const platform::Sprite* first = frames.front();
  if (first == nullptr) return;
  float s = DefalutScale();
  // Sub-types 39 to 41 count only on item rewards; the same number on another reward type keeps
  // the subclass's scale.
  if (reward->type() == RewardItemType::Item && IsStatStone(reward->subType)) s = STONE_SCALE;
  animator->Play(frames, frames.size() > 1, scale);
  platform::SceneNode* icon = animator->node();
  icon->SetLocalScale(platform::Vector3(s, s, s));
  icon->SetLocalEulerAngles(platform::Vector3(0.0f, 0.0f, Item::ItemInfo::GetUIZAngle(*reward)));
  // With s 0.7, 100 pixels per unit and a 64-pixel width, x is 0.448. The scale argument goes only
  // to Play and is not included.
  ApplyedSpriteSize = platform::Vector2(s / first->pixelsPerUnit * first->rectSize.x, s / first->pixelsPerUnit * first->rectSize.y);
}

void ItemAnchor::SetAlpha(float alpha) {
  if (SpriteAnimator* animator = itemAnimator.Get()) animator->SetAlpha(alpha);
}

void ItemAnchor::OnDestroy() {
  // An empty frame list, as for a null reward.
  if (SpriteAnimator* animator = itemAnimator.Get()) animator->Play({}, false, 1.0f);
}
