#pragma once
// The equipment list of the decomposition page: five item-type tabs, a sub-type drop-down and a
// filter that keeps only items with copies to spare. A tap on an item asks for the count; the
// confirmed choice is locked in the list and handed to the page.
//
// The template's parts: "Tabs" (with a ToggleGroup) holding the five Toggles in the order of
// LIST_TOGGLE_ITEMTYPE, "Dropdown" (UIDropDown), "ToggleCheckAvailable" (Toggle, its change bound
// to OnCheckAvailableDecompose), "Scroll/Content" (the parent of the icon cells) holding
// "IconTemplate" (an EquipItemIcon cell, hidden, copied for each listed item).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/items/item_data.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "platform/component.h"

namespace platform {
class SceneNode;
class Toggle;
}  // namespace platform
namespace UI {
class UIDropDown;
}
class EquipItemIcon;

class PaneEquipListForlDecompose : public platform::Component {
 public:
  using Callback = std::function<void(int itemId, int decomposeCount)>;
  struct DropdownSubTypeData {
    std::string text;
    SubType subType = SubType::None;
  };
  static inline const std::vector<ItemType> LIST_TOGGLE_ITEMTYPE = {ItemType::Weapon, ItemType::SubWeapon, ItemType::Armor,
                                                                    ItemType::Accessory, ItemType::Boot};

  PaneEquipListForlDecompose() = default;
  PaneEquipListForlDecompose(const PaneEquipListForlDecompose& other) : platform::Component(other) {}

  void Refresh(ItemType type, Callback onSelected);
  void SetEquipItemList(ItemType type);
  void SetSubTypeDropdown(ItemType type);
  void OnDropdownSubType(int index);
  void SetEquipIconList(ItemType type, SubType sub);
  void SetEnableIndex(ItemType type);
  void onTab(bool isOn);
  int GetEnableIndex() const;
  void OnCheckAvailableDecompose(bool isOn);
  void OnSelectItem(Item::ItemData* item);
  void OnTargetConfirmPopup(bool confirmed, int itemId, int decomposeCount);
  void Deselected(bool refreshList);
  // The shown icon of an item number, or none.
  EquipItemIcon* GetEquipItemIcon(int itemId) const;

  // The shown icons, in list order.
  std::vector<EquipItemIcon*> ShownIcons() const;

  std::vector<platform::Toggle*> listToggle;
  UI::UIDropDown* dropdownSubyType = nullptr;
  std::vector<DropdownSubTypeData> dropdownOptions;
  platform::Toggle* toggleCheckAvailableDecompose = nullptr;
  std::vector<EquipItemIcon*> listEquipIcon;
  platform::SceneNode* objPrefabList = nullptr;
  platform::SceneNode* parentPrefab = nullptr;
  ItemType itemType = ItemType::None;
  SubType subType = SubType::None;
  std::vector<Item::ItemData*> listItemData;
  int selectedItemId = 0;
  Callback callback;

 protected:
  void Awake() override;

 private:
  EquipItemIcon* CellAt(size_t index);
  // Whether a listed item shows a lock, as the table of held copies gives it, and its message;
  // spare is the held item's copies that may go.
  bool LockOf(const Item::ItemData* held, int32_t spare, std::string& message) const;

  // Display-only items of rows not held, kept while the list shows them.
  std::unordered_map<int32_t, std::unique_ptr<Item::ItemData>> displayItems_;
};
