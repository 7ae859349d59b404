/*
 * Draws the item chosen for decomposition and asks the player before reporting the choice; nothing
 * here changes the inventory. Refresh stores the item id, count and callback, and SetUi draws the
 * panel from those fields. OnCancelDecompose answers the callback with false at once, while
 * OnDecompose opens a popup and OnConfirmDecompose answers true only for an Ok. After either
 * answer the id and count return to zero, which SetUi draws as the prompt to select an item.
 */
#include "ui/windows/inventory/panel_decompose_info.h"

#include <cstdint>

#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_item_icon.h"

void PanelDecomposeInfo::Awake() {
  objTxtSelectItem = UI::FindNode(node(), "ObjTxtSelectItem");
  txtTargetName = UI::FindPart<platform::Label>(node(), "TxtTargetName");
  uiEquipIcon = UI::FindPart<EquipItemIcon>(node(), "EquipItemIcon");
  txtDecomposeCount = UI::FindPart<platform::Label>(node(), "TxtDecomposeCount");
  txtResultCount = UI::FindPart<platform::Label>(node(), "TxtResultCount");
  btnCancelDecompose = UI::FindPart<platform::Button>(node(), "BtnCancelDecompose");
  btnDecompose = UI::FindPart<platform::Button>(node(), "BtnDecompose");
  if (objTxtSelectItem != nullptr) objTxtSelectItem->SetActive(true);
  UI::SetPartActive(uiEquipIcon, false);
  UI::SetPartActive(txtTargetName, false);
}

void PanelDecomposeInfo::Refresh(int itemId, int count, Callback onAnswer) {
  selectedItemId = itemId;
  decomposeCount = count;
  callback = std::move(onAnswer);
  SetUi();
}

// Puts the parts into the empty state first and fills them only after the checks pass, so an early
// return leaves the prompt showing and not the item drawn before.
void PanelDecomposeInfo::SetUi() {
  // 1.
  UI::SetPartActive(btnCancelDecompose, false);
  UI::SetPartActive(btnDecompose, false);
  UI::SetPartActive(txtTargetName, false);
  UI::SetPartActive(uiEquipIcon, false);
  UI::SetPartActive(txtDecomposeCount, false);
  UI::SetPartActive(txtResultCount, false);
  if (objTxtSelectItem != nullptr) objTxtSelectItem->SetActive(true);
  if (txtDecomposeCount != nullptr) txtDecomposeCount->SetText(COUNT_ZERO);
  if (txtResultCount != nullptr) txtResultCount->SetText(COUNT_ZERO);
  // 2.
  if (selectedItemId < 1) return;
  // 3.
  const ItemTable* table = TableManager::Instance()->GetTable<ItemTable>();
  if (table == nullptr || !table->ContainsKey(selectedItemId)) {
    LogUtil::LogError("아이템 정보를 찾을 수 없습니다.");
    // Cancelling tells the callback false, zeroes the id and calls SetUi again. That inner call
    // stops at the test for ids below 1, so the error path cannot repeat itself.
    OnCancelDecompose();
    return;
  }
  // 4.
  const HeroData* hero = GameContext::GetCurrentHeroData();
  Item::ItemData* held = hero != nullptr ? hero->inventory.Get(selectedItemId) : nullptr;
  if (held == nullptr || held->count == 0) {
    LogUtil::LogError("분해 조건이 만족하지 않습니다.");
    OnCancelDecompose();
    return;
  }
  // 5.
  UI::SetPartActive(btnCancelDecompose, true);
  UI::SetPartActive(btnDecompose, true);
  UI::SetPartActive(txtTargetName, true);
  UI::SetPartActive(txtDecomposeCount, true);
  UI::SetPartActive(txtResultCount, true);
  if (objTxtSelectItem != nullptr) objTxtSelectItem->SetActive(false);
  UIHelper::SetItemNameLabel(txtTargetName, held);
  if (uiEquipIcon != nullptr) {
    uiEquipIcon->node()->SetActive(true);
    uiEquipIcon->Refresh(held, nullptr);
  }
  StringManager* strings = StringManager::Instance();
  if (txtDecomposeCount != nullptr)
    txtDecomposeCount->SetText("-" + strings->GetDigtStringWithComma(static_cast<int64_t>(decomposeCount)));
  // The stones for one copy are widened to 64 bits before the multiplication, so a large count
  // does not overflow an int. With 3 copies at 20 stones each the labels read "-3" and "60".
  if (txtResultCount != nullptr)
    txtResultCount->SetText(strings->GetDigtStringWithComma(
        static_cast<int64_t>(ConstantDataTable::GetDecomposeStoneCount(held)) * decomposeCount));
}

void PanelDecomposeInfo::OnCancelDecompose() {
  // A copy: the answer may hand the panel a new callback.
  const Callback answer = callback;
  if (answer) answer(false, selectedItemId, decomposeCount);
  // Zeroed only after the answer, which needs the real id and count.
  selectedItemId = 0;
  decomposeCount = 0;
  SetUi();
}

void PanelDecomposeInfo::OnDecompose() { ShowConfirmPopup(); }

void PanelDecomposeInfo::ShowConfirmPopup() {
  // A popup still referenced means the question is already open, so a second tap does not stack
  // another one.
  if (confirmPopup || !UI::UIManager::HasInstance()) return;
  GameScene* scene = GameContext::CurrentGameScene();
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>(scene);
  if (popup == nullptr) return;
  confirmPopup = platform::ObjectRef<UICommonPopup>(popup);
  StringManager* strings = StringManager::Instance();
  const platform::ObjectRef<PanelDecomposeInfo> self(this);
  popup->Open("", strings->GetText("break_popup"), strings->GetText("cancel"), strings->GetText("confirm2"),
              [self](UICommonPopup::Response response) {
                if (PanelDecomposeInfo* panel = self.Get()) panel->OnConfirmDecompose(response);
              });
}

void PanelDecomposeInfo::OnConfirmDecompose(UICommonPopup::Response response) {
  // Released before the response is examined, so that declining also lets the next tap ask again.
  confirmPopup = nullptr;
  if (response != UICommonPopup::Response::Ok) return;
  // Copied as in OnCancelDecompose: assigning callback while it runs would destroy the function
  // being executed.
  const Callback answer = callback;
  if (answer) answer(true, selectedItemId, decomposeCount);
  selectedItemId = 0;
  decomposeCount = 0;
  SetUi();
}
