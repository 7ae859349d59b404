/*
 * Opens the promotion page for one item and lets the player step through the opener's items. Show
 * starts an asynchronous creation whose callback hands the window the finder and the close
 * callback. After that, Refresh and the arrow buttons both go through RefreshNeighbours, which
 * asks the finder again around the item now shown. Closing reports the item last shown to the
 * opener, then drops the item pointers, because the window is reusable.
 */
#include "ui/windows/inventory/equip_item_promotion_window.h"

#include <utility>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "platform/ui/button.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/page_equip_promotion.h"

namespace {

// The next row is the one numbered one higher: item 104 has one only if the table holds 105.
// Without a table manager the answer is no.
bool HasNextRow(const Item::ItemData* item) {
  return item != nullptr && TableManager::HasInstance() && TableManager::Instance()->Get<Item::ItemInfo>(item->no + 1) != nullptr;
}

}  // namespace

void EquipItemPromotionWindow::Show(Item::ItemData* item, EqupItemInfoWindow::FoundItem delegateFoundItem,
                                    CloseCallback callbackClose) {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  std::function<void(EquipItemPromotionWindow*)> onCreated =
      [item, finder = std::move(delegateFoundItem), close = std::move(callbackClose)](EquipItemPromotionWindow* window) {
        // Cleared before the null test, so a creation that yields no window does not block later
        // calls of Show.
        isLoading = false;
        if (window == nullptr) return;
        window->SetDelegateFoundItem(item, finder);
        window->callbackClose = close;
      };
  if (GameScene* scene = GameContext::CurrentGameScene())
    scene->CreateWidgetAsync<EquipItemPromotionWindow, Item::ItemData*>(item, std::move(onCreated));
  else
    UI::UIManager::Instance()->CreateWidgetAsync<EquipItemPromotionWindow, Item::ItemData*>(item, std::move(onCreated), nullptr);
}

void EquipItemPromotionWindow::Awake() {
  UI::UIWindow::Awake();
  btnPrev = UI::FindPart<platform::Button>(node(), "btnPrev");
  btnNext = UI::FindPart<platform::Button>(node(), "btnNext");
  pagePromotion = UI::FindPart<PageEquipPromotion>(node(), "pagePromotion");
}

void EquipItemPromotionWindow::Refresh(const std::any& uiData) {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing; the page is then refreshed with no item.
  Item::ItemData* const* item = std::any_cast<Item::ItemData*>(&uiData);
  Refresh(item != nullptr ? *item : nullptr);
}

void EquipItemPromotionWindow::Refresh(Item::ItemData* itemData) {
  UI::UIWindow::Refresh();
  currItemData = itemData;
  RefreshNeighbours(itemData, false);
  if (pagePromotion != nullptr) pagePromotion->Refresh(itemData);
}

void EquipItemPromotionWindow::SetDelegateFoundItem(Item::ItemData* itemData, EqupItemInfoWindow::FoundItem finder) {
  delegateFoundItem = std::move(finder);
  // A Refresh made before the finder was set found no neighbours, so the arrows are worked out
  // again here.
  RefreshNeighbours(itemData, true);
}

void EquipItemPromotionWindow::RefreshNeighbours(Item::ItemData* itemData, bool needCopies) {
  prevItemData = nullptr;
  nextItemData = nullptr;
  bool hasPrev = false;
  bool hasNext = false;
  if (delegateFoundItem) {
    hasPrev = delegateFoundItem(itemData, false, prevItemData) && prevItemData != nullptr;
    // A finder may write its output and still answer false; the reset keeps OnBtnPrev from going
    // to such an item.
    if (!hasPrev) prevItemData = nullptr;
    const bool found = delegateFoundItem(itemData, true, nextItemData) && nextItemData != nullptr;
    if (!found) nextItemData = nullptr;
    hasNext = found && HasNextRow(nextItemData) && (!needCopies || nextItemData->EnoughPromotionCount());
  }
  UI::SetPartActive(btnPrev, hasPrev);
  UI::SetPartActive(btnNext, hasNext);
}

void EquipItemPromotionWindow::OnBtnPrev() {
  if (prevItemData != nullptr) Refresh(prevItemData);
}

void EquipItemPromotionWindow::OnBtnNext() {
  if (nextItemData != nullptr) Refresh(nextItemData);
}

void EquipItemPromotionWindow::OnClose() {
  delegateFoundItem = nullptr;
  if (callbackClose) {
    // Moved out and cleared before the call, so a close made from inside the callback cannot run
    // it twice. It has to run before currItemData is cleared below.
    CloseCallback callback = std::move(callbackClose);
    callbackClose = nullptr;
    callback(currItemData);
  }
  currItemData = nullptr;
  prevItemData = nullptr;
  nextItemData = nullptr;
  UI::UIWindow::OnClose();
}
