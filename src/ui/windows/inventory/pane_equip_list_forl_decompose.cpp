/*
 * Fills a scrolling grid of equipment icons from the item table, narrowed by item type, sub type
 * and a spare-copies filter, and turns a tap into a confirmed item number and count for the
 * owner's callback. A tab or Refresh sets the item type, which rebuilds the drop-down options and
 * lists option 0; the drop-down and the filter lead straight to SetEquipIconList, where the cells
 * are filled. Awake has to run first, since it finds the parts and gathers the cells that are
 * reused. The choice in selectedItemId, 0 for none, outlives a rebuild of the list, so its lock is
 * drawn again.
 */
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"

#include <cctype>
#include <string>

#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/equip_item_icon.h"

namespace {

// Null stands for "not held" throughout this pane; with no current hero, no item counts as held.
Item::ItemData* HeldItem(int32_t no) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? hero->inventory.Get(no) : nullptr;
}

std::string SubTypeText(SubType sub) {
  if (sub == SubType::None) return StringManager::Instance()->GetText("all");
  std::string key = platform::EnumToString(sub);
  // The text key is the enum name in lower case. The cast to unsigned char is needed because
  // tolower is undefined for negative char values.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return StringManager::Instance()->GetText(key);
}

}  // namespace

void PaneEquipListForlDecompose::Awake() {
  // The listeners hold a reference that is checked on each call, not a bare this, so a notice that
  // arrives after the pane is gone does nothing.
  const platform::ObjectRef<PaneEquipListForlDecompose> self(this);
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Tabs")) {
    platform::ToggleGroup* group = tabs->GetComponent<platform::ToggleGroup>();
    for (size_t i = 0; i < tabs->childCount(); ++i) {
      platform::Toggle* tab = tabs->GetChild(i)->GetComponent<platform::Toggle>();
      // A child without a Toggle takes no index, so listToggle lines up with LIST_TOGGLE_ITEMTYPE
      // by the order of the toggles alone.
      if (tab == nullptr) continue;
      if (group != nullptr) tab->SetGroup(group);
      listToggle.push_back(tab);
      tab->onValueChanged().AddListener([self](bool isOn) {
        if (PaneEquipListForlDecompose* pane = self.Get()) pane->onTab(isOn);
      });
    }
  }
  dropdownSubyType = UI::FindPart<UI::UIDropDown>(node(), "Dropdown");
  if (dropdownSubyType != nullptr)
    dropdownSubyType->onValueChanged.AddListener([self](int index) {
      if (PaneEquipListForlDecompose* pane = self.Get()) pane->OnDropdownSubType(index);
    });
  toggleCheckAvailableDecompose = UI::FindPart<platform::Toggle>(node(), "ToggleCheckAvailable");
  parentPrefab = UI::FindNode(node(), "Scroll/Content");
  objPrefabList = UI::FindNode(node(), "Scroll/Content/IconTemplate");
  if (objPrefabList != nullptr) objPrefabList->SetActive(false);
  if (parentPrefab != nullptr)
    for (size_t i = 0; i < parentPrefab->childCount(); ++i) {
      platform::SceneNode* child = parentPrefab->GetChild(i);
      // The template must stay out of the cell list, or it would be filled and shown like any
      // other cell. Cells already placed in the content are hidden and reused before copies are
      // made.
      if (child == objPrefabList) continue;
      if (EquipItemIcon* cell = child->GetComponent<EquipItemIcon>()) {
        child->SetActive(false);
        listEquipIcon.push_back(cell);
      }
    }
  // Set without a notice, as no item type has been chosen yet and there is nothing to list.
  if (toggleCheckAvailableDecompose != nullptr) toggleCheckAvailableDecompose->SetIsOnWithoutNotify(true);
}

void PaneEquipListForlDecompose::Refresh(ItemType type, Callback onSelected) {
  callback = std::move(onSelected);
  if (toggleCheckAvailableDecompose != nullptr) toggleCheckAvailableDecompose->SetIsOnWithoutNotify(true);
  // Cleared before the list is filled, otherwise LockOf would draw the earlier choice as still
  // chosen.
  selectedItemId = 0;
  // Listed directly and not left to the tab, so the list is filled even if the wanted tab is
  // already on and has no change to report.
  SetEquipItemList(type);
  SetEnableIndex(type);
}

// Armor, for example, gives index 2; a type that is not in the list falls back to tab 0.
void PaneEquipListForlDecompose::SetEnableIndex(ItemType type) {
  size_t index = 0;
  for (size_t i = 0; i < LIST_TOGGLE_ITEMTYPE.size(); ++i)
    if (LIST_TOGGLE_ITEMTYPE[i] == type) index = i;
  if (index < listToggle.size()) listToggle[index]->SetIsOn(true);
}

void PaneEquipListForlDecompose::SetEquipItemList(ItemType type) {
  itemType = type;
  SetSubTypeDropdown(type);
  // The options must be rebuilt by now, because index 0 is looked up in dropdownOptions.
  OnDropdownSubType(0);
}

// dropdownOptions and texts are filled in step, so the index the drop-down reports also finds the
// sub type.
void PaneEquipListForlDecompose::SetSubTypeDropdown(ItemType type) {
  dropdownOptions.clear();
  std::vector<std::string> texts;
  for (const int32_t value : ZELRA::ZELRAStatics::GetListSubType(type)) {
    const SubType sub = static_cast<SubType>(value);
    dropdownOptions.push_back({SubTypeText(sub), sub});
    texts.push_back(dropdownOptions.back().text);
  }
  // Option 0, without a change notice: the caller lists it.
  if (dropdownSubyType != nullptr) dropdownSubyType->Initialize(texts, 0);
}

void PaneEquipListForlDecompose::OnDropdownSubType(int index) {
  // An index outside the options, including 0 when there are none, leaves the shown list as it is.
  if (index < 0 || index >= static_cast<int>(dropdownOptions.size())) return;
  SetEquipIconList(itemType, dropdownOptions[static_cast<size_t>(index)].subType);
}

void PaneEquipListForlDecompose::onTab(bool isOn) {
  // Changing tabs can notify both the tab going off and the one coming on; only the latter may
  // list.
  if (!isOn) return;
  const int index = GetEnableIndex();
  if (index < static_cast<int>(LIST_TOGGLE_ITEMTYPE.size())) SetEquipItemList(LIST_TOGGLE_ITEMTYPE[static_cast<size_t>(index)]);
}

int PaneEquipListForlDecompose::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  return 0;
}

void PaneEquipListForlDecompose::OnCheckAvailableDecompose(bool isOn) {
  (void)isOn;
  // The new state is not passed on, since SetEquipIconList reads the toggle itself.
  SetEquipIconList(itemType, subType);
}

// Grows the pool of cells until the index exists. The caller asks for indices in rising order, so
// a call makes at most one copy. Null means that no cell can be made.
EquipItemIcon* PaneEquipListForlDecompose::CellAt(size_t index) {
  while (listEquipIcon.size() <= index) {
    if (objPrefabList == nullptr || parentPrefab == nullptr) return nullptr;
    platform::SceneNode* made = platform::Instantiate(*objPrefabList, parentPrefab);
    made->SetActive(true);
    EquipItemIcon* cell = made->GetComponent<EquipItemIcon>();
    if (cell == nullptr) return nullptr;
    listEquipIcon.push_back(cell);
  }
  return listEquipIcon[index];
}

void PaneEquipListForlDecompose::SetEquipIconList(ItemType type, SubType sub) {
  // 1.
  itemType = type;
  subType = sub;
  // The pointers are borrowed, either from the hero's inventory or from displayItems_, so they are
  // gathered anew on each listing.
  listItemData.clear();
  // 2. Rows not held are listed through display-only items of their own, made once.
  if (const ItemTable* table = TableManager::Instance()->GetTable<ItemTable>()) {
    for (const auto& entry : table->Entries()) {
      const Item::ItemInfo& row = *entry.row;
      if (!InventoryData::IsShowInvenItem(&row, type, sub)) continue;
      // Rows that would yield no break stones are never listed, whether held or not.
      if (ConstantDataTable::GetDecomposeStoneCount(row.itemType, row.Grade(), row.Rank()) <= 0) continue;
      if (Item::ItemData* held = HeldItem(row.id)) {
        listItemData.push_back(held);
        continue;
      }
      // The reference lets the empty map entry be filled in place. The item sits behind a
      // unique_ptr, so its address in listItemData stays good when the map grows.
      std::unique_ptr<Item::ItemData>& shown = displayItems_[row.id];
      if (!shown) shown = std::make_unique<Item::ItemData>(row.id, 0, true);
      listItemData.push_back(shown.get());
    }
  }
  // 3. and 4. Cells that show an item again are not switched off and on: that switch costs more
  // than the refresh. The cells left over are hidden below. A cell drawn with its lock at once
  // skips the drawing when it shows the same again.
  const bool onlyAvailable = toggleCheckAvailableDecompose != nullptr && toggleCheckAvailableDecompose->isOn();
  const platform::ObjectRef<PaneEquipListForlDecompose> self(this);
  const EquipItemIcon::Callback onTap = [self](Item::ItemData* item) {
    if (PaneEquipListForlDecompose* pane = self.Get()) pane->OnSelectItem(item);
  };
  size_t used = 0;
  std::string lockMessage;
  for (Item::ItemData* item : listItemData) {
    // Looked up again by number, because the listed item may be a display-only one that says
    // nothing about ownership.
    const Item::ItemData* held = HeldItem(item->no);
    const bool owned = held != nullptr && held->count != 0;
    const int32_t spare = owned ? ConstantDataTable::GetAvailableDecomposeCount(held) : 0;
    const bool available = owned && held->count >= 1 && spare >= 1;
    // With the filter on, an item with 3 copies held but 0 to spare is skipped; with it off, the
    // item is shown with a lock.
    if (onlyAvailable && !available) continue;
    EquipItemIcon* cell = CellAt(used);
    if (cell == nullptr) break;
    ++used;
    cell->node()->SetActive(true);
    // LockOf writes the message only when it returns true; otherwise lockMessage keeps the text of
    // an earlier cell.
    const bool locked = LockOf(held, spare, lockMessage);
    cell->Show(item, onTap, locked, lockMessage);
  }
  // Leftover cells are hidden but stay in the pool for a longer list later.
  for (size_t i = used; i < listEquipIcon.size(); ++i) listEquipIcon[i]->node()->SetActive(false);
}

// The first matching case wins: not owned, then copies to spare, then none to spare. An item with
// 2 spare copies is locked only while it is the chosen one.
bool PaneEquipListForlDecompose::LockOf(const Item::ItemData* held, int32_t spare, std::string& message) const {
  StringManager* texts = StringManager::Instance();
  if (held == nullptr || held->count == 0) {
    message = texts->GetText("notown");
    return true;
  }
  if (spare >= 1) {
    if (held->no != selectedItemId) return false;
    message = texts->GetText("break_choice");
    return true;
  }
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // A fitted item reads as in use only below the restriction level; at or above it, the message is
  // that there is nothing to break.
  const bool inUse = hero != nullptr && hero->equip.IsFitted(held->no) &&
                     held->level < ConstantDataTable::RestrictionLevelForDecompose();
  message = texts->GetText(inUse ? "ui_pet_shop_item_in_use" : "break_nothing");
  return true;
}

std::vector<EquipItemIcon*> PaneEquipListForlDecompose::ShownIcons() const {
  std::vector<EquipItemIcon*> shown;
  for (EquipItemIcon* cell : listEquipIcon)
    if (cell->node()->activeSelf()) shown.push_back(cell);
  return shown;
}

// Hidden cells may still point at the item they last showed, hence the check for active ones.
EquipItemIcon* PaneEquipListForlDecompose::GetEquipItemIcon(int itemId) const {
  for (EquipItemIcon* cell : listEquipIcon)
    if (cell->node()->activeSelf() && cell->itemData != nullptr && cell->itemData->no == itemId) return cell;
  return nullptr;
}

void PaneEquipListForlDecompose::OnSelectItem(Item::ItemData* item) {
  if (item == nullptr) return;
  const Item::ItemData* held = HeldItem(item->no);
  if (held == nullptr) {
    UIAlert::Pop("notown");
    return;
  }
  if (held->count <= 0) {
    UIAlert::Pop("break_nothing_txt");
    return;
  }
  const platform::ObjectRef<PaneEquipListForlDecompose> self(this);
  // The popup answers with the item number, so no item pointer has to outlive the wait.
  DecomposeTargetConfirmPopup::Show(*held, [self](bool confirmed, int itemId, int count) {
    if (PaneEquipListForlDecompose* pane = self.Get()) pane->OnTargetConfirmPopup(confirmed, itemId, count);
  });
}

void PaneEquipListForlDecompose::OnTargetConfirmPopup(bool confirmed, int itemId, int decomposeCount) {
  // Cancelling keeps an earlier choice and its lock.
  if (!confirmed) return;
  // 1.
  if (selectedItemId > 0)
    if (EquipItemIcon* previous = GetEquipItemIcon(selectedItemId)) previous->SetLock(false, "");
  // 2.
  selectedItemId = itemId;
  // The old lock is lifted first, so confirming the same item again ends with it locked. If the
  // item has no shown cell, the choice still counts and is drawn at the next listing.
  if (EquipItemIcon* chosen = GetEquipItemIcon(itemId))
    chosen->SetLock(true, StringManager::Instance()->GetText("break_choice"));
  // 3.
  if (callback) callback(itemId, decomposeCount);
}

void PaneEquipListForlDecompose::Deselected(bool refreshList) {
  // With no choice made, nothing happens at all, not even the rebuild asked for by refreshList.
  if (selectedItemId == 0) return;
  if (EquipItemIcon* chosen = GetEquipItemIcon(selectedItemId)) chosen->SetLock(false, "");
  // Must come before the rebuild, or LockOf would lock the item again.
  selectedItemId = 0;
  if (refreshList) SetEquipIconList(itemType, subType);
}
