/*
 * Fills a damage number for one hit: the target's type picks the colour set, the hit result picks
 * the colour and size, and the base label's Refresh gets the vertical offset last.
 */
#include "ui/hud/ui_damage_label.h"

#include "platform/scene_node.h"
#include "ui/hud/ui_damage_font.h"

namespace {

UIDamageFont* FindFont(platform::SceneNode* node, const std::string& path) {
  platform::SceneNode* at = path.empty() ? node : node->Find(path);
  return at != nullptr ? at->GetComponent<UIDamageFont>() : nullptr;
}

}  // namespace

UIDamageLabel::UIDamageLabel(const UIDamageLabel& other)
    : UIHitLabel(other), labelPath(other.labelPath), defaultColor(other.defaultColor), heroColor(other.heroColor) {}

void UIDamageLabel::OnCreat() {
  UIHitLabel::OnCreat();
  if (label == nullptr) label = FindFont(node(), labelPath);
}

platform::Color UIDamageLabel::PickColor(const ColorSet& set, const HitResult& hitResult) {
  // Blocking is tested before the type, so a blocked critical hit takes the block colour, though
  // Play still draws it at full size.
  if (hitResult.isBlocking) return set.block;
  if (hitResult.type == HitResult::Type::HitCritical) return set.critical;
  if (hitResult.type == HitResult::Type::HitReflect) return set.reflect;
  return set.normal;
}

void UIDamageLabel::Play(CharacterType targetType, int64_t damage, const HitResult& hitResult, float yOffset) {
  // Looks again in case OnCreat found no font; without one the scale and offset are still applied.
  if (label == nullptr) label = FindFont(node(), labelPath);
  const ColorSet& set = targetType == CharacterType::Hero ? heroColor : defaultColor;
  if (label != nullptr) {
    label->SetText(damage);
    label->SetColor(PickColor(set, hitResult));
  }
  const float size = hitResult.type == HitResult::Type::HitCritical ? 1.0f : 0.75f;
  node()->SetLocalScale({size, size, 0.0f});
  Refresh(yOffset);
}

void UIDamageLabel::OnPushLabel() {
  if (label != nullptr) label->Clear();
}
