/*
 * Fills a list of stat rows from an item's options in two passes over the same option set, main
 * options first and the others after. Each pass takes rows from one shared counter, so the second
 * carries on where the first stopped, and the divider is placed between the passes once the last
 * main row is known. Awake collects the rows and hides them, and every Refresh starts from that
 * hidden state, so rows left from a longer list do not show.
 */
#include "ui/windows/inventory/equip_item_stat_desc_list.h"

#include <algorithm>
#include <optional>

#include "core/enum_helper.h"
#include "model/items/item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_item_info_column.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

namespace {

// A null list contains nothing, so an item without main options has all its options drawn in the
// second pass.
bool Contains(const std::vector<ItemOption>* list, ItemOption option) {
  return list != nullptr && std::find(list->begin(), list->end(), option) != list->end();
}

}  // namespace

void EquipItemStatDescList::Awake() {
  if (platform::SceneNode* rows = UI::FindNode(node(), "Rows"))
    listUIItemStatDescriptionDetail = rows->GetComponentsInChildren<UIItemStatDescriptionDetail>(true);
  rtMainStatDownLine = UI::FindNode(node(), "Rows/MainStatDownLine");
  txtExplain = UI::FindPart<platform::Label>(node(), "TxtExplain");
  column = node()->GetComponentInChildren<UIItemInfoColumn>(true);
  rectTransform = node()->GetComponent<platform::RectTransform>();
  HideAll();
}

void EquipItemStatDescList::HideAll() {
  for (UIItemStatDescriptionDetail* row : listUIItemStatDescriptionDetail) UI::SetPartActive(row, false);
}

void EquipItemStatDescList::PlaceDivider(const platform::SceneNode* after) {
  if (rtMainStatDownLine == nullptr) return;
  if (after == nullptr) {
    const UIItemStatDescriptionDetail* first =
        listUIItemStatDescriptionDetail.empty() ? nullptr : listUIItemStatDescriptionDetail.front();
    if (first != nullptr && first->node()->parent() == rtMainStatDownLine->parent())
      rtMainStatDownLine->SetSiblingIndex(first->node()->GetSiblingIndex());
    return;
  }
  // Sibling indices compare only under one parent, so a node from elsewhere leaves the divider
  // where it is.
  if (after->parent() != rtMainStatDownLine->parent()) return;
  const int target = after->GetSiblingIndex();
  // Taken out first, the divider leaves a gap before the node when it stood above it.
  rtMainStatDownLine->SetSiblingIndex(rtMainStatDownLine->GetSiblingIndex() < target ? target : target + 1);
}

void EquipItemStatDescList::Refresh(const Item::ItemData* item, const Item::ItemData* equipItem) {
  // 1, 2.
  HideAll();
  if (item == nullptr || item->Info() == nullptr) return;
  const ItemOptionDataCache& options = item->EquipOption();
  if (options.empty()) return;
  const std::vector<ItemOption>* mainOptions = item->GetMainOptions();
  // Null when no item is worn, which is different from a worn item that lacks the option.
  const ItemOptionDataCache* worn = equipItem != nullptr ? &equipItem->EquipOption() : nullptr;

  size_t rowIndex = 0;
  // Draws one option into the next row. With two main options, these take rows 0 and 1 and the
  // first other option takes row 2.
  const auto draw = [&](const ItemOptionDataCacheInfo& info) -> UIItemStatDescriptionDetail* {
    UIItemStatDescriptionDetail* row = GetOrCloneStatRow(listUIItemStatDescriptionDetail, rowIndex++);
    if (row == nullptr) return nullptr;
    std::optional<float> equipValue;
    if (worn != nullptr) {
      const auto found = worn->find(info.optionType);
      // With nothing worn the value stays empty and nothing is compared; a worn item without this
      // option gives 0, so the whole value counts as a difference.
      equipValue = found != worn->end() ? found->second.currValue : 0.0f;
    }
    row->node()->SetActive(true);
    row->Refresh(info.optionType, EnumHelper<ItemOption>::GetStringKey(info.optionType), info.currValue, info.upValue,
                 equipValue);
    return row;
  };
  // 3. Main options first, in the order of the option set, the divider after them.
  const UIItemStatDescriptionDetail* lastMain = nullptr;
  for (const auto& [option, info] : options)
    if (Contains(mainOptions, option))
      if (UIItemStatDescriptionDetail* row = draw(info)) lastMain = row;
  // The row drawn last in the first pass marks the end of the main options; with none drawn, the
  // divider goes by the first row instead.
  PlaceDivider(lastMain != nullptr ? lastMain->node() : nullptr);
  // 4.
  for (const auto& [option, info] : options)
    if (!Contains(mainOptions, option)) draw(info);
  // 7.
  UIHelper::SetItemExplainLabel(txtExplain, item);
  // Rows have just been switched on and off and the explanation has changed, so the layout is
  // rebuilt at once, ahead of the column's refresh.
  if (rectTransform != nullptr) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectTransform);
  if (column != nullptr) column->Refresh();
}
