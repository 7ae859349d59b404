#pragma once
// An Xvfb server on a free display for the benchmarks that draw whole frames, started once per
// process and stopped at exit; SDL is pointed at it with its software renderer.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

class Xvfb {
 public:
  static bool Ensure(std::string& reason) {
    static Xvfb server;
    reason = server.reason_;
    return server.pid_ > 0;
  }
  ~Xvfb() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  Xvfb() {
    int fds[2];
    if (pipe(fds) != 0) {
      reason_ = "pipe failed";
      return;
    }
    const std::string fd = std::to_string(fds[1]);
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char buffer[16] = {};
    const ssize_t n = pid_ > 0 ? read(fds[0], buffer, sizeof buffer - 1) : -1;
    close(fds[0]);
    if (n <= 0) {
      reason_ = "Xvfb did not start";
      if (pid_ > 0) waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return;
    }
    std::string display(":");
    display.append(buffer, static_cast<size_t>(n));
    while (!display.empty() && display.back() == '\n') display.pop_back();
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  pid_t pid_ = -1;
  std::string reason_;
};

}  // namespace bench
