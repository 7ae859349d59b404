/*
 * Ties the generic item scroll to bag cells and their pool, 28 by default.
 */
#pragma once
// The bag's recycling grid of owned usable items.
#include "ui/framework/ui_item_scroll.h"
#include "ui/windows/inventory/ui_bag_item.h"

class UIBagItemScroll : public UI::UIItemScroll<UIBagItem, UIBagItemPool> {
 public:
  UIBagItemScroll() = default;
  UIBagItemScroll(const UIBagItemScroll& other) = default;

 protected:
  int32_t DefaultPoolSize() const override { return 28; }
};

// Stops each including file from implicitly instantiating the template again.
extern template class UI::InfinityScrollRect<UIBagItem, const Item::ItemData*, UIBagItemPool>;
