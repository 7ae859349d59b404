/*
 * Runs the toggle, drop-down, hold-button and scroll-arrow controls on a small simulated screen.
 * Most tests build their nodes from JSON templates, inject taps or touches into the event system
 * and run frames so the controls can react, then compare the recorded callbacks with the visible
 * state. Tap positions are screen pixels worked out from the template's layout, so a change to the
 * resolution or to a rect moves the targets. Listeners are added after the template is loaded, so
 * the records hold what the test itself caused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/component_types.h"
#include "platform/engine_fixture.h"
#include "platform/localization.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_component_types.h"
#include "support/english_texts.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_button_press.h"
#include "ui/framework/ui_control_types.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_drop_down_item.h"
#include "ui/framework/ui_drop_down_option_view.h"
#include "ui/framework/ui_menu_tab_scroll_arrow.h"

namespace {

using platform::SceneNode;
using platform::TouchPhase;
using platform::Vector2;

class ControlsTest : public platform_test::EngineTest {
 protected:
  // The resolution fixes the screen centre at (640, 360), from which the tap positions below are
  // counted. The component types must be registered before a template names them.
  ControlsTest() {
    platform::Screen::SetResolution(1280, 720);
    platform::RegisterUIComponentTypes();
    UI::RegisterControlTypes();
    test_support::InstallEnglishTexts({{"select_filter", "All"}});
    events = engine->CreateNode("EventSystem")->AddComponent<platform::EventSystem>();
    Frames(1);
  }
  // The nodes go first, while the texts they may use are still installed. The base class would
  // otherwise drop the engine only after the localization was gone.
  ~ControlsTest() override {
    engine.reset();
    platform::LocalizationSettings::SetInstance(nullptr);
  }

  // Keeps the parsed template for the life of the fixture and returns the live copy, after one
  // frame in which its components can start.
  SceneNode* Load(const char* json) {
    templates.push_back(platform::ReadTemplate(platform::AssetJson::parse(json)));
    SceneNode* made = engine->Instantiate(*templates.back());
    Frames(1);
    return made;
  }
  // Injecting only queues the tap; the frame after it lets the event system deliver it, so results
  // can be checked on return.
  void Tap(Vector2 at) {
    events->InjectTap(at);
    Frames(1);
  }

  platform::EventSystem* events = nullptr;
  std::vector<std::unique_ptr<SceneNode>> templates;
};

// Three toggles, each showing "On" and hiding "Off" while on.
constexpr const char* kToggles = R"({
  "name": "Tabs",
  "components": [{"type": "ToggleObjectGroup"}],
  "children": [
    {"name": "T0", "components": [{"type": "ToggleObject", "onObjects": ["On"], "offObjects": ["Off"]}],
     "children": [{"name": "On"}, {"name": "Off"}]},
    {"name": "T1", "components": [{"type": "ToggleObject", "isOn": true, "onObjects": ["On"], "offObjects": ["Off"]}],
     "children": [{"name": "On"}, {"name": "Off"}]},
    {"name": "T2", "components": [{"type": "ToggleObject", "onObjects": ["On"], "offObjects": ["Off"]}],
     "children": [{"name": "On"}, {"name": "Off"}]}
  ]})";

// Runs the same steps twice on fresh nodes. The two passes differ only in whether the active
// toggle may be switched off.
TEST_F(ControlsTest, ToggleObjectGroupsWithAndWithoutSwitchOff) {
  for (const bool allowOff : {false, true}) {
    SCOPED_TRACE(allowOff);
    SceneNode* tabs = Load(kToggles);
    auto* group = tabs->GetComponent<UI::ToggleObjectGroup>();
    group->SetAllowSwitchOff(allowOff);
    std::vector<UI::ToggleObject*> t;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
      t.push_back(tabs->GetChild(i)->GetComponent<UI::ToggleObject>());
      // Writes the toggle's index and its new state, so "1-" means that T1 heard false. The index
      // is captured by value because the loop variable changes.
      t[i]->onValueChange.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    // Joined by code here; a template names the group by path (next test).
    for (UI::ToggleObject* member : t) member->group = group;
    // Assigning the group and joining its list are separate steps here, and the group notifies the
    // members on its list.
    for (UI::ToggleObject* member : t) group->RegisterToggle(member);

    // On: every other member hears false (also those already off), then the new one true.
    t[1]->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2-", "1+"}));
    EXPECT_TRUE(tabs->Find("T1/On")->activeSelf());
    EXPECT_FALSE(tabs->Find("T1/Off")->activeSelf());
    EXPECT_EQ(group->ActiveToggle(), t[1]);
    heard.clear();

    // Switching the active member off.
    t[1]->InternalToggle();
    EXPECT_EQ(t[1]->IsOn(), !allowOff);
    EXPECT_EQ(heard, allowOff ? std::vector<std::string>{"1-"} : std::vector<std::string>{});
    heard.clear();

    // Without notification the others still hear of it; the same value again notifies again.
    t[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1-"}));
    heard.clear();
    t[2]->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1-", "2+"}));
    EXPECT_FALSE(tabs->Find("T0/On")->activeSelf());
    EXPECT_TRUE(tabs->Find("T0/Off")->activeSelf());
    // The listeners refer to this pass's record, so the nodes are destroyed before it goes out of
    // scope.
    engine->DestroyImmediate(tabs);
  }
}

// The toggles name the sibling "Group", not the group on their parent, so the path must win over
// the nearest ancestor.
TEST_F(ControlsTest, ToggleObjectFindsItsGroupAndFlipsOnAPrimaryClick) {
  SceneNode* tabs = Load(R"({
    "name": "Tabs",
    "components": [{"type": "ToggleObjectGroup"}],
    "children": [
      {"name": "Group", "components": [{"type": "ToggleObjectGroup"}]},
      {"name": "T0", "components": [{"type": "ToggleObject", "isOn": true, "group": "Group"}]},
      {"name": "T1", "components": [{"type": "ToggleObject", "group": "Group"}]}]})");
  auto* group = tabs->Find("Group")->GetComponent<UI::ToggleObjectGroup>();
  auto* t0 = tabs->Find("T0")->GetComponent<UI::ToggleObject>();
  auto* t1 = tabs->Find("T1")->GetComponent<UI::ToggleObject>();
  // Both toggles have joined by themselves during loading; the test never registers them.
  ASSERT_EQ(group->Toggles().size(), 2u);
  EXPECT_EQ(group->ActiveToggle(), t0);
  platform::PointerEventData click;
  // Button 1 is not the primary one, so the click must be ignored. Button 0 then turns T1 on, and
  // the group turns T0 off.
  click.button = 1;
  t1->OnPointerClick(click);
  EXPECT_FALSE(t1->IsOn());
  click.button = 0;
  t1->OnPointerClick(click);
  EXPECT_TRUE(t1->IsOn());
  EXPECT_FALSE(t0->IsOn());
}

// A drop-down at the top of the screen; its option view below it holds the rows and a clear button.
constexpr const char* kDropDown = R"({
  "name": "Root",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Canvas"}],
  "children": [
    {"name": "Backdrop", "components": [{"type": "RectTransform", "anchoredPosition": [500, 0]}, {"type": "Image"}]},
    {"name": "DropDown",
     "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [200, 50]}, {"type": "ToggleGroup"},
                    {"type": "UIDropDown", "selectLabel": "Label", "button": "Button", "content": "Options/Content", "pool": "Pool",
                     "select": {"textColor": [1, 0, 0, 1]}, "normal": {"textColor": [1, 1, 1, 1]}}],
     "children": [
       {"name": "Button", "components": [{"type": "RectTransform", "sizeDelta": [200, 50]}, {"type": "Image"}, {"type": "Button"},
                                         {"type": "EventBinding", "bindings": [{"event": "onClick", "component": "UIDropDown", "call": "OnClickButton"}]}]},
       {"name": "Label", "components": [{"type": "Label"}]},
       {"name": "Options", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [200, 300]},
                                          {"type": "Image"}, {"type": "UIDropDownOptionView"}],
        "children": [
          {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
          {"name": "Clear", "components": [{"type": "RectTransform", "anchoredPosition": [0, -130], "sizeDelta": [200, 40]},
                                           {"type": "Image"}, {"type": "UIDropDownClearItem"}]}]},
       {"name": "Pool", "components": [{"type": "UIDropDownItemPool", "prefab": "Item"}],
        "children": [
          {"name": "Item", "active": false,
           "components": [{"type": "RectTransform", "sizeDelta": [200, 50]}, {"type": "Image"}, {"type": "Toggle"}, {"type": "UIDropDownItem"}],
           "children": [{"name": "Label", "components": [{"type": "Label"}]}]}]}]}]})";

// Works on one drop-down in its own canvas. Its helpers turn an option's index into a tap position
// and gather the values raised.
class DropDownTest : public ControlsTest {
 protected:
  DropDownTest() {
    root = Load(kDropDown);
    dropdown = root->Find("DropDown")->GetComponent<UI::UIDropDown>();
    dropdown->onValueChanged.AddListener([this](int v) { raised.push_back(v); });
  }
  // The rows must be placed after Initialize, which makes or reuses them. Placing by index in the
  // list also puts reused rows back in option order.
  void Init(const std::vector<std::string>& options, int select) {
    dropdown->Initialize(options, select);
    // No layout group here: the rows are placed 60 px apart from the top of the view.
    for (size_t i = 0; i < dropdown->itemList.size(); ++i)
      dropdown->itemList[i]->GetComponent<platform::RectTransform>()->SetAnchoredPosition({0, 100.0f - 60.0f * i});
  }
  // The view is centred on y 360, so a row placed at 100 - 60 * i lies at 460 - 60 * i: row 2 is
  // at 340.
  Vector2 Row(int i) const { return {640, 460.0f - 60.0f * i}; }
  // Asks both the view's own state and its node, so the two disagreeing counts as closed.
  bool Open() const { return dropdown->optionView->IsActive() && dropdown->optionView->node()->activeSelf(); }
  std::string Shown() const { return dropdown->selectLabel->text(); }

  // The drop-down sits 200 above the screen centre: 360 + 200 = 560.
  const Vector2 button{640, 560};
  // The view lies 200 below the drop-down and the marker 130 below the view's centre: 560 - 200 -
  // 130 = 230.
  const Vector2 clear{640, 230};
  SceneNode* root = nullptr;
  UI::UIDropDown* dropdown = nullptr;
  std::vector<int> raised;
};

TEST_F(DropDownTest, PicksRepeatsAndClears) {
  // An index of -1 means no choice, for which the label shows the installed "select_filter" text.
  Init({"Red", "Green", "Blue"}, -1);
  EXPECT_EQ(dropdown->Value(), -1);
  EXPECT_EQ(Shown(), "All");
  ASSERT_EQ(dropdown->itemList.size(), 3u);
  EXPECT_EQ(dropdown->itemList[2]->label->text(), "Blue");
  EXPECT_FALSE(Open());

  Tap(button);
  EXPECT_TRUE(Open());
  Tap(Row(2));
  EXPECT_EQ(raised, (std::vector<int>{2}));
  EXPECT_EQ(Shown(), "Blue");
  EXPECT_FALSE(Open());  // picked with selectOnHide
  // The template gives the chosen row red text and the others white, so the colour shows which row
  // counts as selected.
  EXPECT_EQ(dropdown->itemList[2]->label->color(), platform::Color(1, 0, 0, 1));

  // The same option again raises nothing (its toggle is still the one on in the rows' group).
  Tap(button);
  Tap(Row(2));
  EXPECT_EQ(raised.size(), 1u);
  EXPECT_EQ(dropdown->Value(), 2);

  // A clear marker clears once and leaves the view open.
  Tap(button);
  Tap(clear);
  EXPECT_EQ(raised, (std::vector<int>{2, -1}));
  EXPECT_EQ(Shown(), "All");
  EXPECT_TRUE(Open());
  EXPECT_EQ(dropdown->itemList[2]->label->color(), platform::Color(1, 1, 1, 1));
  // The value is already -1, so clearing again changes nothing and raises nothing.
  Tap(clear);
  EXPECT_EQ(raised.size(), 2u);
  EXPECT_TRUE(Open());

  // No tap on the button is needed first: the clear marker left the view open.
  Tap(Row(0));
  EXPECT_EQ(raised, (std::vector<int>{2, -1, 0}));
}

TEST_F(DropDownTest, ClosesOnATouchOutsideUIOrOnOtherUI) {
  Init({"Red", "Green"}, 1);
  EXPECT_EQ(Shown(), "Green");
  std::vector<bool> active;
  dropdown->optionView->onAcitveChange.AddListener([&active](bool on) { active.push_back(on); });
  struct Case {
    const char* what;
    Vector2 at;
    bool staysOpen;
  };
  // The background point y 500 lies inside the view, which ends at 510, but above row 0, which
  // ends at 485. The other UI is the Backdrop, 500 right of the centre: 640 + 500 = 1140.
  for (const Case& c : {Case{"outside any UI", {10, 10}, false}, Case{"the view's own background", {640, 500}, false},
                        Case{"other UI", {1140, 360}, false}, Case{"a clear marker", clear, true}}) {
    SCOPED_TRACE(c.what);
    Tap(button);
    ASSERT_TRUE(Open());
    Tap(c.at);
    EXPECT_EQ(Open(), c.staysOpen);
    // Brings each case back to closed, which matters after the clear marker. On a view that is
    // already closed it must report nothing.
    dropdown->optionView->Hide();
  }
  // One opening and one closing for each of the four cases; a second report from Hide would add an
  // entry.
  EXPECT_EQ(active, (std::vector<bool>{true, false, true, false, true, false, true, false}));
  // The single value comes from the clear marker. Neither the initial choice of 1 nor closing the
  // view raises anything.
  EXPECT_EQ(raised, (std::vector<int>{-1}));
}

// Going from three options to two must reuse rows, return the spare one and leave no listener
// bound twice.
TEST_F(DropDownTest, ASecondInitializeReusesTheRowsAndBindsOnce) {
  Init({"Red", "Green", "Blue"}, -1);
  std::vector<UI::UIDropDownItem*> first = dropdown->itemList;
  Init({"Small", "Large"}, 0);
  ASSERT_EQ(dropdown->itemList.size(), 2u);
  EXPECT_EQ(Shown(), "Small");
  // A second listener would handle each tap twice.
  EXPECT_EQ(dropdown->butotn->onClick().listenerCount(), 1u);
  for (UI::UIDropDownItem* row : dropdown->itemList) {
    EXPECT_NE(std::find(first.begin(), first.end(), row), first.end());
    EXPECT_EQ(row->toggle->onValueChanged().listenerCount(), 1u);
  }
  // Three rows exist in all: the one not needed waits in the pool, empty.
  EXPECT_EQ(root->Find("DropDown")->GetComponentsInChildren<UI::UIDropDownItem>(true).size(), 4u);  // and the template row
  // Three rows were made and two are in use, so one is left.
  EXPECT_EQ(dropdown->pool->Count(), 1);
  Tap(button);
  Tap(Row(1));
  // One entry shows that neither Initialize raised a value and that the reused row reports its new
  // index once.
  EXPECT_EQ(raised, (std::vector<int>{1}));
  EXPECT_EQ(Shown(), "Large");
}

// The bindings pass the pointer events on to the press component, so the test can drive it with
// touches at the screen centre, where the button lies.
constexpr const char* kHoldButton = R"({
  "name": "Root",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Canvas"}],
  "children": [
    {"name": "Plus", "components": [
      {"type": "RectTransform"}, {"type": "Image"}, {"type": "UIButtonPress"},
      {"type": "EventBinding", "bindings": [
        {"event": "pointerDown", "component": "UIButtonPress", "call": "OnPointerDown"},
        {"event": "pointerUp", "component": "UIButtonPress", "call": "OnPointerUp"},
        {"event": "pointerExit", "component": "UIButtonPress", "call": "OnPointerExt"}]}]}]})";

TEST_F(ControlsTest, HoldButtonTicksOnceOnATapAndFasterWhileHeld) {
  SceneNode* root = Load(kHoldButton);
  auto* press = root->Find("Plus")->GetComponent<UI::UIButtonPress>();
  std::vector<float> ticks;
  // Records the holding time at each tick, so the gaps between entries are the repeat intervals.
  press->onTick.AddListener([&] { ticks.push_back(press->pointerDownTime); });
  const Vector2 at{640, 360};
  constexpr float dt = 0.01f;
  // Presses once and then runs whole frames without releasing. Adding 0.5 rounds the count, so 0.4
  // / 0.01 gives 40 frames even if the float division lands just below.
  auto hold = [&](float seconds) {
    events->InjectTouch({0, TouchPhase::Began, at});
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) Frames(1, dt);
  };

  // 0.4 s is short of the first repeat at 0.5 s, so the one tick counted comes from the release.
  hold(0.4f);
  events->InjectTouch({0, TouchPhase::Ended, at});
  Frames(1, dt);
  EXPECT_EQ(ticks.size(), 1u);  // the tap

  ticks.clear();
  hold(4.0f);
  events->InjectTouch({0, TouchPhase::Ended, at});
  Frames(1, dt);
  ASSERT_GE(ticks.size(), 10u);
  // A tick can only fall on a frame, hence the tolerance of one and a half frames, 0.015 s.
  EXPECT_NEAR(ticks[0], 0.5f, 1.5f * dt);
  // Each gap is the interval of the holding time it ends at, falling to 0.1 s.
  for (size_t i = 1; i < ticks.size(); ++i)
    EXPECT_NEAR(ticks[i] - ticks[i - 1], UI::UIButtonPress::RepeatInterval(ticks[i]), 1.5f * dt) << i;
  EXPECT_NEAR(ticks.back() - ticks[ticks.size() - 2], 0.1f, 1.5f * dt);
  const size_t held = ticks.size();
  // Sliding off the button stops it; the release then ticks nothing.
  hold(0.3f);
  // Moves 400 px right, off the button, before the first repeat is due. The 60 frames that follow
  // bring the total to 0.9 s, so a press that went on counting would tick.
  events->InjectTouch({0, TouchPhase::Moved, at + Vector2{400, 0}});
  Frames(60, dt);
  events->InjectTouch({0, TouchPhase::Ended, at + Vector2{400, 0}});
  Frames(1, dt);
  EXPECT_EQ(ticks.size(), held);

  // The interval itself, and on a game clock twice as fast the same holding ticks twice as often.
  EXPECT_FLOAT_EQ(UI::UIButtonPress::RepeatInterval(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(UI::UIButtonPress::RepeatInterval(1.5f), 0.3f);
  EXPECT_FLOAT_EQ(UI::UIButtonPress::RepeatInterval(9.0f), 0.1f);
  clock->SetTimeScale(2.0f);
  ticks.clear();
  hold(0.3f);
  // Counted before the release, so this is a repeat and not the tap. At double speed 0.3 s counts
  // as 0.6 s, past the first repeat at 0.5 s but short of a second.
  EXPECT_EQ(ticks.size(), 1u);
  events->InjectTouch({0, TouchPhase::Ended, at});
  Frames(1, dt);
  clock->SetTimeScale(1.0f);
}

// Builds the strip by code and checks one arrow in each direction, with positions on both sides of
// the limit.
TEST_F(ControlsTest, TabArrowsShowWhileThereIsMoreToScroll) {
  SceneNode* strip = engine->CreateNode("Strip");
  auto* viewport = strip->AddComponent<platform::RectTransform>();
  SceneNode* contentNode = engine->CreateNode("Content", strip);
  auto* content = contentNode->AddComponent<platform::RectTransform>();
  SceneNode* arrowNode = engine->CreateNode("Arrow", strip);
  auto* image = arrowNode->AddComponent<platform::Image>();
  auto* arrow = arrowNode->AddComponent<UIMenuTabScrollArrow>();
  arrow->_rt_viewport = viewport;
  arrow->_rt_contents = content;
  arrow->_img_arrow = image;
  arrow->_menu_btn_value = 101;  // half a button: 50
  using Dir = UIMenuTabScrollArrow::ArrowDir;
  struct Case {
    Dir dir;
    Vector2 viewportSize;
    Vector2 contentSize;
    Vector2 position;
    bool shown;
  };
  // Sideways, half a button (50) is enough: at -250 the right has 600 - 300 - 250 = 50 left and
  // shows, at -251 it has 49 and hides. Up and down need more than a whole button (101): at 198
  // there is 300 - 198 = 102 left below, at 199 just 101. The rows with equal sizes stay hidden
  // even when the content is displaced.
  const Case cases[] = {
      // A strip no wider than its viewport shows no arrows.
      {Dir::Right, {300, 50}, {300, 50}, {0, 0}, false},
      {Dir::Left, {300, 50}, {300, 50}, {-100, 0}, false},
      {Dir::Right, {300, 50}, {600, 50}, {0, 0}, true},
      {Dir::Left, {300, 50}, {600, 50}, {0, 0}, false},
      {Dir::Right, {300, 50}, {600, 50}, {-250, 0}, true},  // exactly half a button left: still shown
      {Dir::Right, {300, 50}, {600, 50}, {-251, 0}, false},
      {Dir::Left, {300, 50}, {600, 50}, {-50, 0}, true},
      {Dir::Left, {300, 50}, {600, 50}, {-49, 0}, false},
      {Dir::Down, {50, 300}, {50, 600}, {0, 198}, true},
      {Dir::Down, {50, 300}, {50, 600}, {0, 199}, false},  // a whole button, strictly
      {Dir::Up, {50, 300}, {50, 600}, {0, 101}, false},
      {Dir::Up, {50, 300}, {50, 600}, {0, 102}, true},
      {Dir::Up, {50, 300}, {50, 300}, {0, 200}, false},
      {Dir::None, {300, 50}, {600, 50}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    arrow->_arrow_dir = c.dir;
    viewport->SetSizeDelta(c.viewportSize);
    content->SetSizeDelta(c.contentSize);
    content->SetAnchoredPosition(c.position);
    // The argument is the same in each case, so the result must come from the rects and the
    // direction set above.
    arrow->UpdateScroll({});
    EXPECT_EQ(image->enabled(), c.shown) << static_cast<int>(c.dir) << " at " << c.position.x << "," << c.position.y;
    // Hiding switches off the image alone. The node stays active, so the arrow component on it is
    // not disabled along with the picture.
    EXPECT_TRUE(arrowNode->activeSelf());
  }
}

}  // namespace
