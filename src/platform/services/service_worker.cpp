/*
 * Runs queued jobs one at a time on a thread, or defers them to the dispatcher when it is in
 * lockstep. One mutex guards the queue, the pending test hooks and the hold flags; Loop sleeps on
 * the condition variable until one of them changes.
 */
#include "platform/services/service_worker.h"

namespace platform {

// The thread starts running Loop at once, so thread_ must stay the last member, after the mutex
// and queue it uses.
ServiceWorker::ServiceWorker(Dispatcher& dispatcher) : dispatcher_(dispatcher), thread_([this] { Loop(); }) {}

ServiceWorker::~ServiceWorker() {
  dispatcher_.RunDeferred(this);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Frees a held job, without which join would wait forever.
    released_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void ServiceWorker::Enqueue(std::function<void(const Injected&)> run) {
  Injected injected;
  {
    std::lock_guard lock(mutex_);
    // Taking the hooks and resetting them in one step gives them to exactly one operation.
    injected = std::exchange(next_, Injected{});
    if (!dispatcher_.lockstep()) queue_.push_back(Job{std::move(run), injected});
  }
  if (dispatcher_.lockstep()) {
    // Runs on the main thread at its due drain, which also runs the completion it posts. A hold
    // has no worker to wait on and is dropped.
    dispatcher_.Defer(this, [run = std::move(run), injected] { run(injected); });
    return;
  }
  wake_.notify_all();
}

void ServiceWorker::FailNext(ServiceErrorKind kind, std::string message) {
  std::lock_guard lock(mutex_);
  next_.failure = ServiceError{kind, std::move(message)};
}

void ServiceWorker::CancelNext() {
  std::lock_guard lock(mutex_);
  next_.cancel = true;
}

void ServiceWorker::HoldNext() {
  std::lock_guard lock(mutex_);
  next_.hold = true;
  // Clears an earlier Release so the new hold really waits, except while stopping.
  released_ = stopping_;
}

void ServiceWorker::Release() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  wake_.notify_all();
}

bool ServiceWorker::isHolding() const {
  std::lock_guard lock(mutex_);
  return holding_;
}

void ServiceWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping with nothing left
    Job job = std::move(queue_.front());
    queue_.pop_front();
    if (job.injected.hold) {
      holding_ = true;
      wake_.wait(lock, [this] { return released_; });
      holding_ = false;
      released_ = stopping_;
    }
    // Unlocked while the job runs, so other threads can queue work or set hooks meanwhile.
    lock.unlock();
    job.run(job.injected);
    lock.lock();
  }
}

}  // namespace platform
