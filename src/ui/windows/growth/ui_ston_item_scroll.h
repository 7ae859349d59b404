#pragma once
// The recycling list of stones; with markSelected it marks the stone last selected.
#include <cstdint>

#include "ui/framework/ui_item_scroll.h"
#include "ui/windows/growth/ui_item_stone.h"

class UIStonItemScroll : public UI::UIItemScroll<UIItemStone, PoolUIItemStone> {
 public:
  static constexpr const char* ClassName = "UIStonItemScroll";

  UIStonItemScroll() = default;
  UIStonItemScroll(const UIStonItemScroll& other)
      : UI::UIItemScroll<UIItemStone, PoolUIItemStone>(other), markSelected(other.markSelected) {}

  // Marks the item's stone (none: nothing) on every visible cell; nothing unless markSelected.
  void Select(const Item::ItemData* item);
  // The visible cells, in data order.
  std::vector<UIItemStone*> VisibleItems() const;

  bool markSelected = false;
  int32_t SelectedItemID = -1;

 protected:
  int32_t DefaultPoolSize() const override { return 24; }
  void OnRedrawItem(int32_t index, UIItemStone* item) override;
};

extern template class UI::InfinityScrollRect<UIItemStone, const Item::ItemData*, PoolUIItemStone>;
