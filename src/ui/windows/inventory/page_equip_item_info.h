#pragma once
// The info panel of the equipment info window: the item's labels, its icon and its options
// compared with the hero's worn item of the same slot.
//
// The template's parts: "txtName", "itemTypeLabel", "txtCategory", "txtSubType", "txtGrade",
// "txtCharm", "txtEquipStatus" (labels), "uiItemIcon" (EquipItemIcon) and
// "uiEquipItemStatDescList" (EquipItemStatDescList).
#include "platform/component.h"
#include "platform/ui/label.h"

namespace Item {
class ItemData;
}
class EquipItemIcon;
class EquipItemStatDescList;

class PageEquipItemInfo : public platform::Component {
 public:
  static constexpr const char* ClassName = "PageEquipItemInfo";

  void Refresh(Item::ItemData* itemData);
  // The worn item the panel compares the item with: the one in its slot, for an accessory the
  // worn accessory of the same sub-type; none for other types.
  static Item::ItemData* FindComparedItem(const Item::ItemData& itemData);

  Item::ItemData* ComparedItem() const { return comparedItem; }

  platform::Label* txtName = nullptr;
  platform::Label* itemTypeLabel = nullptr;
  platform::Label* txtCategory = nullptr;
  platform::Label* txtSubType = nullptr;
  platform::Label* txtGrade = nullptr;
  platform::Label* txtCharm = nullptr;
  platform::Label* txtEquipStatus = nullptr;
  EquipItemIcon* uiItemIcon = nullptr;
  EquipItemStatDescList* uiEquipItemStatDescList = nullptr;

 protected:
  void Awake() override;

 private:
  Item::ItemData* comparedItem = nullptr;
};
