/*
 * Opens the options window and keeps one of its three pages active, following the tab toggles.
 * Show stores the wanted page in a static field because the window is created asynchronously;
 * Refresh later turns that request into a tab being switched on. The toggle's listener then
 * reaches SetPage through onTab, and SetPage swaps the pages and refreshes the new one.
 */
#include "ui/windows/meta/config_popup.h"

#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/config_page_game.h"
#include "ui/windows/meta/config_page_graphic.h"
#include "ui/windows/meta/config_page_normal.h"

void ConfigPopup::Show(PopupPage page) {
  if (isLoading) return;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  // Set before the request so that a callback that runs at once still ends with the flag down.
  // While it is up, further calls are dropped together with their page.
  isLoading = true;
  openPopupPage = page;
  scene->CreateWidgetAsync<ConfigPopup>([](ConfigPopup*) { isLoading = false; });
}

void ConfigPopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* root = node();
  listToggle.clear();
  platform::SceneNode* tabs = UI::FindNode(root, "Popup/Tabs");
  auto* group = tabs != nullptr ? tabs->GetComponent<platform::ToggleGroup>() : nullptr;
  const platform::ObjectRef<ConfigPopup> self(this);
  for (size_t i = 0; tabs != nullptr && i < tabs->childCount(); ++i) {
    auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>();
    // Children without a toggle are skipped and take no index, so the order of the toggles alone
    // decides which page a tab opens.
    if (toggle == nullptr) continue;
    if (group != nullptr && toggle->group() == nullptr) toggle->SetGroup(group);
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (ConfigPopup* popup = self.Get()) popup->onTab(isOn);
    });
    listToggle.push_back(toggle);
  }
  pageGraphic = UI::FindPart<ConfigPageGraphic>(root, "Popup/PageGraphic");
  pageGame = UI::FindPart<ConfigPageGame>(root, "Popup/PageGame");
  pageNormal = UI::FindPart<ConfigPageNormal>(root, "Popup/PageNormal");
  txtAppVersion = UI::FindPart<platform::Label>(root, "Popup/TxtAppVersion");
  // Already "ver.{0}" of the app's version.
  if (txtAppVersion != nullptr) txtAppVersion->SetText(ZELRA::ZELRAStatics::GetAppVersion());
}

int ConfigPopup::EnabledIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  // With no tab on, the first one counts, which is the graphic page.
  return 0;
}

void ConfigPopup::Refresh() {
  UI::UIWindow::Refresh();
  // Pages are numbered from 1 and tabs from 0: with the third tab on, index 2 becomes 3, Normal.
  SetPage(static_cast<PopupPage>(EnabledIndex() + 1));
  if (openPopupPage == PopupPage::None) return;
  const int index = static_cast<int>(openPopupPage) - 1;
  // Cleared before the toggle is switched, so a request serves one opening and a later refresh
  // keeps the page the player chose.
  openPopupPage = PopupPage::None;
  if (index >= 0 && index < static_cast<int>(listToggle.size())) listToggle[index]->SetIsOn(true);
}

void ConfigPopup::onTab(bool isOn) {
  // Changing tabs also reports the toggle that goes off; only the one that comes on selects a
  // page.
  if (!isOn) return;
  SetPage(static_cast<PopupPage>(EnabledIndex() + 1));
}

void ConfigPopup::SetPage(PopupPage page) {
  // Refresh and onTab can ask for the same page in turn; the second call stops here and does not
  // reload it.
  if (page == currentPage) return;
  currentPage = page;
  UI::SetPartActive(pageGraphic, false);
  UI::SetPartActive(pageGame, false);
  UI::SetPartActive(pageNormal, false);
  switch (page) {
    case PopupPage::Normal:
      UI::SetPartActive(pageNormal, true);
      if (pageNormal != nullptr) pageNormal->Refresh();
      return;
    case PopupPage::Game:
      UI::SetPartActive(pageGame, true);
      if (pageGame != nullptr) pageGame->Refresh();
      return;
    default:
      UI::SetPartActive(pageGraphic, true);
      if (pageGraphic != nullptr) pageGraphic->Refresh();
      return;
  }
}
