#pragma once
// A call made once, `seconds` of scaled time from now, on the owner's routines: it goes with the
// owner, and stopping the handle (owner.StopRoutine) cancels it.
#include <functional>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {

RoutineHandle InvokeAfter(Component& owner, float seconds, std::function<void()> call);

}  // namespace platform
