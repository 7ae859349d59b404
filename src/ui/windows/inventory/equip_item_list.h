#pragma once
// The list of equipment icons of the target windows: the transfer targets of an item, or a given
// list, each icon locked with the reason it cannot be chosen.
//
// The template's parts: the cells, every EquipItemIcon below this node in order.
#include <vector>

#include "platform/component.h"
#include "ui/windows/inventory/equip_item_icon.h"

namespace Item {
class ItemData;
}

class EquipItemList : public platform::Component {
 public:
  EquipItemList() = default;
  EquipItemList(const EquipItemList& other) : platform::Component(other) {}

  // Every shown item of the source's type and sub-type from its grade up, held or not, whose grade
  // is a target grade of the source's transfer row.
  void Refresh(const Item::ItemData* source, EquipItemIcon::Callback callback);
  // The list sorted by item number, highest first, one cell each. Items not held are locked with
  // "notown"; held ones that cannot take the source's level with "ui_equip_unavailable_target".
  // More items than cells clone cells from the first.
  void Refresh(const Item::ItemData* source, std::vector<Item::ItemData*>& list, EquipItemIcon::Callback callback);

  std::vector<EquipItemIcon*> listEquipItemIcon;
  std::vector<Item::ItemData*> listItemData;

 protected:
  void Awake() override;

 private:
  EquipItemIcon* CellAt(size_t index);
};
