/*
 * Keeps the selection mark on the right stone while cells are recycled. Select stores the item
 * number and updates the active cells; OnRedrawItem applies the same test to cells drawn later.
 */
#include "ui/windows/growth/ui_ston_item_scroll.h"

#include "model/items/item_data.h"

template class UI::InfinityScrollRect<UIItemStone, const Item::ItemData*, PoolUIItemStone>;

namespace {

bool IsMarked(const UIItemStone* item, int32_t selectedId) {
  return item->Data() != nullptr && item->Data()->no == selectedId;
}

}  // namespace

void UIStonItemScroll::Select(const Item::ItemData* item) {
  if (!markSelected) return;
  SelectedItemID = item != nullptr ? item->no : -1;
  for (const auto& [index, cell] : activeItems) cell->SetSelect(IsMarked(cell, SelectedItemID));
}

std::vector<UIItemStone*> UIStonItemScroll::VisibleItems() const {
  std::vector<UIItemStone*> items;
  items.reserve(activeItems.size());
  for (const auto& entry : activeItems) items.push_back(entry.second);
  return items;
}

void UIStonItemScroll::OnRedrawItem(int32_t index, UIItemStone* item) {
  // Set on each redraw, also to false, because a reused cell may still carry the mark of its
  // earlier stone.
  item->SetSelect(markSelected && IsMarked(item, SelectedItemID));
  UI::UIItemScroll<UIItemStone, PoolUIItemStone>::OnRedrawItem(index, item);
}
