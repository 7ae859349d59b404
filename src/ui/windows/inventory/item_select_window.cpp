/*
 * Runs a pick-one list. ShowRoutine loads the template on first use, gets the window with the item
 * numbers and then attaches the callback. Refresh turns the numbers into entries, taps set or
 * clear the single selectedItem, and confirming passes a copy of it to the callback before
 * closing.
 */
#include "ui/windows/inventory/item_select_window.h"

#include <utility>

#include "core/game_context.h"
#include "model/items/item_info.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"

void ItemSelectWindow::Show(std::vector<int32_t> itemIdList, SelectCallback callback) {
  GameContext::RunRoutine(ShowRoutine(std::move(itemIdList), std::move(callback)));
}

// The parameters are taken by value because the coroutine must own them across the wait for the
// template.
platform::Routine ItemSelectWindow::ShowRoutine(std::vector<int32_t> itemIdList, SelectCallback callback) {
  if (!isLoading) {
    platform::Routine load = UI::UIManager::LoadPrefab(ClassName);
    co_await std::move(load);
    isLoading = true;
  }
  if (!UI::UIManager::HasInstance()) co_return;
  ItemSelectWindow* window = UI::UIManager::Instance()->GetOrCreateWidget<ItemSelectWindow, std::vector<int32_t>>(
      std::move(itemIdList));
  if (window != nullptr) window->onSelectedItem = std::move(callback);
}

void ItemSelectWindow::Awake() {
  UI::UIWindow::Awake();
  list = UI::FindPart<UISelectItemScroll>(node(), "Popup/List");
  if (list == nullptr) return;
  list->BindTaps(this);
}

void ItemSelectWindow::Clear() {
  itemList.clear();
  selectedItem.reset();
}

void ItemSelectWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  Clear();
  const auto* numbers = std::any_cast<std::vector<int32_t>>(&uiData);
  if (numbers == nullptr) return;
  for (const int32_t itemNo : *numbers) {
    if (itemNo < 1) continue;
    Item::RewardItemData reward;
    // A number listed twice gives two entries, which the selection treats as one since it compares
    // numbers only.
    reward.Refresh<Item::ItemInfo>(itemNo, 1, false);
    // No such row.
    if (reward.no == 0) continue;
    itemList.push_back(std::move(reward));
  }
  if (list != nullptr) list->Refresh(&itemList, SelectedItem());
}

void ItemSelectWindow::OnClickItem(UIRewardIcon* icon) {
  auto* cell = dynamic_cast<UISelectItem*>(icon);
  if (cell == nullptr || cell->Data() == nullptr) return;
  // With item 5 selected, a tap on item 7 only shows the alert and keeps 5, while another tap on 5
  // clears the selection. With nothing selected, the tapped entry is copied.
  if (selectedItem) {
    if (selectedItem->no != cell->Data()->no) {
      UIAlert::Pop("no_more_select");
      return;
    }
    selectedItem.reset();
    cell->SetSelect(false);
  } else {
    selectedItem = *cell->Data();
  }
  if (list != nullptr) list->Select(SelectedItem());
}

void ItemSelectWindow::OnClickIcon(UISelectItem* clickItem) {
  if (clickItem == nullptr || clickItem->Data() == nullptr) return;
  // The detail window shows the entry as a display-only item of its number.
  Item::RewardItemData shown;
  shown.Refresh<Item::ItemInfo>(clickItem->Data()->no, 0, false);
  ItemDetailWindow::Show(shown);
}

void ItemSelectWindow::OnClickConfirm() {
  if (!selectedItem) {
    UIAlert::Pop("more_select");
    return;
  }
  const Item::RewardItemData chosen = *selectedItem;
  // The entry is copied and the callback moved out before the call, so both stay valid if the
  // callback refreshes or closes this window, and a repeated confirm cannot call it twice.
  SelectCallback callback = std::move(onSelectedItem);
  onSelectedItem = nullptr;
  if (callback) callback(chosen);
  OnClickClose();
}

void ItemSelectWindow::OnClose() {
  Clear();
  onSelectedItem = nullptr;
  UI::UIWindow::OnClose();
}
