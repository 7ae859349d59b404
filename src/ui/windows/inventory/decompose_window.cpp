/*
 * Opens the decompose window and switches its pages by tabs. Show starts the creation unless one
 * is running or the content is locked. Awake collects tabs and pages in child order, and that
 * order links them: the index of the tab that is on, read as a PageType, selects the page.
 */
#include "ui/windows/inventory/decompose_window.h"

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "net/network_manager.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/panel_decompose.h"

void DecomposeWindow::Show() {
  // 1.
  if (isLoading || !UI::UIManager::HasInstance()) return;
  // 2.
  if (NetworkManager::ContentLock(ContentsType::Break)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  // 3.
  isLoading = true;
  GameScene* scene = GameContext::CurrentGameScene();
  UI::UIManager::Instance()->StartRoutine(UI::OpenNextFrame<DecomposeWindow>(platform::ObjectRef<GameScene>(scene)));
}

void DecomposeWindow::Awake() {
  UI::UIWindow::Awake();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Tabs")) {
    platform::ToggleGroup* group = tabs->GetComponent<platform::ToggleGroup>();
    for (size_t i = 0; i < tabs->childCount(); ++i) {
      platform::Toggle* tab = tabs->GetChild(i)->GetComponent<platform::Toggle>();
      // A child without a Toggle takes no index, so pages must follow the order of the toggles
      // found, not of all children.
      if (tab == nullptr) continue;
      if (group != nullptr) tab->SetGroup(group);
      listToggle.push_back(tab);
      // The listener belongs to the tab and may outlast the window, so it checks a reference
      // before the call.
      const platform::ObjectRef<DecomposeWindow> self(this);
      tab->onValueChanged().AddListener([self](bool isOn) {
        if (DecomposeWindow* window = self.Get()) window->onTab(isOn);
      });
    }
  }
  if (platform::SceneNode* pages = UI::FindNode(node(), "Pages"))
    for (size_t i = 0; i < pages->childCount(); ++i)
      if (PanelDecompose* page = pages->GetChild(i)->GetComponent<PanelDecompose>()) listContent.push_back(page);
}

void DecomposeWindow::Refresh() {
  UI::UIWindow::Refresh();
  // Only the shown page is live; the other waits hidden.
  for (PanelDecompose* page : listContent)
    if (page != listContent.front()) page->Hide();
  // Set without notifying, since a change would run onTab and refresh a page ahead of the
  // RefreshPage call below.
  if (!listToggle.empty()) listToggle.front()->SetIsOnWithoutNotify(true);
  for (size_t i = 1; i < listToggle.size(); ++i) listToggle[i]->SetIsOnWithoutNotify(false);
  RefreshPage(PageType::Decompose);
}

void DecomposeWindow::onTab(bool isOn) {
  // A switch can report the tab going off as well as the one going on; only the second selects a
  // page.
  if (!isOn) return;
  RefreshPage(static_cast<PageType>(GetEnableIndex()));
}

// The first tab that is on wins; with none on, the result is 0.
int DecomposeWindow::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  return 0;
}

void DecomposeWindow::RefreshPage(PageType page) {
  const auto index = [this](PageType type) -> PanelDecompose* {
    const int i = static_cast<int>(type);
    // An index outside the list gives null: with 2 pages, index 2 finds nothing, so the old page
    // is hidden and no other is refreshed.
    return i >= 0 && i < static_cast<int>(listContent.size()) ? listContent[static_cast<size_t>(i)] : nullptr;
  };
  // Runs before activePage is overwritten, as it names the page to hide. Selecting the current
  // page again hides and then refreshes it.
  if (activePage != PageType::None)
    if (PanelDecompose* shown = index(activePage)) shown->Hide();
  activePage = page;
  if (PanelDecompose* next = index(page)) next->Refresh();
}
