#pragma once
// A state machine of named animation states, stepped by hand: nothing plays until Step is called,
// so the game's fixed step (and its speed) drives it. Triggers and booleans choose transitions; a
// trigger stays set until a transition takes it or it is reset. A state's timed events call named
// operations (platform/ui/event_binding.h) of components on the animator's own node as the state's
// time passes them.
#include <map>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

class Animator : public Component {
 public:
  // At `time` seconds into a pass, the operation `call` of the node's component `component`.
  struct Event {
    float time = 0.0f;
    std::string component;
    std::string call;
  };
  struct State {
    std::string name;
    float length = 1.0f;  // seconds of one pass
    bool loop = true;
    std::vector<Event> events;
  };
  // From a state (empty: from any state) to another when its trigger is set, or when its boolean has
  // the wanted value. Transitions are tried in the order added; the first that holds wins.
  struct Transition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
  };

  Animator() = default;
  Animator(const Animator& other);

  void AddState(State state);
  void AddTransition(Transition transition);
  // The state played first; the first state added when none is named.
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

  // Jumps to a state at a normalized time; an unknown name is ignored (false).
  bool Play(const std::string& stateName, float normalizedTime = 0.0f);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;

  // Takes the transitions that hold, then advances the current state by dt scaled by speed and
  // fires the events the time passed (a jump by Play fires none).
  void Step(float dt);

  const std::string& CurrentState() const;
  // Time in the current state over its length: past 1 for a state that does not loop and has ended,
  // the fraction of the pass for a looping one.
  float NormalizedTime() const;
  float speed = 1.0f;
  // Every trigger set, oldest first, for inspection.
  const std::vector<std::string>& TriggerHistory() const { return triggerHistory_; }

 private:
  const State* Find(const std::string& name) const;
  void EnsureStarted();
  void FireEvents(size_t stateIndex, float from, float to);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::string defaultState_;
  std::string current_;
  float time_ = 0.0f;
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::vector<std::string> triggerHistory_;
};

// The template type "Animator": "states" [{"name", "length", "loop", "events" [{"time", "component",
// "call"}]}], "transitions" [{"from",
// "to", "trigger"} or {"from", "to", "bool", "value"}], "defaultState".
void RegisterAnimatorComponentType();

}  // namespace platform
