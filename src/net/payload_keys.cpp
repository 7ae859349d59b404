#include "net/payload_keys.h"

#include <cstdlib>
#include <mutex>

#include "platform/log.h"

namespace {

// Development defaults, the only place they are written: the loopback servers and the client
// agree on them out of the box. Real servers have their own texts, given by the environment.
constexpr std::string_view kDevelopmentGameServerKey = "devGameKey00";
constexpr std::string_view kDevelopmentPlatformKey = "devPlatKey00";

bool IsKeyText(std::string_view key) {
  // Up to 32 bytes: the game-server key pads to one AES-256 key.
  if (key.empty() || key.size() > 32) return false;
  for (char c : key)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

std::string FromEnvironment(const char* variable, std::string_view fallback) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return std::string(fallback);
  if (IsKeyText(value)) return value;
  // Name the variable only: its value is the secret.
  platform::Log::Error(std::string(variable) + " is not 1 to 32 printable ASCII characters; the development default is used");
  return std::string(fallback);
}

struct Keys {
  std::mutex mutex;
  bool loaded = false;
  std::string gameServer;
  std::string platform;
};

Keys& Loaded() {
  static Keys keys;
  std::lock_guard lock(keys.mutex);
  if (!keys.loaded) {
    keys.gameServer = FromEnvironment(PayloadKeys::kGameServerKeyVariable, kDevelopmentGameServerKey);
    keys.platform = FromEnvironment(PayloadKeys::kPlatformKeyVariable, kDevelopmentPlatformKey);
    keys.loaded = true;
  }
  return keys;
}

}  // namespace

std::string PayloadKeys::GameServerKey() {
  Keys& keys = Loaded();
  std::lock_guard lock(keys.mutex);
  return keys.gameServer;
}

std::string PayloadKeys::PlatformKey() {
  Keys& keys = Loaded();
  std::lock_guard lock(keys.mutex);
  return keys.platform;
}

bool PayloadKeys::SetGameServerKey(std::string_view key) {
  if (!IsKeyText(key)) return false;
  Keys& keys = Loaded();
  std::lock_guard lock(keys.mutex);
  keys.gameServer = std::string(key);
  return true;
}

bool PayloadKeys::SetPlatformKey(std::string_view key) {
  if (!IsKeyText(key)) return false;
  Keys& keys = Loaded();
  std::lock_guard lock(keys.mutex);
  keys.platform = std::string(key);
  return true;
}

void PayloadKeys::Reset() {
  Keys& keys = Loaded();
  {
    std::lock_guard lock(keys.mutex);
    keys.loaded = false;
  }
  Loaded();
}

bool PayloadKeys::GameServerKeyIsDevelopmentDefault() { return GameServerKey() == kDevelopmentGameServerKey; }

bool PayloadKeys::PlatformKeyIsDevelopmentDefault() { return PlatformKey() == kDevelopmentPlatformKey; }
