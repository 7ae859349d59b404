#pragma once
// Settings of the platform-server client, read once from the environment with one default each:
// the server's address and the platform code sent in the platform block. The payload key texts are
// PayloadKeys' (the platform key and, for the one-shot post, the service key).
#include <cstdint>
#include <string>

struct PlatformServerSettings {
  static constexpr const char* kUrlVariable = "RPG_PLATFORM_URL";
  static constexpr const char* kPlatformCodeVariable = "RPG_PLATFORM_CODE";

  // The loopback platform server's usual place; the executable sets the one it started.
  std::string url = "http://127.0.0.1:8700";
  // The operating system's number in the platform block (1: Android).
  int32_t platformCode = 1;

  // The environment's values over the defaults; a value that does not read is logged (by its
  // variable name) and the default kept.
  static PlatformServerSettings FromEnvironment();
  static const PlatformServerSettings& Current();
};
