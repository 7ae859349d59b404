/*
 * Gives the base sprite animator a clock and a UI image to draw on. Update measures the time since
 * lastUpdateTime and passes it to OnUpdate, while the overrides apply sprite, size and alpha to
 * the image. Initialize and Play restart the measurement.
 */
#include "ui/framework/ui_sprite_animator.h"

#include "core/game_context.h"
#include "core/log_util.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

namespace UI {

float UISpriteAnimator::Now() const {
  if (!useRealTime) return GameContext::GameTime();
  const platform::Engine* running = engine();
  // Without an engine the clock reads 0.
  return running != nullptr ? running->clock().time() : 0.0f;
}

void UISpriteAnimator::Awake() {
  if (image == nullptr && imagePath) image = FindPart<platform::Image>(node(), *imagePath);
  // The image on its own object, when the template links none.
  if (image == nullptr && !imagePath) {
    image = GetComponent<platform::Image>();
    if (image != nullptr) LogUtil::LogWarning("UISpriteAnimator linked the image of " + name() + " at run time");
  }
  // The image is linked before the base class wakes, because SetSprite drops a sprite that has no
  // image to go to.
  SpriteAnimator::Awake();
}

void UISpriteAnimator::Initialize() {
  SpriteAnimator::Initialize();
  lastUpdateTime = Now();
}

void UISpriteAnimator::Play(const Sprites& frames, bool loop, float playScale) {
  // Without this, the time since the last update would count towards the new animation's first
  // step.
  lastUpdateTime = Now();
  SpriteAnimator::Play(frames, loop, playScale);
}

void UISpriteAnimator::Update() {
  // One reading ends this step and begins the next, so no time is lost or counted twice between
  // them.
  const float t = Now();
  OnUpdate(t - lastUpdateTime);
  lastUpdateTime = t;
}

void UISpriteAnimator::SetSprite(const platform::Sprite* sprite) {
  if (image == nullptr) return;
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
}

void UISpriteAnimator::ImageSetNativeSize() {
  if (image == nullptr || image->sprite() == nullptr) return;
  if (auto* rect = image->GetComponent<platform::RectTransform>()) rect->SetSizeDelta(image->sprite()->rectSize);
}

void UISpriteAnimator::ApplyImageScale() {
  if (image == nullptr || image->sprite() == nullptr) return;
  // A size of 100 by 50 with scale 1.5 becomes 150 by 75.
  if (auto* rect = image->GetComponent<platform::RectTransform>()) rect->SetSizeDelta(rect->sizeDelta() * scale);
}

void UISpriteAnimator::SetAlpha(float alpha) { UIHelper::SetAlpha(image, alpha); }

void UISpriteAnimator::SetNewPivot(platform::Vector2 pivot) {
  if (image == nullptr) return;
  if (auto* rect = image->GetComponent<platform::RectTransform>()) {
    rect->SetPivot(pivot);
    // An offset set before this call is dropped along with the old pivot.
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
}

void UISpriteAnimator::SetAngle(float zAngle) {
  if (image != nullptr) image->node()->SetLocalEulerAngles({0.0f, 0.0f, zAngle});
}

}  // namespace UI
