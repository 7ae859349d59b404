/*
 * Adds focus by map number and per-group height to the recycling list. SetFocus finds the chapter
 * holding the map and unfolds it if needed, while GetUISize measures a group with a borrowed item.
 */
#include "ui/windows/dungeon/ui_map_scroll.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

// The header declares these instantiations extern, so this is the place that emits their code;
// removing them would break linking.
template class UI::InfinityScrollRect<UIMapGroupItem, QuickMoveData, UIMapGroupItemPool>;
template class UI::InfinityScrollIrregularRect<UIMapGroupItem, QuickMoveData, UIMapGroupItemPool>;

void UIMapScroll::SetFocus(int32_t mapNo) {
  if (dataList == nullptr) return;
  for (size_t i = 0; i < dataList->size(); ++i) {
    const QuickMoveData& group = (*dataList)[i];
    // A map found in no group changes nothing: no group opens and the focus stays.
    if (group.IndexOf(mapNo) == -1) continue;
    if (group.IsOpen) {
      SetFocusByIndex(static_cast<int32_t>(i), false);
      return;
    }
    group.Open();
    // Its height changed: measured again before the focus.
    OnChangeItemSize();
    SetFocusByIndex(static_cast<int32_t>(i), true);
    return;
  }
}

platform::Vector2 UIMapScroll::GetUISize(const QuickMoveData& data) {
  if (pool == nullptr) return GetPivotBaseSize();
  UIMapGroupItem* item = pool->Pop(node());
  if (item == nullptr) return GetPivotBaseSize();
  item->Refresh(data);
  // Read before the push, because returning the item makes it forget its group and it would then
  // measure as closed.
  const platform::Vector2 size = item->GetSize();
  pool->Push(item);
  return size;
}

platform::Vector2 UIMapScroll::GetPivotBaseSize() {
  const platform::RectTransform* rect = itemPrefab != nullptr ? itemPrefab->GetComponent<platform::RectTransform>() : nullptr;
  return rect != nullptr ? rect->sizeDelta() : platform::Vector2{};
}
