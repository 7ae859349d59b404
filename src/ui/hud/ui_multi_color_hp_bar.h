#pragma once
// A layered HP bar: one colour layer holds max / colorCount HP and the layers stack, so a full bar
// of ten layers shows "x10" over the colour of the tenth. A change runs in a straight line for
// playTime seconds on the UI tick.
//
// Parts by path, found on waking: "Slider" (fill of the top layer), "Slider/Bg" and "Slider/Fg"
// (images of the layer below and of the top layer), "Count", "Current", "Max" (labels).
#include <array>
#include <cstdint>

#include "platform/color.h"
#include "platform/component.h"

namespace platform {
class Image;
class Label;
class Slider;
}  // namespace platform

class UIMultiColorHpBar : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIMultiColorHpBar";

  UIMultiColorHpBar() = default;
  // A copy keeps the set-up only; its parts are found on its own node.
  UIMultiColorHpBar(const UIMultiColorHpBar& other)
      : Component(other), colorCount(other.colorCount), playTime(other.playTime), colors(other.colors) {}

  // Full layers, the value shown and the slider; a max of 0 is logged and stands as colorCount + 1.
  void Init(int64_t current, int64_t max);
  // Shows the value; with setValue it also becomes the target.
  void Set(int64_t current, bool setValue);
  // Starts a change toward the target from the value shown now.
  void SetAnimation(int64_t current);
  void OnUpdate(float deltaTime);
  bool IsPlaying() const { return current != animatedValue; }
  // blank for a negative index; the colours repeat every ten layers.
  platform::Color GetColor(int index) const;

  int64_t Current() const { return current; }
  int64_t AnimatedValue() const { return animatedValue; }
  int64_t Max() const { return max; }
  int64_t Term() const { return term; }

  platform::Slider* hpSlider = nullptr;
  platform::Image* hpFillBg = nullptr;
  platform::Image* hpFillFg = nullptr;
  platform::Label* countLabel = nullptr;
  platform::Label* currentLabel = nullptr;
  platform::Label* maxLabel = nullptr;

  int colorCount = 10;
  float playTime = 0.2f;
  std::array<platform::Color, 10> colors = {
      platform::Color{1, 1, 1, 1}, platform::Color{0, 0, 1, 1}, platform::Color{0, 1, 0, 1}, platform::Color{1, 0, 0, 1},
      platform::Color{0, 1, 1, 1}, platform::Color{1, 0, 1, 1}, platform::Color{1, 1, 0, 1}, platform::Color{0, 0, 1, 1},
      platform::Color{0, 1, 0, 1}, platform::Color{1, 0, 0, 1}};
  platform::Color blank = platform::Color::clear();

 protected:
  void Awake() override;

 private:
  void FindParts();

  int64_t term = 0;
  int64_t max = 0;
  int64_t current = 0;
  int64_t animatedValue = 0;
  double speed = 0.0;
  float elapsed = 0.0f;
};
