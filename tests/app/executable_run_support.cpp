/*
 * Drains a shell command's output through a pipe before collecting its status.
 */
#include "app/executable_run_support.h"

#include <array>
#include <cstdio>

namespace app_test {

CommandRun RunCommandLine(const std::string& commandLine) {
  CommandRun run;
  FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), read);
  // A wait status, not the bare exit code: exit 1 arrives as 256 on Linux.
  run.status = ::pclose(pipe);
  return run;
}

}  // namespace app_test
