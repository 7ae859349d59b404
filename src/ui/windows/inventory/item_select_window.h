#pragma once
// A general pick-one list of item numbers: the player selects one entry, may look at its details,
// and confirms; the chosen entry goes to the opener's callback. Closing it any other way answers
// nothing. A Show while the window is open refreshes it with the new list and replaces the callback.
//
// The template's parts: "Popup/List" (UISelectItemScroll; a tap on a cell selects it, its select
// button opens the item's detail). The confirm and close buttons are bound to OnClickConfirm and
// OnClickClose.
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "model/items/reward_item_data.h"
#include "platform/routine.h"
#include "ui/framework/ui_window.h"

class UIRewardIcon;
class UISelectItem;
class UISelectItemScroll;

class ItemSelectWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "ItemSelectWindow";
  static constexpr size_t LIST_CAPACITY = 12;
  using SelectCallback = std::function<void(const Item::RewardItemData&)>;

  ItemSelectWindow() { itemList.reserve(LIST_CAPACITY); }
  ItemSelectWindow(const ItemSelectWindow& other) : UI::UIWindow(other) { itemList.reserve(LIST_CAPACITY); }

  // Runs ShowRoutine on the scene manager, so that the opening outlives any window.
  static void Show(std::vector<int32_t> itemIdList, SelectCallback callback);
  static platform::Routine ShowRoutine(std::vector<int32_t> itemIdList, SelectCallback callback);
  static bool IsLoading() { return isLoading; }
  // For a fresh resource manager, whose template cache starts empty.
  static void ResetLoading() { isLoading = false; }

  // A std::vector<int32_t> of item numbers; other data leave the list empty.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;
  void Clear();

  void OnClickItem(UIRewardIcon* icon);
  void OnClickIcon(UISelectItem* clickItem);
  void OnClickConfirm();

  const std::vector<Item::RewardItemData>& ItemList() const { return itemList; }
  const Item::RewardItemData* SelectedItem() const { return selectedItem ? &*selectedItem : nullptr; }
  bool HasCallback() const { return static_cast<bool>(onSelectedItem); }

  UISelectItemScroll* list = nullptr;

 protected:
  void Awake() override;

 private:
  // Set once the template has been loaded; never cleared.
  static inline bool isLoading = false;

  std::optional<Item::RewardItemData> selectedItem;
  std::vector<Item::RewardItemData> itemList;
  SelectCallback onSelectedItem;
};
