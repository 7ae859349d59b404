/*
 * Moves one shared state from pending to done: callbacks queue in it until Complete or Fail sets
 * the outcome, then Finish runs them.
 */
#include "platform/async_operation.h"

#include <cmath>

namespace platform {

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

void AsyncOperation::OnCompleted(Callback callback) const {
  if (!callback) return;
  if (state_->done) {
    callback(*this);
    return;
  }
  state_->callbacks.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) const {
  // Without the finite check, fmax would turn a NaN into 0 and reset the progress.
  if (state_->done || !std::isfinite(progress)) return;
  state_->progress = std::fmin(1.0f, std::fmax(0.0f, progress));
}

void AsyncOperation::Complete() const {
  if (state_->done) return;
  state_->progress = 1.0f;
  Finish();
}

void AsyncOperation::Fail() const {
  if (state_->done) return;
  state_->failed = true;
  Finish();
}

void AsyncOperation::Finish() const {
  // Set before the callbacks run, so a Complete or Fail called from one returns at once.
  state_->done = true;
  // Callbacks may add callbacks (run at once, the operation being done) or drop handles.
  std::vector<Callback> callbacks = std::move(state_->callbacks);
  state_->callbacks.clear();
  for (auto& callback : callbacks) callback(*this);
}

}  // namespace platform
