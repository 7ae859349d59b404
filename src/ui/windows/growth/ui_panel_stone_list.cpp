/*
 * Shows the current hero's owned stones of one sub-type and rebuilds the list when a tab is
 * switched on. The selected toggle's index gives the sub-type, the inventory fills shown_, and the
 * rows with a count are copied to listData, sorted and handed to the scroll. Clicks travel back
 * from the scroll through OnClickListItem to the callback stored by the first Refresh overload.
 * Item pointers are borrowed from the inventory, so the list never frees them.
 */
#include "ui/windows/growth/ui_panel_stone_list.h"

#include <algorithm>

#include "core/game_context.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_grade.h"
#include "model/items/item_info.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "model/player/hero_data.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_ston_item_scroll.h"

void UIPanelStoneList::Awake() {
  platform::Component::Awake();
  uiScroll = UI::FindPart<UIStonItemScroll>(node(), "Scroll");
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Tabs")) {
    const platform::ObjectRef<UIPanelStoneList> self(this);
    platform::ToggleGroup* group = tabs->GetComponent<platform::ToggleGroup>();
    for (size_t i = 0; i < tabs->childCount(); ++i) {
      platform::Toggle* tab = tabs->GetChild(i)->GetComponent<platform::Toggle>();
      if (tab == nullptr) continue;
      if (group != nullptr) tab->SetGroup(group);
      // Children without a Toggle are skipped, so a tab's index counts toggles, not child nodes.
      listToggle.push_back(tab);
      tab->onValueChanged().AddListener([self](bool isOn) {
        if (UIPanelStoneList* list = self.Get()) list->onTab(isOn);
      });
    }
  }
  if (uiScroll != nullptr) {
    const platform::ObjectRef<UIPanelStoneList> self(this);
    uiScroll->onClick.AddListener([self](UIItemStone* item) {
      if (UIPanelStoneList* list = self.Get()) list->OnClickListItem(item);
    });
  }
}

void UIPanelStoneList::Refresh(std::function<void(UIItemStone*)> onClick) {
  callback = std::move(onClick);
  // Adding the index works only while the tabs stand in the same order as the consecutive
  // StoneSubType values starting at P_Stone.
  Refresh(static_cast<int>(StoneSubType::P_Stone) + GetEnableIndex());
}

void UIPanelStoneList::onTab(bool isOn) {
  // Switching tabs also reports the one turned off; only the one turned on needs a rebuild.
  if (!isOn) return;
  Refresh(static_cast<int>(StoneSubType::P_Stone) + GetEnableIndex());
}

int UIPanelStoneList::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  // With no tab on, or no tabs at all, the first sub-type is used.
  return 0;
}

void UIPanelStoneList::Refresh(int subType) {
  SelectedTabType = static_cast<StoneSubType>(subType);
  // Both lists are emptied first, so without a hero the scroll receives an empty list.
  listData.clear();
  shown_.clear();
  if (HeroData* hero = GameContext::GetCurrentHeroData())
    hero->inventory.GetShowItemList(shown_, ItemType::Stone, static_cast<SubType>(subType), ItemGrade::None);
  // Display-only rows stand for stones not owned.
  for (const Item::ItemData* item : shown_)
    if (item->count >= 1) listData.push_back(item);
  // Unequal values only decide the order: equal ones keep none.
  std::sort(listData.begin(), listData.end(),
            [](const Item::ItemData* a, const Item::ItemData* b) { return SortCompairItem(*a, *b) < 0; });
  if (uiScroll != nullptr) uiScroll->Refresh(&listData);
}

void UIPanelStoneList::OnClickListItem(UIItemStone* item) {
  // The item is read again after the callback, so the callback must not destroy the cell.
  if (callback) callback(item);
  if (uiScroll != nullptr) uiScroll->Select(item != nullptr ? item->Data() : nullptr);
}

void UIPanelStoneList::Select(const Item::ItemData* item) {
  if (uiScroll != nullptr) uiScroll->Select(item);
}

// Asks the scroll to redraw only when a listed stone changed. listData is neither filtered nor
// sorted again here; that takes a Refresh.
void UIPanelStoneList::OnChangeItems(const std::vector<int>& itemNos) {
  if (itemNos.empty() || uiScroll == nullptr) return;
  const bool listed = std::any_of(listData.begin(), listData.end(), [&itemNos](const Item::ItemData* item) {
    return std::find(itemNos.begin(), itemNos.end(), item->no) != itemNos.end();
  });
  if (listed) uiScroll->RefreshByDataChange();
}

bool UIPanelStoneList::IsEquip(const Item::ItemData& item) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  EquipSlot slot = EquipSlot::None;
  return hero != nullptr && hero->equip.IsFittedStone(item.no, slot);
}

// Packs the sort keys into one number, the weightiest first: worn, locked, grade, rank, sub-type.
// The keys stay apart only while grade is below 10 and rank and sub-type are below 100. A worn,
// unlocked stone of grade 3, rank 2, sub-type 1 gives 1000000 + 30000 + 200 + 1 = 1030201, ahead
// of a locked, unworn one of grade 5, rank 0, sub-type 1 with 150001. An item without an info row
// counts 0 for the last three.
int64_t UIPanelStoneList::GetSortValue(const Item::ItemData& item) {
  const Item::ItemInfo* row = item.Info();
  const int64_t grade = row != nullptr ? static_cast<int64_t>(row->Grade()) : 0;
  const int64_t rank = row != nullptr ? static_cast<int64_t>(row->Rank()) : 0;
  const int64_t subType = row != nullptr ? static_cast<int64_t>(row->sub_type) : 0;
  return (IsEquip(item) ? 1 : 0) * 1000000 + (item.lockDecompose ? 1 : 0) * 100000 + grade * 10000 + rank * 100 +
         subType;
}

int64_t UIPanelStoneList::SortCompairItem(const Item::ItemData& a, const Item::ItemData& b) {
  return GetSortValue(b) - GetSortValue(a);
}
