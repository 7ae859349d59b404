/*
 * Runs queued work on the main thread, one drain at a time. Posted actions cross threads through a
 * queue behind a mutex, while deferred work sits in a second list without a lock, which only the
 * main thread may touch. The number of drains is the clock for deferred work, and due work runs
 * before posted actions.
 */
#include "platform/dispatcher.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"

namespace platform {

namespace {

void RunLogged(std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    Log::Exception(e.what());
  } catch (...) {
    Log::Exception("unknown exception");
  }
}

}  // namespace

void Dispatcher::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

size_t Dispatcher::Drain() {
  ++drains_;
  // Due dates only grow along the list, so the due work is its front.
  while (!deferred_.empty() && deferred_.front().dueDrain <= drains_) {
    // Taken off the list before it runs, since the work may call Defer; what that adds is due at
    // least one drain later, so the loop ends.
    std::function<void()> work = std::move(deferred_.front().work);
    deferred_.pop_front();
    RunLogged(work);
  }
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // The actions run after the lock is released, so they may Post.
    batch.swap(queue_);
  }
  for (auto& action : batch) RunLogged(action);
  return batch.size();
}

size_t Dispatcher::pendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void Dispatcher::SetLockstep(bool on, int64_t delayDrains) {
  lockstep_ = on;
  delayDrains_ = std::max<int64_t>(1, delayDrains);
}

void Dispatcher::Defer(const void* owner, std::function<void()> work) {
  if (!work) return;
  // Never before work deferred earlier, even if the delay was shortened since.
  int64_t due = drains_ + delayDrains_;
  // Deferred after drain 5 with a delay of 3, work is due at 8; if the delay then drops to 1, the
  // next piece is due at 8 as well, not 6.
  if (!deferred_.empty()) due = std::max(due, deferred_.back().dueDrain);
  deferred_.push_back(Deferred{due, owner, std::move(work)});
}

void Dispatcher::RunDeferred(const void* owner) {
  // Work run here may defer more of its owner's.
  for (auto it = deferred_.begin(); it != deferred_.end();) {
    if (it->owner != owner) {
      ++it;
      continue;
    }
    std::function<void()> work = std::move(it->work);
    it = deferred_.erase(it);
    // Defer may append to the deque, which invalidates iterators but leaves this position right.
    const auto index = it - deferred_.begin();
    RunLogged(work);
    it = deferred_.begin() + index;
  }
}

void Dispatcher::DropDeferred(const void* owner) {
  std::erase_if(deferred_, [owner](const Deferred& d) { return d.owner == owner; });
}

}  // namespace platform
