/*
 * Runs an Xvfb process for a test suite, learns its display number through a pipe and sets this
 * process's environment to use it. The suite's tests share one server: suite set-up starts it,
 * each test's set-up skips when there is none, and suite tear-down deletes it, which stops the
 * process.
 */
#include "support/xvfb_fixture.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace xvfb_test {

XvfbServer* XvfbTest::server_ = nullptr;
std::string XvfbTest::reason_;

bool XvfbServer::Start(int width, int height, std::string* reason) {
  int fds[2];
  if (pipe(fds) != 0) {
    *reason = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(fds[1]);
  const pid_t pid = fork();
  if (pid < 0) {
    *reason = std::string("fork: ") + std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    // Its chatter stays out of the test output.
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only when execlp fails. _exit leaves the exit handlers and stdio buffers copied from
    // the parent alone.
    _exit(127);
  }
  // While the parent held its own write end, a dead server would never show as the end of the
  // pipe.
  close(fds[1]);
  pid_ = pid;
  // The server writes its display number once it accepts clients.
  std::string number;
  int exitStatus = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fds[0], POLLIN, 0};
    // With nothing to read for 100 ms, a look without waiting finds out whether the server has
    // ended.
    if (poll(&p, 1, 100) <= 0) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        break;
      }
      continue;
    }
    char buffer[32];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) {
      // The pipe closed without a display: the server ended (127: no Xvfb to run).
      int status = 0;
      if (waitpid(pid_, &status, 0) == pid_) {
        pid_ = -1;
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      break;
    }
    number.append(buffer, static_cast<size_t>(n));
    // The number can arrive in pieces, so reading goes on until the newline.
    if (number.find('\n') != std::string::npos) break;
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (number.empty()) {
    *reason = pid_ >= 0          ? "Xvfb named no display within 10 s"
              : exitStatus == 127 ? "Xvfb is not installed"
                                  : "Xvfb exited with status " + std::to_string(exitStatus);
    // Ends a server that is still running after the deadline; one already reaped has set pid_ to
    // -1, and this does nothing.
    Stop();
    return false;
  }
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}

void XvfbServer::Stop() {
  // Also makes a second call harmless. kill with -1 would signal every process it may reach.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

void XvfbTest::SetUpTestSuite() {
  server_ = new XvfbServer();
  reason_.clear();
  if (!server_->Start(1280, 720, &reason_)) {
    delete server_;
    server_ = nullptr;
  }
}

void XvfbTest::TearDownTestSuite() {
  delete server_;
  server_ = nullptr;
}

void XvfbTest::SetUp() {
  if (server_ == nullptr) GTEST_SKIP() << "no X server could be started: " << reason_;
}

}  // namespace xvfb_test
