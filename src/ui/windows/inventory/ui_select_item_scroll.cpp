/*
 * Draws a reward list in which one item number at a time can be marked. SelectedItemID holds that
 * number: Refresh sets it before the base draws, OnRedrawItem compares each drawn cell with it,
 * and Select changes it and repaints the active cells.
 */
#include "ui/windows/inventory/ui_select_item_scroll.h"

#include "platform/object.h"
#include "ui/windows/inventory/ui_select_item.h"

void UISelectItemScroll::Refresh(const std::vector<Item::RewardItemData>* list, const Item::RewardItemData* selected) {
  SelectedItemID = selected != nullptr ? selected->no : NONE;
  UI::RewardItemScroll::Refresh(list);
}

void UISelectItemScroll::OnRedrawItem(int32_t index, UIRewardIcon* item) {
  UI::RewardItemScroll::OnRedrawItem(index, item);
  auto* cell = dynamic_cast<UISelectItem*>(item);
  if (cell == nullptr || Data() == nullptr) return;
  const platform::ObjectRef<UISelectItemScroll> self(this);
  // Cells are reused, so this runs on each redraw; setting the callback replaces the earlier one
  // and a tap is reported once.
  cell->SetOnClickIcon([self](UISelectItem* clicked) {
    if (UISelectItemScroll* list = self.Get()) list->OnClickIcon(clicked);
  });
  cell->SetSelect((*Data())[static_cast<size_t>(index)].no == SelectedItemID);
}

void UISelectItemScroll::Select(const Item::RewardItemData* reward) {
  SelectedItemID = reward != nullptr ? reward->no : NONE;
  // Cells out of view need no change here, as OnRedrawItem marks them when they are drawn.
  for (const int32_t index : ActiveIndexes()) {
    auto* cell = dynamic_cast<UISelectItem*>(ActiveItem(index));
    if (cell == nullptr) continue;
    const Item::RewardItemData* shown = cell->Data();
    cell->SetSelect(shown != nullptr && shown->no == SelectedItemID);
  }
}

void UISelectItemScroll::OnClickIcon(UISelectItem* cell) { onClickIcon.Invoke(cell); }
