#pragma once
// A tween set up on a template: one property of its own node driven from a start to an end value
// over a duration, repeated a number of times. It runs only inside a sequence (UISequenceHandler),
// which places it on its timeline and moves it to a time.
//
// Template properties: property ("alpha": the node's canvas group; "scale": the node's x and y
// scale; "positionY": the node's local height), from, to, duration (s), loops (1 or more), ease
// (a name of platform::Ease: "Linear", "OutQuad", ...).
#include <string>

#include "platform/component.h"
#include "platform/tween.h"

namespace UI {

class UITweenAnimation : public platform::Component {
 public:
  enum class Property { Alpha, Scale, PositionY };

  Property property = Property::Alpha;
  float from = 0.0f;
  float to = 1.0f;
  float duration = 0.0f;
  int loops = 1;
  platform::Ease ease = platform::Ease::Linear;

  // The tween exists once made; a component whose property has nothing to drive cannot make one.
  bool HasTween() const { return hasTween_; }
  bool IsValid() const;
  // Makes the tween when valid and none exists yet; true when there is one afterwards.
  bool CreateTween();
  // The duration of every loop together.
  float TotalDuration() const;
  // Puts the property at that time of the tween (0 the start value, the total duration the end).
  void Goto(float time);

  static platform::Ease EaseByName(const std::string& name);

 private:
  void Apply(float value);
  bool hasTween_ = false;
};

}  // namespace UI
