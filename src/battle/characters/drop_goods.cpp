/*
 * Shows the icon of dropped goods and clears it for reuse. SetGoodsType chooses the sprite,
 * Refresh makes it opaque again and OnPush forgets both goods and sprite.
 */
#include "battle/characters/drop_goods.h"

#include "resources/resource_manager.h"
#include "model/items/item_table.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

void DropGoods::OnCreat() {
  DropObject::OnCreat();
  if (icon == nullptr && node() != nullptr)
    if (platform::SceneNode* iconNode = node()->Find(ICON_PATH)) icon = iconNode->GetComponent<platform::SpriteRenderer>();
}

void DropGoods::SetGoodsType(GoodsType goodsType) {
  goods = goodsType;
  if (icon == nullptr) return;
  // Stays null when the goods have no icon name or there is no resource manager, which clears the
  // previous icon.
  const platform::Sprite* sprite = nullptr;
  if (const std::optional<std::string> name = ItemTable::GetGoodsIconName(goodsType))
    if (ResourceManager* resources = ResourceManager::Instance()) sprite = resources->GetUISprite(*name);
  icon->SetSprite(sprite);
}

void DropGoods::OnPush() {
  goods = GoodsType::None;
  if (icon != nullptr) icon->SetSprite(nullptr);
  DropObject::OnPush();
}

void DropGoods::OnDestroy() {
  DropObject::OnDestroy();
  icon = nullptr;
}

void DropGoods::Refresh(int amount) {
  DropObject::Refresh(amount);
  // An alpha left by an earlier fade would otherwise persist in the icon's colour.
  SetAlpha(1.0f);
}

void DropGoods::SetAlpha(float alpha) {
  DropObject::SetAlpha(alpha);
  if (icon == nullptr) return;
  // The colour is read back so that only its alpha changes.
  platform::Color color = icon->color();
  color.a = alpha;
  icon->SetColor(color);
}
