/*
 * Checks that SetNativeSize sets a RectTransform's sizeDelta so that the resulting rectangle has
 * the sprite's pixel size, whatever span its anchors cover.
 */
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using ImageNativeSizeTest = platform_test::EngineTest;

TEST_F(ImageNativeSizeTest, TheRectangleTakesTheSpritesPixelSizeKeepingTheAnchorsSpan) {
  platform::SceneNode* parent = engine->CreateNode("parent");
  parent->AddComponent<platform::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
  platform::SceneNode* node = engine->CreateNode("icon", parent);
  auto* rect = node->AddComponent<platform::RectTransform>();
  auto* image = node->AddComponent<platform::Image>();
  image->SetNativeSize();
  // Without a sprite the call leaves the size the rectangle already had.
  EXPECT_EQ(rect->sizeDelta(), (platform::Vector2{100.0f, 100.0f})) << "no sprite: nothing";

  platform::Sprite sprite;
  sprite.rectSize = {64.0f, 32.0f};
  image->SetSprite(&sprite);
  image->SetNativeSize();
  EXPECT_EQ(rect->rect().size(), (platform::Vector2{64.0f, 32.0f}));
  // Stretched across the parent's width: the size beyond the anchors makes up the rest.
  rect->SetAnchorMin({0.0f, 0.5f});
  rect->SetAnchorMax({1.0f, 0.5f});
  image->SetNativeSize();
  EXPECT_EQ(rect->rect().size(), (platform::Vector2{64.0f, 32.0f}));
  // The anchors now span all 200 of the parent's width, so the delta has to be negative: 200 + (64
  // - 200) = 64.
  EXPECT_EQ(rect->sizeDelta().x, 64.0f - 200.0f);
}

}  // namespace
