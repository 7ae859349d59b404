/*
 * Moves the level and upgrade step of one item to another that the player picks, for a price.
 * Refresh sets the source, itemDataMat, and the selection window supplies itemDataTarget; each
 * change of target redraws the column, comment and costs. A press leads from OnBtnTransfer through
 * the confirm popup to RunTransfer, which hands EquipTransfer and OnRequestSave as callbacks to
 * the base class's request routine. run_transfer blocks a second press meanwhile, and
 * transferApplied_ tells OnRequestSave whether EquipTransfer succeeded.
 */
#include "ui/windows/inventory/page_equip_transfer.h"

#include <utility>

#include "core/game_context.h"
#include "core/string_helper.h"
#include "core/string_manager.h"
#include "model/items/available_code.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_trans_select_window.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equip_wealth_strip.h"
#include "ui/windows/inventory/equp_item_info_window.h"

namespace {

StringManager& Texts() { return *StringManager::Instance(); }

// The item's localised name without its step.
std::string PlainName(const Item::ItemData* item) {
  const Item::ItemInfo* row = item != nullptr ? item->Info() : nullptr;
  return row != nullptr ? Texts().GetText(row->name) : "";
}

void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void SetNodeActive(platform::SceneNode* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

}  // namespace

// The base Awake runs first, and the paths are then looked up below objView, a member this class
// does not set itself. Parts are null-checked where they are used, so a template lacking one loses
// only that display.
void PageEquipTransfer::Awake() {
  PageEquip::Awake();
  const platform::SceneNode* view = objView;
  txtNameCurrent = UI::FindPart<platform::Label>(view, "txtNameCurrent");
  uiItemIconCurrent = UI::FindPart<EquipItemIcon>(view, "uiItemIconCurrent");
  txtResultLevelCurrentBefore = UI::FindPart<platform::Label>(view, "txtResultLevelCurrentBefore");
  txtResultLevelCurrentAfter = UI::FindPart<platform::Label>(view, "txtResultLevelCurrentAfter");
  txtNameTarget = UI::FindPart<platform::Label>(view, "txtNameTarget");
  uiItemIconTarget = UI::FindPart<EquipItemIcon>(view, "uiItemIconTarget");
  frameResultLevelTarget = UI::FindNode(view, "frameResultLevelTarget");
  txtResultLevelTargetBefore = UI::FindPart<platform::Label>(view, "frameResultLevelTarget/txtResultLevelTargetBefore");
  txtResultLevelTargetAfter = UI::FindPart<platform::Label>(view, "frameResultLevelTarget/txtResultLevelTargetAfter");
  btnOpenList = UI::FindPart<platform::Button>(view, "btnOpenList");
  txtBtnOpenList = UI::FindPart<platform::Label>(view, "btnOpenList/Text");
  txtComment = UI::FindPart<platform::Label>(view, "txtComment");
  listUiWealthCost.clear();
  if (const platform::SceneNode* costs = UI::FindNode(view, "Costs"))
    listUiWealthCost = costs->GetComponentsInChildren<UIWealthCost>(true);
  objImgLock = UI::FindNode(view, "objImgLock");
  objBtnTransfer = UI::FindNode(view, "objBtnTransfer");
}

// Makes the item the new source and drops any chosen target. itemDataMat must be set before
// SetItemDataTarget, which draws from it. The lock messages come after that call because it writes
// to the same comment label, and the not-owned message comes last so that it wins over the others.
void PageEquipTransfer::Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  // 1.
  PageEquip::Refresh(itemData, upgradeSuccess);
  // 2.
  itemDataMat = itemData;
  // Releases the button after a confirmed transfer too; in this page only a refusal or a cancel
  // clears the flag earlier.
  run_transfer = false;
  SetNodeActive(objImgLock, false);
  // 3, 4.
  UIHelper::SetItemNameLabel(txtNameCurrent, itemData);
  SetItemIconCurrnet(itemData);
  // 5.
  SetItemDataTarget(nullptr);
  if (itemData == nullptr) return;
  // 6.
  switch (itemData->AvailableLevelTransfer()) {
    case AvailableCode::Unavailable:
      SetNodeActive(objImgLock, true);
      SetText(txtComment, Texts().GetText("ui_equip_transfer_unavailable"));
      break;
    case AvailableCode::UnavailableWithLevel:
      SetNodeActive(objImgLock, true);
      SetText(txtComment, Texts().GetText("ui_equip_transfer_unavailable_with_level"));
      break;
    default:
      break;
  }
  // 7.
  if (!itemData->userHave) {
    SetNodeActive(objImgLock, true);
    SetText(txtComment, Texts().GetText("notown"));
  }
}

void PageEquipTransfer::SetItemIconCurrnet(Item::ItemData* item) {
  if (uiItemIconCurrent != nullptr) uiItemIconCurrent->Refresh(item, nullptr);
  SetText(txtResultLevelCurrentBefore, item != nullptr ? std::to_string(item->level) : "");
  SetText(txtResultLevelCurrentAfter, "0");
}

// Stores the pointer without owning it, then redraws all that depends on the pair. Null hides the
// target column, the costs and the transfer button.
void PageEquipTransfer::SetItemDataTarget(Item::ItemData* target) {
  itemDataTarget = target;
  SetItemIconTarget(target);
  SetTransComment(itemDataMat, target);
  SetUiWealthCost(itemDataMat, target);
}

void PageEquipTransfer::SetItemIconTarget(Item::ItemData* target) {
  if (target == nullptr) {
    UI::SetPartActive(uiItemIconTarget, false);
    SetNodeActive(frameResultLevelTarget, false);
    UI::SetPartActive(txtNameTarget, false);
    // Brings back the source's usual label, which an earlier target had replaced with the name
    // without its step.
    UIHelper::SetItemNameLabel(txtNameCurrent, itemDataMat);
    return;
  }
  // 1.
  UI::SetPartActive(uiItemIconTarget, true);
  if (uiItemIconTarget != nullptr) uiItemIconTarget->Refresh(target, nullptr);
  SetNodeActive(frameResultLevelTarget, true);
  UI::SetPartActive(txtNameTarget, true);
  // 2.
  UIHelper::SetItemNameLabel(txtNameTarget, target);
  // 3.
  SetText(txtResultLevelTargetBefore, std::to_string(target->level));
  // Shows the source's level as the target's result: a source at level 30 and a target at level 1
  // read 1 before and 30 after.
  SetText(txtResultLevelTargetAfter, itemDataMat != nullptr ? std::to_string(itemDataMat->level) : "0");
  // 4. The target is shown as it will be: with the source's step.
  if (itemDataMat != nullptr && itemDataMat->upgrade > 0)
    SetText(txtNameTarget, PlainName(target) + " +" + Texts().GetDigtStringWithComma(itemDataMat->upgrade));
  // 5. And the source without one.
  SetText(txtNameCurrent, PlainName(itemDataMat));
}

// Without a target the text asks for one and describes only the source; with one it also names the
// target's grade and rank. A missing source leaves the label untouched.
void PageEquipTransfer::SetTransComment(Item::ItemData* current, Item::ItemData* target) {
  if (txtComment == nullptr || current == nullptr) return;
  const std::string grade = UIHelper::GetNameText(current->Grade());
  const std::string rank = std::to_string(current->Rank());
  const std::string level = std::to_string(current->level);
  if (target == nullptr) {
    txtComment->SetText(Texts().GetText("ui_equip_upgrade_transfer_target_select", false, {grade, rank, level}));
    return;
  }
  const std::string targetGrade = UIHelper::GetNameText(target->Grade());
  const std::string targetRank = std::to_string(target->Rank());
  txtComment->SetText(
      Texts().GetText("ui_equip_upgrade_transfer_comment", false, {grade, rank, level, targetGrade, targetRank}));
}

void PageEquipTransfer::HideCosts() {
  for (UIWealthCost* cost : listUiWealthCost) UI::SetPartActive(cost, false);
  SetNodeActive(objBtnTransfer, false);
}

// Draws the price and reveals the button only when a source and target are set and the source may
// be transferred. Whether the player can pay is not tested here, so the button also shows with too
// low a balance; AvailableTrasfer checks that on the press.
void PageEquipTransfer::SetUiWealthCost(Item::ItemData* item, Item::ItemData* target) {
  if (item == nullptr || target == nullptr || item->AvailableLevelTransfer() != AvailableCode::Available) {
    HideCosts();
    return;
  }
  size_t i = 0;
  // The price depends on the target's grade, so it has to be read again for each new target.
  for (const auto& [goods, amount] : item->GetDicInfoForSpendWithTransfer(target->Grade())) {
    if (i >= listUiWealthCost.size()) break;
    UIWealthCost* cost = listUiWealthCost[i++];
    cost->Refresh(goods, amount, nullptr, UIWealthCost::ValueFormatType::Unit);
    UI::SetPartActive(cost, true);
  }
  // Hides widgets left over from a longer price: with two goods and four widgets the first two are
  // shown and the last two hidden.
  for (; i < listUiWealthCost.size(); ++i) UI::SetPartActive(listUiWealthCost[i], false);
  SetNodeActive(objBtnTransfer, true);
}

// Builds a new price on each call, so the popup and the checks do not share one. Without a source
// or target it is empty but not null, so callers may dereference it.
std::shared_ptr<PageEquip::Price> PageEquipTransfer::TransferPrice() const {
  auto price = std::make_shared<Price>();
  if (itemDataMat == nullptr || itemDataTarget == nullptr) return price;
  for (const auto& [goods, amount] : itemDataMat->GetDicInfoForSpendWithTransfer(itemDataTarget->Grade()))
    (*price)[goods] = amount;
  return price;
}

// Decides whether the transfer may go on and tells the player why not. It runs on the press and
// again on confirmation, because the item or the balance may have changed while the popup was
// open.
bool PageEquipTransfer::AvailableTrasfer() {
  // A missing source counts as unavailable, so the code below needs no null check of its own.
  const AvailableCode code = itemDataMat != nullptr ? itemDataMat->AvailableLevelTransfer() : AvailableCode::Unavailable;
  // 1.
  if (code == AvailableCode::Unavailable) {
    UIAlert::Pop("ui_equip_transfer_unavailable");
    return false;
  }
  // 2.
  if (code == AvailableCode::UnavailableWithLevel) {
    UIAlert::Pop("ui_equip_transfer_unavailable_with_level");
    return false;
  }
  // 3.
  const std::shared_ptr<Price> price = TransferPrice();
  return CheckWeath(price.get());
}

void PageEquipTransfer::OnBtnTransfer() {
  if (run_transfer) return;
  // Set before the check so that a second press is ignored from here on. Both early exits, here
  // and in OnConfirmPopup, must clear it or the button would stay dead.
  run_transfer = true;
  if (!AvailableTrasfer()) {
    run_transfer = false;
    return;
  }
  const platform::ObjectRef<PageEquipTransfer> self(this);
  ShowConfirmPopup(TransferPrice(), Texts().GetText("ui_confirm_popup_equip_trans"),
                   [self](bool confirm, std::shared_ptr<Price> price) {
                     if (PageEquipTransfer* page = self.Get()) page->OnConfirmPopup(confirm, std::move(price));
                   });
}

void PageEquipTransfer::OnConfirmPopup(bool confirm, std::shared_ptr<Price> price) {
  if (!confirm) {
    run_transfer = false;
    UIAlert::Pop("msg_cancel");
    return;
  }
  if (!AvailableTrasfer()) {
    run_transfer = false;
    return;
  }
  // The price the popup handed back is passed on, so the amount requested is the one the player
  // agreed to.
  RunTransfer(std::move(price));
}

void PageEquipTransfer::RunTransfer(std::shared_ptr<Price> price) {
  // Cleared before the request, so that a refusal this time cannot be taken for an earlier
  // success.
  transferApplied_ = false;
  const platform::ObjectRef<PageEquipTransfer> self(this);
  // The steps that change the items, run by the base routine when it is ready. If the page has
  // gone by then, the returned error text is not the empty string that stands for success.
  RunEquipAction action = [self](bool upgradeSuccess, const Price* spend, std::string& logContents,
                                 core::StringHelper& sbLogSubContents, std::vector<LogGoodsData>& logRecords) {
    PageEquipTransfer* page = self.Get();
    if (page == nullptr) return growth_texts::NotOwned();
    return page->EquipTransfer(upgradeSuccess, spend, logContents, sbLogSubContents, logRecords);
  };
  // The last argument runs OnRequestSave after the action, and does nothing once the page no
  // longer exists.
  StartRoutine(RequestEquipItemAction(true, std::move(price), std::move(action), [self] {
    if (PageEquipTransfer* page = self.Get()) page->OnRequestSave();
  }));
}

// Applies the transfer to the items and fills the log. An empty result means success; any other
// text is the reason for refusal. The price is not used here, and the log texts are set before the
// attempt, so they are filled in on a refusal as well.
std::string PageEquipTransfer::EquipTransfer(bool upgradeSuccess, const Price* dicInfoForSpend, std::string& logContents,
                                             core::StringHelper& sbLogSubContents, std::vector<LogGoodsData>& logRecords) {
  (void)upgradeSuccess;
  (void)dicInfoForSpend;
  // 1, 2.
  logContents = growth_texts::kTransferLog;
  // Both numbers are read before Transfer changes the items, so the log and the change event name
  // the same pair. 0 stands for a missing item.
  const int32_t sourceNo = itemDataMat != nullptr ? itemDataMat->no : 0;
  const int32_t targetNo = itemDataTarget != nullptr ? itemDataTarget->no : 0;
  sbLogSubContents.AppendFormat(growth_texts::kTransferSub, sourceNo, targetNo);
  // 3.
  if (itemDataMat == nullptr) return growth_texts::NotOwned();
  std::string error = itemDataMat->Transfer(itemDataTarget, logRecords);
  if (!error.empty()) return error;
  // 4.
  transferApplied_ = true;
  // Sent only after a successful transfer, so listeners are not told of a change that a refusal
  // prevented.
  UI::UIManager::SendEventItemChange({sourceNo, targetNo});
  return {};
}

// Ends the request in both cases, success and refusal. The flag set by EquipTransfer picks whether
// the completion toast appears, and is cleared at once so it cannot count for the next request.
void PageEquipTransfer::OnRequestSave() {
  // 1. After a refusal its notice has told the player; only the windows are refreshed.
  if (transferApplied_) UIAlert::Pop("competion_equip_trans");
  transferApplied_ = false;
  if (!UI::UIManager::HasInstance()) return;
  UI::UIManager* ui = UI::UIManager::Instance();
  auto* actionWindow = ui->GetActiveWidget<EquipItemUpgradeWindow>();
  auto* infoWindow = ui->GetActiveWidget<EqupItemInfoWindow>();
  // 2.
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // The entry is looked up by number again, so the windows get the inventory's current object.
  // When none is found, or its count is zero, the windows are closed instead.
  Item::ItemData* held = hero != nullptr && itemDataTarget != nullptr ? hero->inventory.Get(itemDataTarget->no) : nullptr;
  if (held != nullptr && held->count != 0) {
    if (actionWindow != nullptr) actionWindow->Refresh(std::any(held));
    if (infoWindow != nullptr) infoWindow->Refresh(std::any(held));
    return;
  }
  // 3.
  if (actionWindow != nullptr) actionWindow->OnClickClose();
  if (infoWindow != nullptr) infoWindow->OnClickClose();
}

// The callback of the selection window. It shows the wealth strip that OnBtnOpenList hid before
// opening that window, then takes the choice as the new target.
void PageEquipTransfer::OnSelectTargetItem(Item::ItemData* target) {
  EquipWealthStrip::Show();
  SetItemDataTarget(target);
}

void PageEquipTransfer::OnBtnOpenList() {
  EquipWealthStrip::Hide();
  // The selection window may call back later, so it gets a reference that is resolved at that time
  // and not a raw pointer to the page.
  const platform::ObjectRef<PageEquipTransfer> self(this);
  EquipItemTransSelectWindow::Show(itemDataMat, [self](Item::ItemData* target) {
    if (PageEquipTransfer* page = self.Get()) page->OnSelectTargetItem(target);
  });
}

// Drops the chosen target but keeps the source. The Refresh that follows also restores the lock
// and its message, which depend on the source alone, and releases run_transfer.
void PageEquipTransfer::OnBtnCancel() {
  SetItemDataTarget(nullptr);
  Refresh(itemDataMat);
}
