/*
 * Forwards static calls to the clock of the current engine, with fixed fallback values when there
 * is none.
 */
#include "platform/time.h"

#include "platform/engine.h"

namespace platform {
namespace {

// Looked up afresh on each call, so no pointer to an earlier engine's clock is kept here.
const Clock* CurrentClock() {
  const Engine* engine = Engine::Current();
  return engine != nullptr ? &engine->clock() : nullptr;
}

}  // namespace

float Time::deltaTime() { return CurrentClock() ? CurrentClock()->deltaTime() : 0.0f; }
float Time::unscaledDeltaTime() { return CurrentClock() ? CurrentClock()->unscaledDeltaTime() : 0.0f; }
float Time::time() { return CurrentClock() ? CurrentClock()->time() : 0.0f; }
double Time::timeAsDouble() { return CurrentClock() ? CurrentClock()->timeAsDouble() : 0.0; }
float Time::unscaledTime() { return CurrentClock() ? CurrentClock()->unscaledTime() : 0.0f; }
float Time::realtimeSinceStartup() {
  return CurrentClock() ? static_cast<float>(CurrentClock()->realtimeSinceStartup()) : 0.0f;
}
int64_t Time::frameCount() { return CurrentClock() ? CurrentClock()->frameCount() : 0; }
// The fallback is 1, normal speed, where the other getters fall back to 0.
float Time::timeScale() { return CurrentClock() ? CurrentClock()->timeScale() : 1.0f; }

void Time::SetTimeScale(float scale) {
  // Without an engine the scale is dropped, not remembered for the next one.
  if (Engine* engine = Engine::Current()) engine->clock().SetTimeScale(scale);
}

}  // namespace platform
