/*
 * Runs a set of equipment pages behind tabs, one page shown at a time. Opening, refreshing and
 * changing tab all end in Refresh, which starts a routine that hides every page and only then
 * fills the page of the tab that is on. Tabs and pages are paired purely by their position in two
 * lists built in Awake. Closing first answers the opener, then waits for the pages to hide before
 * the base window closes.
 */
#include "ui/windows/inventory/equip_item_upgrade_window.h"

#include <memory>
#include <utility>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "model/items/item_data.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_wealth_strip.h"
#include "ui/windows/inventory/page_equip.h"

void EquipItemUpgradeWindow::Show(Item::ItemData* item, FoundItem delegateFoundItem, CloseCallback callbackClose) {
  (void)delegateFoundItem;
  if (isLoading || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  std::function<void(EquipItemUpgradeWindow*)> onCreated = [callbackClose = std::move(callbackClose)](EquipItemUpgradeWindow* window) {
    isLoading = false;
    if (window != nullptr) window->callbackClose = callbackClose;
  };
  if (GameScene* scene = GameContext::CurrentGameScene())
    scene->CreateWidgetAsync<EquipItemUpgradeWindow, Item::ItemData*>(item, std::move(onCreated));
  else
    UI::UIManager::Instance()->CreateWidgetAsync<EquipItemUpgradeWindow, Item::ItemData*>(item, std::move(onCreated), nullptr);
}

void EquipItemUpgradeWindow::Awake() {
  UI::UIWindow::Awake();
  listToggle.clear();
  listContent.clear();
  if (const platform::SceneNode* tabs = UI::FindNode(node(), "Tabs")) {
    auto* group = tabs->GetComponent<platform::ToggleGroup>();
    for (size_t i = 0; i < tabs->childCount(); ++i) {
      auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>();
      // A child without a Toggle is skipped and takes no index: toggle, spacer, toggle gives tabs
      // 0 and 1, to be matched by pages 0 and 1.
      if (toggle == nullptr) continue;
      if (group != nullptr) toggle->SetGroup(group);
      listToggle.push_back(toggle);
    }
  }
  if (const platform::SceneNode* pages = UI::FindNode(node(), "Pages"))
    for (size_t i = 0; i < pages->childCount(); ++i)
      if (auto* page = pages->GetChild(i)->GetComponent<PageEquip>()) listContent.push_back(page);
  btnPrev = UI::FindPart<platform::Button>(node(), "btnPrev");
  btnNext = UI::FindPart<platform::Button>(node(), "btnNext");
  // Nothing fills the neighbours, so there is nothing to browse to.
  UI::SetPartActive(btnPrev, false);
  UI::SetPartActive(btnNext, false);
}

void EquipItemUpgradeWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  // The toggles keep their listeners, so a second OnCreate on the same window must not add them
  // again, or one tap would refresh the page twice.
  if (tabsBound_) return;
  tabsBound_ = true;
  const platform::ObjectRef<EquipItemUpgradeWindow> self(this);
  for (platform::Toggle* toggle : listToggle)
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (EquipItemUpgradeWindow* window = self.Get()) window->onTab(isOn);
    });
  currentContentIndex = -1;
}

void EquipItemUpgradeWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  Item::ItemData* const* item = std::any_cast<Item::ItemData*>(&uiData);
  Refresh(item != nullptr ? *item : nullptr);
}

void EquipItemUpgradeWindow::Refresh(Item::ItemData* itemData) {
  currItemData = itemData;
  RefreshPage(itemData, GetEnableIndex());
  EquipWealthStrip::Show();
}

void EquipItemUpgradeWindow::RefreshPage(Item::ItemData* itemData, int index) {
  StartRoutine(HideThenRefresh(itemData, index));
}

platform::Routine EquipItemUpgradeWindow::HideThenRefresh(Item::ItemData* itemData, int index) {
  // The item and index are parameters held by value in the routine, so they stay valid across the
  // wait even if the window's own fields change meanwhile.
  platform::Routine hide = RunHidePageAll(nullptr);
  co_await std::move(hide);
  if (index >= 0 && index < static_cast<int>(listContent.size())) listContent[index]->Refresh(itemData, std::nullopt);
}

platform::Routine EquipItemUpgradeWindow::RunHidePageAll(std::function<void()> callback) {
  // Pages hide one after another, each waiting for the one before. A page that answers at once
  // costs no frame, and one destroyed while hiding ends its wait through the reference instead of
  // holding the routine forever.
  for (PageEquip* page : listContent) {
    // Shared: a page may answer after this routine has gone.
    auto done = std::make_shared<bool>(false);
    const platform::ObjectRef<PageEquip> alive(page);
    page->Hide([done] { *done = true; });
    while (!*done && alive) co_await platform::NextFrame{};
  }
  if (callback) callback();
}

int EquipItemUpgradeWindow::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  // With no tab on, the first page is used; HideThenRefresh checks the index, so an empty page
  // list is harmless.
  return 0;
}

void EquipItemUpgradeWindow::onTab(bool isOn) {
  // Changing tab reports both the toggle going off and the one going on; only the latter should
  // refresh.
  if (!isOn) return;
  const int index = GetEnableIndex();
  Item::ItemData* item = currItemData;
  // The index still names the page being left, so it must be read before it is updated below.
  // Going from tab 0 to tab 2 takes the item from page 0, refreshes page 2 with it, then stores 2.
  // While the index is -1 the window's own item is used.
  if (currentContentIndex >= 0 && currentContentIndex < static_cast<int>(listContent.size()))
    item = listContent[currentContentIndex]->GetCurrentItemData();
  Refresh(item);
  currentContentIndex = index;
}

void EquipItemUpgradeWindow::OnClickClose() {
  // Hidden before the callback runs: the info window's answer to it is a Refresh that shows the
  // strip again, and hiding afterwards would take it away.
  EquipWealthStrip::Hide();
  if (callbackClose) {
    CloseCallback callback = std::move(callbackClose);
    callbackClose = nullptr;
    callback(currItemData);
  }
  // The callback above needs currItemData, which this routine clears once the pages are hidden.
  StartRoutine(HideThenClose());
}

platform::Routine EquipItemUpgradeWindow::HideThenClose() {
  platform::Routine hide = RunHidePageAll(nullptr);
  co_await std::move(hide);
  currItemData = nullptr;
  prevItemData = nullptr;
  nextItemData = nullptr;
  UI::UIWindow::OnClickClose();
}
