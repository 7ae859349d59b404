#include "platform/console.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"

namespace {

constexpr int kLines = 200;

std::string DemoLine(int i) { return "demo line " + std::to_string(i) + " " + std::string(900 + 37 * i, 'x'); }

// In a child whose standard output and standard error are one pipe, as `2>&1` joins them: long
// lines printed in several parts, a log line between the parts of each, and a worker that logs
// while the lines are printed.
[[noreturn]] void PrintIntoOnePipe(int writeEnd) {
  std::fflush(stdout);
  ::dup2(writeEnd, STDOUT_FILENO);
  ::dup2(writeEnd, STDERR_FILENO);
  ::close(writeEnd);
  platform::Console::KeepLinesWhole();
  platform::Log::SetVerbose(false);
  std::thread worker([] {
    for (int i = 0; i < kLines; ++i) platform::Log::Warning("worker " + std::to_string(i));
  });
  for (int i = 0; i < kLines; ++i) {
    const std::string line = DemoLine(i);
    const size_t half = line.size() / 2;
    std::printf("%.*s", static_cast<int>(half), line.c_str());
    platform::Log::Error("between the parts of " + std::to_string(i));
    std::printf("%s\n", line.c_str() + half);
  }
  worker.join();
  std::fflush(stdout);
  std::_Exit(0);
}

TEST(Console, LogLinesLandBetweenWholeLinesOfStandardOutput) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    PrintIntoOnePipe(fds[1]);
  }
  ::close(fds[1]);
  std::string joined;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) joined.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  std::istringstream lines(joined);
  std::vector<std::string> demo;
  int errors = 0, warnings = 0, lastError = -1;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("[error] between the parts of ")) {
      const int i = std::stoi(line.substr(29));
      EXPECT_EQ(i, lastError + 1);
      // The log line comes before the line it was written inside, never after the next one.
      EXPECT_EQ(static_cast<int>(demo.size()), i) << line;
      lastError = i;
      ++errors;
    } else if (line.starts_with("[warning] worker ")) {
      ++warnings;
    } else {
      EXPECT_EQ(line.find('['), std::string::npos) << "a log line inside a printed line: " << line.substr(0, 200);
      demo.push_back(line);
    }
  }
  EXPECT_EQ(errors, kLines);
  EXPECT_EQ(warnings, kLines);
  ASSERT_EQ(demo.size(), static_cast<size_t>(kLines));
  for (int i = 0; i < kLines; ++i) EXPECT_EQ(demo[static_cast<size_t>(i)], DemoLine(i));
}

}  // namespace
