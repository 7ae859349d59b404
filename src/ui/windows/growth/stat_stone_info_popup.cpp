/*
 * Shows one stone beside the one worn in a chosen slot and reports each button press to the caller
 * through a callback. Show queues the opening through a routine, and the request then arrives in
 * Refresh as a ShowInfo, which the popup keeps until it closes. The popup does not wear, release
 * or lock anything itself: it reports the result first and then redraws from whatever state the
 * callback left behind.
 */
#include "ui/windows/growth/stat_stone_info_popup.h"

#include <any>
#include <utility>

#include "core/game_context.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_stat_desc_list.h"

// A call refused by any of the early returns gets no callback. The loading flag is raised only
// after the last of them, so a refused call does not block the next one.
void StatStoneInfoPopup::Show(Item::ItemData* selectItem, EquipSlot selectedSlot,
                              std::function<void(Result, Item::ItemData*)> callback) {
  if (isLoading) return;
  if (NetworkManager::ContentLock(ContentsType::StatStone)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance() || selectItem == nullptr) return;
  isLoading = true;
  UI::UIManager::Instance()->StartRoutine(
      UI::OpenNextFrame<StatStoneInfoPopup, StatStoneInfoPopup::ShowInfo>(platform::ObjectRef<GameScene>(scene), ShowInfo{selectItem, selectedSlot, std::move(callback)}));
}

void StatStoneInfoPopup::Awake() {
  UI::UIWindow::Awake();
  uiIcon = UI::FindPart<UIItemStone>(node(), "Popup/UIItemStone");
  txtName = UI::FindPart<platform::Label>(node(), "Popup/TxtName");
  txtItemType = UI::FindPart<platform::Label>(node(), "Popup/TxtItemType");
  txtGrade = UI::FindPart<platform::Label>(node(), "Popup/TxtGrade");
  uiListStatDesc = UI::FindPart<UIStatDescList>(node(), "Popup/StatList");
  uiListWearStatDesc = UI::FindPart<UIStatDescList>(node(), "Popup/WearStatList");
  objWear = UI::FindNode(node(), "Popup/BtnWear");
  objRelease = UI::FindNode(node(), "Popup/BtnRelease");
  objLock = UI::FindNode(node(), "Popup/BtnLock");
  objUnlock = UI::FindNode(node(), "Popup/BtnUnlock");
}

void StatStoneInfoPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  const auto* shown = std::any_cast<ShowInfo>(&data);
  // Data of another type leaves the previous request in place, and nothing is redrawn.
  if (shown == nullptr) return;
  info = *shown;
  Redraw();
  Item::ItemData* stone = info.selectItem;
  // The mark is cleared after Redraw, so the first drawing still sees the stone as new. Later
  // refreshes find it cleared and send no second event.
  if (stone != nullptr && stone->isNew && stone->userHave) {
    stone->isNew = false;
    UI::UIManager::SendEventItemChange({stone->no});
  }
}

void StatStoneInfoPopup::Redraw() {
  if (uiIcon != nullptr) uiIcon->Refresh(info.selectItem);
  RefreshUI();
}

void StatStoneInfoPopup::RefreshUI() {
  RefresBtn();
  const Item::ItemData* stone = info.selectItem;
  UIHelper::SetItemNameLabel(txtName, stone);
  UIHelper::SetItemSubLabel(txtItemType, stone);
  UIHelper::SetItemGradeLabel(txtGrade, stone);
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // No hero or no chosen slot gives 0, the same as an empty slot. The worn list is then hidden and
  // the stone is compared with null. With a worn stone, each list receives the other stone as its
  // comparison.
  const int32_t wornNo =
      hero != nullptr && info.selectedSlot != EquipSlot::None ? hero->equip.Get(info.selectedSlot) : 0;
  const Item::ItemData* worn = wornNo > 0 ? hero->inventory.Get(wornNo) : nullptr;
  UI::SetPartActive(uiListWearStatDesc, wornNo > 0);
  if (wornNo > 0 && uiListWearStatDesc != nullptr) uiListWearStatDesc->Refresh(worn, stone);
  if (uiListStatDesc != nullptr) uiListStatDesc->Refresh(stone, worn);
}

// Both buttons go off first, so at most one comes back. A stone already worn offers release
// whatever slot was chosen; an unworn one offers wear only when a slot was given, and otherwise
// neither shows.
void StatStoneInfoPopup::RefresBtn() {
  const Item::ItemData* stone = info.selectItem;
  if (objWear != nullptr) objWear->SetActive(false);
  if (objRelease != nullptr) objRelease->SetActive(false);
  EquipSlot wornSlot = EquipSlot::None;
  if (stone != nullptr && stone->IsEquipItem(wornSlot)) {
    if (objRelease != nullptr) objRelease->SetActive(true);
  } else if (info.selectedSlot != EquipSlot::None) {
    if (objWear != nullptr) objWear->SetActive(true);
  }
  const bool locked = stone != nullptr && stone->lockDecompose;
  if (objLock != nullptr) objLock->SetActive(!locked);
  if (objUnlock != nullptr) objUnlock->SetActive(locked);
}

// An empty callback is skipped, so a caller may pass none.
void StatStoneInfoPopup::Report(Result result) {
  // A copy: the caller may open another popup from its answer.
  if (auto callback = info.callback) callback(result, info.selectItem);
}

// The report comes before the redraw because the buttons and stat lists read the equipment the
// callback may just have changed.
void StatStoneInfoPopup::OnBtnWear() {
  Report(Result::Wear);
  Redraw();
}

void StatStoneInfoPopup::OnBtnRelease() {
  Report(Result::Release);
  Redraw();
}

// Locking affects just the lock buttons and the icon's lock mark, so the labels and stat lists are
// not redrawn.
void StatStoneInfoPopup::OnBtnLock() {
  Report(Result::Lock);
  RefresBtn();
  if (uiIcon != nullptr) uiIcon->RefreshLockObj(info.selectItem);
}

void StatStoneInfoPopup::OnBtnUnlock() {
  Report(Result::Unlock);
  RefresBtn();
  if (uiIcon != nullptr) uiIcon->RefreshLockObj(info.selectItem);
}

void StatStoneInfoPopup::OnClose() {
  UI::UIWindow::OnClose();
  // Close must be reported before the request is reset, since Report takes both the callback and
  // the stone from it. The reset then drops the callback with everything it captured.
  Report(Result::Close);
  info = ShowInfo{};
}
