// The demo's seeded run as a new player starts it, its two streams joined as a terminal joins them:
// the log's lines stay whole between the demo's, and it prints no error it does not mean to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/executable_run_support.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

struct ExpectedError {
  std::regex text;  // the whole text after "[error] "
  const char* reason;
};

// The errors a seeded run may print on purpose, each with why; any other error line fails the test.
// The sample content names only what it ships, so none comes from it.
const std::vector<ExpectedError>& ExpectedErrors() {
  static const std::vector<ExpectedError> list = {
      {std::regex(R"(rewarded ad failed to load : No fill\.)"),
       "the demo has the first video provider find no ad after a watched video, so that the second plays the next"},
  };
  return list;
}

class DemoLogLinesTest : public ::testing::Test {
 protected:
  DemoLogLinesTest() : data_(fs::temp_directory_path() / ("rpg_demo_log_lines_" + std::to_string(::getpid()))) {
    fs::remove_all(data_);
  }
  ~DemoLogLinesTest() override {
    std::error_code ignored;
    fs::remove_all(data_, ignored);
  }

  fs::path data_;
};

TEST_F(DemoLogLinesTest, ASeededRunPrintsWholeLinesAndOnlyTheErrorsItMeans) {
  const fs::path exe = fs::path(test_paths::BuildDir()) / "rpg";
  ASSERT_TRUE(fs::exists(exe)) << exe;
  const app_test::CommandRun run =
      app_test::RunCommandLine("'" + exe.string() + "' --seed 11 --minutes 3 --data-dir '" + data_.string() + "' 2>&1");
  const std::string& out = run.out;
  ASSERT_EQ(run.status, 0) << out;
  ASSERT_NE(out.find("fixed_steps="), std::string::npos) << "the run did not end with its summary\n" << out;

  std::istringstream lines(out);
  std::vector<std::string> unexpected;
  int logLines = 0;
  for (std::string line; std::getline(lines, line);) {
    for (const char* level : {"[info] ", "[warning] ", "[error] ", "[exception] "}) {
      const size_t at = line.find(level);
      EXPECT_TRUE(at == std::string::npos || at == 0) << "a log line inside a line of the demo: " << line;
      if (at == 0) ++logLines;
    }
    EXPECT_FALSE(line.starts_with("[exception] ")) << line;
    if (!line.starts_with("[error] ")) continue;
    const std::string text = line.substr(8);
    bool known = false;
    for (const ExpectedError& expected : ExpectedErrors()) known = known || std::regex_match(text, expected.text);
    if (!known) unexpected.push_back(line);
  }
  EXPECT_GT(logLines, 0) << "the joined stream holds the log's lines (the remote settings' warnings at least)";
  std::string list;
  for (const std::string& line : unexpected) list += line + "\n";
  EXPECT_TRUE(unexpected.empty()) << "errors the demo does not mean to print:\n" << list;
}

}  // namespace
