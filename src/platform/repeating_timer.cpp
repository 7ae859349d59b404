#include "platform/repeating_timer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

RepeatingTimer::~RepeatingTimer() {
  // The owner may be mid-destruction here: only flag the routine, which then ends on its own.
  if (state_) state_->active = false;
}

bool RepeatingTimer::Start(Component& owner, double firstDelay, double interval, std::function<void()> tick) {
  Stop();
  if (!tick || !(interval > 0.0) || !std::isfinite(interval) || !std::isfinite(firstDelay)) {
    Log::Error("RepeatingTimer: refused a start without a tick or with an interval of " + std::to_string(interval));
    return false;
  }
  Engine* engine = owner.engine();
  if (engine == nullptr) {
    Log::Error("RepeatingTimer: the owner is not running in an engine");
    return false;
  }
  auto state = std::make_shared<State>();
  state->due = engine->clock().realtimeSinceStartup() + std::max(0.0, firstDelay);
  state->interval = interval;
  state->tick = std::move(tick);
  RoutineHandle handle = owner.StartRoutine(Run(state, engine));
  if (!handle.IsSet()) return false;
  state_ = std::move(state);
  owner_ = ObjectRef<Component>(&owner);
  handle_ = handle;
  return true;
}

void RepeatingTimer::Stop() {
  if (state_) state_->active = false;
  if (Component* owner = owner_.Get()) owner->StopRoutine(handle_);
  state_.reset();
  owner_.Reset();
  handle_ = {};
}

bool RepeatingTimer::IsRunning() const { return state_ != nullptr && state_->active && handle_.IsRunning(); }

Routine RepeatingTimer::Run(std::shared_ptr<State> state, Engine* engine) {
  // Never a tick inside Start: the first comes in a routine phase, even with no delay.
  co_await NextFrame{};
  while (state->active) {
    const double due = state->due;
    if (engine->clock().realtimeSinceStartup() < due) {
      co_await WaitUntil{[engine, due] { return engine->clock().realtimeSinceStartup() >= due; }};
      continue;
    }
    state->due += state->interval;
    // The routine holds the state, so a tick that stops or restarts the timer leaves it whole.
    state->tick();
  }
}

}  // namespace platform
