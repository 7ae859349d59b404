#pragma once
// The wear page: the six stone slots, the total of the worn stones' options, and the stone list;
// a tapped slot or stone opens the stone's detail popup, whose buttons wear, release, lock and
// unlock. The model changes at once; the hero's stats wait for the window's close.
//
// The template's parts: "Slots" (six UISlotStatStone children, Stone1 to Stone6), "StatusBox"
// (optional UILayoutSorter) with "TxtStatus" (Label), and "StoneList" (UIPanelStoneList).
#include <string>
#include <vector>

#include "model/items/equip_slot.h"
#include "model/stats/character_runtime_stat.h"
#include "ui/windows/growth/page_stat_stone.h"
#include "ui/windows/growth/stat_stone_info_result.h"

namespace Item {
class ItemData;
}
namespace platform {
class Label;
}
class StatDisplayOrder;
class UILayoutSorter;
class UIItemStone;
class UISlotStatStone;

class PageStatStoneWear : public PageStatStone {
 public:
  static constexpr const char* ClassName = "PageStatStoneWear";

  PageStatStoneWear() = default;
  PageStatStoneWear(const PageStatStoneWear& other)
      : PageStatStone(other), slotIconScale(other.slotIconScale), statOrderAddress(other.statOrderAddress) {}

  void Refresh() override;
  bool Hide() override;

  void SetWearItemList(EquipSlot selectSlot);
  void SetWearStatus();
  void SetSelectSlot(EquipSlot slot);
  EquipSlot GetSlotTypeSelected() const;
  void SetWearItem(EquipSlot slot, Item::ItemData* stone);
  void OnBtnSlot(UISlotStatStone* slot);
  void OnBtnItem(UIItemStone* item);
  void OnInfoPoup(StatStoneInfoResult result, Item::ItemData* stone);

  bool IsDirty() const { return isDirty; }

  std::vector<UISlotStatStone*> listSlot;
  platform::SceneNode* objTxtBox = nullptr;
  platform::Label* txtStatus = nullptr;
  UILayoutSorter* statlayoutSorter = nullptr;
  StatDisplayOrder* statDisplayOrder = nullptr;
  ItemOptionDoubleMap applyStats;
  // Template values.
  float slotIconScale = 1.0f;
  std::string statOrderAddress;

 protected:
  void Awake() override;

 private:
  void RefreshSlot(EquipSlot slot);
  void OpenInfo(Item::ItemData* stone, EquipSlot slot);

  bool isDirty = false;
  std::vector<ItemOption> displayOrder_;
};
