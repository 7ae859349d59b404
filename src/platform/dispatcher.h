#pragma once
// Hands work from worker threads to the main thread: Post from any thread, Drain on the main
// thread (the engine drains at the start of every frame).
//
// In lockstep (headless runs), work that would run on a worker thread is deferred instead and runs
// on the main thread at the start of the drain its delay names, so what it answers, and when,
// follows the frames alone and not the machine's timing.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class Dispatcher {
 public:
  // Any thread. Empty actions are dropped.
  void Post(std::function<void()> action);
  // Main thread: runs the deferred work that is due (lockstep only), then, in posting order, what
  // was posted before the call; actions posted meanwhile wait for the next drain. An exception is
  // logged and the rest still run. Returns the count of posted actions run.
  size_t Drain();
  size_t pendingCount() const;

  // Main thread, before any work is handed to a worker. `delayDrains` (at least 1) is how many
  // drains after the one in progress a deferred piece of work waits.
  void SetLockstep(bool on, int64_t delayDrains = 1);
  bool lockstep() const { return lockstep_; }
  // Main thread, in lockstep: `work` runs at the start of the drain `delayDrains` from now, after the
  // work deferred before it. Work deferred while deferred work runs waits its own delay. `owner`
  // names the worker that would have run it, for the two calls below.
  void Defer(const void* owner, std::function<void()> work);
  // The owner is going away: its deferred work runs now, in order, or is dropped.
  void RunDeferred(const void* owner);
  void DropDeferred(const void* owner);
  size_t deferredCount() const { return deferred_.size(); }

 private:
  struct Deferred {
    int64_t dueDrain = 0;
    const void* owner = nullptr;
    std::function<void()> work;
  };

  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  // Main thread only.
  bool lockstep_ = false;
  int64_t delayDrains_ = 1;
  int64_t drains_ = 0;
  std::deque<Deferred> deferred_;
};

}  // namespace platform
