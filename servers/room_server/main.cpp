// rpg_room_server --port N: the room server on a UDP port of this machine, until interrupted.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "room_server/room_server.h"

namespace {
// The handler does nothing but set this flag, which a signal handler may do; the loop in main
// reads it between polls, so an interrupt ends the server within about one 10 ms wait.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

int Usage() {
  std::fprintf(stderr, "usage: rpg_room_server --port N [--bind ADDRESS] [--rate R] [--timeout SECONDS]\n");
  return 2;
}

// The whole text must be a number in range: "80x" stops at the x and "" converts nothing, so both
// fail. A number too big for long comes back as the limit of long, which the ranges used below
// refuse.
bool Number(const char* text, long min, long max, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out >= min && out <= max;
}
}  // namespace

int main(int argc, char** argv) {
  servers::RoomServer::Options options;
  bool portGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    long value = 0;
    if (arg == "--port" && Number(argv[i + 1], 1, 65535, value)) {
      options.port = static_cast<uint16_t>(value);
      portGiven = true;
    } else if (arg == "--rate" && Number(argv[i + 1], 1, 60, value)) {
      options.serializationRate = static_cast<int>(value);
    } else if (arg == "--timeout" && Number(argv[i + 1], 1, 3600, value)) {
      options.silenceTimeoutSeconds = static_cast<double>(value);
    } else if (arg == "--bind") {
      options.bindAddress = argv[i + 1];
    } else {
      return Usage();
    }
    // Steps over the value read with this option, so the loop lands on the next option name.
    ++i;
  }
  if (!portGiven) return Usage();
  servers::RoomServer server(options);
  if (!server.Start()) return 1;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("room server at %s:%u\n", options.bindAddress.c_str(), static_cast<unsigned>(server.Port()));
  // The loop below may run for long, so a reader on a pipe gets the port line now and not when the
  // buffer fills.
  std::fflush(stdout);
  while (stopRequested == 0) server.Poll(10);
  return 0;
}
