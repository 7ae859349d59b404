/*
 * Lets the player pick a target item, shows what a switch would give and cost, and carries it out
 * with a way back if the save fails. Refresh binds the page to a source, and SetItemDataTarget
 * redraws the columns, comment and costs whenever the target changes. A press on the button runs
 * OnBtnSwitch, the confirm popup, OnConfirmPopup, the manager's Switch and finally
 * OnSwitchSaveComplete. run_switch blocks a second press along that path, and switchUndo holds the
 * state from before the switch until the save reports. Item pointers can die when a copy is used
 * up, so the source is always read through Source().
 */
#include "ui/windows/inventory/page_equip_switch.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_switch_manager.h"
#include "model/player/hero_character_stats.h"
#include "model/player/hero_data.h"
#include "model/player/hero_equip_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equip_wealth_strip.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/item_select_window.h"

namespace {

StringManager& Texts() { return *StringManager::Instance(); }

std::string Comma(int64_t value) { return Texts().GetDigtStringWithComma(value); }

void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// The localised name without an upgrade step. It is empty for a null item and for an item without
// an info row, so callers can append to it without a check.
std::string PlainName(const Item::ItemData* item) {
  const Item::ItemInfo* row = item != nullptr ? item->Info() : nullptr;
  return row != nullptr ? Texts().GetText(row->name) : std::string();
}

// The window only when it is really open: null without a UI manager, without such a widget, or
// when the widget is not active. HasInstance is asked first so that Instance is not called when
// there is no manager.
template <class T>
T* OpenWindow() {
  if (!UI::UIManager::HasInstance()) return nullptr;
  T* window = UI::UIManager::Instance()->GetActiveWidget<T>();
  return window != nullptr && window->IsActive() ? window : nullptr;
}

// Puts one item back as it was: gone again when it was not held, else its copies, level, step and
// gauge (a used-up copy comes back as a new entry).
void RestoreItem(InventoryData& inventory, int32_t no, const Item::ItemData* before) {
  // Three cases: no earlier state means the entry must go, a surviving entry is overwritten in
  // place, and a vanished one is added again. Overwriting in place keeps pointers to the surviving
  // entry valid, while an entry added again may have a new address, so callers must look it up by
  // number.
  Item::ItemData* now = inventory.Get(no);
  if (before == nullptr) {
    if (now != nullptr) inventory.itemTable.erase(no);
    return;
  }
  if (now != nullptr) {
    *now = *before;
    return;
  }
  inventory.itemTable.emplace(no, before->Clone(), before->Info());
}

}  // namespace

// The state one switch may change, recorded before it runs. Items are kept as clones and slots by
// value, because the live entries may be altered or removed meanwhile. Build it before calling
// Switch, call NotePaid right after, and call Restore at most once, since each call would add the
// price again.
struct PageEquipSwitch::SwitchUndo {
  // One entry of the price: the balance before the switch and the amount due. The balance only
  // serves to detect payment; the amount is what Restore gives back.
  struct Goods {
    GoodsType type;
    int64_t before;
    int64_t amount;
  };

  SwitchUndo(HeroData& heroData, int32_t fromNo, int32_t toNo, const Price& price)
      : hero(&heroData), sourceNo(fromNo), targetNo(toNo) {
    for (const auto& [goods, amount] : price) purse.push_back(Goods{goods, hero->wealth.Get(goods), amount});
    if (const Item::ItemData* item = hero->inventory.Get(fromNo)) source = item->Clone();
    if (const Item::ItemData* item = hero->inventory.Get(toNo)) target = item->Clone();
    // Slots refer to items by number, so the slots to refill are found by comparing numbers. This
    // has to happen before the switch, which may empty them.
    for (const EquipSlot slot : HeroEquipData::Slots)
      if (hero->equip.Get(slot) == fromNo) wornSlots.push_back(slot);
  }

  // Called as soon as the switch's own steps have run, before any frame passes: whether it paid.
  void NotePaid() {
    // The first answer sticks. A save can take several frames in which balances change for other
    // reasons, and a later comparison would take such a change for a payment.
    if (paid.has_value()) return;
    // One changed balance is enough: with 100 before and 70 now the switch has paid, even if the
    // other goods still match.
    paid = std::any_of(purse.begin(), purse.end(),
                       [this](const Goods& g) { return hero->wealth.Get(g.type) != g.before; });
  }

  // Takes the switch back; false when it had changed nothing. The price is added back rather than
  // the balances set, so goods gained while the save ran are kept.
  bool Restore() {
    // Covers a save that fails before Switch returns, when OnConfirmPopup has not yet noted the
    // payment. Otherwise the earlier answer stands.
    NotePaid();
    if (!*paid) return false;
    InventoryData& inventory = hero->inventory;
    // With a balance of 100, a price of 30 and 5 gained during the save, the balance stands at 75
    // and becomes 105 here. Setting it back to 100 would lose the 5.
    for (const Goods& g : purse) {
      hero->wealth.Add(g.type, g.amount);
      UI::UIManager::SendWealthChangeEvent(g.type, g.amount, hero->wealth.Get(g.type));
    }
    // Both items come back before the slots below, because a slot is refilled only if the
    // inventory has the source again.
    RestoreItem(inventory, sourceNo, source.get());
    RestoreItem(inventory, targetNo, target.get());
    bool rewore = false;
    for (const EquipSlot slot : wornSlots) {
      // Only an empty slot is refilled. If the player has put on something else since, or the slot
      // never lost the source, it stays as it is.
      if (hero->equip.Get(slot) != 0 || inventory.Get(sourceNo) == nullptr) continue;
      hero->equip.Set(slot, sourceNo);
      rewore = true;
      UI::UIManager::SendEventEquipItemChange(slot, inventory.Get(sourceNo));
    }
    // The new marks and the charm totals follow the restored entries.
    inventory.OnLoad();
    HeroCharacterStats::RefreshMyCharacter(nullptr, rewore);
    // No earlier target means the switch had added it as a new entry, which is now gone again. The
    // new mark of its item type is therefore sent afresh from what remains in the inventory.
    if (target == nullptr)
      if (const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(targetNo))
        UI::UIManager::SendEventNewItem(row->itemType, inventory.HasNewItemTypes(row->itemType));
    UI::UIManager::SendEventItemChange({sourceNo, targetNo});
    return true;
  }

  // Not owned. The hero of the switch is kept here so that the undo works on the same hero even if
  // the page has been refreshed with another.
  HeroData* hero;
  int32_t sourceNo;
  int32_t targetNo;
  std::vector<Goods> purse;
  // The two items as they were; none for an item not held.
  std::unique_ptr<Item::ItemData> source;
  std::unique_ptr<Item::ItemData> target;
  // The worn slots that held the source.
  std::vector<EquipSlot> wornSlots;
  // Empty until NotePaid has run, which Restore makes sure of before reading it.
  std::optional<bool> paid;
};

PageEquipSwitch::PageEquipSwitch() { targetCandiateList.reserve(CANDIDATE_CAPACITY); }

// Copies only the base part. The widget pointers start null until Awake finds them in the copy's
// own nodes, and no target, undo record or running switch is carried over.
PageEquipSwitch::PageEquipSwitch(const PageEquipSwitch& other) : PageEquip(other) {
  targetCandiateList.reserve(CANDIDATE_CAPACITY);
}

// Defined here because the header only declares SwitchUndo, and destroying its unique_ptr needs
// the complete type.
PageEquipSwitch::~PageEquipSwitch() = default;

void PageEquipSwitch::Awake() {
  using platform::Label;
  using UI::FindNode;
  using UI::FindPart;
  PageEquip::Awake();
  const platform::SceneNode* root = node();
  txtItemNameCurrent = FindPart<Label>(root, "objView/Current/txtItemNameCurrent");
  uiItemIconCurrent = FindPart<EquipItemIcon>(root, "objView/Current/uiItemIconCurrent");
  txtResultLevelCurrentBefore = FindPart<Label>(root, "objView/Current/txtResultLevelCurrentBefore");
  txtResultLevelCurrentAfter = FindPart<Label>(root, "objView/Current/txtResultLevelCurrentAfter");
  txtResultAmountCurrentBefore = FindPart<Label>(root, "objView/Current/txtResultAmountCurrentBefore");
  txtResultAmountCurrentAfter = FindPart<Label>(root, "objView/Current/txtResultAmountCurrentAfter");
  txtItemNameTarget = FindPart<Label>(root, "objView/Target/txtItemNameTarget");
  uiItemIconTarget = FindPart<EquipItemIcon>(root, "objView/Target/uiItemIconTarget");
  frameResultLevelTarget = FindNode(root, "objView/Target/frameResultLevelTarget");
  txtResultLevelTargetBefore = FindPart<Label>(root, "objView/Target/frameResultLevelTarget/txtResultLevelTargetBefore");
  txtResultLevelTargetAfter = FindPart<Label>(root, "objView/Target/frameResultLevelTarget/txtResultLevelTargetAfter");
  frameResultAmountTarget = FindNode(root, "objView/Target/frameResultAmountTarget");
  txtResultAmountTargetBefore =
      FindPart<Label>(root, "objView/Target/frameResultAmountTarget/txtResultAmountTargetBefore");
  txtResultAmountTargetAfter = FindPart<Label>(root, "objView/Target/frameResultAmountTarget/txtResultAmountTargetAfter");
  btnOpenList = FindPart<platform::Button>(root, "objView/btnOpenList");
  txtBtnOpenList = FindPart<Label>(root, "objView/btnOpenList/Text");
  txtComment = FindPart<Label>(root, "objView/txtComment");
  objImgLock = FindNode(root, "objView/objImgLock");
  objBtnSwitch = FindNode(root, "objView/objBtnSwitch");
  // Emptied first so that a repeated Awake does not list the widgets twice. The child order below
  // decides which widget shows which good; children without a UIWealthCost are skipped.
  listUiWealthCost.clear();
  if (const platform::SceneNode* costs = FindNode(root, "objView/Costs"))
    for (size_t i = 0; i < costs->childCount(); ++i)
      if (auto* cost = costs->GetChild(i)->GetComponent<UIWealthCost>()) listUiWealthCost.push_back(cost);
  if (listUiWealthCost.size() < COST_WIDGET_COUNT)
    LogUtil::LogError("the switch page needs four cost widgets, the template has " +
                      std::to_string(listUiWealthCost.size()));
}

// For a held source the stored pointer is only compared with the inventory's current entry, not
// dereferenced, so a used-up item yields null instead of a dangling pointer. A source that was not
// held at the last Refresh is returned without this check.
Item::ItemData* PageEquipSwitch::Source() const {
  if (itemDataSelected == nullptr) return nullptr;
  // A held source is looked up again: the switch may have used up its last copy.
  if (sourceHeld && (heroData == nullptr || heroData->inventory.Get(sourceNo) != itemDataSelected)) return nullptr;
  return itemDataSelected;
}

// Binds the page to an item and drops the chosen target. The hero, number and held flag must be
// set before SetItemDataTarget, which reads them through Source().
void PageEquipSwitch::Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  PageEquip::Refresh(itemData, upgradeSuccess);
  heroData = GameContext::GetCurrentHeroData();
  sourceNo = itemData != nullptr ? itemData->no : 0;
  sourceHeld = itemData != nullptr && heroData != nullptr && heroData->inventory.Get(sourceNo) == itemData;
  // Ends a successful switch as well: OnSwitchSaveComplete leaves the flag set on success, so the
  // button works again only after a Refresh.
  run_switch = false;
  if (objImgLock != nullptr) objImgLock->SetActive(false);

  SetItemIconCurrnet(itemData);
  SetItemDataTarget(nullptr);

  // Must follow SetItemDataTarget, which writes its own text to the same comment label and would
  // replace the reason for the lock.
  switch (ItemSwitchManager::GetAvailableCodeSwitch(itemData)) {
    case AvailableCode::Unavailable:
      if (objImgLock != nullptr) objImgLock->SetActive(true);
      SetComment("ui_equip_switch_unavailable");
      break;
    case AvailableCode::UnavailableWithBoot:
      if (objImgLock != nullptr) objImgLock->SetActive(true);
      SetComment("ui_equip_switch_unavailable_with_boot");
      break;
    default:
      break;
  }
  // Comes last so that its message wins: an item that is both unavailable and not owned reads as
  // not owned.
  if (itemData != nullptr && !itemData->userHave) {
    if (objImgLock != nullptr) objImgLock->SetActive(true);
    SetComment("notown");
  }
}

void PageEquipSwitch::SetComment(const std::string& key) { SetText(txtComment, Texts().GetText(key)); }

void PageEquipSwitch::SetItemIconCurrnet(Item::ItemData* item) {
  UIHelper::SetItemNameLabel(txtItemNameCurrent, item);
  if (uiItemIconCurrent != nullptr) uiItemIconCurrent->Refresh(item, nullptr);
  if (item == nullptr) {
    SetText(txtResultLevelCurrentBefore, "");
    SetText(txtResultLevelCurrentAfter, "");
    SetText(txtResultAmountCurrentBefore, "");
    SetText(txtResultAmountCurrentAfter, "");
    return;
  }
  SetText(txtResultLevelCurrentBefore, std::to_string(item->level));
  SetText(txtResultLevelCurrentAfter, "0");
  SetText(txtResultAmountCurrentBefore, Comma(item->count));
  // The count once one copy is given up: 5 copies become 4, while the last copy shows the
  // not-owned text instead of 0.
  SetText(txtResultAmountCurrentAfter, item->count == 1 ? Texts().GetText("notown") : Comma(item->count - 1));
}

// The one place where the target changes, so the columns, comment and costs stay in step. Null
// means nothing is chosen and hides the target column, the costs and the switch button.
void PageEquipSwitch::SetItemDataTarget(Item::ItemData* target) {
  itemDataTarget = target;
  if (fakeTarget != nullptr && target != fakeTarget.get()) fakeTarget.reset();
  Item::ItemData* source = Source();
  SetItemIconTarget(target);
  SetSwitchComment(source, target);
  SetUiWealthCost(source, target);
}

void PageEquipSwitch::SetItemIconTarget(Item::ItemData* target) {
  Item::ItemData* source = Source();
  const bool shown = target != nullptr;
  UI::SetPartActive(txtItemNameTarget, shown);
  UI::SetPartActive(uiItemIconTarget, shown);
  if (frameResultLevelTarget != nullptr) frameResultLevelTarget->SetActive(shown);
  if (frameResultAmountTarget != nullptr) frameResultAmountTarget->SetActive(shown);
  if (!shown) {
    // Undoes the plain name written at the end of this method for an earlier target.
    UIHelper::SetItemNameLabel(txtItemNameCurrent, source);
    return;
  }
  UIHelper::SetItemNameLabel(txtItemNameTarget, target);
  if (uiItemIconTarget != nullptr) {
    const platform::ObjectRef<PageEquipSwitch> self(this);
    // The callback holds a reference that is resolved when the icon is tapped, so a tap that
    // arrives after the page has gone does nothing.
    uiItemIconTarget->Refresh(target, [self](Item::ItemData* item) {
      if (PageEquipSwitch* page = self.Get()) page->OnBtnOpenList(item);
    });
  }
  const bool isSwitchOnly =
      source != nullptr && ItemSwitchManager::IsSwitchOnly(heroData, source->no, target->no);
  SetText(txtResultLevelTargetBefore, std::to_string(target->level));
  // With a source at level 30 and a target at level 10 this shows 30, since the new copy takes the
  // source's level. For a switch-only target at level 40 it stays 40.
  SetText(txtResultLevelTargetAfter, std::to_string(isSwitchOnly || source == nullptr ? target->level : source->level));
  SetText(txtResultAmountTargetBefore, target->count == 0 ? Texts().GetText("notown") : Comma(target->count));
  // Widened before the addition so that the sum is made in 64 bits. A target not yet held goes
  // from the not-owned text to 1.
  SetText(txtResultAmountTargetAfter, Comma(static_cast<int64_t>(target->count) + 1));
  if (isSwitchOnly || source == nullptr) return;
  // The new copy takes the source's step.
  if (source->upgrade != target->upgrade) SetText(txtItemNameTarget, PlainName(target) + " +" + Comma(source->upgrade));
  SetText(txtItemNameCurrent, PlainName(source));
}

void PageEquipSwitch::SetSwitchComment(Item::ItemData* current, Item::ItemData* target) {
  // SetText accepts a null label, so this branch also covers a missing txtComment; the lines below
  // use the label directly.
  if (txtComment == nullptr || current == nullptr || current->Info() == nullptr) {
    SetText(txtComment, "");
    return;
  }
  const std::string grade = UIHelper::GetNameText(current->Grade());
  const std::string level = std::to_string(current->level);
  const std::string subType = UIHelper::GetNameText(current->GetSubType());
  if (target == nullptr || target->Info() == nullptr) {
    txtComment->SetText(Texts().GetText("ui_equip_switch_target_select", false, {grade, level, subType}));
    return;
  }
  txtComment->SetText(Texts().GetText("ui_equip_switch_comment", false,
                                      {grade, level, subType, UIHelper::GetNameText(target->Grade()),
                                       UIHelper::GetNameText(target->GetSubType())}));
}

// Both outputs are reset first, so a failed call leaves an empty price and a false flag rather
// than values from an earlier target.
bool PageEquipSwitch::TryGetPrice(bool& isSwitchOnly, Price& price) {
  price.clear();
  isSwitchOnly = false;
  Item::ItemData* source = Source();
  if (source == nullptr || itemDataTarget == nullptr) return false;
  const GoodsPriceMap* found = nullptr;
  if (!ItemSwitchManager::Instance()->TryGetPrice(heroData, source, itemDataTarget->no, isSwitchOnly, found) ||
      found == nullptr)
    return false;
  // Copied entry by entry so that the caller owns its price and does not depend on the manager's
  // map.
  for (const auto& [goods, amount] : *found) price.try_emplace(goods, amount);
  return true;
}

void PageEquipSwitch::SetUiWealthCost(Item::ItemData* item, Item::ItemData* target) {
  // Everything is hidden first, so each early return below leaves no cost and no switch button on
  // screen.
  for (UIWealthCost* cost : listUiWealthCost) UI::SetPartActive(cost, false);
  if (objBtnSwitch != nullptr) objBtnSwitch->SetActive(false);
  if (item == nullptr || target == nullptr || heroData == nullptr) return;
  // Asked without an alert, because this runs on each redraw and not on a press. The player's
  // balance is not tested here either; that waits for AvailableSwitch.
  if (!ItemSwitchManager::AvailableSwitch(item, target->no, false)) return;
  bool isSwitchOnly = false;
  Price price;
  if (!TryGetPrice(isSwitchOnly, price)) {
    LogUtil::LogError("교환 비용 데이터 로딩 오류");
    return;
  }
  size_t index = 0;
  for (const auto& [goods, amount] : price) {
    // Goods beyond the available widgets are left out of the display, yet they remain part of the
    // price that is checked and recorded.
    if (index >= listUiWealthCost.size()) break;
    UIWealthCost* cost = listUiWealthCost[index++];
    cost->Refresh(goods, amount, nullptr, UIWealthCost::ValueFormatType::Unit);
    UI::SetPartActive(cost, true);
  }
  if (objBtnSwitch != nullptr) objBtnSwitch->SetActive(true);
}

// The full test before a switch, run on the press and again on confirmation, because items and
// balances may change while the popup is open. showAlert reaches only the manager's check;
// CheckWeath takes no such flag.
bool PageEquipSwitch::AvailableSwitch(bool showAlert) {
  Item::ItemData* source = Source();
  if (itemDataTarget == nullptr || heroData == nullptr) return false;
  if (!ItemSwitchManager::AvailableSwitch(source, itemDataTarget->no, showAlert)) return false;
  bool isSwitchOnly = false;
  Price price;
  if (!TryGetPrice(isSwitchOnly, price)) return false;
  return CheckWeath(&price);
}

void PageEquipSwitch::OnBtnSwitch() {
  if (run_switch) return;
  // Set before the checks so that a second press is ignored while the popup or the save is
  // pending. Each path that stops early has to clear it again.
  run_switch = true;
  if (!AvailableSwitch(true)) {
    run_switch = false;
    return;
  }
  bool isSwitchOnly = false;
  auto price = std::make_shared<Price>();
  TryGetPrice(isSwitchOnly, *price);
  const platform::ObjectRef<PageEquipSwitch> self(this);
  ShowConfirmPopup(price, Texts().GetText("ui_confirm_popup_equip_switch"),
                   [self](bool confirm, std::shared_ptr<Price> confirmed) {
                     if (PageEquipSwitch* page = self.Get()) page->OnConfirmPopup(confirm, std::move(confirmed));
                   });
}

void PageEquipSwitch::OnConfirmPopup(bool confirm, std::shared_ptr<Price> price) {
  (void)price;
  if (!confirm) {
    run_switch = false;
    UIAlert::Pop("msg_cancel");
    return;
  }
  // Passing this also guarantees that the hero, the source and the target are not null, which the
  // lines below rely on.
  if (!AvailableSwitch(true)) {
    run_switch = false;
    return;
  }
  Item::ItemData* source = Source();
  bool isSwitchOnly = false;
  Price paid;
  TryGetPrice(isSwitchOnly, paid);
  // Must be taken before Switch, which changes the balances and items it records. The price is
  // read again here instead of using the one handed back by the popup.
  switchUndo = std::make_unique<SwitchUndo>(*heroData, source->no, itemDataTarget->no, paid);
  const platform::ObjectRef<PageEquipSwitch> self(this);
  // The callback may run before Switch returns. It then has already consumed switchUndo, hence the
  // null test after the call.
  ItemSwitchManager::Instance()->Switch(heroData, source->no, itemDataTarget->no, [self](bool isSuccess) {
    if (PageEquipSwitch* page = self.Get()) page->OnSwitchSaveComplete(isSuccess);
  });
  // Still waiting for the save: the switch has paid or refused by now.
  if (switchUndo != nullptr) switchUndo->NotePaid();
  // A used-up source must not reach the host's next tab.
  if (Source() == nullptr) itemDataSelected = nullptr;
}

void PageEquipSwitch::OnSwitchSaveComplete(bool isSuccess) {
  if (!isSuccess) {
    UndoFailedSwitch();
    return;
  }
  switchUndo.reset();
  UIAlert::Pop("competion_equip_switch");
  const int32_t targetNo = itemDataTarget != nullptr ? itemDataTarget->no : 0;
  Item::ItemData* held = heroData != nullptr ? heroData->inventory.Get(targetNo) : nullptr;
  EquipItemUpgradeWindow* upgradeWindow = OpenWindow<EquipItemUpgradeWindow>();
  EqupItemInfoWindow* infoWindow = OpenWindow<EqupItemInfoWindow>();
  // An entry with a count of zero is treated like a missing one, and the windows are closed
  // instead of being shown an item the player no longer has.
  if (held != nullptr && held->count != 0) {
    if (upgradeWindow != nullptr) upgradeWindow->Refresh(std::any(held));
    if (infoWindow != nullptr) infoWindow->Refresh(std::any(held));
    return;
  }
  // The info window first: the action window's close hands its item back to an open info window.
  if (infoWindow != nullptr) infoWindow->OnClickClose();
  if (upgradeWindow != nullptr) upgradeWindow->OnClickClose();
}

void PageEquipSwitch::UndoFailedSwitch() {
  // Moved out first, so the member is already empty when the refreshes below run and the same
  // switch cannot be taken back twice.
  const std::unique_ptr<SwitchUndo> undo = std::move(switchUndo);
  // A switch refused before it paid has shown its own toast and changed nothing.
  run_switch = false;
  if (undo == nullptr || !undo->Restore()) return;
  UIAlert::Pop(TextKey::ERROR_REQUEST_FAIL_FORMAT, true, "", {"save"});
  Item::ItemData* source = undo->hero->inventory.Get(undo->sourceNo);
  if (source == nullptr) return;
  // The host windows may still point at a used-up copy: they take the restored one.
  if (EqupItemInfoWindow* infoWindow = OpenWindow<EqupItemInfoWindow>()) infoWindow->Refresh(std::any(source));
  // Refreshing the window takes the place of refreshing the page; without an open window the page
  // refreshes itself. Either way the source must be looked up anew, since a restored entry may
  // have a new address.
  if (EquipItemUpgradeWindow* upgradeWindow = OpenWindow<EquipItemUpgradeWindow>())
    upgradeWindow->Refresh(std::any(source));
  else
    Refresh(source);
}

void PageEquipSwitch::OnBtnOpenList() {
  if (dynamic_cast<IBattleScene*>(GameContext::CurrentGameScene()) == nullptr) return;
  EquipWealthStrip::Hide();
  // Refills the same vector on each opening, so the capacity reserved in the constructors is used
  // again.
  ItemSwitchManager::GetCandiateIdList(Source(), targetCandiateList);
  if (targetCandiateList.empty()) {
    LogUtil::LogError("교환할 수 있는 아이템이 없습니다.");
    return;
  }
  const platform::ObjectRef<PageEquipSwitch> self(this);
  ItemSelectWindow::Show(targetCandiateList, [self](const Item::RewardItemData& entry) {
    if (PageEquipSwitch* page = self.Get()) page->OnSelectTargetItem(entry);
  });
}

void PageEquipSwitch::OnBtnOpenList(Item::ItemData* itemData) {
  (void)itemData;
  OnBtnOpenList();
}

void PageEquipSwitch::OnSelectTargetItem(const Item::RewardItemData& target) {
  EquipWealthStrip::Show();
  if (heroData == nullptr) return;
  Item::ItemData* held = heroData->inventory.Get(target.no);
  if (held == nullptr) {
    // An item not in the inventory has no entry to point at, so the page makes one from its number
    // and owns it until another target is set. That gives the drawing code an item to read in both
    // cases.
    fakeTarget = std::make_unique<Item::FakeItemData>(target.no);
    held = fakeTarget.get();
  }
  SetItemDataTarget(held);
}

void PageEquipSwitch::OnBtnCancel() {
  SetItemDataTarget(nullptr);
  // Passes null when the source has been used up, which clears the source column instead of
  // showing a dead item.
  Refresh(Source());
}
