/*
 * Runs a delayed call as a coroutine on its owner.
 */
#include "platform/timed_call.h"

#include <utility>

namespace platform {
namespace {

// Parameters are taken by value because the coroutine outlives InvokeAfter's arguments.
Routine Delayed(float seconds, std::function<void()> call) {
  co_await WaitForSeconds{seconds};
  if (call) call();
}

}  // namespace

RoutineHandle InvokeAfter(Component& owner, float seconds, std::function<void()> call) {
  return owner.StartRoutine(Delayed(seconds, std::move(call)));
}

}  // namespace platform
