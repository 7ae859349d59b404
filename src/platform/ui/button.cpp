/*
 * Lets a click through to the listeners only if every check passes at the moment of the click; a
 * pointer click takes the same path as a direct Click().
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas_group.h"
#include "platform/scene_node.h"

namespace platform {

bool CanvasGroupsAllowInteraction(const Component& element) {
  for (const SceneNode* n = element.node(); n != nullptr; n = n->parent()) {
    // Disabled groups are skipped, so they never block.
    for (const CanvasGroup* group : n->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->interactable()) return false;
  }
  return true;
}

bool Button::IsInteractable() const { return interactable_ && isActiveAndEnabled() && CanvasGroupsAllowInteraction(*this); }

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick_.Invoke();
  return true;
}

void Button::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.button == 0) Click();
}

}  // namespace platform
