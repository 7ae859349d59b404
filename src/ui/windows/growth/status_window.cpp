/*
 * Switches between the pages of the window, pairing toggles and pages by their position in
 * listToggle and listContent. A tap or an outside request arrives at Refresh with a page index; if
 * a page is showing, it is asked to hide, and SwitchTo runs from its callback, otherwise at once.
 * activeContentIndex is -1 while no page shows and changes only after the hide is done.
 */
#include "ui/windows/growth/status_window.h"

#include "core/log_util.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/status_content.h"

// Children without a Toggle or a StatusContent are skipped and take no index, so positions count
// only the usable ones.
void StatusWindow::Awake() {
  UI::Battle::BottomWindow::Awake();
  listToggle.clear();
  listContent.clear();
  if (platform::SceneNode* tabs = UI::FindNode(node(), tabsPath)) {
    auto* group = tabs->GetComponent<platform::ToggleGroup>();
    for (size_t i = 0; i < tabs->childCount(); ++i) {
      auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>();
      if (toggle == nullptr) continue;
      if (group != nullptr) toggle->SetGroup(group);
      listToggle.push_back(toggle);
    }
  }
  if (platform::SceneNode* pages = UI::FindNode(node(), pagesPath)) {
    for (size_t i = 0; i < pages->childCount(); ++i)
      if (auto* page = pages->GetChild(i)->GetComponent<StatusContent>()) listContent.push_back(page);
  }
}

void StatusWindow::OnCreate(GameScene* scene) {
  UI::Battle::BottomWindow::OnCreate(scene);
  const platform::ObjectRef<StatusWindow> self(this);
  for (platform::Toggle* toggle : listToggle)
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (StatusWindow* window = self.Get()) window->onTab(isOn);
    });
  for (StatusContent* page : listContent)
    if (page->node() != nullptr) page->node()->SetActive(false);
}

int32_t StatusWindow::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int32_t>(i);
  return 0;
}

bool StatusWindow::NamesPage(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(listContent.size());
}

// Every page gets its data before one is shown, because SwitchTo calls the page's own Refresh.
void StatusWindow::Refresh() {
  UI::Battle::BottomWindow::Refresh();
  // Forgetting the shown page makes the call below go directly to SwitchTo, with no page hidden
  // first.
  activeContentIndex = -1;
  for (StatusContent* page : listContent) {
    page->init(SceneUserData());
    // One page shows at a time; the template keeps them all up so that each wakes before its init.
    if (page->node() != nullptr) page->node()->SetActive(false);
  }
  Refresh(std::any(GetEnableIndex()));
}

void StatusWindow::Refresh(const std::any& data) {
  if (SceneUserData() == nullptr) return;
  // The pointer form of any_cast gives nullptr on a mismatch instead of throwing. The type must be
  // exactly int32_t; a size_t index would close the window.
  const auto* index = std::any_cast<int32_t>(&data);
  if (index == nullptr) {
    Close();
    return;
  }
  const int32_t page = *index;
  // A page the window does not have would leave nothing on screen: the shown page stays.
  if (!NamesPage(page)) {
    LogUtil::LogError("StatusWindow: no page " + std::to_string(page) + " of " + std::to_string(listContent.size()));
    return;
  }
  if (NamesPage(activeContentIndex)) {
    const platform::ObjectRef<StatusWindow> self(this);
    listContent[static_cast<size_t>(activeContentIndex)]->Hide([self, page] {
      if (StatusWindow* window = self.Get()) window->SwitchTo(page, true);
    });
    return;
  }
  SwitchTo(page, false);
}

// Checks the index again because it may be called long after the request, when a page has finished
// its save.
void StatusWindow::SwitchTo(int32_t page, bool afterHide) {
  if (!NamesPage(page)) return;
  StatusContent* content = listContent[static_cast<size_t>(page)];
  if (content->node() != nullptr) content->node()->SetActive(true);
  content->Refresh();
  // Done only when another page was left for this one, not when the window first shows a page.
  if (afterHide) content->RefreshDisableNewMark();
  activeContentIndex = page;
  // SetIsOn can fire onTab. Without the flag, showing page 1 by request would turn toggle 1 on,
  // which would ask for page 1 again and hide it.
  settingToggles = true;
  for (size_t i = 0; i < listToggle.size(); ++i) {
    platform::Toggle* toggle = listToggle[i];
    if (toggle->node() == nullptr || !toggle->node()->activeSelf()) continue;
    toggle->SetIsOn(static_cast<int32_t>(i) == page);
  }
  settingToggles = false;
}

void StatusWindow::onTab(bool isOn) {
  // Only the toggle switched on names the page; the window's own setting of the toggles is no tap.
  if (!isOn || settingToggles) return;
  Refresh(std::any(GetEnableIndex()));
}

// The base close waits for the page's Hide callback, so a save begun there is answered before the
// window closes. With no page showing, it closes at once.
void StatusWindow::OnClickClose() {
  if (!NamesPage(activeContentIndex)) {
    UI::Battle::BottomWindow::OnClickClose();
    return;
  }
  const platform::ObjectRef<StatusWindow> self(this);
  listContent[static_cast<size_t>(activeContentIndex)]->Hide([self] {
    if (StatusWindow* window = self.Get()) window->UI::Battle::BottomWindow::OnClickClose();
  });
}

void StatusWindow::OnClose() {
  UI::Battle::BottomWindow::OnClose();
  for (StatusContent* page : listContent) {
    page->OnClose();
    if (page->node() != nullptr) page->node()->SetActive(false);
  }
  // The next opening then starts without a page to hide.
  activeContentIndex = -1;
}
