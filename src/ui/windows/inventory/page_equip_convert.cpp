/*
 * Moves the level and upgrade step of one item, the source itemDataMat, to a chosen target,
 * itemDataTarget. Refresh sets the source and clears the target; the select window supplies a
 * target, and SetItemDataTarget redraws names, levels, comment and cost from the pair. The convert
 * button then goes through a check, a confirmation popup and a second check to RunConvert, which
 * hands EquipConvert to the base routine as its action and OnRequestSave as its callback.
 * run_convert blocks a second press meanwhile, and convertApplied_ tells OnRequestSave whether the
 * action took effect. Callbacks hold an ObjectRef to the page and do nothing once it is gone,
 * except the action, which then refuses.
 */
#include "ui/windows/inventory/page_equip_convert.h"

#include <any>
#include <utility>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "core/string_helper.h"
#include "core/string_manager.h"
#include "model/items/available_code.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/equip_item_convert_select_window.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equip_wealth_strip.h"
#include "ui/windows/inventory/equp_item_info_window.h"

namespace {

// Gives an empty text when the item or its table row is missing, so labels go blank instead of
// failing.
std::string NameOf(const Item::ItemData* item) {
  const Item::ItemInfo* row = item != nullptr ? item->Info() : nullptr;
  return row != nullptr ? StringManager::Instance()->GetText(row->name) : std::string();
}

void SetLabel(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

// The base call must come first, as it finds objView, under which the parts are looked up; without
// an objView the page's own node is searched.
void pageEquipConvert::Awake() {
  PageEquip::Awake();
  const platform::SceneNode* view = objView != nullptr ? objView : node();
  txtItemNameCurrent = UI::FindPart<platform::Label>(view, "TxtItemNameCurrent");
  uiItemIconCurrent = UI::FindPart<EquipItemIcon>(view, "UiItemIconCurrent");
  txtResultLevelCurrentBefore = UI::FindPart<platform::Label>(view, "TxtResultLevelCurrentBefore");
  txtResultLevelCurrentAfter = UI::FindPart<platform::Label>(view, "TxtResultLevelCurrentAfter");
  txtItemNameTarget = UI::FindPart<platform::Label>(view, "TxtItemNameTarget");
  uiItemIconTarget = UI::FindPart<EquipItemIcon>(view, "UiItemIconTarget");
  frameResultLevelTarget = UI::FindNode(view, "FrameResultLevelTarget");
  txtResultLevelTargetBefore = UI::FindPart<platform::Label>(view, "FrameResultLevelTarget/TxtResultLevelTargetBefore");
  txtResultLevelTargetAfter = UI::FindPart<platform::Label>(view, "FrameResultLevelTarget/TxtResultLevelTargetAfter");
  txtBtnOpenList = UI::FindPart<platform::Label>(view, "BtnOpenList/Text");
  txtComment = UI::FindPart<platform::Label>(view, "TxtComment");
  objImgLock = UI::FindNode(view, "ObjImgLock");
  // Slots are kept in child order, and SetUiWealthCost fills them in that order, so the template
  // decides where each cost appears. Children without a UIWealthCost are skipped.
  listUiWealthCost.clear();
  if (const platform::SceneNode* costs = UI::FindNode(view, "Costs"))
    for (size_t i = 0; i < costs->childCount(); ++i)
      if (auto* cost = costs->GetChild(i)->GetComponent<UIWealthCost>()) listUiWealthCost.push_back(cost);
  btnOpenList = UI::FindPart<platform::Button>(view, "BtnOpenList");
  objBtnConvert = UI::FindPart<platform::Button>(view, "ObjBtnConvert");
}

// The steps build on each other: clearing the target writes the select prompt into txtComment, and
// the lock reasons that follow replace it. Run in another order, the prompt would cover the
// reason.
void pageEquipConvert::Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  // 1.
  PageEquip::Refresh(itemData, upgradeSuccess);
  // Makes the convert button usable again; after a confirmed conversion nothing else in this class
  // clears the flag.
  run_convert = false;
  if (objImgLock != nullptr) objImgLock->SetActive(false);
  itemDataMat = itemData;
  // 2.
  UIHelper::SetItemNameLabel(txtItemNameCurrent, itemData);
  SetItemIconCurrnet(itemData);
  SetLabel(txtResultLevelCurrentBefore, itemData != nullptr ? std::to_string(itemData->level) : "");
  // The source ends at level 0, because its level moves to the target.
  SetLabel(txtResultLevelCurrentAfter, "0");
  // 3.
  SetItemDataTarget(nullptr);
  if (itemData == nullptr) return;
  // 4.
  const char* comment = nullptr;
  // Chooses the reason shown with the lock. Other codes fall to the default and leave the select
  // prompt in place.
  switch (itemData->AvailableLevelConvert()) {
    case AvailableCode::GoTrans:
      comment = "ui_equip_convert_unavailable_with_boot";
      break;
    case AvailableCode::UnavailableWithLevel:
      comment = "ui_equip_convert_unavailable_with_level";
      break;
    case AvailableCode::Unavailable:
      comment = "ui_equip_convert_unavailable";
      break;
    default:
      break;
  }
  if (comment != nullptr) {
    if (objImgLock != nullptr) objImgLock->SetActive(true);
    SetLabel(txtComment, StringManager::Instance()->GetText(comment));
  }
  // 5.
  if (!itemData->userHave) {
    // Checked last so that it wins: an item that is both not owned and barred by its level shows
    // the "notown" text.
    if (objImgLock != nullptr) objImgLock->SetActive(true);
    SetLabel(txtComment, StringManager::Instance()->GetText("notown"));
  }
}

void pageEquipConvert::SetItemIconCurrnet(Item::ItemData* item) {
  if (uiItemIconCurrent != nullptr) uiItemIconCurrent->Refresh(item, nullptr);
}

// Pressing the target's icon opens the select window again, so the choice can be changed without
// cancelling.
void pageEquipConvert::SetItemIconTarget(Item::ItemData* target) {
  if (uiItemIconTarget == nullptr) return;
  const platform::ObjectRef<pageEquipConvert> self(this);
  uiItemIconTarget->Refresh(target, [self](Item::ItemData* item) {
    if (pageEquipConvert* page = self.Get()) page->OnBtnOpenList(item);
  });
}

// The pointer is stored first because the price and the later steps read itemDataTarget. A null
// target hides the target half and gives the source its full name label back.
void pageEquipConvert::SetItemDataTarget(Item::ItemData* target) {
  itemDataTarget = target;
  if (target == nullptr) {
    UI::SetPartActive(txtItemNameTarget, false);
    UI::SetPartActive(uiItemIconTarget, false);
    if (frameResultLevelTarget != nullptr) frameResultLevelTarget->SetActive(false);
    UIHelper::SetItemNameLabel(txtItemNameCurrent, itemDataMat);
  } else {
    UI::SetPartActive(txtItemNameTarget, true);
    UI::SetPartActive(uiItemIconTarget, true);
    if (frameResultLevelTarget != nullptr) frameResultLevelTarget->SetActive(true);
    UIHelper::SetItemNameLabel(txtItemNameTarget, target);
    SetItemIconTarget(target);
    SetLabel(txtResultLevelTargetBefore, std::to_string(target->level));
    // The target takes the source's level. With a source at 40 and a target at 5, the target half
    // reads 5 to 40 and the source half 40 to 0. A source with upgrade 3 also turns the target's
    // label into its name followed by +3; at 0 the label set above stays.
    SetLabel(txtResultLevelTargetAfter, itemDataMat != nullptr ? std::to_string(itemDataMat->level) : "0");
    // The target shows the step it will take over; the source, losing it, its plain name.
    if (itemDataMat != nullptr && itemDataMat->upgrade > 0)
      SetLabel(txtItemNameTarget, core::Format("{0} +{1}", NameOf(target),
                                               StringManager::Instance()->GetDigtStringWithComma(itemDataMat->upgrade)));
    SetLabel(txtItemNameCurrent, NameOf(itemDataMat));
  }
  // Both run for a null target too: the comment becomes the select prompt, and the costs and the
  // convert button are hidden.
  SetConvertComment(itemDataMat, target);
  SetUiWealthCost(itemDataMat, target);
}

// The order of the arguments must match the placeholders of the texts: grade, rank and level of
// the source, then grade and rank of the target. Without a source the old comment stays.
void pageEquipConvert::SetConvertComment(const Item::ItemData* current, const Item::ItemData* target) {
  if (txtComment == nullptr || current == nullptr) return;
  StringManager* texts = StringManager::Instance();
  const std::string grade = UIHelper::GetNameText(current->Grade());
  const std::string rank = std::to_string(current->Rank());
  const std::string level = std::to_string(current->level);
  if (target == nullptr) {
    txtComment->SetText(texts->GetText("ui_equip_upgrade_convert_target_select", false, {grade, rank, level}));
    return;
  }
  txtComment->SetText(texts->GetText("ui_equip_upgrade_convert_comment", false,
                                     {grade, rank, level, UIHelper::GetNameText(target->Grade()),
                                      std::to_string(target->Rank())}));
}

// The price depends on the source and the target's grade. It is empty while either is missing, and
// CheckWeath takes an empty price as free, so the missing target is caught earlier by the hidden
// convert button.
pageEquipConvert::Price pageEquipConvert::TargetPrice() const {
  Price price;
  if (itemDataMat == nullptr || itemDataTarget == nullptr) return price;
  for (const auto& [goods, amount] : itemDataMat->GetDicInfoForSpendWithConvert(itemDataTarget->Grade()))
    price.try_emplace(goods, amount);
  return price;
}

// Hides all slots and the button first, then shows only what this pair needs, so nothing remains
// from the previous target. With three slots and two goods, the third slot stays hidden. The
// button appears only for a source that is Available and a target that is set.
void pageEquipConvert::SetUiWealthCost(const Item::ItemData* item, const Item::ItemData* target) {
  const bool available = item != nullptr && target != nullptr && item->AvailableLevelConvert() == AvailableCode::Available;
  for (UIWealthCost* cost : listUiWealthCost) UI::SetPartActive(cost, false);
  UI::SetPartActive(objBtnConvert, false);
  if (!available) return;
  size_t i = 0;
  for (const auto& [goods, amount] : item->GetDicInfoForSpendWithConvert(target->Grade())) {
    // Goods beyond the last slot are not drawn, although TargetPrice still holds them, so the
    // template needs a slot for each.
    if (i >= listUiWealthCost.size()) break;
    UIWealthCost* cost = listUiWealthCost[i++];
    cost->Refresh(goods, amount, nullptr, UIWealthCost::ValueFormatType::Unit);
    UI::SetPartActive(cost, true);
  }
  UI::SetPartActive(objBtnConvert, true);
}

// Runs before the popup and again after it. Each refusal tells the player why, through the texts
// here or CheckWeath's own alert, except for a missing source, which fails silently.
bool pageEquipConvert::AvailableConvert() {
  if (itemDataMat == nullptr) return false;
  switch (itemDataMat->AvailableLevelConvert()) {
    case AvailableCode::Unavailable:
      UIAlert::Pop("ui_equip_convert_unavailable");
      return false;
    case AvailableCode::UnavailableWithLevel:
      UIAlert::Pop("ui_equip_convert_unavailable_with_level");
      return false;
    case AvailableCode::GoTrans:
      UIAlert::Pop("ui_equip_convert_unavailable_with_boot");
      return false;
    default:
      break;
  }
  const Price price = TargetPrice();
  return CheckWeath(&price);
}

void pageEquipConvert::OnBtnConvert() {
  if (run_convert) return;
  // Set before the check and kept while the popup is open, so a second press can't open another
  // one. Each path that gives up has to clear it.
  run_convert = true;
  if (!AvailableConvert()) {
    run_convert = false;
    return;
  }
  const platform::ObjectRef<pageEquipConvert> self(this);
  // The price is worked out once here, and the popup hands the same object back, so what the
  // player confirms is what gets paid.
  ShowConfirmPopup(std::make_shared<Price>(TargetPrice()),
                   StringManager::Instance()->GetText("ui_confirm_popup_equip_convert"),
                   [self](bool confirm, std::shared_ptr<Price> price) {
                     if (pageEquipConvert* page = self.Get()) page->OnConfirmPopup(confirm, std::move(price));
                   });
}

void pageEquipConvert::OnConfirmPopup(bool confirm, std::shared_ptr<Price> price) {
  if (!confirm) {
    run_convert = false;
    UIAlert::Pop("msg_cancel");
    return;
  }
  // The purse or the item can have changed while the popup was open, so the check is repeated
  // before anything is applied.
  if (!AvailableConvert()) {
    run_convert = false;
    return;
  }
  RunConvert(std::move(price));
}

// The flag is cleared first, so a refusal can't be taken for an earlier success.
void pageEquipConvert::RunConvert(std::shared_ptr<Price> price) {
  convertApplied_ = false;
  const platform::ObjectRef<pageEquipConvert> self(this);
  RunEquipAction action = [self](bool upgradeSuccess, const Price* spend, std::string& logContents,
                                 core::StringHelper& sbLogSubContents, std::vector<LogGoodsData>& logRecords) {
    pageEquipConvert* page = self.Get();
    // A non-empty text counts as a refusal in the base routine, so a page that is gone by now
    // costs the player nothing.
    if (page == nullptr) return growth_texts::NotOwned();
    return page->EquipConvert(upgradeSuccess, spend, logContents, sbLogSubContents, logRecords);
  };
  // The fixed true is the upgradeSuccess argument, which EquipConvert ignores, as a conversion has
  // no roll of its own here.
  StartRoutine(RequestEquipItemAction(true, std::move(price), std::move(action), [self] {
    if (pageEquipConvert* page = self.Get()) page->OnRequestSave();
  }));
}

// Applies the conversion only; the base routine takes the price afterwards, once the returned text
// is empty. The log texts are filled in before the checks, which does no harm on a refusal, since
// the log is sent only after a save.
std::string pageEquipConvert::EquipConvert(bool upgradeSuccess, const Price* price, std::string& logContents,
                                           core::StringHelper& sbLogSubContents, std::vector<LogGoodsData>& logRecords) {
  (void)upgradeSuccess;
  (void)price;
  logContents = growth_texts::kConvertLog;
  // A missing item is logged as 0.
  const int32_t sourceNo = itemDataMat != nullptr ? itemDataMat->no : 0;
  const int32_t targetNo = itemDataTarget != nullptr ? itemDataTarget->no : 0;
  sbLogSubContents.AppendFormat(growth_texts::kConvertSub, sourceNo, targetNo);
  if (itemDataMat == nullptr) return growth_texts::NotOwned();
  std::string error = itemDataMat->Convert(itemDataTarget, logRecords);
  if (!error.empty()) return error;
  // Set only after Convert has accepted, since OnRequestSave reads it to decide on the stat
  // refresh and the completion message.
  convertApplied_ = true;
  UI::UIManager::SendEventItemChange({sourceNo, targetNo});
  return {};
}

// Runs after the save and also after a refusal.
void pageEquipConvert::OnRequestSave() {
  // A refused conversion changed nothing: its notice has told the player, and only the hosts
  // are refreshed.
  Hero* hero = CharacterManager::MyCharacter.Get();
  if (convertApplied_) {
    RefreshHeroStat(hero);
    UIAlert::Pop("competion_equip_convert");
  }
  convertApplied_ = false;
  // The target is looked up again by its number, and an entry with count 0 counts as not held. If
  // it is held, the open windows move on to the target, which now carries the level; otherwise
  // they close.
  Item::ItemData* held = nullptr;
  if (itemDataTarget != nullptr && hero != nullptr)
    if (HeroData* data = hero->GetData<HeroData>()) {
      Item::ItemData* found = data->inventory.Get(itemDataTarget->no);
      if (found != nullptr && found->count != 0) held = found;
    }
  if (!UI::UIManager::HasInstance()) return;
  UI::UIManager* ui = UI::UIManager::Instance();
  EquipItemUpgradeWindow* action = ui->GetActiveWidget<EquipItemUpgradeWindow>();
  EqupItemInfoWindow* info = ui->GetActiveWidget<EqupItemInfoWindow>();
  if (held != nullptr) {
    if (action != nullptr) action->Refresh(std::any(held));
    if (info != nullptr) info->Refresh(std::any(held));
    return;
  }
  if (action != nullptr) action->OnClickClose();
  if (info != nullptr) info->OnClickClose();
}

// The wealth strip is hidden while the select window is open; OnSelectTargetItem brings it back.
void pageEquipConvert::OnBtnOpenList() {
  EquipWealthStrip::Hide();
  const platform::ObjectRef<pageEquipConvert> self(this);
  EquipItemConvertSelectWindow::Show(itemDataMat, [self](Item::ItemData* target) {
    if (pageEquipConvert* page = self.Get()) page->OnSelectTargetItem(target);
  });
}

void pageEquipConvert::OnBtnOpenList(Item::ItemData* itemData) {
  (void)itemData;
  OnBtnOpenList();
}

// A null target is accepted and returns the page to its select prompt.
void pageEquipConvert::OnSelectTargetItem(Item::ItemData* target) {
  EquipWealthStrip::Show();
  SetItemDataTarget(target);
}

// Refresh with the same source also clears run_convert and sets the lock and its reason again, so
// the page returns to the state in which this item was opened.
void pageEquipConvert::OnBtnCancel() {
  SetItemDataTarget(nullptr);
  Refresh(itemDataMat);
}
