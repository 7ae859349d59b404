#pragma once
// Runs a shell command line, as the tests of the built executable do, and reads its standard output
// whole.
#include <string>

namespace app_test {

struct CommandRun {
  int status = -1;  // as pclose gives it; -1 when the command could not start
  std::string out;
};

CommandRun RunCommandLine(const std::string& commandLine);

}  // namespace app_test
