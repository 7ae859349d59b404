/*
 * Allocates the payload on the first raise and passes the same pointer every time.
 */
#include "core/game_event_channels.h"

void GameEventEquipItem::Raise(EquipSlot slotType, Item::ItemData* itemData) {
  if (!info_) info_ = std::make_unique<GameEventEquipItemInfo>();
  info_->slotType = slotType;
  info_->itemData = itemData;
  Raise(info_.get());
}
