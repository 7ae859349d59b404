/*
 * Shows a list of items in a row of reusable icon cells and locks those that cannot be chosen. The
 * shorter Refresh builds the list from the hero's inventory and the source's transfer row, then
 * passes it to the longer one, which can also be called with a ready list. That one resets the
 * cells, sorts, and draws item i into the cell CellAt gives, cloning cells as needed.
 */
#include "ui/windows/inventory/equip_item_list.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/item_level_trans_data.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

void EquipItemList::Awake() {
  listEquipItemIcon = node()->GetComponentsInChildren<EquipItemIcon>(true);
  for (EquipItemIcon* cell : listEquipItemIcon) cell->node()->SetActive(false);
}

EquipItemIcon* EquipItemList::CellAt(size_t index) {
  if (index < listEquipItemIcon.size()) return listEquipItemIcon[index];
  // The first cell is the pattern for clones, so a list that started without cells can show
  // nothing.
  if (listEquipItemIcon.empty()) return nullptr;
  const EquipItemIcon* first = listEquipItemIcon.front();
  while (listEquipItemIcon.size() <= index) {
    LogUtil::LogWarning(core::Format("장비 아이콘 오브젝트가 부족합니다.{0} index : {1}", "EquipItemIcon", listEquipItemIcon.size()));
    platform::SceneNode* made = platform::Instantiate(*first->node(), first->node()->parent());
    EquipItemIcon* cell = made != nullptr ? made->GetComponent<EquipItemIcon>() : nullptr;
    if (cell == nullptr) return nullptr;
    listEquipItemIcon.push_back(cell);
  }
  return listEquipItemIcon[index];
}

void EquipItemList::Refresh(const Item::ItemData* source, EquipItemIcon::Callback callback) {
  listItemData.clear();
  HeroData* hero = GameContext::GetCurrentHeroData();
  // The empty list still goes through the other Refresh, which unlocks and hides the cells left
  // from the previous source.
  if (source == nullptr || hero == nullptr) {
    Refresh(source, listItemData, std::move(callback));
    return;
  }
  // 1, 2.
  const ZELRA::Data::ItemLevelTransData* trans = source->GetItemLevelTransData();
  hero->inventory.GetShowItemList(listItemData, source->Type(), source->GetSubType(), source->Grade());
  // 3.
  std::erase_if(listItemData, [trans](const Item::ItemData* item) {
    // A source without a transfer row keeps no entries at all.
    return trans == nullptr || !trans->dic_targetgrade_price.contains(item->Grade());
  });
  // 4.
  Refresh(source, listItemData, std::move(callback));
}

void EquipItemList::Refresh(const Item::ItemData* source, std::vector<Item::ItemData*>& list,
                            EquipItemIcon::Callback callback) {
  // 1.
  for (EquipItemIcon* cell : listEquipItemIcon) {
    // Cells beyond the new list's length stay hidden, so 3 items after 5 leave none of the old
    // ones visible.
    cell->SetLock(false, "");
    cell->node()->SetActive(false);
  }
  // 2.
  std::sort(list.begin(), list.end(), [](const Item::ItemData* a, const Item::ItemData* b) { return a->no > b->no; });
  // 3, 4.
  StringManager* texts = StringManager::Instance();
  // The sort reordered the caller's own vector, so cell i and list[i] match for the caller too.
  for (size_t i = 0; i < list.size(); ++i) {
    EquipItemIcon* cell = CellAt(i);
    if (cell == nullptr) return;
    Item::ItemData* item = list[i];
    cell->node()->SetActive(true);
    cell->Refresh(item, callback);
    // Locking has to follow the cell's Refresh, which hides the lock and turns the button on.
    if (item->count < 1) {
      cell->SetLock(true, texts->GetText("notown"));
      continue;
    }
    if (source == nullptr) continue;
    // For a source of grade 3, rank 2 and level 20, a target of the same sub type and grade with
    // rank 2 is locked, and so is a grade 4 one at level 20; grade 4 at level 5 stays open.
    const bool sameKind = item->Grade() == source->Grade() && item->GetSubType() == source->GetSubType();
    if ((sameKind && item->Rank() <= source->Rank()) || item->level >= source->level)
      cell->SetLock(true, texts->GetText("ui_equip_unavailable_target"));
  }
}
