#pragma once
// The process's two text streams, which a player's terminal or a log file often joins into one:
// standard output and standard error meet only between whole lines.
#include <string_view>

namespace platform {

class Console {
 public:
  // Standard output keeps a line until its newline and then writes it at once (lines up to 1 MiB
  // stay whole). Call before anything is printed.
  static void KeepLinesWhole();
  // Writes whole lines to standard error in one write, never while another thread writes standard
  // output. A line that standard output is still building is not cut: it follows once complete.
  static void WriteError(std::string_view lines);
};

}  // namespace platform
