/*
 * Runs one frame at a time: the engine, then the observers, then the presenter. The stepping_ flag
 * ties the parts together: it refuses nested steps and makes Remove mark entries instead of
 * erasing them while a step is running. A Subscription holds a plain pointer to its pump, so the
 * pump must outlive it and stay where it is.
 */
#include "platform/frame_pump.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

FramePump::Subscription::Subscription(Subscription&& other) noexcept
    : pump_(std::exchange(other.pump_, nullptr)), id_(std::exchange(other.id_, 0)) {}

FramePump::Subscription& FramePump::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // Drops the observer this subscription already held, which would otherwise stay registered
    // with nothing left to remove it.
    Reset();
    pump_ = std::exchange(other.pump_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void FramePump::Subscription::Reset() {
  if (pump_ != nullptr) pump_->Remove(id_);
  pump_ = nullptr;
  id_ = 0;
}

FramePump::FramePump(Engine& engine, float frameStep) : engine_(engine), frameStep_(frameStep) {}

void FramePump::Step(float deltaSeconds) {
  if (stepping_) {
    Log::Error("FramePump::Step: called from an after-frame observer or the presenter");
    return;
  }
  stepping_ = true;
  // Clears the flag on scope exit, so an exception from an observer or the presenter does not
  // block later steps.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{stepping_};
  engine_.RunFrame(deltaSeconds);
  const int64_t frame = engine_.clock().frameCount();
  // Those added during the pass wait for the next frame; those removed during it are skipped.
  const size_t count = observers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (observers_[i].removed) continue;
    // A copy: the observer may add others, which moves the list.
    const Observer observer = observers_[i].observer;
    observer(frame);
  }
  std::erase_if(observers_, [](const Entry& entry) { return entry.removed; });
  if (presenter_) presenter_(engine_);
}

FramePump::Subscription FramePump::Observe(Observer observer) {
  const int id = nextId_++;
  observers_.push_back({id, std::move(observer), false});
  return Subscription(this, id);
}

void FramePump::Remove(int id) {
  const auto it = std::find_if(observers_.begin(), observers_.end(), [id](const Entry& entry) { return entry.id == id; });
  if (it == observers_.end()) return;
  if (stepping_) {
    // Erasing here would shift the entries under Step's index loop and could leave fewer than its
    // saved count. A mark set by the presenter comes after the sweep and stays until the next
    // step's sweep.
    it->removed = true;
  } else {
    observers_.erase(it);
  }
}

size_t FramePump::observerCount() const {
  return static_cast<size_t>(std::count_if(observers_.begin(), observers_.end(), [](const Entry& entry) { return !entry.removed; }));
}

}  // namespace platform
