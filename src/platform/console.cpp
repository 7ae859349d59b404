#include "platform/console.h"

#include <cstdio>

namespace platform {
namespace {

// Larger than any line the game prints, so that a line is never flushed in parts.
constexpr size_t kStdoutBufferSize = size_t{1} << 20;

}  // namespace

void Console::KeepLinesWhole() {
  static char buffer[kStdoutBufferSize];
  std::fflush(stdout);
  std::setvbuf(stdout, buffer, _IOLBF, sizeof buffer);
}

void Console::WriteError(std::string_view lines) {
  // Standard output's own lock: its line writes and this one never overlap in a shared pipe.
  ::flockfile(stdout);
  std::fwrite(lines.data(), 1, lines.size(), stderr);
  std::fflush(stderr);
  ::funlockfile(stdout);
}

}  // namespace platform
