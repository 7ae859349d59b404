#pragma once
// A shared handle to work that finishes over frames (a scene load, later asset loads). Copies see
// the same operation. Main thread only.
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class AsyncOperation {
 public:
  using Callback = std::function<void(const AsyncOperation&)>;

  // A new operation, not done, progress 0.
  AsyncOperation();

  // 0..1; 1 once done (unless it failed).
  float progress() const { return state_->progress; }
  bool isDone() const { return state_->done; }
  // Done without doing its work (an unknown scene, for one).
  bool failed() const { return state_->failed; }

  // Called once when the operation is done; at once when it already is.
  void OnCompleted(Callback callback) const;

  // Producer side. Progress is clamped to 0..1 and ignored once done.
  void SetProgress(float progress) const;
  // Progress 1, done, callbacks in the order they were added. Later calls do nothing.
  void Complete() const;
  // Done and failed; progress stays where it was.
  void Fail() const;

  friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a.state_ == b.state_; }

 private:
  struct State {
    float progress = 0.0f;
    bool done = false;
    bool failed = false;
    std::vector<Callback> callbacks;
  };
  void Finish() const;

  std::shared_ptr<State> state_;
};

}  // namespace platform
