#pragma once
// A repeating timer on real (unscaled) time, run on the main thread as a routine of its owner: the
// first tick comes `firstDelay` seconds after Start (never inside Start itself), then one every
// `interval` seconds. A frame longer than the interval delivers every tick that fell due in it, in
// order, so a count of ticks follows real time however the frames are cut. The timer stops on Stop, when it is started again,
// when it is destroyed, and with its owner's routines (owner deactivated or destroyed).
#include <functional>
#include <memory>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {

class RepeatingTimer {
 public:
  RepeatingTimer() = default;
  // A copy does not run: a copied owner starts its own timer.
  RepeatingTimer(const RepeatingTimer&) {}
  RepeatingTimer& operator=(const RepeatingTimer&) {
    Stop();
    return *this;
  }
  ~RepeatingTimer();

  // Stops a running timer, then starts over. Refused (false, logged) when the owner cannot run
  // routines now or the interval is not above 0; an empty tick is refused too.
  bool Start(Component& owner, double firstDelay, double interval, std::function<void()> tick);
  // Safe from inside the tick; no further tick is delivered.
  void Stop();
  bool IsRunning() const;

 private:
  struct State {
    bool active = true;
    double due = 0.0;
    double interval = 1.0;
    std::function<void()> tick;
  };
  static Routine Run(std::shared_ptr<State> state, Engine* engine);

  std::shared_ptr<State> state_;
  ObjectRef<Component> owner_;
  RoutineHandle handle_;
};

}  // namespace platform
