#pragma once
// The worker thread of an embedded service: operations run there one after another, in the order
// they were asked, and their tasks end on the main thread through the dispatcher, so never before
// the next drain. Test hooks make the next operation fail with a chosen kind, end cancelled, or
// wait on the worker until released. The dispatcher must outlive the worker.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/dispatcher.h"
#include "platform/services/service_task.h"

namespace platform {

class ServiceWorker {
 public:
  explicit ServiceWorker(Dispatcher& dispatcher);
  // Runs what is still queued (a held operation is released), then stops.
  ~ServiceWorker();
  ServiceWorker(const ServiceWorker&) = delete;
  ServiceWorker& operator=(const ServiceWorker&) = delete;

  // Queues `work` (run on the worker; a ServiceException fails the task with its kind, any other
  // exception with Other). On the main thread, `apply` sees a successful result before the task's
  // callbacks do.
  template <class T>
  ServiceTask<T> Run(std::function<T()> work, std::function<void(const T&)> apply = {}) {
    ServiceTask<T> task;
    Dispatcher* dispatcher = &dispatcher_;
    Enqueue([task, dispatcher, work = std::move(work), apply = std::move(apply)](const Injected& injected) mutable {
      if (injected.cancel) {
        dispatcher->Post([task] { task.Cancel(); });
        return;
      }
      if (injected.failure) {
        dispatcher->Post([task, error = *injected.failure] { task.Fail(error); });
        return;
      }
      try {
        T value = work();
        dispatcher->Post([task, apply = std::move(apply), value = std::move(value)]() mutable {
          if (apply) apply(value);
          task.Succeed(std::move(value));
        });
      } catch (const ServiceException& e) {
        dispatcher->Post([task, error = ServiceError{e.kind(), e.what()}] { task.Fail(error); });
      } catch (const std::exception& e) {
        dispatcher->Post([task, error = ServiceError{ServiceErrorKind::Other, e.what()}] { task.Fail(error); });
      }
    });
    return task;
  }

  // Test hooks, taken by the next operation asked.
  void FailNext(ServiceErrorKind kind, std::string message);
  void CancelNext();
  // The next operation waits on the worker, before doing any of its work, until Release.
  void HoldNext();
  void Release();
  // A held operation has reached the worker and waits.
  bool isHolding() const;

 private:
  struct Injected {
    std::optional<ServiceError> failure;
    bool cancel = false;
    bool hold = false;
  };
  struct Job {
    std::function<void(const Injected&)> run;
    Injected injected;
  };

  void Enqueue(std::function<void(const Injected&)> run);
  void Loop();

  Dispatcher& dispatcher_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  Injected next_;
  bool released_ = false;
  bool holding_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
