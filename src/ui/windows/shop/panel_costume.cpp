#include "ui/windows/shop/panel_costume.h"

#include "platform/scene_node.h"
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
