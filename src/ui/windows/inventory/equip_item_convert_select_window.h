#pragma once
// The picker of a conversion target: one group per other sub type of the source's item type, in
// ascending sub-type order, each a header with the count of held entries and a list that opens
// from it. A target below the source's grade (or of its grade and a lower rank) asks first.
//
// The template's parts: the group headers (every EquipItemGroupNameBar below the window, in order)
// and the group lists (every EquipItemList, in the same order), paired by index;
// "Popup/BtnConfirm" and "Popup/BtnClose" (buttons).
#include <any>
#include <functional>
#include <vector>

#include "model/items/sub_type.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_window.h"

class EquipItemGroupNameBar;
class EquipItemList;
namespace Item {
class ItemData;
}
namespace ZELRA::Data {
class ItemLevelConvertData;
}

class EquipItemConvertSelectWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "EquipItemConvertSelectWindow";
  // The chosen target, or none when the window closes without one.
  using Callback = std::function<void(Item::ItemData*)>;

  struct EquipGroup {
    SubType subType = SubType::None;
    EquipItemGroupNameBar* itemGroupNameBar = nullptr;
    EquipItemList* itemGroup = nullptr;
    std::vector<Item::ItemData*> listItemData;
  };

  EquipItemConvertSelectWindow() = default;
  EquipItemConvertSelectWindow(const EquipItemConvertSelectWindow& other) : UI::UIWindow(other) {}

  // Nothing while an opening runs or the window is open; the wait spinner stays up until the
  // window is ready.
  static void Show(Item::ItemData* itemData, Callback callback);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void Refresh(Item::ItemData* itemData);
  void OnClose() override;

  void init(Callback onSelect) { callback = std::move(onSelect); }
  // Keeps the entries whose grade is a target grade the row prices.
  static void RemoveUnavailableItem(std::vector<Item::ItemData*>& list, const ZELRA::Data::ItemLevelConvertData* row);
  void OnOpenItemGroup(SubType subType);
  void OnSelectItem(Item::ItemData* itemData);
  void ShowWarningPopup(Item::ItemData* itemData);
  void OnWarningPopup(UICommonPopup::Response res);
  void OnBtnConfirm() {}

  const std::vector<EquipGroup>& Groups() const { return listEquipGroup; }
  Item::ItemData* Source() const { return itemData; }
  Item::ItemData* Pending() const { return selectedItemData; }

  std::vector<EquipItemGroupNameBar*> listItemGroupNameBar;
  std::vector<EquipItemList*> listeEquipList;

 protected:
  void Awake() override;

 private:
  void Answer(Item::ItemData* target);

  static inline bool isLoading = false;

  std::vector<EquipGroup> listEquipGroup;
  // Whether a group's list has been shown once, which wakes its cells.
  std::vector<bool> listAwake_;
  Item::ItemData* itemData = nullptr;
  Callback callback;
  Item::ItemData* selectedItemData = nullptr;
};
