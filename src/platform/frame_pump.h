#pragma once
// The one frame loop of a run. Every frame a run steps goes through Step(): the engine's frame,
// then the after-frame observers in the order they were added, then the presenter. The presenter
// (a renderer) shows what the frame left and reads state only. Flows that step frames of their own
// take StepFunction(), so every frame of a run passes through the same hooks.
#include <cstdint>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class Engine;

class FramePump {
 public:
  // Called after each frame with the engine's frame count.
  using Observer = std::function<void(int64_t frame)>;
  using Presenter = std::function<void(const Engine& engine)>;

  // Removes its observer when it goes (or on Reset); move-only.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset();

   private:
    friend class FramePump;
    Subscription(FramePump* pump, int id) : pump_(pump), id_(id) {}
    FramePump* pump_ = nullptr;
    int id_ = 0;
  };

  FramePump(Engine& engine, float frameStep);
  FramePump(const FramePump&) = delete;
  FramePump& operator=(const FramePump&) = delete;

  // One frame of the fixed step, or of the frame-time source's seconds when one is set.
  void Step() { Step(frameTime_ ? frameTime_() : frameStep_); }
  // One frame of `deltaSeconds` (0: a frame in which no time passes). Refused (logged) from inside
  // an observer or the presenter, whose frame has not ended.
  void Step(float deltaSeconds);
  // A callable that steps one frame of the fixed step on this pump.
  std::function<void()> StepFunction() {
    return [this] { Step(); };
  }

  // Runs after every frame from the next one on, until the subscription goes. An observer added or
  // removed during the observers' pass takes effect for the next frame.
  [[nodiscard]] Subscription Observe(Observer observer);
  // Empty: no presenter (headless).
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  // Where Step() takes each frame's seconds from; empty for the fixed step (headless). A window's
  // run reads the monotonic clock, so every flow that steps frames runs in real time.
  void SetFrameTimeSource(std::function<float()> source) { frameTime_ = std::move(source); }

  Engine& engine() { return engine_; }
  float frameStep() const { return frameStep_; }
  size_t observerCount() const;

 private:
  struct Entry {
    int id = 0;
    Observer observer;
    bool removed = false;
  };
  void Remove(int id);

  Engine& engine_;
  float frameStep_;
  std::vector<Entry> observers_;
  Presenter presenter_;
  std::function<float()> frameTime_;
  int nextId_ = 1;
  bool stepping_ = false;
};

}  // namespace platform
