/*
 * Drives an Animator by hand through templates written as JSON. One test follows triggers,
 * booleans and Play from state to state; the other counts how often timed events call a component
 * on the same node. Time moves through Step, not through engine frames, so the expected times and
 * counts can be worked out exactly. The component types and the callable operations have to be
 * registered before a template naming them is read.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/engine_fixture.h"
#include "platform/scene_node.h"
#include "platform/component_types.h"
#include "platform/template_asset.h"
#include "platform/ui/event_binding.h"

namespace {

using platform::Animator;

// The target of the animation events: counts its ticks; Switch plays another state mid-walk, Grow
// adds states, which moves the animator's list of them.
class EventTarget : public platform::Component {
 public:
  void Tick() { ++ticks; }
  // Called from inside Step while the animator is still firing events, so Play changes the current
  // state in the middle of that walk.
  void Switch() { GetComponent<Animator>()->Play("other"); }
  void Grow() {
    for (int i = 0; i < 32; ++i) {
      Animator::State state;
      state.name = "added" + std::to_string(i);
      GetComponent<Animator>()->AddState(std::move(state));
    }
  }
  int ticks = 0;
};

class AnimatorTest : public platform_test::EngineTest {
 protected:
  // The templates name the components and the event calls as strings, so both must be registered
  // under exactly these names first.
  AnimatorTest() {
    platform::RegisterAnimatorComponentType();
    platform::ComponentTypes::Register<EventTarget>("EventTarget");
    platform::UIOperations::Register<EventTarget>("EventTarget", "Tick", &EventTarget::Tick);
    platform::UIOperations::Register<EventTarget>("EventTarget", "Switch", &EventTarget::Switch);
    platform::UIOperations::Register<EventTarget>("EventTarget", "Grow", &EventTarget::Grow);
  }
};

TEST_F(AnimatorTest, TriggersAndBooleansChooseTheState) {
  auto tmpl = platform::ReadTemplate(platform::AssetJson::parse(R"({"name": "door", "components": [{"type": "Animator",
    "states": [{"name": "closed", "length": 1}, {"name": "opening", "length": 2, "loop": false}, {"name": "open"}],
    "transitions": [{"from": "closed", "to": "opening", "trigger": "Open"}, {"to": "closed", "trigger": "Close"},
                    {"from": "opening", "to": "open", "bool": "done"}], "defaultState": "closed"}]})"));
  Animator* animator = engine->Instantiate(*tmpl)->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(), "closed");
  Frames(30);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f) << "nothing plays until stepped by hand";

  // Both triggers are set on purpose. The closed-to-opening transition is listed first and wins,
  // and just the trigger it used is cleared.
  animator->SetTrigger("Close");
  animator->SetTrigger("Open");
  animator->Step(0.5f);
  EXPECT_EQ(animator->CurrentState(), "opening") << "the first transition that holds wins";
  EXPECT_FALSE(animator->IsTriggerSet("Open"));
  EXPECT_TRUE(animator->IsTriggerSet("Close"));
  // A step of zero time still looks at the transitions. The one to closed names no "from" state,
  // so it also applies while opening.
  animator->Step(0.0f);
  EXPECT_EQ(animator->CurrentState(), "closed") << "Close stayed set until taken";
  animator->SetTrigger("Open");
  animator->Step(0.0f);

  animator->speed = 2.0f;
  // At speed 2 a step of 1.5 moves 3 seconds into a state 2 seconds long, so the normalized time
  // is 1.5.
  animator->Step(1.5f);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f) << "a state that does not loop runs past its end";
  animator->SetBool("done", true);
  // The transition is taken before the time is added: 0.25 at speed 2 puts the new state at 0.5,
  // with nothing carried over from opening.
  animator->Step(0.25f);
  EXPECT_EQ(animator->CurrentState(), "open");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
  // An unknown state name is reported by the return value and does not throw.
  EXPECT_FALSE(animator->Play("missing"));
  EXPECT_TRUE(animator->Play("closed", 0.25f));
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, EventsFireOnceInTheStepThatPassesTheirTimeAndEveryLoopPass) {
  auto tmpl = platform::ReadTemplate(platform::AssetJson::parse(R"({"name": "fx", "components": [{"type": "EventTarget"},
    {"type": "Animator", "defaultState": "once", "states": [
      {"name": "once", "length": 1, "loop": false, "events": [{"time": 0.5, "component": "EventTarget", "call": "Tick"}]},
      {"name": "spin", "length": 1, "events": [{"time": 0.25, "component": "EventTarget", "call": "Tick"}]},
      {"name": "switching", "length": 1, "loop": false, "events": [
        {"time": 0.2, "component": "EventTarget", "call": "Switch"}, {"time": 0.3, "component": "EventTarget", "call": "Tick"}]},
      {"name": "growing", "length": 1, "loop": false, "events": [
        {"time": 0.2, "component": "EventTarget", "call": "Grow"}, {"time": 0.3, "component": "EventTarget", "call": "Tick"}]},
      {"name": "other", "length": 1}]}]})"));
  platform::SceneNode* node = engine->Instantiate(*tmpl);
  auto* animator = node->GetComponent<Animator>();
  auto* target = node->GetComponent<EventTarget>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(target, nullptr);
  // One step of a playback; ticks is the running total since the state was started, not the count
  // for this step alone.
  struct Case {
    const char* what;
    float step;
    int ticks;
  };
  // Starts the state from its beginning, clears the count and applies the steps to that one
  // playback, so every case builds on the time reached by those before it.
  const auto run = [&](const char* state, std::initializer_list<Case> cases) {
    // A failed assertion here leaves the lambda alone; the test goes on with the next run.
    ASSERT_TRUE(animator->Play(state, 0.0f));
    target->ticks = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(state) + ": " + c.what);
      animator->Step(c.step);
      EXPECT_EQ(target->ticks, c.ticks);
    }
  };
  // The event lies at 0.5. The time goes 0.4, 0.6, 1.6, 1.6, so it fires in the second step and
  // not again, neither past the end nor in a step of zero.
  run("once", {{"short of it", 0.4f, 0}, {"past it", 0.2f, 1}, {"past the end", 1.0f, 1}, {"standing", 0.0f, 1}});
  // The event lies at 0.25 of a one-second loop. A step to 2.5 passes 0.25, 1.25 and 2.25 for
  // three calls, 2.6 adds none, and 3.3 passes 3.25 for the fourth.
  run("spin", {{"three passes in one step", 2.5f, 3}, {"between passes", 0.1f, 3}, {"the next pass", 0.7f, 4}});
  // The walk goes on over the state it started with, whatever its handlers play.
  run("switching", {{"both in one step", 0.5f, 1}});
  // The handler's Play did take effect, although the Tick at 0.3 belonged to the state it left.
  EXPECT_EQ(animator->CurrentState(), "other");
  // States added by a handler move the list under the walk, which still fires the rest.
  run("growing", {{"both in one step", 0.5f, 1}, {"past the end", 1.0f, 1}});
  EXPECT_EQ(animator->CurrentState(), "growing");
}

}  // namespace
