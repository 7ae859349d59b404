/*
 * Chooses the counter's icon once, in Awake, so the grade and the samples must be set by then.
 */
#include "ui/windows/inventory/ui_upgrade_gem.h"

#include "resources/resource_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_parts.h"

void UIUpgradeGem::Awake() {
  UIWealth::Awake();
  icon = UI::FindPart<platform::Image>(node(), "Icon");
  if (icon == nullptr) return;
  // Grade 1 takes sample 0. A grade outside the list leaves the sprite as it was, and an icon left
  // without one is hidden.
  const int index = static_cast<int>(grade) - 1;
  if (index >= 0 && index < static_cast<int>(iconSamples.size()) && ResourceManager::HasInstance())
    icon->SetSprite(ResourceManager::Instance()->GetUISprite(iconSamples[static_cast<size_t>(index)]));
  if (icon->sprite() == nullptr) icon->node()->SetActive(false);
}
