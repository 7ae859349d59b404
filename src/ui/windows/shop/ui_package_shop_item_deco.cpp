/*
 * Picks a cell's decoration sprite by the cell's position, wrapping around the list, and puts it
 * on the Image of the same node.
 */
#include "ui/windows/shop/ui_package_shop_item_deco.h"

#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "resources/resource_manager.h"

void UIPackageShopItemDeco::Awake() { imgDeco = node()->GetComponent<platform::Image>(); }

void UIPackageShopItemDeco::SetImage(int itemIndex) {
  // An empty list would make the modulo below divide by zero.
  if (listSprite.empty()) return;
  // With 3 sprites, position 4 gives entry 1 and position -1 gives (-1 + 3) % 3 = 2.
  const int count = static_cast<int>(listSprite.size());
  // A negative position still picks an entry.
  shown = listSprite[static_cast<size_t>(((itemIndex % count) + count) % count)];
  if (imgDeco != nullptr)
    imgDeco->SetSprite(ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(shown) : nullptr);
}
