// The shared tooltip through the sample template: placed under a rect pivot by the pivot's height,
// moved aside by an offset in the pivot's own scale.
#include <gtest/gtest.h>

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_tool_tip.h"

namespace {

class ToolTipTest : public ui_test::PopupTest {
 protected:
  ToolTipTest() {
    AddBuiltIn(resources->GetPrefabAddress("UIToolTip"), "/templates/" + resources->GetPrefabAddress("UIToolTip") + ".json");
  }
};

TEST_F(ToolTipTest, UnderARectPivotByItsHeightAndAsideByTheOffsetInThePivotsScale) {
  platform::SceneNode* pivot = engine->CreateNode("pivot");
  pivot->AddComponent<platform::RectTransform>()->SetSizeDelta({80.0f, 50.0f});
  pivot->SetLocalPosition({100.0f, 200.0f, 0.0f});
  pivot->SetLocalScale({2.0f, 2.0f, 1.0f});

  struct Case {
    platform::Vector2 offset;
    platform::Vector3 placed;
  };
  for (const Case& c : {Case{{0.0f, 0.0f}, {100.0f, 100.0f, 0.0f}}, Case{{10.0f, 0.0f}, {120.0f, 100.0f, 0.0f}}}) {
    UIToolTip* tooltip = UIToolTip::Pop("T", "C", pivot, c.offset);
    ASSERT_NE(tooltip, nullptr);
    const platform::Vector3 at = tooltip->root->node()->position();
    EXPECT_FLOAT_EQ(at.x, c.placed.x);
    EXPECT_FLOAT_EQ(at.y, c.placed.y);
    EXPECT_EQ(tooltip->root->node()->localPosition().z, 0.0f);
  }
  // One widget for both.
  int tooltips = 0;
  for (UI::UIWidget* widget : manager->GetActiveWidgets(ui_test::Root::Main))
    tooltips += dynamic_cast<UIToolTip*>(widget) != nullptr ? 1 : 0;
  EXPECT_EQ(tooltips, 1);
}

}  // namespace
