/*
 * Fills a column of stat rows from a stone's options. Refresh hides every row, then
 * RefreshEquipStats shows one row per matching option, taking rows from the shared list by a
 * running index. HideAll and ShownRows rely on the rows' active flags, so no separate count is
 * kept.
 */
#include "ui/windows/growth/ui_stat_desc_list.h"

#include <algorithm>
#include <optional>

#include "core/enum_helper.h"
#include "model/items/item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

void UIStatDescList::Awake() {
  listUIItemStatDescriptionDetail = node()->GetComponentsInChildren<UIItemStatDescriptionDetail>(true);
  rectTransform = node()->GetComponent<platform::RectTransform>();
  HideAll();
}

void UIStatDescList::HideAll() {
  for (UIItemStatDescriptionDetail* row : listUIItemStatDescriptionDetail) UI::SetPartActive(row, false);
}

int UIStatDescList::ShownRows() const {
  return static_cast<int>(std::count_if(listUIItemStatDescriptionDetail.begin(), listUIItemStatDescriptionDetail.end(),
                                        [](const UIItemStatDescriptionDetail* row) {
                                          return row != nullptr && row->node()->activeSelf();
                                        }));
}

void UIStatDescList::Refresh(const Item::ItemData* itemData, const Item::ItemData* equipItemData) {
  // Hiding first means that each early return below leaves an empty column instead of the previous
  // stone's rows.
  HideAll();
  if (itemData == nullptr || itemData->Info() == nullptr) return;
  int labelIndex = 0;
  const std::vector<ItemOption>* mainOption = itemData->GetMainOptions();
  if (itemData->EquipOption().empty()) return;
  RefreshEquipStats(*itemData, equipItemData, labelIndex, mainOption, true);
  // The number of visible rows may have changed, so the layout is recomputed now instead of
  // waiting for a later pass.
  if (rectTransform != nullptr) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectTransform);
}

// Draws either the main options or the others, as isMainDraw chooses, in the order of the stone's
// option cache. With a null mainOption no option counts as main, so a main pass draws nothing.
void UIStatDescList::RefreshEquipStats(const Item::ItemData& targetItemData, const Item::ItemData* equipItemData,
                                       int& labelIndex, const std::vector<ItemOption>* mainOption, bool isMainDraw) {
  const ItemOptionDataCache* compare = equipItemData != nullptr ? &equipItemData->EquipOption() : nullptr;
  for (const auto& [option, info] : targetItemData.EquipOption()) {
    const bool isMain = mainOption != nullptr && std::find(mainOption->begin(), mainOption->end(), option) != mainOption->end();
    if (isMain != isMainDraw) continue;
    // Warns and copies the first row when the template has too few.
    UIItemStatDescriptionDetail* row = GetOrCloneStatRow(listUIItemStatDescriptionDetail, static_cast<size_t>(labelIndex));
    if (row == nullptr) return;
    std::optional<float> equipValue;
    if (compare != nullptr) {
      const auto found = compare->find(option);
      // An empty optional means there is no stone to compare with, while 0 means that the stone
      // lacks this option.
      equipValue = found != compare->end() ? found->second.currValue : 0.0f;
    }
    // Shown first: a row never shown finds its labels only then.
    row->node()->SetActive(true);
    row->Refresh(info.optionType, EnumHelper<ItemOption>::GetStringKey(info.optionType), info.currValue, info.upValue,
                 equipValue);
    // Advances only for drawn options, so skipped ones leave no gap: main, other, main fills rows
    // 0 and 1.
    ++labelIndex;
  }
}
