#pragma once
// The full-screen fade: an image whose opacity fades in, out, or out-hold-in, with a completion
// callback. Each Play supersedes the fade that runs; a superseded fade never calls back. Its
// routines run on the window, so a fade still running when the window is parked never calls back.
#include <functional>
#include <string>

#include "platform/animation_curve.h"
#include "platform/ui/image.h"
#include "platform/routine.h"
#include "ui/framework/ui_system_window.h"

namespace UI {

class FadeWindow : public UISystemWindow {
 public:
  // In: opacity 1 to 0 (the screen shows); Out: 0 to 1 (it goes dark); OutIn: out, hold, in.
  enum class ActionType { None = 0, In = 1, Out = 2, OutIn = 3 };

  // The template's link to the full-screen image, by path under the window.
  std::string backgroundPath;
  // Shapes of the two fades; the template may replace them.
  platform::AnimationCurve inCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  platform::AnimationCurve outCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  // `onComplete` (may be empty) runs once when the action finishes. None changes nothing.
  void Play(ActionType actionType, float duration, std::function<void()> onComplete);
  // Opacity 1 at once.
  void SetDark() { SetAlpha(1.0f); }

  ActionType CurrentAction() const { return currentAction; }

 protected:
  void Awake() override;

 private:
  float Alpha() const { return background != nullptr ? background->alpha() : 0.0f; }
  void SetAlpha(float alpha) {
    if (background != nullptr) background->SetAlpha(alpha);
  }
  // The id of a new fade; older fades stop when they see it changed.
  int NextActionId();
  platform::Routine Fade(float start, float end, platform::AnimationCurve curve, float fadeDuration,
                         std::function<void()> onComplete);
  platform::Routine OutHoldIn(float outDuration, float holdDuration, float inDuration, std::function<void()> onComplete);

  platform::Image* background = nullptr;
  float elapased = 0.0f;
  float duration = 1.0f;
  int currentActionId = 0;
  ActionType currentAction = ActionType::In;
};

}  // namespace UI
