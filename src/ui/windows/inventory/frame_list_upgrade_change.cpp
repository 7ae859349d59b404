/*
 * Takes over the callback by move, replacing the one from an earlier Refresh.
 */
#include "ui/windows/inventory/frame_list_upgrade_change.h"

#include <utility>

void frameListUpgradeChange::Refresh(Item::ItemData* itemData, Callback onSelect) {
  (void)itemData;
  callback = std::move(onSelect);
}

void frameListUpgradeChange::OnSelectTargetItem(int index) { (void)index; }
