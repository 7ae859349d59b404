/*
 * Asks how many copies of an item to decompose and reports the choice through a callback. Show
 * checks the item, parks the callback in a static and starts a routine that creates the popup a
 * frame later; OnOpened then moves the callback into the popup. Buttons and slider all go through
 * SetDecomposeCount, which limits the count and redraws it.
 */
#include "ui/windows/inventory/decompose_target_confirm_popup.h"

#include <cmath>
#include <string>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/items/item_info.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_item_icon.h"

namespace {

// A frame's wait before the opening keeps a second call of the same frame out (see the window's).
// The caller's answer waits in the popup class until the popup exists.
platform::Routine OpenNextFrame(Item::ItemData item, platform::ObjectRef<GameScene> scene) {
  co_await platform::NextFrame{};
  // The manager may be gone after the wait. OnOpened would then not run, so the flag and the
  // parked callback are cleared here; otherwise later calls of Show would stay refused.
  if (!UI::UIManager::HasInstance()) {
    DecomposeTargetConfirmPopup::ResetLoading();
    co_return;
  }
  // Made before the wait: no temporary of the call lives across the suspension.
  platform::Routine open = UI::UIManager::Instance()->CreateWidgetAsyncRoutine<DecomposeTargetConfirmPopup, Item::ItemData>(
      std::move(item), &DecomposeTargetConfirmPopup::OnOpened, scene.Get());
  co_await std::move(open);
}

}  // namespace

// A refused call drops onAnswer without calling it.
void DecomposeTargetConfirmPopup::Show(const Item::ItemData& item, Callback onAnswer) {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  // The count runs from 1 to the copies that may go, so an item without one has nothing to pick.
  if (item.count < 1 || ConstantDataTable::GetAvailableDecomposeCount(&item) < 1) {
    UIAlert::Pop("break_nothing_txt");
    return;
  }
  isLoading = true;
  GameScene* scene = GameContext::CurrentGameScene();
  // Parked before the routine starts, because OnOpened takes it from here. One slot is enough, as
  // isLoading keeps a second opening out.
  pendingCallback = std::move(onAnswer);
  UI::UIManager::Instance()->StartRoutine(OpenNextFrame(item, platform::ObjectRef<GameScene>(scene)));
}

void DecomposeTargetConfirmPopup::OnOpened(DecomposeTargetConfirmPopup* popup) {
  // Cleared for a null popup too, so a failed creation does not block the next one; its callback
  // is dropped uncalled.
  isLoading = false;
  Callback answer = std::move(pendingCallback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  pendingCallback = nullptr;
  if (popup != nullptr) popup->callback = std::move(answer);
}

void DecomposeTargetConfirmPopup::ResetLoading() {
  isLoading = false;
  pendingCallback = nullptr;
}

void DecomposeTargetConfirmPopup::Awake() {
  UI::UIWindow::Awake();
  txtTitle = UI::FindPart<platform::Label>(node(), "Popup/TxtTitle");
  uiEquipIcon = UI::FindPart<EquipItemIcon>(node(), "Popup/EquipItemIcon");
  txtDecomposeCount = UI::FindPart<platform::Label>(node(), "Popup/TxtDecomposeCount");
  sliderDecomposeCount = UI::FindPart<platform::Slider>(node(), "Popup/SliderDecomposeCount");
  txtItemCountInfo = UI::FindPart<platform::Label>(node(), "Popup/TxtItemCountInfo");
  equipmentToggle = UI::FindPart<UI::ToggleObject>(node(), "Popup/EquipmentToggle");
}

// A payload of another type is ignored.
void DecomposeTargetConfirmPopup::Refresh(const std::any& uiData) {
  if (const auto* item = std::any_cast<Item::ItemData>(&uiData)) Refresh(*item);
}

void DecomposeTargetConfirmPopup::Refresh(const Item::ItemData& item) {
  UI::UIWindow::Refresh();
  // Copied first: the row, the icon and the slider below all read this copy, not the caller's
  // item.
  shown_ = item;
  const Item::ItemInfo* row = shown_.Info();
  if (txtTitle != nullptr) txtTitle->SetText(row != nullptr ? StringManager::Instance()->GetText(row->name) : "");
  itemId = item.no;
  decomposeCount = 0;
  if (txtDecomposeCount != nullptr) txtDecomposeCount->SetText(NUMBER_ZERO);
  UI::SetPartActive(txtItemCountInfo, false);
  if (uiEquipIcon != nullptr) uiEquipIcon->Refresh(&shown_, nullptr);
  InitSlider(shown_);
}

void DecomposeTargetConfirmPopup::InitSlider(const Item::ItemData& item) {
  // Must be set before ShowCount, which divides by it and prints it.
  available_ = ConstantDataTable::GetAvailableDecomposeCount(&item);
  decomposeCount = 1;
  ShowCount();
  UI::SetPartActive(txtItemCountInfo, true);
  if (equipmentToggle != nullptr) equipmentToggle->SetIsOn(item.Type() != ItemType::Stone);
}

// The upper limit is applied first and the lower one last, so 1 wins even with nothing available.
// With 5 available, 9 becomes 5 and 0 becomes 1.
void DecomposeTargetConfirmPopup::SetDecomposeCount(int count) {
  if (count >= available_) count = available_;
  decomposeCount = count < 2 ? 1 : count;
  ShowCount();
}

// The slider is set without notifying, or it would call back into SetDecomposeCount. For 3 of 12
// it stands at 0.25 and the info reads 3/12.
void DecomposeTargetConfirmPopup::ShowCount() {
  if (txtDecomposeCount != nullptr)
    txtDecomposeCount->SetText(StringManager::Instance()->GetDigtStringWithComma(static_cast<int64_t>(decomposeCount)));
  // No copy to spare leaves the slider at its start instead of dividing by zero.
  if (sliderDecomposeCount != nullptr)
    sliderDecomposeCount->SetValueWithoutNotify(
        available_ > 0 ? static_cast<float>(decomposeCount) / static_cast<float>(available_) : 0.0f);
  if (txtItemCountInfo != nullptr) txtItemCountInfo->SetText(core::Format("{0}/{1}", decomposeCount, available_));
}

void DecomposeTargetConfirmPopup::OnBtnMinus() { SetDecomposeCount(decomposeCount - 1); }

void DecomposeTargetConfirmPopup::OnBtnPlus() { SetDecomposeCount(decomposeCount + 1); }

void DecomposeTargetConfirmPopup::OnSliderValue(float value) {
  // The slider gives a share of the available copies, cut to a whole number: with 10 available,
  // 0.37 gives 3, and 0.05 gives 0, which is then raised to 1.
  SetDecomposeCount(static_cast<int>(std::trunc(static_cast<float>(available_) * value)));
}

void DecomposeTargetConfirmPopup::OnBtnConfirm() {
  // Taken out before the call and the close, so that OnClose finds no callback and does not add a
  // second answer.
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(true, itemId, decomposeCount);
  OnClickClose();
}

void DecomposeTargetConfirmPopup::OnClose() {
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(false, itemId, 0);
  UI::UIWindow::OnClose();
}
