#pragma once
#include "platform/math_types.h"
#include "platform/ui/sprite_renderer.h"

class SpriteRendererHelper {
 public:
  SpriteRendererHelper() = delete;

  // Keeps the colour, replaces the alpha.
  static void SetAlpha(platform::SpriteRenderer* renderer, float alpha);
  // The sprite's size in world units at the renderer's x scale (used for both sides); (0, 0)
  // without a renderer or sprite.
  static platform::Vector2 GetApplySize(const platform::SpriteRenderer* renderer);
};
