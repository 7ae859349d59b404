/*
 * Checks how a ScrollRect turns drags, glides, direct moves and shares of its range into one
 * offset, the distance its content has moved from its resting place. The fixture builds the
 * viewport and content on an engine and collects what the change listener receives in reports, so
 * a test can compare the offset with what was announced. Setters and drags show in the offset at
 * once, while glides and moves made directly on the content's node need Frames to run. With the
 * fixture's sizes the offset runs from 0 to -200 in x and from 0 to 400 in y.
 */
#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine_fixture.h"
#include "platform/render/draw_list.h"
#include "platform/template_asset.h"
#include "platform/ui/ui_component_types.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::RectTransform;
using platform::ScrollRect;
using platform::Vector2;

// A 100 x 100 viewport holding a content of 300 x 500 pinned at its top-left corner.
class ScrollRectTest : public platform_test::EngineTest {
 protected:
  void SetUp() override {
    platform::SceneNode* viewNode = engine->CreateNode("scroll");
    view = viewNode->AddComponent<RectTransform>();
    view->SetSizeDelta({100.0f, 100.0f});
    content = engine->CreateNode("content", viewNode)->AddComponent<RectTransform>();
    // Both anchors sit at the same point, so the size delta is the content's full size and not an
    // addition to the viewport's.
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    content->SetSizeDelta({300.0f, 500.0f});
    scroll = viewNode->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    // Registered last, so nothing that the setup causes lands in reports and the counts in the
    // tests start from zero.
    scroll->AddValueChangedListener([this](Vector2 p) { reports.push_back(p); });
  }

  Vector2 At() const { return scroll->offset(); }

  // The nodes hold these components; the fixture only borrows the pointers and must not delete
  // them.
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Vector2> reports;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheScrollRangeBothWays) {
  EXPECT_EQ(scroll->ScrollRange(), (Vector2{200.0f, 400.0f}));
  EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0.0f, 1.0f}));

  // The y share counts from the bottom: 0.25 gives (1 - 0.25) * 400 = 300, while x gives 0.5 *
  // -200 = -100.
  scroll->SetNormalizedPosition({0.5f, 0.25f});
  EXPECT_EQ(At(), (Vector2{-100.0f, 300.0f}));
  EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0.5f, 0.25f}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (Vector2{0.5f, 0.25f}));

  // Beyond the bounds the share leaves 0..1; the list code relies on seeing that.
  scroll->SetOffset({0.0f, -40.0f});
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.1f);
  // Setting the same place again reports nothing.
  scroll->SetOffset({0.0f, -40.0f});
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ScrollRectTest, AContentThatFitsHasNoRangeAndRestsAtTheTopLeft) {
  // Smaller than the viewport on both axes, so the range is held at 0 instead of becoming -20 and
  // -40. A share then has nothing to act on and reads as the resting (0, 1).
  content->SetSizeDelta({80.0f, 60.0f});
  EXPECT_EQ(scroll->ScrollRange(), (Vector2{0.0f, 0.0f}));
  scroll->SetNormalizedPosition({0.7f, 0.2f});
  EXPECT_EQ(At(), (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0.0f, 1.0f}));
}

TEST_F(ScrollRectTest, ADragFollowsThePointerWithinTheBoundsAlongItsAxesOnly) {
  scroll->SetHorizontal(false);
  scroll->BeginDragAt({10.0f, 10.0f});
  // The pointer is (40, 120) from where the drag began; the 40 is dropped because horizontal
  // scrolling is off.
  scroll->DragTo({50.0f, 130.0f});
  EXPECT_EQ(At(), (Vector2{0.0f, 120.0f}));
  scroll->DragTo({50.0f, 900.0f});
  EXPECT_EQ(At(), (Vector2{0.0f, 400.0f}));
  scroll->DragTo({50.0f, -50.0f});
  EXPECT_EQ(At(), (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(reports.size(), 3u);
  scroll->EndDragAt({50.0f, -50.0f});
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, AfterADragTheContentGlidesSlowerEachFrameUntilItStopsOrMeetsABound) {
  scroll->SetHorizontal(false);
  scroll->BeginDragAt({0.0f, 0.0f});
  // The frames between the drags matter, since the release velocity needs time as well as
  // distance: 10 units in each 0.1 s is about 100 units a second.
  for (int i = 1; i <= 5; ++i) {
    scroll->DragTo({0.0f, 10.0f * static_cast<float>(i)});
    Frames(1, 0.1f);
  }
  scroll->EndDragAt({0.0f, 50.0f});
  ASSERT_GT(scroll->velocity().y, 0.0f);

  std::vector<float> steps;
  float last = At().y;
  // The count of 20 keeps the test from hanging if the velocity never reaches exactly 0.
  for (int i = 0; i < 20 && scroll->velocity().y != 0.0f; ++i) {
    Frames(1, 0.1f);
    steps.push_back(At().y - last);
    last = At().y;
  }
  ASSERT_GE(steps.size(), 3u);
  EXPECT_GT(steps[0], 0.0f);
  EXPECT_LT(steps[1], steps[0]);
  EXPECT_LT(steps[2], steps[1]);
  EXPECT_LE(At().y, 400.0f);

  // A strong glide stops at the bound.
  scroll->SetVelocity({0.0f, 100000.0f});
  // In 0.1 s this speed would cover 10000 units, far past the 400 that remain at most.
  Frames(1, 0.1f);
  EXPECT_EQ(At().y, 400.0f);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, StopMovementEndsTheGlide) {
  // Both components point into the range, left in x and up in y; the opposite signs would be
  // clamped at the resting place and show no movement.
  scroll->SetVelocity({-300.0f, 300.0f});
  Frames(1, 0.1f);
  const Vector2 after = At();
  EXPECT_NE(after, (Vector2{0.0f, 0.0f}));
  scroll->StopMovement();
  Frames(3, 0.1f);
  EXPECT_EQ(At(), after);
}

TEST_F(ScrollRectTest, AMoveOfTheContentNodeIsClampedAndReportedInTheLateUpdate) {
  // This bypasses the ScrollRect, so nothing is reported until a frame runs. The 900 is then cut
  // to 400, the share becomes (0, 0), and later frames find no change to report.
  content->node()->SetLocalPosition({0.0f, 900.0f, 0.0f});
  EXPECT_TRUE(reports.empty());
  Frames(1);
  EXPECT_EQ(At(), (Vector2{0.0f, 400.0f}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (Vector2{0.0f, 0.0f}));
  Frames(2);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ScrollRectTest, ARemovedListenerHearsNothingAndOthersKeepTheirIds) {
  int heard = 0;
  const int id = scroll->AddValueChangedListener([&](Vector2) { ++heard; });
  scroll->SetNormalizedPosition({0.0f, 0.5f});
  scroll->RemoveValueChangedListener(id);
  scroll->SetNormalizedPosition({0.0f, 0.0f});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(scroll->valueChangedListenerCount(), 1u);
}

// What is drawn and hit follows the scroll: every kind of move carries the content's rectangle by
// the offset from where the template put it, and the cells below it with it.
TEST_F(ScrollRectTest, EveryMoveCarriesTheContentsRectangleAndItsCells) {
  // A resting place other than zero tells the offset apart from the anchored position: at offset
  // (-100, 300) the content must stand at (-96, 294).
  content->SetAnchoredPosition({4.0f, -6.0f});
  auto* cell = engine->CreateNode("cell", content->node())->AddComponent<RectTransform>();
  cell->SetSizeDelta({20.0f, 20.0f});
  const platform::Rect restContent = platform::DrawList::ScreenRect(*content);
  const platform::Rect restCell = platform::DrawList::ScreenRect(*cell);
  const auto expectFollowed = [&](const char* move) {
    SCOPED_TRACE(move);
    const Vector2 at = At();
    EXPECT_EQ(content->anchoredPosition(), (Vector2{4.0f + at.x, -6.0f + at.y}));
    // The screen rectangles are summed along the chain: equal up to rounding.
    const platform::Rect drawn = platform::DrawList::ScreenRect(*cell);
    EXPECT_NEAR(drawn.x, restCell.x + at.x, 1e-3f);
    EXPECT_NEAR(drawn.y, restCell.y + at.y, 1e-3f);
    EXPECT_EQ(drawn.size(), (Vector2{20.0f, 20.0f}));
    EXPECT_NEAR(platform::DrawList::ScreenRect(*content).y, restContent.y + at.y, 1e-3f);
  };

  scroll->SetNormalizedPosition({0.5f, 0.25f});
  expectFollowed("normalised position");
  scroll->BeginDragAt({0.0f, 0.0f});
  for (int i = 1; i <= 4; ++i) {
    // From (-100, 300) these drags lead to (-140, 220), inside the bounds on both axes, so no
    // clamp ends the movement before the glide is checked.
    scroll->DragTo({-10.0f * static_cast<float>(i), -20.0f * static_cast<float>(i)});
    Frames(1, 0.1f);
  }
  scroll->EndDragAt({-40.0f, -80.0f});
  expectFollowed("drag");
  ASSERT_NE(scroll->velocity(), (Vector2{}));
  Frames(3, 0.1f);
  expectFollowed("glide");
  // Without this the rest of the glide would mix with the direct move below.
  scroll->StopMovement();
  content->node()->SetLocalPosition({0.0f, 900.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(At(), (Vector2{0.0f, 400.0f}));
  expectFollowed("direct move, clamped");
  scroll->SetOffset({0.0f, 0.0f});
  EXPECT_EQ(platform::DrawList::ScreenRect(*cell), restCell);
}

// A template names the content and the viewport by path below the scroll view.
TEST_F(ScrollRectTest, ATemplateNamesItsContentAndViewportByPath) {
  platform::RegisterUIComponentTypes();
  std::unique_ptr<platform::SceneNode> tmpl = platform::ReadTemplate(platform::AssetJson::parse(R"({
    "name": "List",
    "components": [{"type": "RectTransform"},
                   {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": false,
                    "inertia": false, "decelerationRate": 0.5}],
    "children": [{"name": "Viewport", "components": [{"type": "RectTransform", "sizeDelta": [50, 60]}],
                  "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}]
  })"));
  // The paths must resolve within the new instance, so the expected components are looked up from
  // made and not from the template.
  platform::SceneNode* made = engine->Instantiate(*tmpl);
  auto* loaded = made->GetComponent<ScrollRect>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->content(), made->Find("Viewport/Content")->GetComponent<RectTransform>());
  EXPECT_EQ(loaded->viewport(), made->Find("Viewport")->GetComponent<RectTransform>());
  EXPECT_FALSE(loaded->horizontal());
  // The template leaves "vertical" out, so this checks its default.
  EXPECT_TRUE(loaded->vertical());
  EXPECT_FALSE(loaded->inertia());
  EXPECT_EQ(loaded->decelerationRate(), 0.5f);
}

}  // namespace
