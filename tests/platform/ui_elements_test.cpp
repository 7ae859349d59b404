/*
 * Checks the layout and state rules of the UI components on nodes built in code, without drawing
 * anything. Rectangles are worked out from parent to child, canvases take their order from the
 * root canvas, and buttons, sliders and images are driven through their setters and listeners. The
 * screen resolution is set through static calls, so a test that needs a certain size sets it
 * before reading rectangles.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/engine_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/slider.h"

namespace {

using platform::Rect;
using platform::RectTransform;
using platform::Vector2;

using UIElementsTest = platform_test::EngineTest;

TEST_F(UIElementsTest, RectanglesFollowAnchorsPivotAndSize) {
  platform::Screen::SetResolution(1280, 720);
  platform::SceneNode* root = engine->CreateNode("root");
  RectTransform* screen = root->AddComponent<RectTransform>();
  screen->SetAnchorMin({0, 0});
  screen->SetAnchorMax({1, 1});
  // With the anchors on opposite corners the size delta is added to the parent's size, so zero
  // means exactly the screen. The two results differ in origin: rectInParent counts from the
  // screen's corner here, rect from the element's own central pivot, hence -640 and -360.
  screen->SetSizeDelta({0, 0});
  EXPECT_EQ(screen->rectInParent(), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(screen->rect(), (Rect{-640, -360, 1280, 720}));

  // A bar along the bottom edge with a margin, and a box centred on a point.
  RectTransform* bar = engine->CreateNode("bar", root)->AddComponent<RectTransform>();
  bar->SetAnchorMin({0, 0});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0.5f, 0});
  // The anchors span the width but share one height, so the width is 1280 - 20 = 1260 and the
  // height is 0 + 100. The pivot sits at the bottom centre of the screen raised by 10, (0, -350)
  // in the parent's space, which puts the left edge at -630.
  bar->SetSizeDelta({-20, 100});
  bar->SetAnchoredPosition({0, 10});
  EXPECT_EQ(bar->rectInParent(), (Rect{-630, -350, 1260, 100}));
  EXPECT_EQ(bar->rect(), (Rect{-630, 0, 1260, 100}));

  RectTransform* box = engine->CreateNode("box", bar->node())->AddComponent<RectTransform>();
  // The default anchors are the parent's centre, which for the bar is (0, 50) because its pivot is
  // on its bottom edge. Moved by 5 the box centre is (5, 50), and half the size less gives (-15,
  // 40).
  box->SetSizeDelta({40, 20});
  box->SetAnchoredPosition({5, 0});
  EXPECT_EQ(box->rectInParent(), (Rect{-15, 40, 40, 20}));
  EXPECT_TRUE(box->rectInParent().Contains({-15, 40}));
  EXPECT_FALSE(box->rectInParent().Contains({25, 40}));  // the far edges are outside
}

TEST_F(UIElementsTest, CanvasesDrawWithTheirParentsOrderUnlessTheyOverride) {
  platform::Screen::SetResolution(800, 600);
  platform::Canvas* rootCanvas = engine->CreateNode("ui")->AddComponent<platform::Canvas>();
  rootCanvas->SetSortingOrder(3);
  platform::SceneNode* panel = engine->CreateNode("panel", rootCanvas->node());
  platform::Canvas* nested = engine->CreateNode("nested", panel)->AddComponent<platform::Canvas>();
  // The nested canvas stores its own order, but the root's order of 3 stays in effect until
  // overriding is turned on.
  nested->SetSortingOrder(50);
  EXPECT_TRUE(rootCanvas->isRootCanvas());
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), rootCanvas);
  EXPECT_EQ(nested->effectiveSortingOrder(), 3);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->effectiveSortingOrder(), 50);
  EXPECT_EQ(nested->pixelRect(), (Rect{0, 0, 800, 600}));
  // The resolution does not belong to this test's engine, so it is put back to the size the
  // rectangle test works with.
  platform::Screen::SetResolution(1280, 720);
}

TEST_F(UIElementsTest, AClickReachesListenersOnlyWhenTheButtonCanBeTapped) {
  platform::SceneNode* panel = engine->CreateNode("panel");
  platform::CanvasGroup* group = panel->AddComponent<platform::CanvasGroup>();
  platform::Button* button = engine->CreateNode("button", panel)->AddComponent<platform::Button>();
  std::vector<int> calls;
  button->onClick().AddListener([&] { calls.push_back(1); });
  // Adding a listener while the click is being delivered must not disturb that delivery. Each
  // successful click adds one more such listener, so the second one hears a single 3 and leaves
  // two waiting.
  button->onClick().AddListener([&] {
    calls.push_back(2);
    button->onClick().AddListener([&] { calls.push_back(3); });  // heard from the next click on
  });
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  struct Blocker {
    const char* what;
    std::function<void(bool)> set;
  };
  // Each entry turns one obstacle on and off again, so they are tried one at a time, and the
  // successful click after the loop proves that none of them leaves a trace.
  const Blocker blockers[] = {
      {"not interactable", [&](bool on) { button->SetInteractable(!on); }},
      {"disabled", [&](bool on) { button->SetEnabled(!on); }},
      {"inactive node", [&](bool on) { button->node()->SetActive(!on); }},
      {"canvas group", [&](bool on) { group->SetInteractable(!on); }},
  };
  for (const Blocker& b : blockers) {
    calls.clear();
    b.set(true);
    EXPECT_FALSE(button->Click()) << b.what;
    b.set(false);
    EXPECT_TRUE(calls.empty()) << b.what;
  }
  calls.clear();
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

  // A copy of the button starts without the original's listeners.
  platform::SceneNode* copy = platform::Instantiate(*button->node(), panel);
  calls.clear();
  // Click tells whether the button could be tapped, not whether anyone heard it, so it is true
  // even with no listeners.
  EXPECT_TRUE(copy->GetComponent<platform::Button>()->Click());
  EXPECT_TRUE(calls.empty());
}

TEST_F(UIElementsTest, SlidersKeepTheirValueInRangeAndReportChanges) {
  platform::Slider* slider = engine->CreateNode("slider")->AddComponent<platform::Slider>();
  std::vector<float> heard;
  slider->onValueChanged().AddListener([&](float v) { heard.push_back(v); });
  slider->SetValue(0.4f);
  slider->SetValue(0.4f);  // no change, no report
  // The value is first limited to the default range of 0 to 1 and then reported, so listeners hear
  // 1 and not 2.
  slider->SetValue(2.0f);
  slider->SetValueWithoutNotify(-1.0f);
  EXPECT_EQ(heard, (std::vector<float>{0.4f, 1.0f}));
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);

  slider->SetRange(0.0f, 10.0f);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  // The share is measured within the range: (4 - 0) / (10 - 0) = 0.4, taken from the rounded
  // value.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
  // A new range also applies to the value already held: 4 lies below 5 and is raised to it.
  slider->SetRange(5.0f, 8.0f);
  EXPECT_FLOAT_EQ(slider->value(), 5.0f);
}

TEST_F(UIElementsTest, ImagesKeepTheirFillInRange) {
  platform::Image* image = engine->CreateNode("image")->AddComponent<platform::Image>();
  EXPECT_EQ(image->color(), platform::Color::white());
  // Changing the alpha must leave the white of the other three channels as it is.
  image->SetAlpha(0.25f);
  EXPECT_EQ(image->color(), platform::Color(1, 1, 1, 0.25f));
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace
