/*
 * Runs the shop's tabs and the page behind each of them, making pages on first need and keeping
 * them for reuse. Tab position, page position and ShopType are tied together: index i stands for
 * type i + 1 everywhere. A tab turning on leads through onTab to Refresh(int), which hides the old
 * page, shows the new one and updates the badges. A request for a certain shop type waits briefly
 * and then turns on that tab, so it takes the same path.
 */
#include "ui/windows/shop/shop_window.h"

#include "core/game_context.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/ui_shop_category_toggle.h"
#include "ui/windows/shop/ui_shop_page.h"

void ShopWindow::Awake() {
  UI::Battle::BottomWindow::Awake();
  CollectShopTabs(UI::FindNode(node(), "Tabs"), listToggle, listToggleNotiBadge, listTextToggle);
  pageParent = UI::FindNode(node(), "Pages");
  pageTemplate = UI::FindNode(node(), "Pages/PageTemplate");
  if (pageTemplate != nullptr) pageTemplate->SetActive(false);
  // Listeners hold a weak reference, so a toggle event after the window's destruction is ignored.
  const platform::ObjectRef<ShopWindow> self(this);
  for (platform::Toggle* toggle : listToggle)
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (ShopWindow* window = self.Get()) window->onTab(isOn);
    });
}

void ShopWindow::Refresh() {
  UI::Battle::BottomWindow::Refresh();
  // 1.1
  for (UIShopPage* page : listShopPage) page->node()->SetActive(false);
  // Forgetting the active page makes the next call take the full path, which shows the page again;
  // with the old index kept, it would be rebuilt while still hidden.
  activeShopIndex = -1;
  Refresh(GetEnableIndex());
}

// Only a ShopType is handled here; other data goes to the base window.
void ShopWindow::Refresh(const std::any& data) {
  const auto* shopType = std::any_cast<ShopType>(&data);
  if (shopType == nullptr) {
    UI::Battle::BottomWindow::Refresh(data);
    return;
  }
  // 1.2 The page of the first tab is under way; the asked tab follows a moment later.
  goShopType = *shopType;
  // A newer request replaces the waiting one, so the last asked tab wins.
  if (goShopRoutine.IsRunning()) StopRoutine(goShopRoutine);
  goShopRoutine = StartRoutine(GoShopTypeLater());
}

platform::Routine ShopWindow::GoShopTypeLater() {
  co_await platform::WaitForSeconds{GO_SHOP_TYPE_DELAY};
  GoShopType();
}

void ShopWindow::GoShopType() {
  const int index = static_cast<int>(goShopType) - 1;
  // Only the four browsable shop types have a tab.
  if (index < 0 || index >= static_cast<int>(listToggle.size())) return;
  // Only the toggle is switched; its change event brings up the page.
  listToggle[static_cast<size_t>(index)]->SetIsOn(true);
}

void ShopWindow::Refresh(int index) {
  // 2.2
  if (SceneUserData() == nullptr) return;
  if (index < 0 || index >= static_cast<int>(listToggle.size())) return;
  // 2.3 The shown page is rebuilt; its tab badges stay.
  if (index == activeShopIndex) {
    // Null when the page of this tab could not be made; then nothing happens.
    if (UIShopPage* page = ActivePage()) {
      const platform::ObjectRef<ShopWindow> self(this);
      page->Refresh(static_cast<ShopType>(index + 1), [self] {
        if (ShopWindow* window = self.Get()) window->OnItemUpdate();
      });
    }
    return;
  }
  // 2.4
  if (UIShopPage* shown = ActivePage()) shown->node()->SetActive(false);
  // Set before the page is made, so the index may briefly point past listShopPage; ActivePage
  // checks for that.
  activeShopIndex = index;
  RefreshListPage(index);
  UpdateNotiBadge();
}

// Fills the list without gaps so that positions match the tabs: opening tab 2 first makes pages 0,
// 1 and 2 and shows only the last.
void ShopWindow::RefreshListPage(int pageIndex) {
  while (static_cast<int>(listShopPage.size()) <= pageIndex) {
    if (pageTemplate == nullptr || pageParent == nullptr) return;
    platform::SceneNode* made = platform::Instantiate(*pageTemplate, pageParent);
    auto* page = made->GetComponent<UIShopPage>();
    if (page == nullptr) {
      platform::Destroy(made);
      return;
    }
    // Made in passing: hidden until its tab is chosen.
    made->SetActive(false);
    listShopPage.push_back(page);
  }
  UIShopPage* page = listShopPage[static_cast<size_t>(pageIndex)];
  page->node()->SetActive(true);
  const platform::ObjectRef<ShopWindow> self(this);
  page->Refresh(static_cast<ShopType>(pageIndex + 1), [self] {
    if (ShopWindow* window = self.Get()) window->OnItemUpdate();
  });
}

// Without the shop table every badge is hidden. OnItemUpdate runs this again whenever a page
// reports a change.
void ShopWindow::UpdateNotiBadge() {
  const auto* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<ShopDataTable>() : nullptr;
  for (size_t k = 0; k < listToggleNotiBadge.size(); ++k)
    if (platform::SceneNode* badge = listToggleNotiBadge[k])
      badge->SetActive(table != nullptr && table->NotiBadge(static_cast<ShopType>(k + 1)));
}

// Falls back to the first tab when none is on.
int ShopWindow::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  return 0;
}

void ShopWindow::OnItemUpdate() { UpdateNotiBadge(); }

void ShopWindow::onTab(bool isOn) {
  // The tab being left raises the event too; acting on it would refresh a second time for one
  // switch.
  if (!isOn) return;
  Refresh(GetEnableIndex());
}

void ShopWindow::OnClose() {
  UI::Battle::BottomWindow::OnClose();
  UI::UIManager::SetNewEventByShop(GameContext::GetCurrentHeroData(), true);
}

UIShopPage* ShopWindow::ActivePage() const {
  if (activeShopIndex < 0 || activeShopIndex >= static_cast<int>(listShopPage.size())) return nullptr;
  return listShopPage[static_cast<size_t>(activeShopIndex)];
}
