#pragma once
// The bag: the hero's usable items by category tab in a recycling grid, sorted by grade, count or
// kind in either direction; a tapped item opens its use window, and the box tab opens every random
// box of one equipment kind at once.
//
// The template's parts: "Popup/Tabs" (the tab toggles, ToggleObjects in the order All, Box, Potion,
// Normal), "Popup/itemScroll" (UIBagItemScroll), "Popup/UseAll" (ToggleObject, optional: on while
// the box tab shows; holds the four use-all buttons), "Popup/SortButton" with "Label" and "Arrow"
// (the sort label and arrow), "Popup/SortDropDown" (the drop-down panel with its
// BagSortDropDownItem entries). Buttons and toggles are bound on the template to the operations
// registered with the inventory windows' types.
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "model/items/bag_category_type.h"
#include "model/items/sub_type.h"
#include "platform/object.h"
#include "ui/framework/ui_window.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/inventory/bag_sort_type.h"

namespace Item {
class ItemData;
}
namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform
namespace UI {
class ToggleObject;
}
class BagSortDropDownItem;
class UIBagItem;
class UIBagItemScroll;
class UICommonPopup;
class UseBoxBehaviour;

class BagWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "BagWindow";
  using SortType = BagSortType;
  struct SortDropDownOption {
    SortType sortType;
    bool isAscending;
  };
  static constexpr SortDropDownOption sortOptions[] = {
      {SortType::Grade, true}, {SortType::Grade, false}, {SortType::Num, true},
      {SortType::Num, false},  {SortType::Type, true},   {SortType::Type, false},
  };
  static const char* SortOptionKey(SortType type);

  BagWindow();
  BagWindow(const BagWindow& other);
  ~BagWindow() override;

  // Opens the window on a tab (None keeps the All tab); nothing while a creation is under way or
  // while the bag is content-locked (a toast says so).
  static void Show(BagCategoryType categroyType);
  static bool IsLoading() { return isLoading; }
  static void ResetStatics() {
    isLoading = false;
    openCategroyType = BagCategoryType::None;
  }

  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::UIWindow::Refresh;
  void OnClose() override;
  void OnClickClose() override;
  bool OnUpdate(float deltaTime) override;

  // Switches an open window to a tab by its toggle.
  void SelectTab(BagCategoryType tab);
  // Shows a tab: the use-all buttons, the list of that category, sorted.
  void Refresh(int32_t tab);
  // Negative, zero or positive as a sorts before, with or after b.
  int SortCompair(const Item::ItemData* a, const Item::ItemData* b) const;

  void OnClickItem(UIBagItem* bagItem);
  void OnClickDropDownButton();
  void OnClickDorpDownClose();
  void OnSelectSortDorpDown(BagSortDropDownItem* sortItem);
  void OnToggleSortDirection(bool isActive);
  void OnClickUseAllWeaponBox() { OnClickUseAllBox(SubType::Weapon); }
  void OnClickUseAllSubWeaponBox() { OnClickUseAllBox(SubType::Sub_wpn); }
  void OnClickUseAllArmorBox() { OnClickUseAllBox(SubType::Armor); }
  void OnClickUseAllAccessoryBox() { OnClickUseAllBox(SubType::Accessory); }
  void OnClickUseAllBox(SubType equipType);
  void OnUseItem(int itemNo);
  void OnChangeItem(const std::vector<int>& itemNos);

  BagCategoryType SelectedTab() const { return selectTab; }
  SortType CurrentSortType() const { return sortType; }
  bool IsAscendingOrder() const { return isAscendingOrder; }
  const std::vector<Item::ItemData*>& ItemList() const { return itemList; }
  const std::vector<BagSortDropDownItem*>& DropDownItems() const { return dropDownItems; }
  const std::vector<UI::ToggleObject*>& ToggleButtons() const { return toggleButtons; }
  UseBoxBehaviour* Behaviour() const { return useRandomBoxBehaviour.get(); }
  // The confirmation of the last use-all, while it is open.
  UICommonPopup* UseAllConfirm() const;

  platform::SceneNode* toggleRoot = nullptr;
  UIBagItemScroll* itemScroll = nullptr;
  UI::ToggleObject* useAllButtonToggle = nullptr;
  platform::Label* sortTypeLabel = nullptr;
  platform::Image* sortArrowImg = nullptr;
  platform::SceneNode* sortOptionScroll = nullptr;

 protected:
  void Awake() override;

 private:
  // Gives the list to the grid, which draws it through read-only pointers.
  void ShowList();
  void RefreshSortLabel();
  void RefreshSort();
  void SortList();
  void ShowDropDown(bool show);
  void OnConfirmUseRandomBoxAll(int response);
  void OnCompleteUseRandomBox();

  BagCategoryType selectTab = BagCategoryType::None;
  SortType sortType = SortType::Grade;
  bool isAscendingOrder = true;
  std::vector<UI::ToggleObject*> toggleButtons;
  std::vector<Item::ItemData*> itemList;
  std::vector<const Item::ItemData*> shownList;
  std::unique_ptr<UseBoxBehaviour> useRandomBoxBehaviour;
  // The boxes of one use-all, held from the confirmation until the use ends.
  std::unique_ptr<std::vector<Item::ItemData*>> useRandomBoxList;
  std::vector<BagSortDropDownItem*> dropDownItems;
  UI::HudChannels channels_;
  platform::ObjectRef<UI::UIWidget> confirm_;

  static inline bool isLoading = false;
  static inline BagCategoryType openCategroyType = BagCategoryType::None;
};
