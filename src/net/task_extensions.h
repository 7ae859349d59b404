#pragma once
// A service task seen from a routine: the routine waits, frame by frame, until the task ends, then
// hands its result on. A failed or cancelled task is logged and hands on nothing.
#include <functional>
#include <utility>

#include "core/log_util.h"
#include "platform/routine.h"
#include "platform/services/service_task.h"

class TaskExtensions {
 public:
  template <class T>
  static platform::Routine AsCoroutine(platform::ServiceTask<T> task, std::function<void(const T&)> onResult) {
    if (!task.isDone()) co_await task;
    if (task.failed()) {
      LogUtil::LogError("task failed: " + platform::EnumToString(task.error().kind) + " " + task.error().message);
      co_return;
    }
    if (task.canceled()) {
      LogUtil::LogError("task canceled");
      co_return;
    }
    if (onResult) onResult(task.result());
  }
};
