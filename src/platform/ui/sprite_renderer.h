#pragma once
// A world sprite: the picture a node shows and its tint. Headless: state only.
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {

// A picture cut from a texture; owned by the content that loaded it.
struct Sprite {
  std::string name;
  // Width and height of the sprite's rectangle in its texture, in pixels.
  Vector2 rectSize;
  // Texture pixels per world unit.
  float pixelsPerUnit = 100.0f;
  // The mesh in world units around the sprite's centre; empty for a plain rectangle.
  std::vector<Vector2> vertices;
  // The picture file its atlas names (a BMP, relative to the content folder; empty for none) and the
  // top-left corner of the sprite's rectangle in it, in pixels.
  std::string texture;
  Vector2 textureOrigin;
};

class SpriteRenderer : public Component {
 public:
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // Draw order within its sorting layer.
  int sortingOrder = 0;

 private:
  const Sprite* sprite_ = nullptr;
  Color color_ = Color::white();
};

}  // namespace platform
