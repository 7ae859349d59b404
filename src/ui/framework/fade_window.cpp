#include "ui/framework/fade_window.h"

#include <limits>

#include "core/component_helper.h"
#include "platform/engine.h"
#include "ui/framework/ui_parts.h"

namespace UI {

void FadeWindow::Awake() {
  UISystemWindow::Awake();
  // The template links its image; one that does not gets it found at the usual path, with a warning.
  background = backgroundPath.empty() ? nullptr : FindPart<platform::Image>(node(), backgroundPath);
  ComponentHelper::AutoLink(node(), background, "Background");
}

int FadeWindow::NextActionId() {
  // Counting on past the largest id starts again from 1.
  currentActionId = currentActionId < 1 || currentActionId == std::numeric_limits<int>::max() ? 1 : currentActionId + 1;
  return currentActionId;
}

void FadeWindow::Play(ActionType actionType, float fadeDuration, std::function<void()> onComplete) {
  currentAction = actionType;
  switch (actionType) {
    case ActionType::OutIn:
      StartRoutine(OutHoldIn(fadeDuration / 3.0f, fadeDuration / 3.0f, fadeDuration / 3.0f, std::move(onComplete)));
      break;
    case ActionType::Out:
      StartRoutine(Fade(0.0f, 1.0f, outCurve, fadeDuration, std::move(onComplete)));
      break;
    case ActionType::In:
      StartRoutine(Fade(1.0f, 0.0f, inCurve, fadeDuration, std::move(onComplete)));
      break;
    default:
      break;
  }
}

platform::Routine FadeWindow::Fade(float start, float end, platform::AnimationCurve curve, float fadeDuration,
                                   std::function<void()> onComplete) {
  elapased = 0.0f;
  duration = fadeDuration;
  const int id = NextActionId();
  SetAlpha(start);
  while (elapased < duration) {
    co_await platform::EndOfFrame{};
    if (currentActionId != id) co_return;
    platform::Engine* engine = this->engine();
    elapased += engine != nullptr ? engine->clock().deltaTime() : 0.0f;
    float c = curve.Evaluate(elapased / duration);
    c = c < 0.0f ? 0.0f : (c > 1.0f ? 1.0f : c);
    SetAlpha(start + (end - start) * c);
  }
  SetAlpha(end);
  if (onComplete) onComplete();
}

platform::Routine FadeWindow::OutHoldIn(float outDuration, float holdDuration, float inDuration,
                                        std::function<void()> onComplete) {
  // The nested fades run inside this frame, so they may set its flag. Each is named before it is
  // awaited: operands of co_await that hold objects with destructors are not reliable with every
  // compiler.
  bool completed = false;
  platform::Routine fadeOut = Fade(0.0f, 1.0f, outCurve, outDuration, [&completed] { completed = true; });
  co_await std::move(fadeOut);
  if (!completed) co_return;
  const int holdId = NextActionId();
  co_await platform::WaitForSecondsRealtime{holdDuration};
  if (currentActionId != holdId) co_return;
  completed = false;
  platform::Routine fadeIn = Fade(1.0f, 0.0f, inCurve, inDuration, [&completed] { completed = true; });
  co_await std::move(fadeIn);
  if (completed && onComplete) onComplete();
}

}  // namespace UI
