#include "net/payload_keys.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "platform/log.h"
#include "platform/services/identity_token.h"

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

// One key: its text, or the refusal of a setting that holds no key text.
struct Key {
  std::string text;
  std::string error;
};

// Unset means the development default. A value that is no key text is refused, never replaced by
// the default: that one is public, and a deployment that meant its own key would speak it unawares.
Key FromEnvironment(const char* variable, std::string_view fallback) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return {std::string(fallback), {}};
  if (IsKeyText(value)) return {value, {}};
  // Name the variable only: its value is the secret.
  Key refused{{}, std::string(variable) + " is set but is not 1 to 32 printable ASCII characters; nothing is enciphered with it"};
  platform::Log::Error(refused.error);
  return refused;
}

struct Keys {
  std::mutex mutex;
  bool loaded = false;
  Key gameServer;
  Key platform;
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

std::string Text(Key Keys::*which) {
  Keys& keys = Loaded();
  std::lock_guard lock(keys.mutex);
  const Key& key = keys.*which;
  if (!key.error.empty()) throw std::runtime_error(key.error);
  return key.text;
}

bool Set(Key Keys::*which, std::string_view text) {
  if (!IsKeyText(text)) return false;
  Keys& keys = Loaded();
  std::lock_guard lock(keys.mutex);
  keys.*which = {std::string(text), {}};
  return true;
}

bool IsDefault(Key Keys::*which, std::string_view fallback) {
  Keys& keys = Loaded();
  std::lock_guard lock(keys.mutex);
  const Key& key = keys.*which;
  return key.error.empty() && key.text == fallback;
}

}  // namespace

std::string PayloadKeys::GameServerKey() { return Text(&Keys::gameServer); }

std::string PayloadKeys::PlatformKey() { return Text(&Keys::platform); }

bool PayloadKeys::SetGameServerKey(std::string_view key) { return Set(&Keys::gameServer, key); }

bool PayloadKeys::SetPlatformKey(std::string_view key) { return Set(&Keys::platform, key); }

void PayloadKeys::Reset() {
  Keys& keys = Loaded();
  {
    std::lock_guard lock(keys.mutex);
    keys.loaded = false;
  }
  Loaded();
}

std::optional<std::string> PayloadKeys::SettingError() {
  Keys& keys = Loaded();
  {
    std::lock_guard lock(keys.mutex);
    if (!keys.gameServer.error.empty()) return keys.gameServer.error;
    if (!keys.platform.error.empty()) return keys.platform.error;
  }
  return platform::IdentityToken::SettingError();
}

bool PayloadKeys::GameServerKeyIsDevelopmentDefault() { return IsDefault(&Keys::gameServer, kDevelopmentGameServerKey); }

bool PayloadKeys::PlatformKeyIsDevelopmentDefault() { return IsDefault(&Keys::platform, kDevelopmentPlatformKey); }
