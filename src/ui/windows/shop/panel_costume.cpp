/*
 * Shows and hides a costume page and settles the answer to its paid save. The screen is brought up
 * to date before the result is looked at, and only a success goes on to the network request at the
 * end.
 */
#include "ui/windows/shop/panel_costume.h"

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/shop/costume_window.h"

void PanelCostume::Awake() {
  platform::Component::Awake();
  if (objPanel == nullptr) objPanel = node();
}

void PanelCostume::Refresh() {
  if (objPanel != nullptr && !objPanel->activeSelf()) objPanel->SetActive(true);
}

void PanelCostume::Hide() {
  if (objPanel != nullptr) objPanel->SetActive(false);
}

bool PanelCostume::IsShown() const { return objPanel != nullptr && objPanel->activeInHierarchy(); }

HeroData* PanelCostume::SceneHero() const {
  return parent != nullptr ? parent->SceneHero() : nullptr;
}

void PanelCostume::OnPaidChangeSaved(NetworkRequestResult result, GoodsType costType, int64_t costValue,
                                     int64_t remainValue) {
  IsCloseLock = false;
  if (Hero* mine = CharacterManager::MyCharacter.Get()) mine->RefreshByCostumeChanage();
  // A cost of 300 is announced as -300 beside the remaining amount.
  UI::UIManager::SendWealthChangeEvent(costType, -costValue, remainValue);
  // Virtual, so a derived page's full refresh runs here; the cost values arrive as copies and
  // outlast any reset it does.
  Refresh();
  if (result != NetworkRequestResult::Success) {
    UIAlert::Pop(SAVE_FAIL);
    return;
  }
  NetworkManager::Instance()->RequestHeroDataChange(SceneHero());
}
