#pragma once
// A runner for routines that must outlive scenes: one unnamed node kept across scene loads.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

class ExCoroutine : public platform::Component {
 public:
  // The runner, made on first use; nullptr without an engine.
  static ExCoroutine* Instance();

  static platform::RoutineHandle ExStartCoroutine(platform::Routine routine);
  // Nothing for an empty handle.
  static void ExStopCoroutine(const platform::RoutineHandle& handle);
  // Stops the routine of `handle` when there is one, then starts `routine`; the caller keeps the
  // returned handle and passes it next time, so at most one copy runs.
  static platform::RoutineHandle StartOnceCoroutine(platform::Routine routine, const platform::RoutineHandle& handle);
  // Stops every routine on the runner unless bDisposal is set.
  static void DestroyExCoroutine();

  // Stops every routine on this runner.
  void Clear() { StopAllRoutines(); }

  bool bDisposal = false;

 protected:
  void OnDestroy() override;

 private:
  static inline platform::ObjectRef<ExCoroutine> _instance;
};
