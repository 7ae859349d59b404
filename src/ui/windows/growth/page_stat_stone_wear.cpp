/*
 * Draws the hero's worn stones, their summed options and the stone list, and carries out what the
 * player picks in the detail popup. Refresh fills all three; a tap on a slot or a listed stone
 * goes through OpenInfo to the popup, whose results come back to OnInfoPoup. Wearing and releasing
 * both end in SetWearItem, which writes the hero's equip data, marks it for saving and redraws the
 * slot. The selection is kept by the slot widgets themselves, and isDirty notes a popup action
 * until Close or Hide raises statChange.
 */
#include "ui/windows/growth/page_stat_stone_wear.h"

#include <string>

#include "core/game_context.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_data.h"
#include "model/player/hero_equip_data.h"
#include "model/player/zelra_statics.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/stat_stone_info_popup.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_panel_stone_list.h"
#include "ui/windows/growth/ui_slot_stat_stone.h"
#include "ui/windows/inventory/stat_display_order.h"

namespace {

bool IsStoneSlot(EquipSlot slot) {
  return static_cast<int>(slot) >= static_cast<int>(EquipSlot::Stone1) &&
         static_cast<int>(slot) <= static_cast<int>(EquipSlot::Stone6);
}

}  // namespace

void PageStatStoneWear::Awake() {
  PageStatStone::Awake();
  // The position in listSlot decides which slot a widget stands for: RefreshSlot finds it by its
  // distance from Stone1, so the children must stand in slot order. A child without the component
  // is passed over and takes up no position.
  if (platform::SceneNode* slots = UI::FindNode(node(), "Slots"))
    for (size_t i = 0; i < slots->childCount(); ++i)
      if (UISlotStatStone* slot = slots->GetChild(i)->GetComponent<UISlotStatStone>()) listSlot.push_back(slot);
  objTxtBox = UI::FindNode(node(), "StatusBox");
  txtStatus = UI::FindPart<platform::Label>(node(), "StatusBox/TxtStatus");
  if (objTxtBox != nullptr) statlayoutSorter = objTxtBox->GetComponent<UILayoutSorter>();
  if (ResourceManager::HasInstance())
    statDisplayOrder = ResourceManager::Instance()->GetScriptableData<StatDisplayOrder>(
        statOrderAddress.empty() ? StatDisplayOrder::ADDRESS : statOrderAddress);
}

void PageStatStoneWear::Refresh() {
  PageStatStone::Refresh();
  // A full refresh puts the selection back on the first slot, so a stone picked from the list has
  // a target at once.
  SetWearItemList(EquipSlot::Stone1);
  SetWearStatus();
  if (uiPanelList != nullptr) {
    const platform::ObjectRef<PageStatStoneWear> self(this);
    uiPanelList->Refresh([self](UIItemStone* item) {
      if (PageStatStoneWear* page = self.Get()) page->OnBtnItem(item);
    });
  }
}

bool PageStatStoneWear::Hide() {
  // The popup's Close leaves isDirty set, and an action may also have set it with no Close
  // received yet. Either way it is turned into statChange here, before the base Hide runs.
  if (isDirty) {
    isDirty = false;
    statChange = true;
  }
  return PageStatStone::Hide();
}

void PageStatStoneWear::RefreshSlot(EquipSlot slot) {
  // Stone3 gives index 2. A slot below Stone1 gives a negative difference that wraps to a huge
  // size_t, but IsStoneSlot turns it away before the index is used.
  const auto index = static_cast<size_t>(static_cast<int>(slot) - static_cast<int>(EquipSlot::Stone1));
  if (!IsStoneSlot(slot) || index >= listSlot.size()) return;
  const platform::ObjectRef<PageStatStoneWear> self(this);
  auto onSlot = [self](UISlotStatStone* clicked) {
    if (PageStatStoneWear* page = self.Get()) page->OnBtnSlot(clicked);
  };
  UISlotStatStone* widget = listSlot[index];
  // Drawn without a stone first, so a slot whose stone was released does not keep the old one when
  // the method returns below.
  widget->Refresh(slot, nullptr, onSlot);
  const HeroData* hero = GameContext::GetCurrentHeroData();
  const int32_t number = hero != nullptr ? hero->equip.Get(slot) : 0;
  if (number <= 0) return;
  widget->Refresh(slot, hero->inventory.Get(number), onSlot);
  widget->SetIconScale(slotIconScale);
}

void PageStatStoneWear::SetWearItemList(EquipSlot selectSlot) {
  for (const EquipSlot slot : HeroEquipData::StoneSlots) RefreshSlot(slot);
  SetSelectSlot(selectSlot);
}

void PageStatStoneWear::SetSelectSlot(EquipSlot slot) {
  for (UISlotStatStone* widget : listSlot) widget->SetSelected(widget->slotType == slot);
}

EquipSlot PageStatStoneWear::GetSlotTypeSelected() const {
  for (const UISlotStatStone* widget : listSlot)
    if (widget->Selected()) return widget->slotType;
  return EquipSlot::None;
}

void PageStatStoneWear::SetWearStatus() {
  applyStats.clear();
  if (const HeroData* hero = GameContext::GetCurrentHeroData()) hero->GetApplyStoneOptions(applyStats);
  if (applyStats.empty()) {
    if (objTxtBox != nullptr) objTxtBox->SetActive(false);
    return;
  }
  if (objTxtBox != nullptr) objTxtBox->SetActive(true);
  // Only the option keys are sorted; their values are looked up again in applyStats when the text
  // is built. Without the display order asset the map's own order is used.
  std::vector<ItemOption> options;
  options.reserve(applyStats.size());
  for (const auto& [option, value] : applyStats) options.push_back(option);
  if (statDisplayOrder != nullptr)
    statDisplayOrder->Sort(displayOrder_, options);
  else
    displayOrder_ = options;
  std::string text;
  for (const ItemOption option : displayOrder_) {
    const auto found = applyStats.find(option);
    if (found == applyStats.end()) continue;
    text += ZELRA::ZELRAStatics::ToTextName(option);
    text += " : ";
    text += ItemOptionExtension::GetStringValue(option, found->second, true, false, false);
    text += "\n";
  }
  if (txtStatus != nullptr) txtStatus->SetText(text);
  if (statlayoutSorter != nullptr) statlayoutSorter->Refresh();
}

void PageStatStoneWear::OpenInfo(Item::ItemData* stone, EquipSlot slot) {
  if (stone == nullptr) return;
  // Each popup starts with the flag down, so its Close redraws the page only if an action of that
  // same popup raised it.
  isDirty = false;
  const platform::ObjectRef<PageStatStoneWear> self(this);
  StatStoneInfoPopup::Show(stone, slot, [self](StatStoneInfoResult result, Item::ItemData* item) {
    if (PageStatStoneWear* page = self.Get()) page->OnInfoPoup(result, item);
  });
}

void PageStatStoneWear::OnBtnSlot(UISlotStatStone* slot) {
  if (slot == nullptr) return;
  // The selection moves even when the slot is empty, which makes that slot the target for the next
  // stone worn from the list.
  SetSelectSlot(slot->slotType);
  const Item::ItemData* shown = slot->Data();
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (shown == nullptr || hero == nullptr) return;
  OpenInfo(hero->inventory.Get(shown->no), slot->slotType);
}

void PageStatStoneWear::OnBtnItem(UIItemStone* item) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (item == nullptr || item->Data() == nullptr || hero == nullptr) return;
  // The popup changes the inventory's own record (its new mark, its lock).
  OpenInfo(hero->inventory.Get(item->Data()->no), GetSlotTypeSelected());
}

void PageStatStoneWear::OnInfoPoup(StatStoneInfoResult result, Item::ItemData* stone) {
  switch (result) {
    case StatStoneInfoResult::Wear:
      isDirty = true;
      // The target is whichever slot is selected now. With none selected it is None, which
      // SetWearItem refuses.
      SetWearItem(GetSlotTypeSelected(), stone);
      SetWearStatus();
      return;
    case StatStoneInfoResult::Release: {
      isDirty = true;
      const HeroData* hero = GameContext::GetCurrentHeroData();
      EquipSlot slot = EquipSlot::None;
      // The stone is found by its number, not by the selection: with Stone2 selected, releasing a
      // stone that sits in Stone5 empties Stone5.
      if (stone != nullptr && hero != nullptr && hero->equip.IsFittedStone(stone->no, slot)) {
        SetWearItem(slot, nullptr);
        SetWearStatus();
      }
      return;
    }
    case StatStoneInfoResult::Lock:
    case StatStoneInfoResult::Unlock:
      isDirty = true;
      if (stone != nullptr) stone->lockDecompose = result == StatStoneInfoResult::Lock;
      NetworkManager::Instance()->AddSaveDataType({SaveType::statStone});
      return;
    case StatStoneInfoResult::Close:
      if (!isDirty) return;
      // The selected slot is read before the slots are redrawn and then selected again, so the
      // player's choice outlasts the redraw.
      SetWearItemList(GetSlotTypeSelected());
      if (uiPanelList != nullptr) {
        const platform::ObjectRef<PageStatStoneWear> self(this);
        uiPanelList->Refresh([self](UIItemStone* item) {
          if (PageStatStoneWear* page = self.Get()) page->OnBtnItem(item);
        });
      }
      statChange = true;
      return;
    case StatStoneInfoResult::None:
      return;
  }
}

void PageStatStoneWear::SetWearItem(EquipSlot slot, Item::ItemData* stone) {
  // A null stone means "empty the slot": number 0 skips the fitting check and is stored as it is,
  // and RefreshSlot reads it as nothing worn.
  const int32_t number = stone != nullptr ? stone->no : 0;
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || !IsStoneSlot(slot)) return;
  if (number != 0 && !hero->equip.IsFitteableStone(slot, number)) {
    UIAlert::Pop("not_change_stat_stone");
    return;
  }
  hero->equip.Set(slot, number);
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::statStoneEquip});
  RefreshSlot(slot);
}
