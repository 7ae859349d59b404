#pragma once
// Slow sprite cycling of a UI image at random intervals: every toggleTime seconds plus up to
// toggleTimeRandomRange more (from the shared seeded source), on its own clock like the animator.
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ui/sprite_renderer.h"

namespace platform {
class Image;
}

namespace UI {

class UISpriteToggleAnimator : public platform::Component {
 public:
  // Plays only with more than one sprite; the scale is not used.
  void Play(const std::vector<const platform::Sprite*>& frames, float scale = 1.0f);

  platform::Image* image = nullptr;
  // The template's link to the image ("" for the animator's own object).
  std::optional<std::string> imagePath;
  std::vector<const platform::Sprite*> sprites;
  bool useRealTime = false;
  float toggleTime = 10.0f;
  float toggleTimeRandomRange = 3.0f;
  bool isInitialized = false;
  float lastUpdateTime = 0.0f;
  float nextUpdateTime = 0.0f;
  int currentIndex = 0;
  bool playOnAwake = false;

 protected:
  void Awake() override;
  void Initialize();

 private:
  float Now() const;
  float NextInterval() const;
  void Update() override;
};

}  // namespace UI
