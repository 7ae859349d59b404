/*
 * Lets the player pick one item from a list and gives the choice to the callback passed to Show.
 * The callback is set through init once the window has been created, and a tap in the list reaches
 * it through OnSelectItem. Selecting and closing both empty the stored callback before running it,
 * which is what limits an opening to one answer.
 */
#include "ui/windows/inventory/equip_item_trans_select_window.h"

#include <utility>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "model/items/item_data.h"
#include "platform/object.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_item_list.h"

void EquipItemTransSelectWindow::Show(Item::ItemData* itemData, Callback callback) {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  // A call turned down here or above drops its callback without running it, so the caller gets no
  // answer.
  if (UI::UIManager::Instance()->GetActiveWidget<EquipItemTransSelectWindow>() != nullptr) return;
  isLoading = true;
  std::function<void(EquipItemTransSelectWindow*)> onCreated = [callback = std::move(callback)](EquipItemTransSelectWindow* window) {
    isLoading = false;
    if (window != nullptr) window->init(callback);
  };
  if (GameScene* scene = GameContext::CurrentGameScene())
    scene->CreateWidgetAsync<EquipItemTransSelectWindow, Item::ItemData*>(itemData, std::move(onCreated));
  else
    UI::UIManager::Instance()->CreateWidgetAsync<EquipItemTransSelectWindow, Item::ItemData*>(itemData, std::move(onCreated),
                                                                                             nullptr);
}

void EquipItemTransSelectWindow::Awake() {
  UI::UIWindow::Awake();
  equipList = UI::FindPart<EquipItemList>(node(), "equipList");
}

void EquipItemTransSelectWindow::init(Callback onSelect) { callback = std::move(onSelect); }

void EquipItemTransSelectWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  Item::ItemData* const* item = std::any_cast<Item::ItemData*>(&uiData);
  Refresh(item != nullptr ? *item : nullptr);
}

void EquipItemTransSelectWindow::Refresh(Item::ItemData* itemData) {
  if (equipList == nullptr) return;
  // The list keeps this handler, so it holds a reference that can be tested rather than a bare
  // pointer to the window.
  const platform::ObjectRef<EquipItemTransSelectWindow> self(this);
  equipList->Refresh(itemData, [self](Item::ItemData* chosen) {
    if (EquipItemTransSelectWindow* window = self.Get()) window->OnSelectItem(chosen);
  });
}

void EquipItemTransSelectWindow::OnSelectItem(Item::ItemData* itemData) {
  Callback answer = std::move(callback);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly. The OnClose
  // that follows the choice then finds no callback and does not answer a second time with null.
  callback = nullptr;
  if (answer) answer(itemData);
  OnClickClose();
}

void EquipItemTransSelectWindow::OnClose() {
  // Closing without a choice answers too.
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(nullptr);
  UI::UIWindow::OnClose();
}
