#pragma once
// Resumable per-frame routines: C++20 coroutines started on a component and resumed by the engine.
//
//   platform::Routine Blink() {
//     while (true) { Toggle(); co_await platform::WaitForSeconds{0.5f}; }
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once up to its first wait. Every wait except a nested routine suspends
// at least until the routine phase of the next frame; an end-of-frame wait until the end of the
// current frame. Awaiting a Routine runs it inline and continues as soon as it finishes. A routine
// stops when its owner's node is deactivated or the owner is destroyed (not when the component is
// merely disabled), and stopping frees its frames, nested ones included. An exception escaping a
// routine is logged and ends it.
//
// Routine bodies that are lambdas must not capture: the lambda object dies before the frame does.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Component;
class Engine;
class Routine;

// Next frame, after the updates.
struct NextFrame {};
// The end of the current frame, after the late updates.
struct EndOfFrame {};
// Scaled time: does not advance while the time scale is 0.
struct WaitForSeconds {
  float seconds = 0.0f;
};
// Unscaled real time.
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
// Checked once per frame from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// Any copyable handle of an asynchronous operation with isDone() can be awaited.
template <class T>
concept AsyncAwaitable = std::copy_constructible<T> && requires(const T& op) {
  { op.isDone() } -> std::convertible_to<bool>;
};

namespace detail {

struct RoutineState;

struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, Realtime, Predicate, Routine };
  // Out of line, beside Suspend: every routine's waits make and move them.
  RoutineWait();
  RoutineWait(Kind k);
  RoutineWait(const RoutineWait&);
  RoutineWait(RoutineWait&&) noexcept;
  RoutineWait& operator=(const RoutineWait&);
  RoutineWait& operator=(RoutineWait&&) noexcept;
  ~RoutineWait();

  Kind kind = Kind::None;
  int64_t frameSet = 0;             // frame in which the wait began
  uint64_t endOfFrameEpoch = 0;     // end-of-frame phases begun when the wait began
  double until = 0.0;               // ScaledTime, Realtime
  std::function<bool()> ready;      // Predicate
  std::weak_ptr<RoutineState> other;  // Routine
};

// Records the wait and where to resume; defined beside the engine's scheduler.
void Suspend(RoutineState* state, std::coroutine_handle<> at, RoutineWait wait);

struct WaitAwaiter {
  RoutineState* state;
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { Suspend(state, h, std::move(wait)); }
  void await_resume() const noexcept {}
};

}  // namespace detail

// Names a started routine; it does not own it. Empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // Started and neither finished nor stopped.
  bool IsRunning() const;
  bool IsSet() const { return set_; }

 private:
  friend class Engine;
  friend class Routine;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)), set_(true) {}

  std::weak_ptr<detail::RoutineState> state_;
  bool set_ = false;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct NestedAwaiter {
    promise_type* parent;
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume();
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;
    Handle parent;  // resumed when this frame finishes
    Handle child;   // nested routine being awaited; owned
    std::exception_ptr exception;

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type() {
      if (child) child.destroy();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { exception = std::current_exception(); }

    detail::WaitAwaiter await_transform(NextFrame) { return {state, {detail::RoutineWait::Kind::NextFrame}}; }
    detail::WaitAwaiter await_transform(EndOfFrame) { return {state, {detail::RoutineWait::Kind::EndOfFrame}}; }
    detail::WaitAwaiter await_transform(WaitForSeconds w) {
      detail::RoutineWait wait{detail::RoutineWait::Kind::ScaledTime};
      wait.until = w.seconds;  // made absolute on suspension
      return {state, std::move(wait)};
    }
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime w) {
      detail::RoutineWait wait{detail::RoutineWait::Kind::Realtime};
      wait.until = w.seconds;
      return {state, std::move(wait)};
    }
    detail::WaitAwaiter await_transform(WaitUntil w) {
      detail::RoutineWait wait{detail::RoutineWait::Kind::Predicate};
      wait.ready = std::move(w.predicate);
      return {state, std::move(wait)};
    }
    detail::WaitAwaiter await_transform(WaitWhile w) {
      detail::RoutineWait wait{detail::RoutineWait::Kind::Predicate};
      if (w.predicate) wait.ready = [p = std::move(w.predicate)] { return !p(); };
      return {state, std::move(wait)};
    }
    // Another started routine: resumes once it has finished or been stopped.
    detail::WaitAwaiter await_transform(const RoutineHandle& other) {
      detail::RoutineWait wait{detail::RoutineWait::Kind::Routine};
      wait.other = other.state_;
      return {state, std::move(wait)};
    }
    template <AsyncAwaitable Op>
    detail::WaitAwaiter await_transform(const Op& op) {
      detail::RoutineWait wait{detail::RoutineWait::Kind::Predicate};
      wait.ready = [op] { return static_cast<bool>(op.isDone()); };
      return {state, std::move(wait)};
    }
    // A nested routine runs inline; its exception rethrows here.
    NestedAwaiter await_transform(Routine&& nested) { return {this, nested.Release()}; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }

 private:
  friend class Engine;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

namespace detail {

// One started routine: its root frame, where to resume and what it waits for.
struct RoutineState {
  Engine* engine = nullptr;
  Component* owner = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> resumePoint;
  RoutineWait wait;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState() { FreeFrames(); }
  void FreeFrames() {
    if (root) std::exchange(root, {}).destroy();
    resumePoint = {};
  }
};

}  // namespace detail

inline bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s != nullptr && !s->finished;
}

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (h.promise().parent) return h.promise().parent;
  return std::noop_coroutine();
}

inline std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle h) noexcept {
  parent->child = child;
  child.promise().parent = h;
  child.promise().state = parent->state;
  return child;
}

inline void Routine::NestedAwaiter::await_resume() {
  if (!child) return;
  std::exception_ptr e = std::exchange(child.promise().exception, nullptr);
  parent->child = {};
  child.destroy();
  child = {};
  if (e) std::rethrow_exception(e);
}

}  // namespace platform
