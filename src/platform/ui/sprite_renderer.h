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
  // Pixels of each edge a sliced image keeps unstretched (its atlas's "border"); all 0 for none.
  float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;
  bool hasBorder() const { return borderLeft > 0.0f || borderBottom > 0.0f || borderRight > 0.0f || borderTop > 0.0f; }
};

class SpriteRenderer : public Component {
 public:
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // Draw order within its sorting layer.
  int sortingOrder = 0;
  // The sprite a template names by its name in the atlas of its owner (a map's props name the map
  // atlas's); whoever places the template binds it. Empty for a sprite set by code.
  std::string spriteName;

 private:
  const Sprite* sprite_ = nullptr;
  Color color_ = Color::white();
};

// The template name "SpriteRenderer" (properties "color", "sortingOrder" and "sprite").
void RegisterSpriteRendererComponentType();

}  // namespace platform
