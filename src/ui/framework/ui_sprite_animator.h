#pragma once
// Frame animation of a UI image on its own clock: the frame time since start with useRealTime, else
// the game clock (which runs at the game speed). A template links its image by path ("image", ""
// for its own node); an unlinked one is taken from its own node with a warning.
#include <optional>
#include <string>

#include "battle/characters/sprite_animator.h"
#include "platform/math_types.h"

namespace platform {
class Image;
}

namespace UI {

class UISpriteAnimator : public SpriteAnimator {
 public:
  void Awake() override;
  void Initialize() override;
  // The image shows the sprite and is on only with one.
  void SetSprite(const platform::Sprite* sprite) override;
  void ImageSetNativeSize() override;
  // Multiplies the image's size by the scale: without native sizing it compounds frame by frame.
  void ApplyImageScale() override;
  void SetAlpha(float alpha) override;
  void Play(const Sprites& frames, bool loop, float playScale = 1.0f) override;
  using SpriteAnimator::Play;

  void SetNewPivot(platform::Vector2 pivot);
  void SetAngle(float zAngle);

  platform::Image* image = nullptr;
  std::optional<std::string> imagePath;
  bool useRealTime = false;
  float lastUpdateTime = 0.0f;

 private:
  float Now() const;
  void Update() override;
};

}  // namespace UI
