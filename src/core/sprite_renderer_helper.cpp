#include "core/sprite_renderer_helper.h"

#include "platform/scene_node.h"

void SpriteRendererHelper::SetAlpha(platform::SpriteRenderer* renderer, float alpha) {
  if (renderer == nullptr) return;
  platform::Color color = renderer->color();
  color.a = alpha;
  renderer->SetColor(color);
}

platform::Vector2 SpriteRendererHelper::GetApplySize(const platform::SpriteRenderer* renderer) {
  if (renderer == nullptr || renderer->sprite() == nullptr) return platform::Vector2::zero();
  const platform::Sprite& sprite = *renderer->sprite();
  const float scale = renderer->node() != nullptr ? renderer->node()->localScale().x : 1.0f;
  return {sprite.rectSize.x * scale / sprite.pixelsPerUnit, sprite.rectSize.y * scale / sprite.pixelsPerUnit};
}
