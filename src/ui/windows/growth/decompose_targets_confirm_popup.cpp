/*
 * Asks for confirmation before a list of items is decomposed. Show has the scene create the popup
 * with a UIData, Refresh fills the labels and the scroll from it, and Init then hands over the
 * caller's callback. Confirming and closing both take the callback out before calling it, which is
 * what limits the answer to one.
 */
#include "ui/windows/growth/decompose_targets_confirm_popup.h"

#include <utility>

#include "core/game_context.h"
#include "platform/object.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_ston_item_scroll.h"

void DecomposeTargetsConfirmPopup::Show(const std::string& msg1, const std::string& msg2, ItemList itemList,
                                        Callback onAnswer) {
  if (isLoading) return;
  if (itemList == nullptr || itemList->empty()) {
    UIAlert::Pop("break_nothing_txt");
    return;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  scene->CreateWidgetAsync<DecomposeTargetsConfirmPopup, UIData>(
      UIData{msg1, msg2, std::move(itemList)}, [onAnswer = std::move(onAnswer)](DecomposeTargetsConfirmPopup* popup) {
        isLoading = false;
        if (popup != nullptr) popup->Init(onAnswer);
      });
}

void DecomposeTargetsConfirmPopup::Awake() {
  UI::UIWindow::Awake();
  txtMsg = UI::FindPart<platform::Label>(node(), "Popup/TxtMsg");
  txtMsg2 = UI::FindPart<platform::Label>(node(), "Popup/TxtMsg2");
  itemScroll = UI::FindPart<UIStonItemScroll>(node(), "Popup/ItemScroll");
}

void DecomposeTargetsConfirmPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  const auto* shown = std::any_cast<UIData>(&data);
  if (shown == nullptr) {
    Close();
    return;
  }
  if (txtMsg != nullptr) txtMsg->SetText(shown->msg1);
  if (txtMsg2 != nullptr) txtMsg2->SetText(shown->msg2);
  dataList = shown->itemList;
  // shown_ points into the vector that dataList keeps alive, so the two have to change together.
  shown_.clear();
  if (dataList != nullptr)
    for (const Item::ItemData& item : *dataList) shown_.push_back(&item);
  if (itemScroll != nullptr) itemScroll->Refresh(&shown_);
}

void DecomposeTargetsConfirmPopup::OnBtnConfirm() {
  // Emptied before Close, so that OnClose finds no callback and does not add a "no" after the
  // "yes".
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(true, dataList);
  Close();
}

void DecomposeTargetsConfirmPopup::OnClose() {
  UI::UIWindow::OnClose();
  // Any other way out answers no.
  Callback answer = std::move(callback);
  callback = nullptr;
  ItemList list = std::move(dataList);
  dataList = nullptr;
  shown_.clear();
  // The scroll gets the empty view while the local list still holds the items its old pointers
  // refer to.
  if (itemScroll != nullptr) itemScroll->Refresh(&shown_);
  if (answer) answer(false, std::move(list));
}
