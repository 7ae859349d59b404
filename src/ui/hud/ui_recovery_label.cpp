/*
 * Writes a recovery amount into a damage font in the HP or MP colour, then starts the hit label's
 * run through Refresh.
 */
#include "ui/hud/ui_recovery_label.h"

#include "platform/scene_node.h"
#include "ui/hud/ui_damage_font.h"

UIRecoveryLabel::UIRecoveryLabel(const UIRecoveryLabel& other)
    : UIHitLabel(other), labelPath(other.labelPath), hpColor(other.hpColor), mpColor(other.mpColor) {}

void UIRecoveryLabel::FindLabel() {
  // Copies start with a null label and find their own here; an empty path means the handler's own
  // node.
  if (label != nullptr) return;
  platform::SceneNode* at = labelPath.empty() ? node() : node()->Find(labelPath);
  label = at != nullptr ? at->GetComponent<UIDamageFont>() : nullptr;
}

void UIRecoveryLabel::OnCreat() {
  UIHitLabel::OnCreat();
  FindLabel();
}

void UIRecoveryLabel::Play(int64_t amount, platform::Color color, float yOffset) {
  FindLabel();
  if (label != nullptr) {
    label->SetText(amount);
    label->SetColor(color);
  }
  Refresh(yOffset);
}

void UIRecoveryLabel::OnPushLabel() {
  if (label != nullptr) label->Clear();
}
