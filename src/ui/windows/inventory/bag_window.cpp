/*
 * Lists the hero's usable items by tab, sorts them and starts their use, singly or as a batch of
 * boxes. Show requests the window, OnCreate wires the tabs, sort entries and item channels, and
 * Refresh then loads the chosen tab. Each load goes from the inventory into itemList, through the
 * sort, and into shownList, which the scroll displays. Batch use keeps its box list in
 * useRandomBoxList from the click through the confirmation until the use completes, and OnUpdate
 * drives that use meanwhile.
 */
#include "ui/windows/inventory/bag_window.h"

#include <algorithm>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/new_mark_type.h"
#include "ui/windows/inventory/bag_sort_drop_down_item.h"
#include "ui/windows/inventory/ui_bag_item_scroll.h"
#include "ui/windows/inventory/usable_item_wndow.h"
#include "ui/windows/inventory/use_box_behaviour.h"

namespace {

HeroData* HeroOf(UserData* user) { return user != nullptr ? user->CurrentHero() : nullptr; }

void TurnArrow(platform::Image* arrow, bool ascending) {
  if (arrow != nullptr) arrow->node()->SetLocalEulerAngles({0.0f, 0.0f, ascending ? 0.0f : 180.0f});
}

}  // namespace

BagWindow::BagWindow() = default;
BagWindow::BagWindow(const BagWindow& other) : UI::UIWindow(other) {}
// Defined here, where UseBoxBehaviour is a complete type, as the unique_ptr that owns it needs for
// deletion.
BagWindow::~BagWindow() = default;

const char* BagWindow::SortOptionKey(SortType type) {
  switch (type) {
    case SortType::Grade: return "sort_grade";
    case SortType::Num: return "sort_num";
    case SortType::Type: return "sort_type";
  }
  return "";
}

void BagWindow::Show(BagCategoryType categroyType) {
  // Creation is asynchronous, so a second request made before the first window arrives is ignored.
  if (isLoading) return;
  if (NetworkManager::ContentLock(ContentsType::Bag)) {
    UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
    return;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  // Set only after the checks above, because nothing but the creation callback clears it; a
  // refused request must not block later ones.
  isLoading = true;
  openCategroyType = categroyType;
  scene->CreateWidgetAsync<BagWindow>([](BagWindow*) { isLoading = false; });
}

void BagWindow::Awake() {
  UI::UIWindow::Awake();
  toggleRoot = UI::FindNode(node(), "Popup/Tabs");
  itemScroll = UI::FindPart<UIBagItemScroll>(node(), "Popup/itemScroll");
  useAllButtonToggle = UI::FindPart<UI::ToggleObject>(node(), "Popup/UseAll");
  sortTypeLabel = UI::FindPart<platform::Label>(node(), "Popup/SortButton/Label");
  sortArrowImg = UI::FindPart<platform::Image>(node(), "Popup/SortButton/Arrow");
  sortOptionScroll = UI::FindNode(node(), "Popup/SortDropDown");
}

void BagWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  const platform::ObjectRef<BagWindow> self(this);
  if (toggleRoot != nullptr) {
    for (size_t i = 0; i < toggleRoot->childCount(); ++i) {
      auto* toggle = toggleRoot->GetChild(i)->GetComponent<UI::ToggleObject>();
      if (toggle == nullptr) continue;
      // Tabs are numbered by the toggles found, not by child position: toggle, plain node, toggle
      // gives tabs 0 and 1. The number is later cast to BagCategoryType, so the toggles' order in
      // the template must follow that enum.
      const int32_t tab = static_cast<int32_t>(toggleButtons.size());
      toggleButtons.push_back(toggle);
      toggle->onValueChange.AddListener([self, tab](bool isOn) {
        // Switching tabs also reports the one turned off; only the one turned on loads a list.
        if (BagWindow* window = self.Get(); window != nullptr && isOn) window->Refresh(tab);
      });
    }
  }
  if (sortOptionScroll != nullptr) {
    std::vector<BagSortDropDownItem*> entries = sortOptionScroll->GetComponentsInChildren<BagSortDropDownItem>(true);
    // All entries are hidden first, so any beyond the number of sort options stay out of the menu.
    for (BagSortDropDownItem* entry : entries) entry->node()->SetActive(false);
    for (size_t i = 0; i < std::size(sortOptions); ++i) {
      if (i >= entries.size()) {
        LogUtil::LogError("not enough BagSortDropDownItem");
        break;
      }
      BagSortDropDownItem* entry = entries[i];
      entry->Refresh(sortOptions[i].sortType, SortOptionKey(sortOptions[i].sortType), sortOptions[i].isAscending, false);
      entry->node()->SetActive(true);
      // Added after the entry's first Refresh, and that Refresh passes false, so setting up the
      // menu does not trigger a sort.
      entry->onSelect.AddListener([self](BagSortDropDownItem* item) {
        if (BagWindow* window = self.Get()) window->OnSelectSortDorpDown(item);
      });
      dropDownItems.push_back(entry);
    }
  }
  // The grid's clicks and the two item channels, as the template would wire them.
  if (itemScroll != nullptr)
    itemScroll->onClick.AddListener([self](UIBagItem* item) {
      if (BagWindow* window = self.Get()) window->OnClickItem(item);
    });
  if (UI::UIManager::HasInstance()) {
    UI::UIManager* manager = UI::UIManager::Instance();
    channels_.ListenTo<int>(node(), manager->onUseItem, "OnUseItem", [self](int itemNo) {
      if (BagWindow* window = self.Get()) window->OnUseItem(itemNo);
    });
    channels_.ListenTo<std::vector<int>>(node(), manager->onChangeItem, "OnChangeItem", [self](std::vector<int> nos) {
      if (BagWindow* window = self.Get()) window->OnChangeItem(nos);
    });
  }
}

void BagWindow::Refresh() {
  Refresh(static_cast<int32_t>(selectTab));
  RefreshSortLabel();
  if (openCategroyType != BagCategoryType::None) {
    const auto index = static_cast<size_t>(openCategroyType);
    // Switching goes through the toggle, whose listener loads the list, so the tab's look and its
    // content change together.
    if (index < toggleButtons.size()) toggleButtons[index]->SetIsOn(true);
    // Used once: later refreshes stay on the tab the player has chosen.
    openCategroyType = BagCategoryType::None;
  }
}

void BagWindow::SelectTab(BagCategoryType tab) {
  if (tab == selectTab) return;
  const auto index = static_cast<size_t>(tab);
  if (index >= toggleButtons.size()) return;
  toggleButtons[index]->SetIsOn(true);
}

// Rebuilds the whole view for a tab. It closes the drop-down, queries the inventory again, and
// keeps the current sort kind and direction.
void BagWindow::Refresh(int32_t tab) {
  selectTab = static_cast<BagCategoryType>(tab);
  if (useAllButtonToggle != nullptr) useAllButtonToggle->SetIsOn(selectTab == BagCategoryType::Box);
  ShowDropDown(false);
  itemList.clear();
  if (HeroData* hero = HeroOf(SceneUserData())) hero->inventory.GetShowUsableItemList(itemList, selectTab);
  if (itemList.size() > 1) SortList();
  ShowList();
}

// Returns -1, 0 or 1 for the current sort kind and direction. An item without an info row counts
// as grade 0, sub type 0 and id 0.
int BagWindow::SortCompair(const Item::ItemData* a, const Item::ItemData* b) const {
  const Item::ItemInfo* rowA = a->Info();
  const Item::ItemInfo* rowB = b->Info();
  auto key = [this](const Item::ItemData* item, const Item::ItemInfo* row) -> int64_t {
    const int64_t grade = row != nullptr ? static_cast<int64_t>(row->Grade()) : 0;
    switch (sortType) {
      case SortType::Grade: return grade;
      case SortType::Num: return item->count;
      // Grade leads and sub type separates equal grades, as long as sub types stay below 100:
      // grade 3 with sub type 7 gives 307, below grade 4 with sub type 2 at 402.
      case SortType::Type: return grade * 100 + (row != nullptr ? static_cast<int64_t>(row->sub_type) : 0);
    }
    return 0;
  };
  int64_t ka = key(a, rowA);
  int64_t kb = key(b, rowB);
  // Equal keys fall back to the id, which follows the chosen direction too.
  if (ka == kb) {
    ka = rowA != nullptr ? rowA->id : 0;
    kb = rowB != nullptr ? rowB->id : 0;
  }
  // Swapping the operands reverses the order: keys 2 and 5 give -3 when ascending and 3 when
  // descending.
  const int64_t order = isAscendingOrder ? ka - kb : kb - ka;
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void BagWindow::SortList() {
  // Items that still compare equal keep the order in which the inventory listed them.
  std::stable_sort(itemList.begin(), itemList.end(),
                   [this](const Item::ItemData* a, const Item::ItemData* b) { return SortCompair(a, b) < 0; });
}

void BagWindow::ShowList() {
  // The scroll is given a pointer to this list, so it is a member and not a local that would end
  // with the call.
  shownList.assign(itemList.begin(), itemList.end());
  if (itemScroll != nullptr) itemScroll->Refresh(&shownList);
}

void BagWindow::RefreshSortLabel() {
  if (sortTypeLabel != nullptr) sortTypeLabel->SetText(StringManager::Instance()->GetText(SortOptionKey(sortType)));
  TurnArrow(sortArrowImg, isAscendingOrder);
}

// Reorders the items already loaded without querying the inventory; use Refresh when the contents
// may have changed.
void BagWindow::RefreshSort() {
  RefreshSortLabel();
  SortList();
  ShowList();
}

void BagWindow::ShowDropDown(bool show) {
  if (sortOptionScroll != nullptr) sortOptionScroll->SetActive(show);
}

void BagWindow::OnClickItem(UIBagItem* bagItem) {
  if (bagItem == nullptr || bagItem->Data() == nullptr) return;
  // The use windows work on the inventory's own record.
  HeroData* hero = HeroOf(SceneUserData());
  if (Item::ItemData* owned = hero != nullptr ? hero->inventory.Get(bagItem->Data()->no) : nullptr)
    UsableItemWndow::Pop(owned);
}

void BagWindow::OnClickDropDownButton() {
  for (BagSortDropDownItem* entry : dropDownItems)
    entry->SetIsOn(entry->Sort() == sortType && entry->IsAscendingOrder() == isAscendingOrder);
  // Must come after the loop: turning on the matching entry raises onSelect, and
  // OnSelectSortDorpDown hides the drop-down.
  ShowDropDown(true);
}

void BagWindow::OnClickDorpDownClose() { ShowDropDown(false); }

void BagWindow::OnSelectSortDorpDown(BagSortDropDownItem* sortItem) {
  ShowDropDown(false);
  if (sortItem == nullptr) return;
  if (sortItem->Sort() == sortType && sortItem->IsAscendingOrder() && isAscendingOrder) return;
  sortType = sortItem->Sort();
  isAscendingOrder = sortItem->IsAscendingOrder();
  RefreshSort();
}

void BagWindow::OnToggleSortDirection(bool isActive) {
  isAscendingOrder = isActive;
  RefreshSort();
}

void BagWindow::OnUseItem(int itemNo) {
  const bool listed = std::any_of(itemList.begin(), itemList.end(),
                                  [itemNo](const Item::ItemData* item) { return item->no == itemNo; });
  // An item that is not on the current tab cannot change what is shown, so the reload is skipped.
  if (listed) Refresh(static_cast<int32_t>(selectTab));
}

void BagWindow::OnChangeItem(const std::vector<int>& itemNos) {
  const auto found = std::find_if(itemList.begin(), itemList.end(), [&itemNos](const Item::ItemData* item) {
    return std::find(itemNos.begin(), itemNos.end(), item->no) != itemNos.end();
  });
  // None of the changed items is on this tab, so there is nothing to redraw.
  if (found == itemList.end()) return;
  if ((*found)->count < 1) {
    Refresh(static_cast<int32_t>(selectTab));
    return;
  }
  ShowList();
}

void BagWindow::OnClose() {
  UI::UIWindow::OnClose();
  const HeroData* hero = HeroOf(SceneUserData());
  // On closing, the bag's new mark is set again from the inventory: it stays on while the hero has
  // new usable items and goes off without a hero.
  UI::UIManager::SendEventNewMark(NewMarkType::TopBag, hero != nullptr && hero->inventory.HasNewItemTypes(ItemType::Usable));
}

void BagWindow::OnClickUseAllBox(SubType equipType) {
  if (selectTab != BagCategoryType::Box) return;
  HeroData* hero = HeroOf(SceneUserData());
  // Owned by the window because the answer to the popup arrives after this method has returned,
  // and UseAll then works on the same list.
  useRandomBoxList = std::make_unique<std::vector<Item::ItemData*>>();
  if (hero != nullptr) hero->inventory.GetUsableRandomBoxList(*useRandomBoxList, equipType);
  if (useRandomBoxList->empty()) {
    UIAlert::Pop("collective_use_nothing");
    useRandomBoxList.reset();
    return;
  }
  GameScene* scene = ParentScene();
  UICommonPopup* popup = scene != nullptr ? scene->CreateWindow<UICommonPopup>() : nullptr;
  if (popup == nullptr) {
    useRandomBoxList.reset();
    return;
  }
  // Remembered so that UseAllConfirm can find the popup while it is open.
  confirm_ = platform::ObjectRef<UI::UIWidget>(popup);
  std::string kindKey;
  switch (equipType) {
    case SubType::Weapon: kindKey = "weapon"; break;
    case SubType::Sub_wpn: kindKey = "sub_wpn"; break;
    case SubType::Armor: kindKey = "armor"; break;
    case SubType::Accessory: kindKey = "accessory"; break;
    default: break;
  }
  StringManager* texts = StringManager::Instance();
  const platform::ObjectRef<BagWindow> self(this);
  // The kind's key becomes a text key for the message, so Weapon passes \"weapon_bag\".
  popup->Open("", texts->GetText("collective_use_txt", true, {kindKey + "_bag"}), texts->GetText("cancel"),
              texts->GetText("confirm2"), [self](UICommonPopup::Response response) {
                if (BagWindow* window = self.Get()) window->OnConfirmUseRandomBoxAll(static_cast<int>(response));
              });
}

// Gives the open confirmation popup, or null when none was opened, it is gone, or it is no longer
// active.
UICommonPopup* BagWindow::UseAllConfirm() const {
  auto* popup = dynamic_cast<UICommonPopup*>(confirm_.Get());
  return popup != nullptr && popup->IsActive() ? popup : nullptr;
}

void BagWindow::OnConfirmUseRandomBoxAll(int response) {
  // Any answer other than Ok counts as a refusal and drops the collected boxes.
  if (response != static_cast<int>(UICommonPopup::Response::Ok)) {
    useRandomBoxList.reset();
    return;
  }
  if (!useRandomBoxBehaviour) useRandomBoxBehaviour = std::make_unique<UseBoxBehaviour>();
  const platform::ObjectRef<BagWindow> self(this);
  // UseAll receives a plain pointer while the window keeps ownership, so the list must stay alive
  // until the completion callback releases it.
  const bool started = useRandomBoxBehaviour->UseAll(useRandomBoxList.get(), [self] {
    if (BagWindow* window = self.Get()) window->OnCompleteUseRandomBox();
  });
  // If the use did not start, the list is released here instead of in OnCompleteUseRandomBox.
  if (!started) useRandomBoxList.reset();
  // Boxes used up have left the inventory: the list must not keep them until the use ends.
  Refresh(static_cast<int32_t>(selectTab));
}

void BagWindow::OnCompleteUseRandomBox() { useRandomBoxList.reset(); }

void BagWindow::OnClickClose() {
  // Closing is refused while the batch use reports a blockId of 1 or more.
  if (useRandomBoxBehaviour && useRandomBoxBehaviour->blockId >= 1) return;
  if (IsActive()) Close();
}

bool BagWindow::OnUpdate(float deltaTime) {
  // The behaviour gets its updates from this window, so a batch use advances only while the window
  // itself is updated.
  if (useRandomBoxBehaviour) useRandomBoxBehaviour->OnUpdate();
  UI::UIWindow::OnUpdate(deltaTime);
  return false;
}
