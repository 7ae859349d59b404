/*
 * Runs a state machine whose states are found by name and whose timed events invoke UI operations
 * on the animator's node. Step picks the start state if none is set, takes at most one transition,
 * moves the time on and fires the events passed. Triggers and bools set between steps are what the
 * transitions test. Handlers run inside Step and may change the state or the state list, so
 * indices and copies are used around them.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/component_types.h"
#include "platform/scene_node.h"
#include "platform/ui/event_binding.h"

namespace platform {

// Only the setup is copied, not the current state, time, triggers or bools, so the copy begins in
// its own start state.
Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      states_(other.states_),
      transitions_(other.transitions_),
      defaultState_(other.defaultState_) {}

void Animator::AddState(State state) { states_.push_back(std::move(state)); }
void Animator::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

// The first state wins when names repeat. The pointer leads into states_ and is invalid once
// AddState makes the vector reallocate.
const Animator::State* Animator::Find(const std::string& name) const {
  for (const State& state : states_)
    if (state.name == name) return &state;
  return nullptr;
}

void Animator::EnsureStarted() {
  if (!current_.empty() || states_.empty()) return;
  current_ = Find(defaultState_) != nullptr ? defaultState_ : states_.front().name;
  time_ = 0.0f;
}

bool Animator::Play(const std::string& stateName, float normalizedTime) {
  const State* state = Find(stateName);
  if (state == nullptr) return false;
  current_ = state->name;
  // The stored time is in seconds: 0.5 in a state of length 2 gives 1.
  time_ = normalizedTime * state->length;
  return true;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
  triggerHistory_.push_back(name);
}
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }
bool Animator::IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
// A bool that was never set reads as false, so a transition waiting for false can hold without a
// prior set.
bool Animator::GetBool(const std::string& name) const {
  const auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

namespace {

// Whether FireEvents would fire anything for the step from `from` to `to`.
bool HasEventIn(const Animator::State& state, float from, float to) {
  // Must apply the same ranges as FireEvents, or Step would skip events that are due. A step that
  // stands still or runs backwards has none.
  if (to <= from) return false;
  for (const Animator::Event& event : state.events) {
    if (!state.loop || state.length <= 0.0f) {
      if (from < event.time && event.time <= to) return true;
      continue;
    }
    for (float pass = std::floor(from / state.length) * state.length; pass + event.time <= to; pass += state.length)
      if (from < pass + event.time) return true;
  }
  return false;
}

}  // namespace

void Animator::Step(float dt) {
  EnsureStarted();
  // List order is priority: the first transition that holds and whose target exists ends the
  // search. An empty from matches whatever state is current.
  for (const Transition& t : transitions_) {
    if (!t.from.empty() && t.from != current_) continue;
    bool holds = false;
    if (!t.trigger.empty()) {
      holds = triggers_.contains(t.trigger);
      // The trigger is used up here, so transitions later in the list no longer see it. A trigger
      // name also takes precedence over a bool name.
      if (holds) triggers_.erase(t.trigger);
    } else if (!t.boolName.empty()) {
      // A bool stays set across steps; without the test on the target, the state would be
      // restarted at each step while the bool holds.
      holds = GetBool(t.boolName) == t.boolValue && t.to != current_;
    }
    if (holds && Play(t.to)) break;
  }
  if (current_.empty()) return;
  const float from = time_;
  // The time is not wrapped for loops; the event code and NormalizedTime work out the pass from
  // the total.
  time_ += dt * speed;
  if (const State* state = Find(current_); state != nullptr && HasEventIn(*state, from, time_))
    FireEvents(static_cast<size_t>(state - states_.data()), from, time_);
}

void Animator::FireEvents(size_t stateIndex, float from, float to) {
  if (to <= from || node() == nullptr) return;
  // The handlers may play another state or add one: the state is found again by its index for
  // every event, and each event is copied before it is invoked (its short names copy without
  // allocating).
  for (size_t e = 0; e < states_[stateIndex].events.size(); ++e) {
    const State& state = states_[stateIndex];
    const Event event = state.events[e];
    if (!state.loop || state.length <= 0.0f) {
      if (from < event.time && event.time <= to) UIOperations::Invoke(*node(), event.component, event.call, {});
      continue;
    }
    // Every pass whose event time lies in (from, to].
    const float length = state.length;
    // With length 1 and an event at 0.25, a step from 0.5 to 1.5 skips 0.25, fires at 1.25 and
    // stops before 2.25. The loop uses only the copied length and event, as a handler that adds a
    // state may invalidate the reference.
    for (float pass = std::floor(from / length) * length; pass + event.time <= to; pass += length)
      if (from < pass + event.time) UIOperations::Invoke(*node(), event.component, event.call, {});
  }
}

// Before the first step this reports the state EnsureStarted would choose, without starting it.
const std::string& Animator::CurrentState() const {
  static const std::string none;
  if (!current_.empty()) return current_;
  if (states_.empty()) return none;
  return Find(defaultState_) != nullptr ? defaultState_ : states_.front().name;
}

float Animator::NormalizedTime() const {
  const State* state = Find(current_);
  if (state == nullptr || state->length <= 0.0f) return 0.0f;
  const float n = time_ / state->length;
  // At time 5 in a state of length 2 the ratio is 2.5: a loop gives 0.5, while other states return
  // 2.5, so values above 1 are possible.
  return state->loop ? n - std::floor(n) : n;
}

void RegisterAnimatorComponentType() {
  ComponentTypes::Register<Animator>("Animator", [](Animator& animator, const AssetJson& p) {
    if (const auto it = p.find("states"); it != p.end()) {
      if (!it->is_array()) throw AssetFormatError("states must be an array");
      for (const auto& s : *it) {
        Animator::State state;
        if (!ReadProperty(s, "name", state.name)) throw AssetFormatError("a state needs a name");
        ReadProperty(s, "length", state.length);
        ReadProperty(s, "loop", state.loop);
        if (const auto events = s.find("events"); events != s.end()) {
          if (!events->is_array()) throw AssetFormatError("events must be an array");
          for (const auto& e : *events) {
            Animator::Event event;
            ReadProperty(e, "time", event.time);
            if (!ReadProperty(e, "component", event.component) || !ReadProperty(e, "call", event.call))
              throw AssetFormatError("an animation event needs a component and a call");
            // Checking the operation while loading makes a misspelt name fail there, not when the
            // event comes due.
            if (!UIOperations::Has(event.component, event.call))
              throw AssetFormatError("animation event: unknown operation " + event.component + "." + event.call);
            state.events.push_back(std::move(event));
          }
        }
        animator.AddState(std::move(state));
      }
    }
    if (const auto it = p.find("transitions"); it != p.end()) {
      if (!it->is_array()) throw AssetFormatError("transitions must be an array");
      for (const auto& t : *it) {
        Animator::Transition transition;
        ReadProperty(t, "from", transition.from);
        // Only the presence of a target is checked. If no state has that name, Play returns false
        // in Step and the search goes on.
        if (!ReadProperty(t, "to", transition.to)) throw AssetFormatError("a transition needs a target state");
        ReadProperty(t, "trigger", transition.trigger);
        ReadProperty(t, "bool", transition.boolName);
        ReadProperty(t, "value", transition.boolValue);
        animator.AddTransition(std::move(transition));
      }
    }
    std::string defaultState;
    // The name is not checked against the states; an unknown one makes EnsureStarted fall back to
    // the first state.
    if (ReadProperty(p, "defaultState", defaultState)) animator.SetDefaultState(std::move(defaultState));
  });
}

}  // namespace platform
