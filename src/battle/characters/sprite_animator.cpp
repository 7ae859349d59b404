#include "battle/characters/sprite_animator.h"

#include <cmath>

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
  const int steps = static_cast<int>(std::floor(elapsed / secondsPerFrame));
  if (steps <= 0) return;
  elapsed -= static_cast<float>(steps) * secondsPerFrame;
  const int count = static_cast<int>(sprites.size());
  const int previous = currentFrame;
  const int next = currentFrame + steps;
  currentFrame = isLoop ? next % count : (next < count ? next : count - 1);
  if (currentFrame != previous) ShowFrame(currentFrame);
  if (!isLoop && currentFrame == count - 1) SetEnabled(false);
}

void SpriteAnimator::ChangeFPS(int newFps) {
  fps = newFps;
  secondsPerFrame = 1.0f / static_cast<float>(fps);
  if (sprites.empty()) return;
  const int frame = static_cast<int>(std::floor(elapsed / secondsPerFrame)) % static_cast<int>(sprites.size());
  ShowFrame(frame);
}
