#pragma once
// An X server for the window tests: Xvfb on a free display (it picks one and reports it through
// -displayfd), started once per test suite, with SDL set to the software renderer. Without it the
// tests skip with "no X server could be started: <reason>".
#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>

namespace xvfb_test {

class XvfbServer {
 public:
  // Starts the server and points DISPLAY at it; false with the reason when it cannot.
  bool Start(int width, int height, std::string* reason);
  void Stop();
  ~XvfbServer() { Stop(); }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

class XvfbTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // Skips the test when the suite's server did not start.
  void SetUp() override;

  static XvfbServer* server_;
  static std::string reason_;
};

}  // namespace xvfb_test
