#pragma once
// The developer log facade: every line goes unchanged to the engine log, with no filter or prefix.
#include <exception>
#include <string_view>

#include "core/composite_format.h"
#include "platform/log.h"

class LogUtil {
 public:
  LogUtil() = delete;

  static void Log(std::string_view message) { platform::Log::Info(message); }
  static void LogWarning(std::string_view message) { platform::Log::Warning(message); }
  static void LogError(std::string_view message) { platform::Log::Error(message); }
  static void LogException(const std::exception& exception) { platform::Log::Exception(exception.what()); }

  // Information line of a composite format ("{0}") filled with the arguments.
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    platform::Log::Info(core::Format(format, args...));
  }
};
