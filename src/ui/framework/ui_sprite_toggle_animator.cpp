#include "ui/framework/ui_sprite_toggle_animator.h"

#include "core/game_context.h"
#include "core/log_util.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

namespace UI {

float UISpriteToggleAnimator::Now() const {
  if (!useRealTime) return GameContext::GameTime();
  const platform::Engine* running = engine();
  return running != nullptr ? running->clock().time() : 0.0f;
}

float UISpriteToggleAnimator::NextInterval() const {
  return toggleTime + (toggleTimeRandomRange > 0.0f ? platform::Random::Range(0.0f, toggleTimeRandomRange) : 0.0f);
}

void UISpriteToggleAnimator::Awake() {
  if (image == nullptr && imagePath) image = FindPart<platform::Image>(node(), *imagePath);
  // The image on its own object, when the template links none.
  if (image == nullptr && !imagePath) {
    image = GetComponent<platform::Image>();
    if (image != nullptr) LogUtil::LogWarning("UISpriteToggleAnimator linked the image of " + name() + " at run time");
  }
  Initialize();
  if (playOnAwake && sprites.size() > 1) Play(sprites);
}

void UISpriteToggleAnimator::Initialize() {
  currentIndex = 0;
  isInitialized = true;
  lastUpdateTime = Now();
}

void UISpriteToggleAnimator::Play(const std::vector<const platform::Sprite*>& frames, float scale) {
  (void)scale;
  if (!isInitialized) Initialize();
  // An animator that stays on is not switched off and on again: nothing here listens to either, and
  // its place in the update order is its own.
  const bool staysOn = enabled() && frames.size() > 1;
  if (!staysOn) SetEnabled(false);
  // The frames may be this animator's own; the assignment keeps the vector's room.
  if (&frames != &sprites) sprites = frames;
  if (!staysOn) SetEnabled(sprites.size() > 1);
  if (!enabled()) {
    // Nothing to cycle, but the image still shows its one frame (or none).
    if (image != nullptr) image->SetSprite(sprites.empty() ? nullptr : sprites[0]);
    return;
  }
  currentIndex = 0;
  if (image != nullptr) image->SetSprite(sprites[0]);
  lastUpdateTime = Now();
  nextUpdateTime = lastUpdateTime + NextInterval();
}

void UISpriteToggleAnimator::Update() {
  if (sprites.empty()) {
    SetEnabled(false);
    return;
  }
  const float now = Now();
  if (now < nextUpdateTime) return;
  lastUpdateTime = now;
  nextUpdateTime = now + NextInterval();
  currentIndex = (currentIndex + 1) % static_cast<int>(sprites.size());
  UIHelper::SetSprite(image, sprites[currentIndex]);
  if (image != nullptr && sprites[currentIndex] != nullptr) {
    if (auto* rect = image->GetComponent<platform::RectTransform>()) rect->SetSizeDelta(sprites[currentIndex]->rectSize);
  }
}

}  // namespace UI
