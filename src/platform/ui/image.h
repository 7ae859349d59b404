#pragma once
// A UI picture: a sprite tinted by a colour (its alpha is the picture's opacity), drawn whole or
// filled in part. Headless: state only.
#include <string>
#include <utility>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/ui/sprite_renderer.h"

namespace platform {

class Image : public Component {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  // Not owned; nullptr draws a plain rectangle of the colour.
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // The filled share of a Filled picture, kept in 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

  // Whether touches stop at it.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // Whether the picture keeps its own aspect inside the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }
  // Sizes the image's rectangle to the sprite's pixel size (nothing without a sprite or rectangle).
  void SetNativeSize();

  // A sliced picture's borders are drawn at their pixels divided by this (2: half as thick).
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f; }

  // The sprite a template names, taken from its atlas when the image wakes (at once when the atlas
  // is bound, else when it arrives); a sprite set by code first is kept.
  const std::string& spriteName() const { return spriteName_; }
  const std::string& spriteAtlas() const { return spriteAtlas_; }
  void SetSpriteName(std::string atlas, std::string name) {
    spriteAtlas_ = std::move(atlas);
    spriteName_ = std::move(name);
  }

 protected:
  void Awake() override;

 private:
  const Sprite* sprite_ = nullptr;
  Color color_ = Color::white();
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  bool raycastTarget_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1.0f;
  std::string spriteAtlas_;
  std::string spriteName_;
};

}  // namespace platform
