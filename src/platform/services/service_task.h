#pragma once
// The answer of a hosted game service: a task that ends once, on the main thread, with a result,
// a failure (kind and message) or a cancellation. Copies share one task. Main thread only; the
// service worker settles it through the dispatcher.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/enum_names.h"

namespace platform {

enum class ServiceErrorKind {
  Validation,      // a request the service refuses as malformed (a bad key, a value too large)
  RateLimit,       // too many requests; the same request may succeed later
  Authentication,  // a refused token, a missing or stale session
  AlreadyLinked,   // the identity already belongs to another player
  NotInitialized,  // the services were not initialised first
  Other,
};

template <class = void>
constexpr auto DescribeEnum(ServiceErrorKind) {
  using enum ServiceErrorKind;
  return platform::MakeEnumTable<ServiceErrorKind>(
      "ServiceErrorKind", {{"Validation", Validation},
                           {"RateLimit", RateLimit},
                           {"Authentication", Authentication},
                           {"AlreadyLinked", AlreadyLinked},
                           {"NotInitialized", NotInitialized},
                           {"Other", Other}});
}

struct ServiceError {
  ServiceErrorKind kind = ServiceErrorKind::Other;
  std::string message;
  // An outside provider's own status (GoogleSignInStatus for Google sign-in); 0 when none.
  int status = 0;
};

// Thrown by a service's work to fail its task with that kind.
class ServiceException : public std::runtime_error {
 public:
  ServiceException(ServiceErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  ServiceErrorKind kind() const { return kind_; }

 private:
  ServiceErrorKind kind_;
};

// The result of a task that answers nothing but its end.
struct NoResult {};

enum class ServiceTaskStatus { Pending, Succeeded, Failed, Canceled };

template <class T>
class ServiceTask {
 public:
  using Callback = std::function<void(const ServiceTask&)>;

  ServiceTask() : state_(std::make_shared<State>()) {}

  ServiceTaskStatus status() const { return state_->status; }
  bool isDone() const { return state_->status != ServiceTaskStatus::Pending; }
  bool succeeded() const { return state_->status == ServiceTaskStatus::Succeeded; }
  bool failed() const { return state_->status == ServiceTaskStatus::Failed; }
  bool canceled() const { return state_->status == ServiceTaskStatus::Canceled; }

  // The result of a succeeded task; throws std::logic_error otherwise.
  const T& result() const {
    if (!succeeded()) throw std::logic_error("the task has no result");
    return *state_->value;
  }
  // The failure of a failed task; throws std::logic_error otherwise.
  const ServiceError& error() const {
    if (!failed()) throw std::logic_error("the task did not fail");
    return *state_->error;
  }

  // Called once when the task ends; at once when it already has.
  void OnCompleted(Callback callback) const {
    if (!callback) return;
    if (isDone()) {
      callback(*this);
      return;
    }
    state_->callbacks.push_back(std::move(callback));
  }

  // Producer side: the first settle wins, later ones do nothing.
  void Succeed(T value) const {
    if (isDone()) return;
    state_->value = std::move(value);
    Finish(ServiceTaskStatus::Succeeded);
  }
  void Fail(ServiceError error) const {
    if (isDone()) return;
    state_->error = std::move(error);
    Finish(ServiceTaskStatus::Failed);
  }
  void Cancel() const {
    if (isDone()) return;
    Finish(ServiceTaskStatus::Canceled);
  }

 private:
  struct State {
    ServiceTaskStatus status = ServiceTaskStatus::Pending;
    std::optional<T> value;
    std::optional<ServiceError> error;
    std::vector<Callback> callbacks;
  };

  void Finish(ServiceTaskStatus status) const {
    state_->status = status;
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    // Kept alive while the callbacks run, even when they drop the last outside copy.
    ServiceTask self = *this;
    for (auto& callback : callbacks) callback(self);
  }

  std::shared_ptr<State> state_;
};

}  // namespace platform
