#include "ui/windows/shop/costume_window.h"

#include "core/game_context.h"
#include "core/text_key.h"
#include "model/player/user_data.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/panel_costume.h"
#include "ui/windows/shop/panel_costume_dressing_room.h"
#include "ui/windows/shop/panel_costume_hair_shop.h"
#include "ui/windows/shop/ui_character_image.h"

void CostumeWindow::Show() {
  if (isLoading) return;
  if (NetworkManager::ContentLock(ContentsType::Costume)) {
    UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
    return;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  scene->CreateWidgetAsync<CostumeWindow>([](CostumeWindow*) { isLoading = false; });
}

void CostumeWindow::Awake() {
  UI::UIWindow::Awake();
  listToggle.clear();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Popup/Tabs")) {
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>()) listToggle.push_back(toggle);
    if (auto* group = tabs->GetComponent<platform::ToggleGroup>())
      for (platform::Toggle* toggle : listToggle) toggle->SetGroup(group);
  }
  listContent.clear();
  if (auto* hairShop = UI::FindPart<PanelCostumeHairShop>(node(), "Popup/Pages/HairShop")) listContent.push_back(hairShop);
  if (auto* dressingRoom = UI::FindPart<PanelCostumeDressingRoom>(node(), "Popup/Pages/DressingRoom"))
    listContent.push_back(dressingRoom);
  heroImg = UI::FindPart<UICharacterImage>(node(), "Popup/HeroImage");
}

void CostumeWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  for (PanelCostume* page : listContent) page->OnCreate(this);
  // Every page waits hidden until its tab shows it.
  for (PanelCostume* page : listContent) page->Hide();
}

void CostumeWindow::Refresh() {
  UI::UIWindow::Refresh();
  if (NetworkManager::ContentLock(ContentsType::Costume)) {
    UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
    Close();
    return;
  }
  const PageType page = activePage == PageType::None ? PageType::HairShop : activePage;
  const auto index = static_cast<size_t>(page);
  // The tab is set quietly: the page is shown once, here.
  if (index < listToggle.size()) listToggle[index]->SetIsOnWithoutNotify(true);
  RefreshPage(page);
}

void CostumeWindow::RefreshPage(PageType page) {
  const auto index = static_cast<size_t>(page);
  if (page == PageType::None || index >= listContent.size()) return;
  if (activePage != PageType::None && static_cast<size_t>(activePage) < listContent.size())
    listContent[static_cast<size_t>(activePage)]->Hide();
  activePage = page;
  listContent[index]->Refresh();
}

void CostumeWindow::onTab(bool isOn) {
  if (!isOn) return;
  RefreshPage(static_cast<PageType>(GetEnableIndex()));
}

int32_t CostumeWindow::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int32_t>(i);
  return 0;
}

void CostumeWindow::RefreshHeroImage(CharacterData* data, CharacterDirectionType direction) {
  if (heroImg != nullptr) heroImg->Refresh(data, direction);
}

HeroData* CostumeWindow::SceneHero() const {
  UserData* user = SceneUserData();
  return user != nullptr ? user->CurrentHero() : nullptr;
}

PanelCostumeHairShop* CostumeWindow::HairShop() const {
  return listContent.empty() ? nullptr : dynamic_cast<PanelCostumeHairShop*>(listContent[0]);
}

PanelCostumeDressingRoom* CostumeWindow::DressingRoom() const {
  return listContent.size() < 2 ? nullptr : dynamic_cast<PanelCostumeDressingRoom*>(listContent[1]);
}
