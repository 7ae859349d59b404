/*
 * Draws the equipment page from the current hero's data and turns taps, equip requests and item
 * events into changes of the slots, stat rows and item list. Awake links the child parts and
 * subscribes the listeners; Refresh then fetches heroData, picks a tab and runs SelectMainType,
 * RefreshSubType and RebuildList in turn. The three lists showList_, itemList and listedOwned_ are
 * filled together in RebuildList and describe the same build. Equips change the hero's data at
 * once in OnEquipItem, while Hide compares the slots with equipBackup to decide what to queue for
 * saving. A Refresh that takes the backup therefore has to come before the Hide that closes the
 * same cycle.
 */
#include "ui/windows/inventory/page_equipment.h"

#include <algorithm>
#include <utility>

#include "core/game_context.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/component_helper.h"
#include "core/enum_helper.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/game_option.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_drop_down_option_view.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/ui_equip_slot.h"
#include "ui/windows/inventory/ui_inventory_item_scroll.h"
#include "ui/windows/inventory/ui_item_main_toggle.h"
#include "ui/windows/inventory/ui_wealth_frame.h"

using Item::ItemData;

PageEquipment::PageEquipment() = default;
PageEquipment::~PageEquipment() = default;
// Copies just the three template strings. Part pointers, lists, channels and the backup start at
// their defaults, because they belong to the other page's own nodes; Awake links this page's own.
PageEquipment::PageEquipment(const PageEquipment& other)
    : platform::Component(other),
      equipRequestEventKey(other.equipRequestEventKey),
      statRefreshEventKey(other.statRefreshEventKey),
      itemScrollPath(other.itemScrollPath) {}

void PageEquipment::Awake() {
  platform::SceneNode* own = node();
  // 1.
  if (itemScroll == nullptr && !itemScrollPath.empty()) itemScroll = UI::FindPart<UIInventoryItemScroll>(own, itemScrollPath);
  ComponentHelper::AutoLink(own, itemScroll, "Scroll View(item)");
  subCategoryDropDown = UI::FindPart<UI::UIDropDown>(own, "subCategoryDropDown");
  uiWealthFrame = UI::FindPart<UIWealthFrame>(own, "WealthFrame");
  // The callbacks below hold this reference and test it when they run, so an event that arrives
  // after the page is gone does nothing.
  const platform::ObjectRef<PageEquipment> self(this);
  // 2. One cell per slot, the first of each.
  for (UIEquipSlot* cell : own->GetComponentsInChildren<UIEquipSlot>(true)) {
    // A second cell for the same slot type is skipped entirely: it gets no click handler and the
    // page does not draw it.
    if (!equipSlots.try_emplace(cell->SlotType(), cell).second) continue;
    cell->SetOnClick([self](UIEquipSlot* tapped) {
      if (PageEquipment* page = self.Get()) page->OnClickEquipSlot(tapped);
    });
  }
  // 3.
  size_t row = 0;
  for (UIStatDescriptionNew* label : own->GetComponentsInChildren<UIStatDescriptionNew>(true)) {
    if (row >= STAT_ROW_MAX) break;
    // Rows get their stat by child order alone: the first label becomes Combat, the second HP, and
    // a ninth label would be left untouched. Reordering the children in the template changes which
    // stat each row shows.
    label->statType = STAT_ROW_TYPES[row++];
    statLabels[label->statType] = label;
  }
  mainCategoryToggles = own->GetComponentsInChildren<UIItemMainToggle>(true);
  for (UIItemMainToggle* toggle : mainCategoryToggles) {
    // The tabs form the group of their parent, when it has one.
    if (platform::SceneNode* parent = toggle->node()->parent())
      if (auto* group = parent->GetComponent<platform::ToggleGroup>()) toggle->SetGroup(group);
    const platform::ObjectRef<UIItemMainToggle> which(toggle);
    // Both references are tested because the page and the tab are separate objects, and either may
    // be gone when the value changes.
    toggle->onValueChanged().AddListener([self, which](bool isOn) {
      PageEquipment* page = self.Get();
      UIItemMainToggle* changed = which.Get();
      if (page != nullptr && changed != nullptr) page->OnMainToggle(changed, isOn);
    });
  }
  // 4.
  if (subCategoryDropDown != nullptr) {
    // The button's measured height serves as the height of one option row in RefreshSubType.
    // Without a RectTransform the default of 53 stays in use.
    if (const auto* rect = subCategoryDropDown->node()->GetComponent<platform::RectTransform>())
      subCategoryItemSize = rect->rect().height;
    subCategoryDropDown->onValueChanged.AddListener([self](int index) {
      if (PageEquipment* page = self.Get()) page->OnSubTypeChange(index);
    });
  }
  if (itemScroll != nullptr) {
    itemScroll->onClick.AddListener([self](UIInventoryItem* cell) {
      if (PageEquipment* page = self.Get()) page->OnClickItem(cell);
    });
  }
  // The listeners live on child nodes of the page, so they hear only while it is shown.
  if (UI::UIManager::HasInstance()) {
    UI::UIManager* ui = UI::UIManager::Instance();
    // Kept for OnEquipItem, which raises it. It stays null when there is no UI manager at this
    // point, so the raise is guarded.
    onChangeEqupItem = ui->onChangeEquipItem;
    channels_.ListenTo<std::vector<int>>(own, ui->onChangeItem, "OnChangeItem",
                                         [self](std::vector<int> itemNos) {
                                           if (PageEquipment* page = self.Get()) page->OnChangeItem(itemNos);
                                         });
    channels_.ListenTo<int>(own, ui->onUseItem, "OnUseItem", [self](int itemNo) {
      if (PageEquipment* page = self.Get()) page->OnUseItem(itemNo);
    });
  }
  channels_.Listen<Character*>(own, statRefreshEventKey, "OnStatRefresh", [self](Character* character) {
    if (PageEquipment* page = self.Get()) page->OnStatRefresh(character);
  });
  channels_.Listen<GameEventEquipItemInfo*>(own, equipRequestEventKey, "OnGameEventEquipItem",
                                            [self](GameEventEquipItemInfo* info) {
                                              if (PageEquipment* page = self.Get()) page->OnGameEventEquipItem(info);
                                            });
}

// Returns null for a slot without a cell, EquipSlot::None among them unless a cell carries that
// type. Select accepts that null and clears the selection.
UIEquipSlot* PageEquipment::EquipSlotCell(EquipSlot slot) const {
  const auto it = equipSlots.find(slot);
  return it != equipSlots.end() ? it->second : nullptr;
}

void PageEquipment::Refresh() { Refresh(true); }

void PageEquipment::Refresh(bool takeBackup) {
  // Not forced: when the last type is still the current mainType, the list is kept as it was
  // built. OnChangeItemWhenSleep resets mainType to get past this.
  Refresh(lastSelectMainType, false);
  if (!takeBackup) return;
  // Taken after the draw, as the state Hide compares with. Refresh(false) skips it, so changes
  // made since the earlier backup still count as changes.
  if (HeroData* hero = GameContext::GetCurrentHeroData()) hero->equip.CopyTo(equipBackup);
}

// The hero is fetched before anything is drawn, since the stat rows, the list and the slots all
// read heroData. The slots come last and are redrawn even when SelectMainType returns early for an
// unchanged type.
void PageEquipment::Refresh(ItemType main, bool force) {
  // 1.
  if (uiWealthFrame != nullptr) uiWealthFrame->ShowUIWealthExpansion(LIST_COMMON_TOP_UIWEALTH_EXPANSION);
  // 2.
  heroData = GameContext::GetCurrentHeroData();
  if (itemScroll != nullptr) itemScroll->SetHeroData(heroData);
  // 3. The portrait is optional and this template has none. 4.
  RefreshStats();
  // 5.
  UIItemMainToggle* toggle = nullptr;
  for (UIItemMainToggle* candidate : mainCategoryToggles)
    if (candidate->itemType == main) toggle = candidate;
  // A type without a tab falls back to the first tab, and the type of that tab is what gets
  // selected, not the one asked for.
  if (toggle == nullptr && !mainCategoryToggles.empty()) toggle = mainCategoryToggles.front();
  if (toggle != nullptr) {
    // Set without notifying, because OnMainToggle would select the type with force false. The
    // direct call below passes on the caller's force instead.
    toggle->SetIsOnWithoutNotify(true);
    SelectMainType(toggle->itemType, force);
  }
  // 6.
  RefreshEquipSlots();
}

void PageEquipment::RefreshMatainScrollPosition() {
  if (itemScroll != nullptr) itemScroll->RefreshByDataChange();
}

// Runs over the labels found in Awake and passes heroData even when it is null, so the label has
// to cope with having no hero.
void PageEquipment::RefreshStats() {
  for (const auto& [type, label] : statLabels) label->Refresh(heroData);
}

void PageEquipment::OnMainToggle(UIItemMainToggle* toggle, bool isOn) {
  // A tab that goes off also raises the event; just the one going on selects a type, so a switch
  // between two tabs is handled once.
  if (isOn && toggle != nullptr) SelectMainType(toggle->itemType, false);
}

// The old cell is unmarked before the new one is marked, so selecting the same cell again leaves
// it marked. Null means no selection.
void PageEquipment::Select(UIEquipSlot* cell) {
  if (selectedEquipSlot != nullptr) selectedEquipSlot->SetSelect(false);
  selectedEquipSlot = cell;
  if (cell != nullptr) cell->SetSelect(true);
}

// With force false, a repeated type costs nothing and leaves the list alone. Callers that know the
// data has changed, such as OnChangeItem, must pass true to get a rebuild for the same type.
void PageEquipment::SelectMainType(ItemType type, bool force) {
  // 1.
  if (type == mainType && !force) return;
  // 2.
  UI::UIManager::SendEventNewItem(type, false);
  // 3.
  mainType = type;
  RefreshSubType(type);
  // 4.
  Select(EquipSlotCell(ItemTypeToActiveEquipSlot(type)));
}

void PageEquipment::RefreshSubType(ItemType type) {
  // 1.
  const std::vector<std::string>& options = UIHelper::GetSubTypeOptions(type, subTypeList_);
  const int count = static_cast<int>(options.size());
  SubType filter = SubType::None;
  if (UserData* user = GameContext::GetCurrentUserData()) {
    const GameOption::InvenFilter& stored = user->gameOption->invenFilter;
    // Each item type has its own stored filter, written by OnSubTypeChange. A type with no entry,
    // or a missing user, gives SubType::None.
    if (const auto it = stored.find(type); it != stored.end()) filter = it->second;
  }
  subType = filter;
  if (subCategoryDropDown != nullptr) {
    // 2. The option panel: one row per option, standing half its rows below the button.
    if (UI::UIDropDownOptionView* view = subCategoryDropDown->optionView != nullptr
                                          ? subCategoryDropDown->optionView
                                          : subCategoryDropDown->node()->GetComponentInChildren<UI::UIDropDownOptionView>(true)) {
      if (auto* rect = view->node()->GetComponent<platform::RectTransform>()) {
        const platform::Vector2 size = rect->sizeDelta();
        // The height grows with the options: 6 rows of 53 give 318. The offset below uses
        // whole-number division, so 6 rows give 53 * (3 + 1) = 212 and 5 rows give 53 * (2 + 1) =
        // 159.
        rect->SetSizeDelta({size.x, subCategoryItemSize * static_cast<float>(count)});
        const platform::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x, subCategoryItemSize * static_cast<float>(count / 2 + 1)});
      }
    }
    // 3.
    const auto found = std::find(subTypeList_.begin(), subTypeList_.end(), filter);
    // A filter that is not among the options shows the first entry, so the index passed on is not
    // negative.
    const int index = found != subTypeList_.end() ? static_cast<int>(found - subTypeList_.begin()) : 0;
    subCategoryDropDown->Initialize(options, index);
  }
  // 4.
  RebuildList(type, filter);
}

// Builds the list for one type and filter and records which entries were held. Without a hero the
// lists end up empty, and the scroll is still refreshed so that it drops the earlier entries.
void PageEquipment::RebuildList(ItemType type, SubType filter) {
  showList_.clear();
  listedOwned_.clear();
  if (heroData != nullptr) heroData->inventory.GetShowItemList(showList_, type, filter, ItemGrade::None);
  itemList.assign(showList_.begin(), showList_.end());
  // Remembers the item object behind each held number. OnChangeItem compares these addresses with
  // the inventory's current ones to notice a replaced or removed item, so the map must be rebuilt
  // whenever itemList is.
  for (const ItemData* item : itemList)
    if (item->userHave) listedOwned_[item->no] = item;
  // The scroll gets the address of the member, not of a local list, so what it points to outlives
  // this call.
  if (itemScroll != nullptr) itemScroll->Refresh(&itemList);
}

void PageEquipment::OnSubTypeChange(int selectedIndex) {
  // 1.
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(subTypeList_.size())) return;
  // 2.
  subType = subTypeList_[static_cast<size_t>(selectedIndex)];
  if (UserData* user = GameContext::GetCurrentUserData()) {
    // Stored under the current type, so a filter chosen for weapons does not touch the one for
    // armor. RefreshSubType reads it back when the type is selected again.
    user->gameOption->invenFilter[mainType] = subType;
    user->gameOption->SaveToLocal();
  }
  // 3.
  LogUtil::Log(core::Format("SelectSubType : {0}", platform::EnumToString(subType)));
  // 4.
  RebuildList(mainType, subType);
}

// Picks the slot to highlight for an item type. It reads the hero's equipment, so for accessories
// the answer can change after each equip and is worked out anew by the callers rather than stored.
EquipSlot PageEquipment::ItemTypeToActiveEquipSlot(ItemType type) const {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::SubWeapon:
    case ItemType::Armor:
    case ItemType::Boot:
      // The cast needs these four types to have the same numbers in ItemType and EquipSlot.
      // Renumbering either enum would highlight the wrong slot without a build error.
      return static_cast<EquipSlot>(static_cast<int>(type));
    case ItemType::Accessory: {
      const HeroData* hero = heroData != nullptr ? heroData : GameContext::GetCurrentHeroData();
      if (hero == nullptr) return EquipSlot::Accessory1;
      // A slot counts as filled when it has a number above 0 and the inventory still holds that
      // item. A worn number that is no longer held is treated as free.
      const auto wornAndHeld = [hero](EquipSlot slot) {
        const int32_t no = hero->equip.Get(slot);
        return no > 0 && hero->inventory.HasItem(no);
      };
      // The first free accessory slot wins. With Accessory1 filled and Accessory2 free the result
      // is Accessory2; with both filled it goes back to Accessory1.
      if (!wornAndHeld(EquipSlot::Accessory1)) return EquipSlot::Accessory1;
      if (!wornAndHeld(EquipSlot::Accessory2)) return EquipSlot::Accessory2;
      return EquipSlot::Accessory1;
    }
    default:
      return EquipSlot::None;
  }
}

// Goes the other way from ItemTypeToActiveEquipSlot, but not as an exact inverse: both accessory
// slots give Accessory and both usable slots give Usable. A slot not listed gives None, which
// OnClickEquipSlot takes as having no tab.
ItemType PageEquipment::EquipSlotToItemType(EquipSlot slot) {
  switch (slot) {
    case EquipSlot::Weapon:
      return ItemType::Weapon;
    case EquipSlot::SubWeapon:
      return ItemType::SubWeapon;
    case EquipSlot::Armor:
      return ItemType::Armor;
    case EquipSlot::Accessory1:
    case EquipSlot::Accessory2:
      return ItemType::Accessory;
    case EquipSlot::Boot:
      return ItemType::Boot;
    case EquipSlot::Usable1:
    case EquipSlot::Usable2:
      return ItemType::Usable;
    default:
      return ItemType::None;
  }
}

void PageEquipment::RefreshEquipSlots() {
  // Worked out once, so the selected cell and the isSelect flag passed to each cell agree.
  const EquipSlot active = ItemTypeToActiveEquipSlot(mainType);
  Select(EquipSlotCell(active));
  for (const auto& [slot, cell] : equipSlots) RefreshEquipSlot(slot, slot == active);
}

void PageEquipment::RefreshEquipSlot(EquipSlot slot, bool isSelect) {
  UIEquipSlot* cell = EquipSlotCell(slot);
  if (cell == nullptr) return;
  const ItemData* item = nullptr;
  if (heroData != nullptr) {
    const int32_t no = heroData->equip.Get(slot);
    item = no > 0 ? heroData->inventory.Get(no) : nullptr;
    // A worn number with no held item normally draws as an empty cell. Slots numbered after
    // Accessory2 instead get a display item, so the cell keeps showing what is assigned there.
    if (item == nullptr && no > 0 && static_cast<int>(slot) > static_cast<int>(EquipSlot::Accessory2)) {
      // Kept in a member map because the cell receives a plain pointer. One object per number is
      // made and reused, and two slots with the same number share it.
      std::unique_ptr<Item::FakeItemData>& fake = slotFakes_[no];
      if (!fake) fake = std::make_unique<Item::FakeItemData>(no);
      item = fake.get();
    }
  }
  // A null item is passed on purpose: it is how the cell learns that its slot is empty.
  cell->Refresh(item, isSelect);
}

void PageEquipment::OnClickEquipSlot(UIEquipSlot* cell) {
  if (cell == nullptr) return;
  // 1.
  Select(cell);
  // 2.
  if (cell->Data() != nullptr) ShowItemDetail(cell->Data());
  // 3.
  const ItemType type = EquipSlotToItemType(cell->SlotType());
  // Stops when the slot has no type or its tab is already showing, so a tap within the current
  // type keeps the list and its scroll position as they are.
  if (type == ItemType::None || type == mainType) return;
  for (UIItemMainToggle* toggle : mainCategoryToggles) {
    if (toggle->itemType != type) continue;
    // This one does notify: the tab's listener runs OnMainToggle, which selects the type and
    // rebuilds the list.
    toggle->SetIsOn(true);
    break;
  }
}

void PageEquipment::OnClickItem(UIInventoryItem* cell) {
  if (cell != nullptr && cell->Data() != nullptr) ShowItemDetail(cell->Data());
}

void PageEquipment::ShowItemDetail(const ItemData* item) {
  if (item == nullptr) return;
  // The window takes the inventory's own item, or the list's display-only one.
  ItemData* shown = heroData != nullptr ? heroData->inventory.Get(item->no) : nullptr;
  // Used when the inventory has no item of that number. The match is by address, and showList_
  // supplies the non-const pointer the window needs. An item found in neither place opens nothing.
  for (ItemData* listed : showList_)
    if (shown == nullptr && listed == item) shown = listed;
  if (shown == nullptr) return;
  const platform::ObjectRef<PageEquipment> self(this);
  // The window calls this back to step to a neighbouring item. The result is cleared first, so it
  // is null rather than left unset when the page is gone.
  EqupItemInfoWindow::Show(shown, [self](ItemData* current, bool next, ItemData*& found) {
    found = nullptr;
    PageEquipment* page = self.Get();
    return page != nullptr && page->FoundItemData(current, next, found);
  });
}

void PageEquipment::OnGameEventEquipItem(GameEventEquipItemInfo* info) {
  if (info != nullptr) OnEquipItem(info->slotType, info->itemData);
}

// Equips an item, or empties the slot when item is null. The equip data is set before any drawing,
// because the cell, the stats and the list read from it.
void PageEquipment::OnEquipItem(EquipSlot slot, ItemData* item) {
  HeroData* hero = heroData != nullptr ? heroData : GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  // 1.
  const int32_t itemNo = item != nullptr ? item->no : 0;
  // Number 0 stands for an empty slot, so releasing an already empty slot ends here too. Nothing
  // is redrawn, requested or raised for a request that changes nothing.
  if (hero->equip.Get(slot) == itemNo) return;
  // 2.
  if (itemNo != 0 && !hero->inventory.HasItem(itemNo)) {
    LogUtil::LogError(core::Format("소지하고 있지 않은 아이템입니다.itemNo:{0}", itemNo));
    return;
  }
  // 3. The portrait is optional and this template has none.
  hero->equip.Set(slot, itemNo);
  // 4.
  Select(EquipSlotCell(slot));
  RefreshEquipSlot(slot, true);
  // 5.
  if (item != nullptr && item->Info() != nullptr) {
    if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Equipment,
                                               static_cast<int32_t>(item->Info()->itemType), 1))
      NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
  }
  // 6.
  if (Hero* mine = CharacterManager::MyCharacter.Get()) mine->RefreshStatByChangeEquipItem();
  if (CharacterManager::HasInstance()) CharacterManager::Instance()->StartRoutine(hero->LoadHeroAttackResources());
  // 7.
  RefreshStats();
  if (itemScroll != nullptr) itemScroll->RefreshByDataChange();
  // 8.
  NetworkManager::Instance()->RequestHeroDataChange(hero);
  // 9.
  if (onChangeEqupItem != nullptr) onChangeEqupItem->Raise(slot, item);
}

// Finds the neighbour by item number, independent of the order and filter of the visible list.
// Returns false with found null when there is no neighbour.
bool PageEquipment::FoundItemData(const ItemData* item, bool next, ItemData*& found) {
  // 1.
  found = nullptr;
  HeroData* hero = heroData != nullptr ? heroData : GameContext::GetCurrentHeroData();
  if (item == nullptr || hero == nullptr) return false;
  // 2.
  hero->inventory.GetShowItemList(listSortNumberItemData, item->Type(), item->GetSubType(), ItemGrade::None);
  std::stable_sort(listSortNumberItemData.begin(), listSortNumberItemData.end(),
                   [](const ItemData* a, const ItemData* b) { return a->no < b->no; });
  // 3.
  if (listSortNumberItemData.empty()) return false;
  // 4.
  int index = -1;
  for (int i = 0; i < static_cast<int>(listSortNumberItemData.size()); ++i) {
    const ItemData* entry = listSortNumberItemData[static_cast<size_t>(i)];
    if (entry->GetSubType() == item->GetSubType() && entry->no == item->no) index = i;
  }
  if (index < 0) {
    LogUtil::LogError(core::Format("현재 아이템({0})이 인벤에 존재하지 않는다.  있을 수 없는 에러!!", item->no));
    return false;
  }
  const int last = static_cast<int>(listSortNumberItemData.size()) - 1;
  // The ends do not wrap. With numbers 101, 102 and 105, next from 102 gives 105 and previous
  // gives 101, while next from 105 and previous from 101 return false.
  if ((!next && index == 0) || (next && index == last)) return false;
  // 5.
  found = listSortNumberItemData[static_cast<size_t>(next ? index + 1 : index - 1)];
  return true;
}

void PageEquipment::OnClickPromotionAll() {
  HeroData* hero = heroData != nullptr ? heroData : GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  // 1.
  std::vector<int32_t> promotable;
  // Just the yes or no is used here; the collected numbers are dropped and the promotion itself is
  // left to PromotionItemAll after the confirmation.
  if (!hero->inventory.TryPromotionItmes(mainType, promotable)) {
    UIAlert::Pop("promotion_not");
    return;
  }
  // 2.
  UICommonPopup* popup = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->CreateWindow<UICommonPopup>() : nullptr;
  if (popup == nullptr) return;
  StringManager* texts = StringManager::Instance();
  const std::string message =
      texts->GetText("promotion_txt", false, {texts->GetText(EnumHelper<ItemType>::GetStringKey(mainType))});
  const platform::ObjectRef<PageEquipment> self(this);
  popup->Open("", message, texts->GetText("cancel"), texts->GetText("confirm2"), [self](UICommonPopup::Response response) {
    if (PageEquipment* page = self.Get()) page->OnConfirmPromotionAll(response);
  });
}

void PageEquipment::OnConfirmPromotionAll(UICommonPopup::Response response) {
  if (response != UICommonPopup::Response::Ok) return;
  // Fetched again rather than carried over from the click, since the popup may be answered much
  // later.
  HeroData* hero = heroData != nullptr ? heroData : GameContext::GetCurrentHeroData();
  // 3, 4.
  if (hero != nullptr && hero->PromotionItemAll(mainType)) NetworkManager::Instance()->ApplyToHeroStatData(nullptr, true);
}

// Closes the cycle that Refresh opened: remembers the tab, clears new marks and queues the changed
// slots. It queues save types and does not send them itself.
void PageEquipment::Hide() {
  // 1.
  lastSelectMainType = mainType;
  HeroData* hero = heroData != nullptr ? heroData : GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  // 2.
  hero->inventory.RemoveNewMark(ItemGrade::Magic);
  // 3.
  if (itemScroll != nullptr) itemScroll->RefreshByDataChange();
  // 4. The usable slots are not compared.
  static constexpr std::pair<EquipSlot, UserSheetType> kSheets[] = {
      {EquipSlot::Weapon, UserSheetType::wpn},         {EquipSlot::SubWeapon, UserSheetType::swpn},
      {EquipSlot::Armor, UserSheetType::armor},        {EquipSlot::Accessory1, UserSheetType::acc1},
      {EquipSlot::Accessory2, UserSheetType::acc2},    {EquipSlot::Boot, UserSheetType::boot}};
  bool changed = false;
  NetworkManager* network = NetworkManager::Instance();
  for (const auto& [slot, sheet] : kSheets) {
    // Compares the end state with the backup, not each step. A weapon changed from 12 to 15 and
    // back to 12 is not queued.
    if (hero->equip.Get(slot) == equipBackup.Get(slot)) continue;
    network->AddSaveDataType({sheet});
    changed = true;
  }
  // Queued once however many slots differ, and not at all when none does.
  if (changed) network->AddSaveDataType({UserSheetType::combatPower});
}

// Updates the list first, then the worn slots, then the stats. The list is either rebuilt whole or
// patched by number, never both in one call.
void PageEquipment::OnChangeItem(const std::vector<int>& itemNos) {
  HeroData* hero = heroData;
  // 1.
  bool rebuilt = false;
  for (const int no : itemNos) {
    const ItemData* held = hero != nullptr ? hero->inventory.Get(no) : nullptr;
    const bool listed = itemScroll != nullptr && itemScroll->HasItem(no);
    // A listed entry that is no longer the held item (one used up, or a not-owned one now held)
    // is rebuilt rather than drawn from freed memory or with a stale mark.
    const auto owned = listedOwned_.find(no);
    const bool lost = listed && (owned != listedOwned_.end() ? owned->second != held : held != nullptr);
    // A number the list does not show also forces a rebuild, as does a new item, because patching
    // cells cannot add an entry. One rebuild covers the remaining numbers, hence the break.
    if (!listed || lost || (held != nullptr && held->isNew)) {
      // Forced, since the type is unchanged and SelectMainType would otherwise return at once.
      SelectMainType(mainType, true);
      rebuilt = true;
      break;
    }
  }
  if (!rebuilt && itemScroll != nullptr) itemScroll->OnChangeItems(itemNos);
  // 2.
  if (hero != nullptr) {
    const EquipSlot active = ItemTypeToActiveEquipSlot(mainType);
    for (const auto& [slot, cell] : equipSlots) {
      const int32_t worn = hero->equip.Get(slot);
      // Just cells wearing a changed number are redrawn: for changes {7, 9}, a slot wearing 9 is
      // redrawn and one wearing 12 is not. The number check keeps empty slots out.
      if (worn > 0 && std::find(itemNos.begin(), itemNos.end(), worn) != itemNos.end())
        RefreshEquipSlot(slot, slot == active);
    }
  }
  // 3.
  RefreshStats();
}

void PageEquipment::OnUseItem(int itemNo) {
  if (itemScroll == nullptr || !itemScroll->HasItem(itemNo)) return;
  const int32_t count = heroData != nullptr ? heroData->inventory.GetItemCount(itemNo) : 0;
  // Once the last one is used the entry may no longer belong in the list, so the whole page is
  // refreshed with force. While some remain, redrawing the existing cells is enough.
  if (count < 1)
    Refresh(mainType, true);
  else
    itemScroll->RefreshByDataChange();
}

void PageEquipment::OnStatRefresh(Character* character) {
  // The channel can carry other characters, whose stats are not shown here. The null test comes
  // first because MyCharacter may itself be empty, and two nulls would compare equal.
  if (character == nullptr || character != CharacterManager::MyCharacter.Get()) return;
  RefreshStats();
}

// Marks the list as out of date without drawing. With mainType at None, the next Refresh no longer
// sees an unchanged type and rebuilds. It relies on Hide having run before, so that
// lastSelectMainType already holds the real type.
void PageEquipment::OnChangeItemWhenSleep(const std::vector<int>& itemNos) {
  if (mainType == ItemType::None) return;
  for (const int no : itemNos) {
    const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(no);
    // One changed item of the shown type is enough. Numbers without a table row are passed over,
    // and changes to other types leave the list valid.
    if (row != nullptr && row->itemType == mainType) {
      mainType = ItemType::None;
      return;
    }
  }
}
