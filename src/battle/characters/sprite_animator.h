#pragma once
// Plays a list of sprites frame by frame at a fixed rate; the subclass shows each frame on its own
// image (a world sprite renderer, a UI image). The enabled flag means that it is playing; its owner
// drives it with OnUpdate.
#include <vector>

#include "platform/component.h"
#include "platform/ui/sprite_renderer.h"

class SpriteAnimator : public platform::Component {
 public:
  using Sprites = std::vector<const platform::Sprite*>;

  Sprites sprites;
  bool isLoop = true;
  bool playOnAwake = false;
  bool autoResizeImage = true;
  int fps = 3;
  float scale = 1.0f;

  int currentFrame = 0;
  // Seconds since the current frame began.
  float elapsed = 0.0f;
  float secondsPerFrame = 1.0f / 3.0f;
  bool isInitialized = false;

  // Initialises, and plays when asked to on awake with more than one sprite.
  void Awake() override;
  // Frame 0, the rate's frame time, the first sprite shown (none without sprites).
  virtual void Initialize();
  virtual void SetSprite(const platform::Sprite* sprite) = 0;
  virtual void ImageSetNativeSize() = 0;
  virtual void ApplyImageScale() = 0;
  virtual void SetAlpha(float alpha) = 0;
  // Shows frame 0 of the frames and plays only with more than one frame; none shows nothing.
  virtual void Play(const Sprites& frames, bool loop, float playScale);
  void Play() { Play(sprites, isLoop, 1.0f); }
  // Advances by whole frames; a one-shot animator on its last frame stops.
  void OnUpdate(float deltaTime);
  void ChangeFPS(int newFps);

 protected:
  void ShowSprite(const platform::Sprite* sprite);
  void ShowFrame(int frame);
};

// The animator of a world sprite (dropped gold): frames shown on a sprite renderer whose node is
// scaled to defaultSize × scale.
class WorldSpriteAnimator : public SpriteAnimator {
 public:
  // Without one set, the renderer on the animator's own node, taken at creation.
  platform::SpriteRenderer* image = nullptr;
  // (0, 0, 0) takes the renderer's scale at creation.
  platform::Vector3 defaultSize{200.0f, 200.0f, 1.0f};

  void Awake() override;
  // The renderer shows the sprite and is enabled only with one.
  void SetSprite(const platform::Sprite* sprite) override;
  void ImageSetNativeSize() override;
  void ApplyImageScale() override;
  void SetAlpha(float alpha) override;
};
