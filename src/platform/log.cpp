/*
 * Routes log messages to one replaceable sink for the whole process, with a single mutex around
 * both calling and swapping it. LogCapture installs a sink that appends to its own list and puts
 * the previous sink back when destroyed, so nested captures must end in reverse order of their
 * creation.
 */
#include "platform/log.h"

#include <mutex>
#include <string>

#include "platform/console.h"

namespace platform {
namespace {

std::mutex& SinkMutex() {
  // Built on first use, so static initializers elsewhere can already log.
  static std::mutex m;
  return m;
}

bool g_verbose = false;

void DefaultSink(LogLevel level, std::string_view text) {
  if (level == LogLevel::Info && !g_verbose) return;
  // One write per line: a line of standard output never has a log line inside it.
  std::string line = std::string("[") + LogLevelName(level) + "] ";
  line.append(text);
  line += '\n';
  Console::WriteError(line);
}

LogSink& CurrentSink() {
  static LogSink sink = DefaultSink;
  return sink;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  // Worker threads may log; the sink itself is called under the lock so lines never interleave.
  std::lock_guard lock(SinkMutex());
  // The mutex is not recursive and is held during this call, so a sink must not call Log::Write or
  // Log::SetSink itself.
  if (CurrentSink()) CurrentSink()(level, text);
}

LogSink Log::SetSink(LogSink sink) {
  std::lock_guard lock(SinkMutex());
  LogSink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetVerbose(bool verbose) { g_verbose = verbose; }

LogCapture::LogCapture() {
  // The sink holds this, so the object must stay at its address until the destructor swaps the
  // sink out.
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& line : lines_)
    if (line.level == level) out.push_back(line.text);
  return out;
}

// The whole text must match; a substring does not count.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& line : lines_)
    if (line.level == level && line.text == text) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const auto& line : lines_)
    if (line.level == level) ++n;
  return n;
}

}  // namespace platform
