/*
 * Exercises layout components on a simulated screen: notch padding, height and stretch scaling,
 * resize notification, layout groups, size fitters, timed calls and outline colours. Several tests
 * build a node while it is inactive, set its fields, wake it, and then check at once or step
 * frames to see when the effect arrives. Layout results come either from the per-frame pass or
 * from an immediate rebuild. Rectangles are compared in the parent's space, where y grows upward
 * and a centred parent has its origin in the middle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine_fixture.h"
#include "platform/template_asset.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/timed_call.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_component_types.h"
#include "ui/framework/ui_height_handler.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_notch.h"
#include "ui/framework/ui_rect_change_detector.h"
#include "ui/framework/ui_set_outline_color.h"
#include "ui/framework/ui_strech_by_max_size.h"
#include "ui/hud/common_top_widget.h"

namespace {

using platform::SceneNode;
using platform::Vector2;

// Screen settings are static, so every test starts from 1280 x 720 and the destructor undoes the
// resolution and safe area a test has set.
class LayoutHelpersTest : public platform_test::EngineTest {
 protected:
  LayoutHelpersTest() { platform::Screen::SetResolution(1280, 720); }
  ~LayoutHelpersTest() override {
    platform::Screen::ResetSafeArea();
    platform::Screen::SetResolution(1280, 720);
  }

  // An inactive node with a rectangle of that size, for components to be added before it wakes.
  SceneNode* Box(Vector2 size) {
    SceneNode* node = engine->CreateNode("box");
    node->SetActive(false);
    node->AddComponent<platform::RectTransform>()->SetSizeDelta(size);
    return node;
  }
};

TEST_F(LayoutHelpersTest, NotchPaddingBySafeArea) {
  // Height is shared static state; it is saved here and put back at the end, which failed EXPECT
  // checks do not prevent.
  const int previousTop = CommonTopWidget::Height;
  CommonTopWidget::Height = 46;
  struct Case {
    int screenHeight;
    float safeHeight;
    bool addTop;
    float padding;
  };
  // The gap is the screen height less the safe height. Gaps of 20 and 35 both give 35, while 36
  // already gives 70. The top height of 46 is added on request, so 70 becomes 116, and a screen
  // without a gap then gets 46 alone.
  for (const Case& c : {Case{2400, 2330, false, 70}, Case{2400, 2330, true, 116}, Case{2400, 2380, false, 35},
                        Case{2400, 2365, false, 35}, Case{2400, 2364, false, 70}, Case{2400, 2400, false, 0},
                        Case{2400, 2400, true, 46}}) {
    platform::Screen::SetResolution(1080, c.screenHeight);
    platform::Screen::SetSafeArea({0, 0, 1080, c.safeHeight});
    SceneNode* node = engine->CreateNode("notch");
    // The padding is computed when the node wakes, so the flag has to be set while it is inactive.
    node->SetActive(false);
    auto* layout = node->AddComponent<platform::VerticalLayoutGroup>();
    auto* notch = node->AddComponent<Pel::UI::UINotch>();
    notch->_add_top_height = c.addTop;
    node->SetActive(true);
    EXPECT_FLOAT_EQ(layout->padding.top, c.padding) << c.safeHeight << " " << c.addTop;
    // Set once: a later change of the screen leaves it.
    platform::Screen::ResetSafeArea();
    Frames(1);
    EXPECT_FLOAT_EQ(layout->padding.top, c.padding);
    engine->DestroyImmediate(node);
  }
  CommonTopWidget::Height = previousTop;
}

TEST_F(LayoutHelpersTest, HeightFollowsWidthOncePerChange) {
  SceneNode* node = Box({1080, 50});
  auto* handler = node->AddComponent<UI::UIHeightHandler>();
  std::vector<float> reported;
  // The listener is attached before the node wakes, otherwise the first report could be missed.
  handler->onChanageHeight.AddListener([&reported](float h) { reported.push_back(h); });
  node->SetActive(true);
  Frames(1);
  auto* rect = node->GetComponent<platform::RectTransform>();
  // The height is the width divided by 720: 1080 gives 1.5 and, further down, 1440 gives 2. The
  // width itself stays untouched.
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 1.5f);
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 1080.0f);
  EXPECT_EQ(reported, (std::vector<float>{1.5f}));
  // Its own height changed (by itself): the next pass finds the same scale and does nothing.
  Frames(3);
  EXPECT_EQ(reported.size(), 1u);
  rect->SetSizeDelta({1440, 1.5f});
  Frames(1);  // the size change is seen after this frame's updates
  EXPECT_EQ(reported.size(), 1u);
  Frames(1);
  EXPECT_EQ(reported, (std::vector<float>{1.5f, 2.0f}));

  // Without a rectangle it switches itself off.
  SceneNode* bare = engine->CreateNode("bare");
  bare->SetActive(false);
  auto* off = bare->AddComponent<UI::UIHeightHandler>();
  bare->SetActive(true);
  EXPECT_FALSE(off->enabled());
}

TEST_F(LayoutHelpersTest, StretchCoversByTheLargerRatio) {
  struct Case {
    Vector2 size;
    Vector2 defaultSize;
    float scale;
    bool on;
  };
  // The scale is the larger of width and height over their defaults, so the picture covers the
  // box: {720, 2560} gives 1 and 2, and 2 wins. A default width of 0 allows no ratio, so the
  // component ends up disabled and the scale reads -1.
  for (const Case& c : {Case{{1080, 1920}, {720, 1280}, 1.5f, true}, Case{{1080, 1280}, {720, 1280}, 1.5f, true},
                        Case{{720, 2560}, {720, 1280}, 2.0f, true}, Case{{720, 1280}, {0, 1280}, -1.0f, false}}) {
    SceneNode* node = Box(c.size);
    SceneNode* picture = engine->CreateNode("picture", node);
    auto* stretch = node->AddComponent<UI::UIStrechByMaxSize>();
    stretch->defaultSize = c.defaultSize;
    stretch->targets = {picture->AddComponent<platform::RectTransform>()};
    node->SetActive(true);
    EXPECT_EQ(stretch->enabled(), c.on);
    EXPECT_FLOAT_EQ(stretch->applyedScale, c.scale);
    if (c.on) {
      EXPECT_EQ(picture->localScale(), (platform::Vector3{c.scale, c.scale, 0}));
    }
    engine->DestroyImmediate(node);
  }
}

TEST_F(LayoutHelpersTest, RectChangesNotifyOnceAFrameLater) {
  SceneNode* node = Box({100, 100});
  auto* detector = node->AddComponent<UI::UIRectChangeDetector>();
  int calls = 0;
  detector->AddListener([&calls] { ++calls; });
  node->SetActive(true);
  // Waking up with a first size must not count as a change.
  Frames(2);
  EXPECT_EQ(calls, 0);
  auto* rect = node->GetComponent<platform::RectTransform>();
  rect->SetSizeDelta({120, 100});
  rect->SetSizeDelta({140, 100});
  // Both resizes are gathered into one call. The first frame notes the change after its updates
  // have run, and the next frame's update reports it.
  Frames(1);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  rect->SetAnchoredPosition({50, 0});  // moved, not resized
  Frames(3);
  EXPECT_EQ(calls, 1);
}

// A template's group lays its children out by itself once it wakes and again when one is shown or
// hidden; in frames without such a change it leaves them alone.
TEST_F(LayoutHelpersTest, ATemplatesLayoutGroupLaysOutWithoutACodeCall) {
  // The types must be registered before reading, because the template refers to components by
  // name.
  platform::RegisterUIComponentTypes();
  std::unique_ptr<SceneNode> tmpl = platform::ReadTemplate(platform::AssetJson::parse(R"({
    "name": "Row",
    "components": [{"type": "RectTransform", "sizeDelta": [300, 50]},
                   {"type": "HorizontalLayoutGroup", "spacing": 10, "childForceExpandWidth": false}],
    "children": [
      {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
      {"name": "B", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [60, 50]}]},
      {"name": "C", "components": [{"type": "RectTransform", "sizeDelta": [80, 50]}]}
    ]
  })"));
  SceneNode* row = engine->Instantiate(*tmpl);
  // Gives a child's left edge in the row's space. The row is 300 wide and centred, so it starts at
  // -150.
  const auto x = [&](const char* child) { return row->Find(child)->GetComponent<platform::RectTransform>()->rectInParent().x; };
  Frames(1);
  EXPECT_EQ(x("A"), -150.0f);
  // B is inactive and takes neither width nor spacing, so C follows A directly at -150 + 100 + 10
  // = -40.
  EXPECT_EQ(x("C"), -150.0f + 110.0f);
  EXPECT_EQ(row->Find("C")->GetComponent<platform::RectTransform>()->rectInParent(), (platform::Rect{-40, -25, 80, 50}));

  row->Find("B")->SetActive(true);
  Frames(1);
  EXPECT_EQ(x("B"), -40.0f);
  // B now sits between: 60 wide plus 10 spacing moves C on by 70.
  EXPECT_EQ(x("C"), -40.0f + 70.0f);

  // Nothing changed: a place set by code stays.
  auto* c = row->Find("C")->GetComponent<platform::RectTransform>();
  c->SetAnchoredPosition({200, 0});
  Frames(3);
  EXPECT_EQ(c->anchoredPosition(), (Vector2{200, 0}));

  row->Find("A")->SetActive(false);
  Frames(1);
  EXPECT_EQ(x("B"), -150.0f);
  EXPECT_EQ(x("C"), -150.0f + 70.0f);

  // A child made by code and a group enabled again lay out too.
  engine->CreateNode("D", row)->AddComponent<platform::RectTransform>()->SetSizeDelta({20, 50});
  Frames(1);
  // B and C come first, so D starts at -150 + 60 + 10 + 80 + 10 = 10.
  EXPECT_EQ(x("D"), -150.0f + 70.0f + 90.0f);
  // C is pushed out of place first, so its return shows that waking the row really triggered a
  // layout.
  c->SetAnchoredPosition({200, 0});
  row->SetActive(false);
  row->SetActive(true);
  Frames(1);
  EXPECT_EQ(x("C"), -150.0f + 70.0f);
}

TEST_F(LayoutHelpersTest, LayoutGroupsPlaceChildrenImmediately) {
  SceneNode* root = engine->CreateNode("column");
  auto* rect = root->AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({200, 300});
  auto* column = root->AddComponent<platform::VerticalLayoutGroup>();
  column->padding = {10, 10, 20, 0};
  column->spacing = 5;
  // Controlled width stretches the rows to 200 - 10 - 10 = 180. Height expansion is off, so the
  // spare height isn't shared out and the rows keep 40 and 50.
  column->childControlHeight = true;
  column->childControlWidth = true;
  column->childForceExpandHeight = false;
  std::vector<platform::RectTransform*> rows;
  for (int i = 0; i < 3; ++i) {
    SceneNode* row = engine->CreateNode("row", root);
    rows.push_back(row->AddComponent<platform::RectTransform>());
    rows.back()->SetSizeDelta({50, 40.0f + 10.0f * i});
  }
  root->GetChild(2)->SetActive(false);  // inactive children take no place
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  // Top-left anchored, running down: 20 down, then 40 + 5.
  EXPECT_EQ(rows[0]->rectInParent(), (platform::Rect{-100 + 10, 150 - 20 - 40, 180, 40}));
  EXPECT_EQ(rows[1]->rectInParent(), (platform::Rect{-100 + 10, 150 - 65 - 50, 180, 50}));
  // Axis 1 is vertical. The hidden third row adds neither its 60 nor a spacing, which leaves 115.
  EXPECT_FLOAT_EQ(column->PreferredSize(1), 20 + 40 + 5 + 50);

  auto* line = engine->CreateNode("line")->AddComponent<platform::RectTransform>();
  line->SetSizeDelta({300, 50});
  auto* row = line->node()->AddComponent<platform::HorizontalLayoutGroup>();
  row->childAlignment = platform::TextAnchor::MiddleCenter;
  // Without expansion the two cells stay side by side as a block of 200, and the alignment decides
  // where the spare 100 goes.
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  for (int i = 0; i < 2; ++i) engine->CreateNode("cell", line->node())->AddComponent<platform::RectTransform>()->SetSizeDelta({100, 20});
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*line);
  // Centred: 50 spare on each side, centred in height.
  EXPECT_EQ(line->node()->GetChild(0)->GetComponent<platform::RectTransform>()->rectInParent(),
            (platform::Rect{-150 + 50, -10, 100, 20}));
  EXPECT_EQ(line->node()->GetChild(1)->GetComponent<platform::RectTransform>()->rectInParent(),
            (platform::Rect{-150 + 150, -10, 100, 20}));
}

TEST_F(LayoutHelpersTest, AGroupsFitterSizesItsRectangleToItsChildrenAndTheColumnAboveStacksByIt) {
  using Fit = platform::ContentSizeFitter::FitMode;
  // A scroll content of two fitted groups, each a column of 40-high rows: none has a height of its own.
  const auto column = [&](SceneNode* parent, const char* name, float paddingTop, float spacing) {
    SceneNode* node = engine->CreateNode(name, parent);
    auto* rect = node->AddComponent<platform::RectTransform>();
    // Anchors and pivot sit at the top edge, so a growing height extends downward and leaves the
    // top where it is.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({300, 0});
    auto* layout = node->AddComponent<platform::VerticalLayoutGroup>();
    layout->padding.top = paddingTop;
    layout->spacing = spacing;
    layout->childForceExpandHeight = false;
    node->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(Fit::PreferredSize);
    return rect;
  };
  const auto row = [&](platform::RectTransform* parent) {
    engine->CreateNode("row", parent->node())->AddComponent<platform::RectTransform>()->SetSizeDelta({300, 40});
  };
  platform::RectTransform* content = column(nullptr, "content", 0, 0);
  platform::RectTransform* first = column(content->node(), "first", 10, 4);
  platform::RectTransform* second = column(content->node(), "second", 10, 4);
  for (int i = 0; i < 3; ++i) row(first);
  row(second);
  // The inner groups have to be sized before the content can be, since the content adds up their
  // fitted heights. The first comes to 10 + 120 + 8 = 138 and the second to 50, which makes 188.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  EXPECT_EQ(first->rect().size(), (Vector2{300, 10 + 3 * 40 + 2 * 4})) << "the width has no fit and keeps its size";
  EXPECT_EQ(second->rect().height, 10 + 40);
  EXPECT_EQ(content->rect().height, 138 + 50);
  EXPECT_EQ(second->rectInParent().yMax(), content->rect().yMax() - 138) << "the second starts below the first";

  // A row added later grows its group in the frame's layout pass, and the content with it.
  row(second);
  Frames(2);
  EXPECT_EQ(second->rect().height, 10 + 40 + 4 + 40);
  EXPECT_EQ(content->rect().height, 138 + 94);
  // The second group falls back to 10 + 40 = 50, and hiding the first removes its 138 from the
  // content.
  second->node()->GetChild(0)->SetActive(false);
  first->node()->SetActive(false);
  Frames(2);
  EXPECT_EQ(content->rect().height, 50) << "hidden children and groups take no room";
  // A rebuild settles the groups it laid out: none waits for another pass.
  auto* inner = second->node()->GetComponent<platform::LayoutGroup>();
  auto* outer = content->node()->GetComponent<platform::LayoutGroup>();
  // Both are marked by hand so that the single rebuild has something to clear.
  inner->MarkForRebuild();
  outer->MarkForRebuild();
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  EXPECT_FALSE(inner->IsRebuildPending());
  EXPECT_FALSE(outer->IsRebuildPending());

  // The least size counts a label as nothing and a plain rectangle by its size; a disabled fitter keeps the size.
  SceneNode* line = engine->CreateNode("line");
  auto* lineRect = line->AddComponent<platform::RectTransform>();
  auto* across = line->AddComponent<platform::HorizontalLayoutGroup>();
  across->padding = {5, 7, 0, 0};
  across->spacing = 2;
  SceneNode* text = engine->CreateNode("text", line);
  text->AddComponent<platform::RectTransform>()->SetSizeDelta({90, 20});
  text->AddComponent<platform::Label>()->SetText("abcdef");
  engine->CreateNode("box", line)->AddComponent<platform::RectTransform>()->SetSizeDelta({30, 20});
  auto* fitter = line->AddComponent<platform::ContentSizeFitter>();
  fitter->SetHorizontalFit(Fit::MinSize);
  // Called directly, the fitter applies its width at once, without a frame in between: 5 + 0 + 2 +
  // 30 + 7 = 44. The label's own 90 is ignored.
  fitter->SetLayoutHorizontal();
  EXPECT_EQ(lineRect->rect().width, 5 + 0 + 2 + 30 + 7);
  EXPECT_EQ(fitter->size().x, 44);
  fitter->SetEnabled(false);
  lineRect->SetSizeDelta({500, 100});
  Frames(1);
  EXPECT_EQ(lineRect->rect().size(), (Vector2{500, 100}));
}

TEST_F(LayoutHelpersTest, TimedCallsRunOnScaledTimeAndCancel) {
  SceneNode* node = engine->CreateNode("timer");
  // The detector serves as the component the routines run on; its own work plays no part.
  auto* owner = node->AddComponent<UI::UIRectChangeDetector>();
  int ran = 0;
  clock->SetTimeScale(2.0f);
  platform::InvokeAfter(*owner, 1.0f, [&ran] { ++ran; });
  Frames(20, 0.02f);  // 0.4 s real, 0.8 s scaled
  EXPECT_EQ(ran, 0);
  // Now 0.6 s real and 1.2 s scaled have passed, so the delay of 1 s is over.
  Frames(10, 0.02f);
  EXPECT_EQ(ran, 1);
  platform::RoutineHandle pending = platform::InvokeAfter(*owner, 1.0f, [&ran] { ++ran; });
  owner->StopRoutine(pending);
  // 2 s real are 4 s scaled, well past the delay, so a call that had survived the stop would have
  // run.
  Frames(100, 0.02f);
  EXPECT_EQ(ran, 1);
  clock->SetTimeScale(1.0f);
}

TEST_F(LayoutHelpersTest, OutlineColourOnEnable) {
  SceneNode* node = engine->CreateNode("title");
  node->SetActive(false);
  auto* label = node->AddComponent<platform::Label>();
  auto* outline = node->AddComponent<UI::UISetOutlineColor>();
  outline->outlineColor = platform::Color(0, 0, 1, 1);
  node->SetActive(true);
  ASSERT_NE(label->fontMaterial(), nullptr);
  EXPECT_EQ(label->fontMaterial()->outlineColor, platform::Color(0, 0, 1, 1));
  // The component shares the cache of UIHelper, so asking for the same colour returns the very
  // same material.
  EXPECT_EQ(label->fontMaterial(), UIHelper::GetFontMaterial(nullptr, platform::Color(0, 0, 1, 1)));
}

}  // namespace
