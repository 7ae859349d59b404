/*
 * Checks two sprite helpers: one replaces only the alpha of a renderer's colour, the other
 * computes a sprite's scaled size, and both accept null.
 */
#include "core/sprite_renderer_helper.h"

#include <gtest/gtest.h>

#include "core/scene_fixture.h"

namespace {

class SpriteRendererHelperTest : public core_test::SceneTest {};

TEST_F(SpriteRendererHelperTest, SetAlphaKeepsTheColour) {
  auto* renderer = engine->CreateNode("drop")->AddComponent<platform::SpriteRenderer>();
  renderer->SetColor({0.25f, 0.5f, 0.75f, 1.0f});
  SpriteRendererHelper::SetAlpha(renderer, 0.125f);
  EXPECT_EQ(renderer->color(), (platform::Color{0.25f, 0.5f, 0.75f, 0.125f}));
  SpriteRendererHelper::SetAlpha(nullptr, 0.5f);
}

TEST_F(SpriteRendererHelperTest, ApplySizeUsesTheXScaleForBothSides) {
  platform::SceneNode* node = engine->CreateNode("drop");
  auto* renderer = node->AddComponent<platform::SpriteRenderer>();
  EXPECT_EQ(SpriteRendererHelper::GetApplySize(nullptr), platform::Vector2::zero());
  // A renderer without a sprite has size zero, as null does.
  EXPECT_EQ(SpriteRendererHelper::GetApplySize(renderer), platform::Vector2::zero());
  const platform::Sprite sprite{"coin", {64.0f, 32.0f}, 16.0f, {}, {}, {}};
  renderer->SetSprite(&sprite);
  node->SetLocalScale({2.0f, 3.0f, 1.0f});
  // Width is 64 / 16 * 2 = 8 and height 32 / 16 * 2 = 4; the y scale of 3 would have given 6.
  EXPECT_EQ(SpriteRendererHelper::GetApplySize(renderer), (platform::Vector2{8.0f, 4.0f}));
}

}  // namespace
