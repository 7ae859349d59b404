/*
 * Gives status pages a default way to leave the screen and a badge refresh.
 */
#include "ui/windows/growth/status_content.h"

#include "core/game_context.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"

void StatusContent::Hide(std::function<void()> callback) {
  // Switched off first, so the callback runs with the page already hidden.
  if (node() != nullptr) node()->SetActive(false);
  if (callback) callback();
}

void StatusContent::RefreshDisableNewMark() {
  if (HeroData* hero = GameContext::GetCurrentHeroData()) UI::UIManager::SetNewEventByStatus(hero, true);
}
