/*
 * Fills another holder's option cache from this one; the row and level are stamped last, after the
 * entries.
 */
#include "model/items/item_option_data_cache.h"

void ItemOptionDataCache::CopyTo(std::unique_ptr<ItemOptionDataCache>& target) const {
  if (!target) target = std::make_unique<ItemOptionDataCache>();
  if (target->ID == ID && target->Level == Level) return;
  target->clear();
  for (const auto& [option, info] : *this) target->try_emplace(option, info);
  target->Set(ID, Level);
}
