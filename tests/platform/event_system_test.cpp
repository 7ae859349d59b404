/*
 * Feeds touches, mouse moves and taps to an event system and checks which nodes are hit, which
 * events they get, and what buttons, sliders, toggles, bindings and scroll lists do with them. The
 * EventSystemTest fixture builds a 1280 x 720 screen with helpers for canvases, pictures and
 * buttons, and collects clicks and pointer events in lists. Injected input is queued until a frame
 * runs, so tests inject, run frames and then compare. Ray casts are also compared with
 * ReferenceRaycast, a plain walk up the parents, after a series of changes to the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/component_types.h"
#include "platform/engine_fixture.h"
#include "platform/render/draw_list.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_component_types.h"

namespace {

using platform::SceneNode;
using platform::TouchPhase;
using platform::Vector2;

// Records the pointer events that reach it as "<node>.<event>".
class PointerRecorder : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler,
                        public platform::IPointerClickHandler,
                        public platform::IPointerEnterHandler,
                        public platform::IPointerExitHandler,
                        public platform::IBeginDragHandler,
                        public platform::IDragHandler,
                        public platform::IEndDragHandler {
 public:
  explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(const platform::PointerEventData&) override { Add("down"); }
  void OnPointerUp(const platform::PointerEventData&) override { Add("up"); }
  void OnPointerClick(const platform::PointerEventData&) override { Add("click"); }
  void OnPointerEnter(const platform::PointerEventData&) override { Add("enter"); }
  void OnPointerExit(const platform::PointerEventData&) override { Add("exit"); }
  void OnBeginDrag(const platform::PointerEventData&) override { Add("beginDrag"); }
  void OnDrag(const platform::PointerEventData&) override { Add("drag"); }
  void OnEndDrag(const platform::PointerEventData&) override { Add("endDrag"); }

 private:
  // Uses the name of the node it sits on, so a press on node A reads "A.down".
  void Add(const std::string& what) { log_->push_back(name() + "." + what); }
  std::vector<std::string>* log_;
};

// A component with operations registered by name, for the bindings.
class Counter : public platform::Component {
 public:
  void Tick() { ++ticks; }
  void Set(bool value) { values.push_back(value); }
  int ticks = 0;
  // Keeps each argument in order, so a test can tell on-then-off from a single call.
  std::vector<bool> values;
};

class EventSystemTest : public platform_test::EngineTest {
 protected:
  EventSystemTest() {
    // Set for every test because the screen is shared and one test leaves it at 1000 x 800. The
    // positions in the tests assume this size.
    platform::Screen::SetResolution(1280, 720);
    platform::RegisterUIComponentTypes();
    // The first name is the component type and the second the operation a binding may call. Set is
    // registered with bool, the value a toggle's event passes on.
    platform::UIOperations::Register<Counter>("Counter", "Tick", &Counter::Tick);
    platform::UIOperations::Register<Counter, bool>("Counter", "Set", &Counter::Set);
    // Lets a template create a Counter from its type name.
    platform::ComponentTypes::Register<Counter>("Counter");
    events = engine->CreateNode("EventSystem")->AddComponent<platform::EventSystem>();
  }

  SceneNode* AddCanvas(const std::string& name, int order) {
    SceneNode* node = engine->CreateNode(name);
    auto* rt = node->AddComponent<platform::RectTransform>();
    // Anchors at opposite corners with no size difference make the canvas fill the screen.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    node->AddComponent<platform::Canvas>()->SetSortingOrder(order);
    return node;
  }
  // A 100 x 100 picture centred at `offset` from the parent's centre.
  SceneNode* AddGraphic(SceneNode* parent, const std::string& name, Vector2 offset = {}) {
    // No size is set, so the tests rely on the rectangle's default of 100 x 100 and its centred
    // anchors.
    SceneNode* node = engine->CreateNode(name, parent);
    auto* rt = node->AddComponent<platform::RectTransform>();
    rt->SetAnchoredPosition(offset);
    node->AddComponent<platform::Image>();
    return node;
  }
  platform::Button* AddButton(SceneNode* parent, const std::string& name, Vector2 offset = {}) {
    auto* button = AddGraphic(parent, name, offset)->AddComponent<platform::Button>();
    // Each button adds its own name, which shows both which button was clicked and in what order.
    button->onClick().AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
  void Tap(Vector2 at) {
    // Queues press and release together; the frame after it handles both.
    events->InjectTap(at);
    Frames(1);
  }

  // Half of 1280 x 720; a graphic placed without an offset directly under a canvas is centred
  // here.
  const Vector2 centre{640, 360};
  platform::EventSystem* events = nullptr;
  std::vector<std::string> clicks;
  std::vector<std::string> pointerLog;
};

TEST_F(EventSystemTest, NestedRectanglesMapToScreenPixels) {
  SceneNode* canvas = AddCanvas("Canvas", 0);
  SceneNode* panel = AddGraphic(canvas, "Panel", {100, 50});
  SceneNode* inner = AddGraphic(panel, "Inner", {10, -20});
  inner->GetComponent<platform::RectTransform>()->SetSizeDelta({20, 40});
  const platform::Rect r = platform::ScreenRect(*inner->GetComponent<platform::RectTransform>());
  // Offsets add up from centre to centre: x is 640 + 100 + 10 = 750 and y is 360 + 50 - 20 = 390.
  // Half of the 20 x 40 size comes off for the corner, giving 740 and 370.
  EXPECT_EQ(r, (platform::Rect{640 + 100 + 10 - 10, 360 + 50 - 20 - 20, 20, 40}));
}

TEST_F(EventSystemTest, CanvasesRankBySortOrderThenLaterSiblingsOnTop) {
  SceneNode* high = AddCanvas("High", 5);
  SceneNode* low = AddCanvas("Low", 1);
  // The three buttons cover the same square, so the ranking alone decides who is hit first.
  AddButton(low, "LowButton");
  AddButton(high, "HighBack");
  AddButton(high, "HighFront");
  Frames(1);
  std::vector<platform::RaycastResult> hits;
  events->RaycastAll(centre, hits);
  ASSERT_EQ(hits.size(), 3u);
  // Sorting order goes first: both buttons of the canvas at 5 beat the one at 1. Within a canvas
  // the later sibling wins.
  EXPECT_EQ(hits[0].node->name(), "HighFront");
  EXPECT_EQ(hits[1].node->name(), "HighBack");
  EXPECT_EQ(hits[2].node->name(), "LowButton");
  Tap(centre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"HighFront"}));

  // Now 0 against 1, so the other canvas comes out on top.
  high->GetComponent<platform::Canvas>()->SetSortingOrder(0);
  Tap(centre);
  EXPECT_EQ(clicks.back(), "LowButton");
  // Outside every rectangle nothing is hit.
  EXPECT_FALSE(events->IsPointerOverUI({10, 10}));
  EXPECT_TRUE(events->IsPointerOverUI(centre));
}

TEST_F(EventSystemTest, InactiveAndNonTargetGraphicsLetTheRayThrough) {
  SceneNode* canvas = AddCanvas("Canvas", 0);
  AddButton(canvas, "Back");
  SceneNode* hidden = AddButton(canvas, "Hidden")->node();
  // Added last, so it lies above both buttons and would take the tap if it were a target.
  SceneNode* glass = AddGraphic(canvas, "Glass");
  hidden->SetActive(false);
  glass->GetComponent<platform::Image>()->SetRaycastTarget(false);
  Frames(1);
  Tap(centre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
  // A disabled picture is no target either; a target without a handler swallows the tap.
  glass->GetComponent<platform::Image>()->SetRaycastTarget(true);
  Tap(centre);
  // Still one click: the glass is hit, neither it nor a parent handles the click, and the button
  // behind gets no second chance.
  EXPECT_EQ(clicks.size(), 1u);
  glass->GetComponent<platform::Image>()->SetEnabled(false);
  Tap(centre);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrPassRaysAndInteraction) {
  SceneNode* canvas = AddCanvas("Canvas", 0);
  AddButton(canvas, "Back");
  SceneNode* popup = AddButton(canvas, "Popup")->node();
  // The group sits on the popup's own node, so it governs the popup's picture and button.
  auto* group = popup->AddComponent<platform::CanvasGroup>();
  Frames(1);
  Tap(centre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Popup"}));
  // Not interactable: the popup still takes the ray but its button does nothing.
  group->SetInteractable(false);
  Tap(centre);
  // The button behind gets nothing either, since the popup still stops the ray.
  EXPECT_EQ(clicks.size(), 1u);
  // Not blocking: the ray goes through to the button behind.
  group->SetBlocksRaycasts(false);
  Tap(centre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Popup", "Back"}));
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObject) {
  SceneNode* canvas = AddCanvas("Canvas", 0);
  SceneNode* a = AddGraphic(canvas, "A");
  a->AddComponent<PointerRecorder>(&pointerLog);
  // Spans x 890 to 990, well clear of A, which ends at 690.
  SceneNode* b = AddGraphic(canvas, "B", {300, 0});
  b->AddComponent<PointerRecorder>(&pointerLog);
  // A child without handlers passes events to the nearest handling parent.
  AddGraphic(a, "Icon");
  Frames(1);

  // The finger id is not 0, so the lookups below must go by id and not by position in the list.
  events->InjectTouch({3, TouchPhase::Began, centre});
  Frames(1);
  EXPECT_TRUE(events->IsPointerOverGameObject(3));
  ASSERT_EQ(events->touches().size(), 1u);
  EXPECT_EQ(events->touches()[0].fingerId, 3);
  events->InjectTouch({3, TouchPhase::Moved, centre + Vector2{300, 0}});
  events->InjectTouch({3, TouchPhase::Ended, centre + Vector2{300, 0}});
  Frames(1);
  // The press ties the finger to A: the drag, the up and the drag's end go to A even though the
  // pointer is over B. B gets just enter and exit, and there is no click because the release is
  // not over A. Lifting a finger also ends its hover, hence the final exit.
  EXPECT_EQ(pointerLog, (std::vector<std::string>{"A.enter", "A.down", "A.exit", "B.enter", "A.beginDrag", "A.drag",
                                                  "A.up", "A.endDrag", "B.exit"}));
  pointerLog.clear();
  // A finger that ended is gone from the list one frame later.
  Frames(1);
  EXPECT_TRUE(events->touches().empty());

  Tap(centre);
  EXPECT_EQ(pointerLog, (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
  pointerLog.clear();
  // A canceled touch lifts without a click.
  events->InjectTouch({0, TouchPhase::Began, centre});
  events->InjectTouch({0, TouchPhase::Canceled, centre});
  Frames(1);
  EXPECT_EQ(pointerLog, (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.exit"}));
  // A finger that never touched is over nothing.
  EXPECT_FALSE(events->IsPointerOverGameObject(7));
}

TEST_F(EventSystemTest, APressOrDragOnASliderSetsItsValueFromThePointerAlongItsRectangle) {
  SceneNode* canvas = AddCanvas("Canvas", 0);
  SceneNode* node = AddGraphic(canvas, "Slider");  // x from 590 to 690
  auto* slider = node->AddComponent<platform::Slider>();
  slider->SetRange(0.0f, 10.0f);
  std::vector<float> heard;
  slider->onValueChanged().AddListener([&](float value) { heard.push_back(value); });
  Frames(1);

  Tap(centre + Vector2{-25, 0});
  // The tap is at x 615, which is 25 of 100 pixels along: a quarter of the range 0 to 10.
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  // A drag follows the pointer and stops at the ends, even past the rectangle.
  events->InjectTouch({1, TouchPhase::Began, centre});
  events->InjectTouch({1, TouchPhase::Moved, centre + Vector2{30, 0}});
  Frames(1);
  // The press at 640 gives 5, then the move to 670 is 80 pixels along and gives 8.
  EXPECT_FLOAT_EQ(slider->value(), 8.0f);
  events->InjectTouch({1, TouchPhase::Moved, centre + Vector2{400, 0}});
  events->InjectTouch({1, TouchPhase::Ended, centre + Vector2{400, 0}});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  // One entry per change of value: the releases, which leave the value as it was, add nothing.
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 5.0f, 8.0f, 10.0f}));

  // Not interactable: the pointer changes nothing.
  slider->SetInteractable(false);
  Tap(centre);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST_F(EventSystemTest, ToggleGroupsWithAndWithoutSwitchOff) {
  for (const bool allowOff : {false, true}) {
    SCOPED_TRACE(allowOff);
    SceneNode* canvas = AddCanvas("Canvas", 0);
    auto* group = canvas->AddComponent<platform::ToggleGroup>();
    group->SetAllowSwitchOff(allowOff);
    std::vector<std::string> heard;
    std::vector<platform::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
      // Placed 200 apart with a width of 100, so a tap meets one toggle at a time.
      auto* t = AddGraphic(canvas, "T" + std::to_string(i), {i * 200.0f, 0})->AddComponent<platform::Toggle>();
      t->SetGroup(group);
      t->onValueChanged().AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
      toggles.push_back(t);
    }
    Frames(1);
    Tap(centre);
    Tap(centre + Vector2{200, 0});
    // Turning on the second member first turns off the first, and listeners hear it in that order.
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "1+"}));
    heard.clear();
    // A tap on the member that is on.
    Tap(centre + Vector2{200, 0});
    // Without switch-off the group keeps its last member on and nothing is heard; with it, the tap
    // turns the member off and leaves none on.
    EXPECT_EQ(toggles[1]->isOn(), !allowOff);
    EXPECT_EQ(heard, allowOff ? std::vector<std::string>{"1-"} : std::vector<std::string>{});
    EXPECT_EQ(group->AnyTogglesOn(), !allowOff);
    // Takes the toggles away before the next pass builds others in the same places, and before the
    // list their listeners refer to goes out of scope.
    engine->DestroyImmediate(canvas);
    Frames(1);
  }
}

TEST_F(EventSystemTest, TemplateBindingsCallOperationsByName) {
  // The bindings on Press name no target and reach the Counter on the root. The one on Switch
  // names the node Other, so its calls must not end up at the root.
  const char* kTemplate = R"({
    "name": "Root",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   {"type": "Canvas"}, {"type": "Counter"}],
    "children": [
      {"name": "Press", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "EventBinding", "bindings": [
          {"event": "onClick", "component": "Counter", "call": "Tick"},
          {"event": "pointerDown", "component": "Counter", "call": "Tick"}]}]},
      {"name": "Switch", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0]}, {"type": "Image"},
        {"type": "Toggle"},
        {"type": "EventBinding", "bindings": [{"event": "onValueChanged", "target": "Other", "component": "Counter", "call": "Set"}]}]},
      {"name": "Other", "components": [{"type": "Counter"}]}
    ]})";
  std::unique_ptr<SceneNode> tmpl = platform::ReadTemplate(platform::AssetJson::parse(kTemplate));
  // The copy is what gets tapped; the bindings add their listeners there and not on the template.
  SceneNode* root = engine->Instantiate(*tmpl);
  Frames(1);
  Tap(centre);
  EXPECT_EQ(root->GetComponent<Counter>()->ticks, 2);  // the press and the click
  Tap(centre + Vector2{300, 0});
  Tap(centre + Vector2{300, 0});
  // Two taps switch the toggle on and off, and the binding passes each new value to Set.
  EXPECT_EQ(root->Find("Other")->GetComponent<Counter>()->values, (std::vector<bool>{true, false}));
  // The template itself holds no listeners.
  EXPECT_EQ(tmpl->Find("Press")->GetComponent<platform::Button>()->onClick().listenerCount(), 0u);

  // A binding that cannot be resolved must fail while the template is read, not at the first tap.
  // Each pair holds a bad binding and the name the message has to mention: an unknown operation,
  // an unknown component or an unknown event.
  for (const auto& [bad, named] : std::vector<std::pair<std::string, std::string>>{
           {R"({"event": "onClick", "component": "Counter", "call": "Tock"})", "Counter.Tock"},
           {R"({"event": "onClick", "component": "Nobody", "call": "Tick"})", "Nobody.Tick"},
           {R"({"event": "onHover", "component": "Counter", "call": "Tick"})", "onHover"}}) {
    const std::string text = R"({"name": "Bad", "components": [{"type": "EventBinding", "bindings": [)" + bad + "]}]}";
    try {
      platform::ReadTemplate(platform::AssetJson::parse(text));
      // Reached when the read did not throw.
      ADD_FAILURE() << "loaded " << bad;
    } catch (const platform::AssetFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
}

}  // namespace

namespace {

// A picture of its own type, to check that derived pictures are hit like plain ones.
class FramedImage : public platform::Image {};

// The ray cast worked out the slow way, node by node up the parents, to check the walk against.
std::vector<platform::RaycastResult> ReferenceRaycast(platform::Engine& engine, Vector2 position) {
  std::vector<platform::RaycastResult> results;
  int depth = 0;
  for (platform::Image* image : engine.FindObjectsOfType<platform::Image>()) {
    // Counted before any check, so pictures that are then skipped still use up a number. Depths
    // are compared one by one with the real ray cast, so moving this below the checks would break
    // the comparison.
    ++depth;
    if (!image->raycastTarget() || !image->isActiveAndEnabled()) continue;
    const auto* rect = image->GetComponent<platform::RectTransform>();
    if (rect == nullptr) continue;
    const platform::Canvas* canvas = nullptr;
    bool blocks = true;
    // Goes all the way to the root even after a canvas is found, because a group above that canvas
    // can still let the ray through.
    for (const SceneNode* n = image->node(); n != nullptr; n = n->parent()) {
      // The nearest active canvas wins; one that is switched off is passed over for the next above
      // it.
      if (const auto* c = n->GetComponent<platform::Canvas>(); canvas == nullptr && c != nullptr && c->isActiveAndEnabled())
        canvas = c;
      // One enabled group that does not block is enough to take the picture out, wherever it is on
      // the way up.
      for (const auto* group : n->GetComponents<platform::CanvasGroup>())
        if (group->enabled() && !group->blocksRaycasts()) blocks = false;
    }
    if (canvas == nullptr || !blocks || !platform::ScreenRect(*rect).Contains(position)) continue;
    results.push_back({image->node(), canvas->effectiveSortingOrder(), depth});
  }
  std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) {
    // Higher sorting order first, then the larger depth, which is the picture found later. Depths
    // are unique here, so two results never tie.
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
  });
  return results;
}

// A list as the windows build it: a 200 x 200 viewport picture at the screen's centre (x 540..740,
// y 260..460) scrolling a content of six 100 x 100 cell buttons stacked from its top, so the
// viewport's sides are empty. Cell 0 is at y 360..460, cell 1 at 260..360.
TEST_F(EventSystemTest, APointerDragScrollsAListWhileATapStillClicksItsCell) {
  struct Step {
    TouchPhase phase;
    Vector2 at;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool clicks;
    float scrolledAtLeast;  // the offset when the pointer lifts; 0 means it did not move
  };
  // The centres of cells 0 and 1, and a spot on the viewport left of the cells, which begin at x
  // 590.
  const Vector2 cell0{640, 410}, cell1{640, 310}, side{560, 300};
  const std::vector<Case> cases = {
      {"a tap on a cell", {{TouchPhase::Began, cell0}, {TouchPhase::Ended, cell0}}, true, 0.0f},
      {"a move under the drag threshold",
       {{TouchPhase::Began, cell0}, {TouchPhase::Moved, cell0 + Vector2{0, 6}}, {TouchPhase::Ended, cell0 + Vector2{0, 6}}},
       true,
       0.0f},
      // The cell's button takes no drag: the list up its parents does; the lift lands on the same
      // button again (it moved along) and still clicks nothing.
      {"a drag that starts on a cell",
       {{TouchPhase::Began, cell1}, {TouchPhase::Moved, cell1 + Vector2{0, 20}}, {TouchPhase::Moved, cell1 + Vector2{0, 80}},
        {TouchPhase::Ended, cell1 + Vector2{0, 80}}},
       false,
       60.0f},
      {"a drag on the viewport's empty side",
       {{TouchPhase::Began, side}, {TouchPhase::Moved, side + Vector2{0, 30}}, {TouchPhase::Moved, side + Vector2{0, 90}},
        {TouchPhase::Ended, side + Vector2{0, 90}}},
       false,
       60.0f},
  };
  SceneNode* canvas = AddCanvas("Canvas", 0);
  SceneNode* viewNode = AddGraphic(canvas, "List");
  viewNode->GetComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
  auto* content = engine->CreateNode("Content", viewNode)->AddComponent<platform::RectTransform>();
  // Anchored and pivoted at the viewport's top left corner, so the content starts at its top and
  // reaches down past its bottom edge.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({200, 600});
  std::vector<platform::RectTransform*> cells;
  for (int i = 0; i < 6; ++i) {
    platform::Button* button = AddButton(content->node(), "cell" + std::to_string(i));
    auto* rt = button->node()->GetComponent<platform::RectTransform>();
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    // Centres at 50, 150, 250 and so on below the content's top: cell 0 lands at y 460 - 50 = 410.
    rt->SetAnchoredPosition({0, -50.0f - 100.0f * static_cast<float>(i)});
    cells.push_back(rt);
  }
  auto* scroll = viewNode->AddComponent<platform::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetContent(content);
  Frames(1);
  // Where cell 0 lies with no scrolling; the later checks measure its movement from here.
  const platform::Rect rest = platform::DrawList::ScreenRect(*cells[0]);
  ASSERT_EQ(rest, (platform::Rect{590, 360, 100, 100}));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    for (const Step& step : c.steps) {
      // One frame per step, so the state of the drag can be checked after each of them.
      events->InjectTouch({2, step.phase, step.at});
      Frames(1);
      if (step.phase == TouchPhase::Began) {
        EXPECT_FALSE(scroll->dragging());
      } else if (step.phase == TouchPhase::Moved) {
        // The drag begins once the pointer has moved the threshold's distance.
        const float moved = step.at.y - c.steps.front().at.y;
        EXPECT_EQ(scroll->dragging(), moved >= platform::EventSystem::kDragThreshold);
      }
    }
    // Either the tap's single click or none: a gesture that became a drag must not click as well.
    EXPECT_EQ(clicks, c.clicks ? std::vector<std::string>{"cell0"} : std::vector<std::string>{});
    EXPECT_FALSE(scroll->dragging());
    const float at = scroll->offset().y;
    if (c.scrolledAtLeast == 0.0f) {
      EXPECT_EQ(at, 0.0f);
    } else {
      // It glides on after the lift, within the content's range.
      EXPECT_GE(at, c.scrolledAtLeast);
      // The furthest offset is the content's 600 less the viewport's 200.
      EXPECT_LE(at, 400.0f);
    }
    // What is drawn and hit moves with the content.
    const platform::Rect drawn = platform::DrawList::ScreenRect(*cells[0]);
    // Scrolling by some distance lifts the cells by the same distance on the screen and leaves x
    // alone.
    EXPECT_NEAR(drawn.y, rest.y + at, 1e-3f);
    EXPECT_EQ(drawn.x, rest.x);
    // Ends the glide first; otherwise it could carry the reset offset away again during the next
    // case.
    scroll->StopMovement();
    scroll->SetOffset({0, 0});
  }
}

// The drag's move itself: the pointer's way past the threshold is what the content moves, along the
// list's axis only; a horizontal swipe over a vertical list moves nothing.
TEST_F(EventSystemTest, AListFollowsTheDragPastTheThresholdAlongItsAxis) {
  SceneNode* canvas = AddCanvas("Canvas", 0);
  SceneNode* viewNode = AddGraphic(canvas, "List");
  viewNode->GetComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
  auto* content = engine->CreateNode("Content", viewNode)->AddComponent<platform::RectTransform>();
  content->SetSizeDelta({200, 600});
  auto* scroll = viewNode->AddComponent<platform::ScrollRect>();
  scroll->SetHorizontal(false);
  // With no glide after the release, the offset can be compared exactly.
  scroll->SetInertia(false);
  scroll->SetContent(content);
  Frames(1);

  events->InjectMouseDown(centre);
  events->InjectMouseMove(centre + Vector2{0, 12});
  Frames(1);
  // Twelve pixels are enough to begin the drag, but the content is measured from this point and
  // has not moved yet.
  EXPECT_EQ(scroll->offset().y, 0.0f);
  events->InjectMouseMove(centre + Vector2{5, 47});
  Frames(1);
  // From 12 to 47 is 35. The 5 pixels sideways are ignored because horizontal scrolling is off.
  EXPECT_EQ(scroll->offset(), (Vector2{0, 35}));
  // Past the bottom bound it stops there.
  events->InjectMouseMove(centre + Vector2{0, 1000});
  events->InjectMouseUp(centre + Vector2{0, 1000});
  Frames(2);
  // Held at 600 - 200 = 400 however far the pointer goes.
  EXPECT_EQ(scroll->offset(), (Vector2{0, 400}));

  scroll->SetOffset({0, 0});
  events->InjectMouseDown(centre);
  events->InjectMouseMove(centre + Vector2{90, 0});
  events->InjectMouseUp(centre + Vector2{90, 0});
  Frames(2);
  EXPECT_EQ(scroll->offset(), (Vector2{0, 0}));

  // Switched off mid-drag, the list gets no end from the pointer; it must not stay held.
  events->InjectMouseDown(centre);
  events->InjectMouseMove(centre + Vector2{0, 30});
  Frames(1);
  ASSERT_TRUE(scroll->dragging());
  scroll->SetEnabled(false);
  // The list is already disabled when the button is released.
  events->InjectMouseUp(centre + Vector2{0, 30});
  Frames(1);
  EXPECT_FALSE(scroll->dragging());
}

}  // namespace

TEST_F(EventSystemTest, RaycastMatchesTheParentWalksAfterEveryChange) {
  SceneNode* back = AddCanvas("Back", 0);
  SceneNode* front = AddCanvas("Front", 2);
  SceneNode* panel = AddGraphic(back, "Panel", {-150, 40});
  auto* panelRect = panel->GetComponent<platform::RectTransform>();
  // An off-centre pivot, so an error in how position and pivot combine shows in the hits.
  panelRect->SetPivot({0.2f, 0.7f});
  panelRect->SetSizeDelta({400, 300});
  SceneNode* row = AddGraphic(panel, "Row", {30, -25});
  auto* rowRect = row->GetComponent<platform::RectTransform>();
  rowRect->SetAnchorMin({0, 0.5f});
  rowRect->SetAnchorMax({1, 0.5f});
  // Stretched across the panel, so the width is the panel's 400 less 20; the height is a plain 60.
  rowRect->SetSizeDelta({-20, 60});
  // A node with two pictures, the second of a derived type, and a group after them.
  row->AddComponent<FramedImage>();
  SceneNode* bare = engine->CreateNode("Bare", panel);  // no rectangle: its children use the screen
  AddGraphic(bare, "UnderBare", {5, 5});
  SceneNode* nested = AddCanvas("Nested", 7);
  nested->SetParent(front, false);
  // Lets the nested canvas rank by its own order 7 although it sits inside another canvas.
  nested->GetComponent<platform::Canvas>()->SetOverrideSorting(true);
  // Neighbours are 45 apart across and 20 up while each is 100 wide, so tiles of the two canvases
  // overlap and their ranking matters.
  for (int i = 0; i < 6; ++i) AddGraphic(i % 2 == 0 ? front : nested, "Tile" + std::to_string(i), {i * 45.0f - 120, i * 20.0f - 50});
  Frames(1);

  // Compares both ray casts over a grid of 21 by 16 points. No frame runs between a change and its
  // comparison, so the real one must notice changes at once and not rely on the next update.
  auto expectSame = [&](const char* step) {
    SCOPED_TRACE(step);
    // Reused for every point, so the ray cast has to replace the old contents and not add to them.
    std::vector<platform::RaycastResult> hits;
    for (float x = 300; x <= 1000; x += 35)
      for (float y = 150; y <= 600; y += 30) {
        events->RaycastAll({x, y}, hits);
        const auto expected = ReferenceRaycast(*engine, {x, y});
        // Stops this step before the loop below could index past the shorter list; the later steps
        // still run.
        ASSERT_EQ(hits.size(), expected.size()) << x << "," << y;
        for (size_t i = 0; i < hits.size(); ++i) {
          EXPECT_EQ(hits[i].node, expected[i].node) << x << "," << y;
          EXPECT_EQ(hits[i].sortingOrder, expected[i].sortingOrder);
          EXPECT_EQ(hits[i].depth, expected[i].depth);
        }
      }
  };
  expectSame("built");
  // Guards against two empty results agreeing everywhere. The panel spans x 410 to 810 and y 190
  // to 490, so this point has to hit it.
  EXPECT_FALSE(ReferenceRaycast(*engine, {440, 250}).empty());

  // Takes the row's two pictures out of the ray cast, while the panel behind them stays a target.
  row->AddComponent<platform::CanvasGroup>()->SetBlocksRaycasts(false);
  panelRect->SetAnchoredPosition({-60, 90});
  expectSame("moved, group on the row");
  row->GetComponent<platform::Image>()->SetRaycastTarget(false);
  panel->GetComponent<platform::Image>()->SetEnabled(false);
  // With their own canvas off, the tiles beneath it fall to the next canvas above and take its
  // sorting order.
  nested->GetComponent<platform::Canvas>()->SetEnabled(false);
  expectSame("a target, a picture and a canvas switched off");
  front->GetChild(0)->SetActive(false);
  nested->SetParent(back, false);
  // Puts this branch before the row, which changes the order in which their pictures are counted
  // and so their depths.
  bare->SetSiblingIndex(0);
  // Moves the screen's centre to 500, 400, and with it the rectangles anchored to the middle.
  platform::Screen::SetResolution(1000, 800);
  expectSame("hidden, moved between canvases, reordered, screen resized");
}
