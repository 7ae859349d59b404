/*
 * Turns elapsed time into a frame index and shows that frame's sprite through three hooks the
 * subclass supplies, one to set it, one to size it and one to scale it. Play installs a sprite
 * list and switches the enabled flag on; OnUpdate moves the index until a one-shot list reaches
 * its end and switches the flag off. OnUpdate does not read that flag itself, so its caller
 * decides whether a stopped animator is still stepped.
 */
#include "battle/characters/sprite_animator.h"

#include <cmath>

#include "platform/scene_node.h"

void SpriteAnimator::Awake() {
  Initialize();
  if (playOnAwake && sprites.size() > 1) Play(sprites, isLoop, 1.0f);
}

void SpriteAnimator::Initialize() {
  currentFrame = 0;
  elapsed = 0.0f;
  secondsPerFrame = 1.0f / static_cast<float>(fps);
  ShowSprite(sprites.empty() ? nullptr : sprites.front());
  isInitialized = true;
}

// The scale hook has to come last: in the world animator both sizing hooks write the same node
// scale, so the native size would otherwise wipe out the play scale.
void SpriteAnimator::ShowSprite(const platform::Sprite* sprite) {
  SetSprite(sprite);
  if (autoResizeImage && sprite != nullptr) ImageSetNativeSize();
  ApplyImageScale();
}

void SpriteAnimator::ShowFrame(int frame) {
  ShowSprite(frame >= 0 && static_cast<size_t>(frame) < sprites.size() ? sprites[static_cast<size_t>(frame)] : nullptr);
}

void SpriteAnimator::Play(const Sprites& frames, bool loop, float playScale) {
  if (!isInitialized) Initialize();
  SetEnabled(false);
  // A copy first: frames may be this animator's own list.
  Sprites copy = frames;
  sprites = std::move(copy);
  isLoop = loop;
  scale = playScale;
  currentFrame = 0;
  elapsed = 0.0f;
  ShowFrame(0);
  SetEnabled(sprites.size() > 1);
}

void SpriteAnimator::OnUpdate(float deltaTime) {
  if (sprites.empty()) return;
  elapsed += deltaTime;
  // Most steps fall inside a frame: below 0.99 of it the quotient stays under 1 after rounding, so
  // the division below would give no step either.
  if (secondsPerFrame > 0.0f && elapsed < secondsPerFrame * 0.99f) return;
  // At 3 fps a frame lasts about 0.333 s, so 0.75 s gives 2 steps and about 0.083 s stays in
  // elapsed for the next call.
  const int steps = static_cast<int>(std::floor(elapsed / secondsPerFrame));
  if (steps <= 0) return;
  elapsed -= static_cast<float>(steps) * secondsPerFrame;
  const int count = static_cast<int>(sprites.size());
  const int previous = currentFrame;
  const int next = currentFrame + steps;
  // With 4 frames, 2 steps on from frame 3 give frame 5 % 4 = 1 when looping, and stay on frame 3
  // otherwise.
  currentFrame = isLoop ? next % count : (next < count ? next : count - 1);
  if (currentFrame != previous) ShowFrame(currentFrame);
  // A one-shot list stops as soon as its last frame is shown, not after that frame's time has
  // passed.
  if (!isLoop && currentFrame == count - 1) SetEnabled(false);
}

void SpriteAnimator::ChangeFPS(int newFps) {
  fps = newFps;
  secondsPerFrame = 1.0f / static_cast<float>(fps);
  if (sprites.empty()) return;
  const int frame = static_cast<int>(std::floor(elapsed / secondsPerFrame)) % static_cast<int>(sprites.size());
  ShowFrame(frame);
}

void WorldSpriteAnimator::Awake() {
  if (image == nullptr) image = GetComponent<platform::SpriteRenderer>();
  // The renderer's own scale is taken before the first frame is shown: shown at a zero default it
  // would stay at zero size.
  if (defaultSize == platform::Vector3::zero() && image != nullptr && image->node() != nullptr)
    defaultSize = image->node()->localScale();
  // The base shows the first sprite, and SetSprite does nothing without an image, so the renderer
  // must be found before this call.
  SpriteAnimator::Awake();
}

void WorldSpriteAnimator::SetSprite(const platform::Sprite* sprite) {
  if (image == nullptr) return;
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
}

void WorldSpriteAnimator::ImageSetNativeSize() {
  if (image != nullptr && image->node() != nullptr) image->node()->SetLocalScale(defaultSize);
}

void WorldSpriteAnimator::ApplyImageScale() {
  if (image != nullptr && image->node() != nullptr)
    image->node()->SetLocalScale({scale * defaultSize.x, scale * defaultSize.y, 1.0f});
}

void WorldSpriteAnimator::SetAlpha(float alpha) {
  if (image == nullptr) return;
  platform::Color color = image->color();
  color.a = alpha;
  image->SetColor(color);
}
