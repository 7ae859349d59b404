#pragma once
// Hands work from worker threads to the main thread: Post from any thread, Drain on the main
// thread (the engine drains at the start of every frame).
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class Dispatcher {
 public:
  // Any thread. Empty actions are dropped.
  void Post(std::function<void()> action);
  // Main thread: runs, in posting order, what was posted before the call; actions posted meanwhile
  // wait for the next drain. An exception is logged and the rest still run. Returns the count run.
  size_t Drain();
  size_t pendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace platform
