#pragma once
// An owned item: an item number, the key of its item row, plus the player's state of that item.
// The hero holds one record per number; its copies share the level, upgrade step and failure gauge.
#include <cstdint>
#include <memory>

#include "model/items/item_grade.h"
#include "model/items/item_info.h"
#include "model/items/item_option_data_cache.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"

namespace Item {

class ItemData {
 public:
  ItemData() = default;
  // A copy of the state; the option cache, when there is one, is copied too.
  ItemData(const ItemData& other);
  ItemData& operator=(const ItemData& other);
  // An owned item at level 0, upgrade step 0, not locked.
  ItemData(int32_t itemNo, int32_t count, bool isNew) : no(itemNo), count(count), isNew(isNew) {}
  virtual ~ItemData() = default;

  // The item row of `no`, kept once found; null for a number below 1, logged when missing.
  const ItemInfo* Info() const;
  // The row's item type; None, logged, without a row.
  ItemType Type() const;
  // Weapon or sub-weapon row; false, logged, without a row.
  bool isWeapon() const;
  SubType GetSubType() const;
  ItemGrade Grade() const;
  int32_t Rank() const;
  // At the last upgrade step: upgrade x 10 + 10 reaches the grade's maximum level. The step size
  // is the fixed 10 of the growth rules.
  bool isMaxUpgrade() const;
  // The option values at the current level; rebuilt when there is none yet or its level or row
  // differs from the item's level or number.
  const ItemOptionDataCache& EquipOption() const;

  int32_t no = 0;
  // False for a display-only item.
  bool userHave = true;
  int32_t count = 0;
  int32_t level = 0;
  // Set when the item enters the inventory as a new entry; never saved.
  bool isNew = false;
  int32_t upgrade = 0;
  // Upgrade failure gauge, out of 10000.
  int32_t failCount = 0;
  bool lockDecompose = false;

 private:
  mutable const ItemInfo* info_ = nullptr;
  mutable std::unique_ptr<ItemOptionDataCache> equipOption;
};

}  // namespace Item
