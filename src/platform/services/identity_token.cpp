#include "platform/services/identity_token.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <mutex>

#include "platform/crypto.h"
#include "platform/log.h"

namespace platform {

namespace {

// Development default, the only place it is written; real runs set the variable.
constexpr std::string_view kDevelopmentKey = "devTokenKey0";
constexpr std::string_view kPrefix = "v1.";

struct Key {
  std::mutex mutex;
  bool read = false;
  std::string text;
  // Set when the setting holds no key text: then nothing is signed or verified.
  std::string error;
};

Key& TheKey() {
  static Key key;
  return key;
}

// Unset means the development default; a value that is no key text is refused, never replaced by
// the default, which anyone can read.
void ReadSetting(Key& key) {
  key.read = true;
  key.text.clear();
  key.error.clear();
  const char* value = std::getenv(IdentityToken::kKeyVariable);
  if (value == nullptr || *value == '\0') {
    key.text = kDevelopmentKey;
    return;
  }
  std::string_view text(value);
  bool printable = text.size() <= 32;
  for (char c : text) printable = printable && c >= 0x20 && c <= 0x7e;
  if (printable) {
    key.text = text;
    return;
  }
  // Name the variable only: its value is the secret.
  key.error = std::string(IdentityToken::kKeyVariable) +
              " is set but is not 1 to 32 printable ASCII characters; no identity token is signed or accepted";
  Log::Error(key.error);
}

std::optional<std::string> CurrentKey() {
  Key& key = TheKey();
  std::lock_guard lock(key.mutex);
  if (!key.read) ReadSetting(key);
  if (!key.error.empty()) return std::nullopt;
  return key.text;
}

std::optional<std::string> Sign(std::string_view payload) {
  const std::optional<std::string> key = CurrentKey();
  if (!key) return std::nullopt;
  const crypto::Digest mac = crypto::HmacSha256(crypto::AsBytes(*key), crypto::AsBytes(payload));
  return crypto::Base64Encode(mac);
}

}  // namespace

std::string IdentityToken::Issue(const IdentityClaims& claims) {
  const std::string body = nlohmann::json{{"sub", claims.subject}, {"email", claims.email}}.dump();
  const std::string payload = crypto::Base64Encode(crypto::AsBytes(body));
  const std::optional<std::string> signature = Sign(payload);
  // Without a key no token is made; the sign-in that asked for one gets none.
  if (!signature) return {};
  return std::string(kPrefix) + payload + "." + *signature;
}

std::optional<IdentityClaims> IdentityToken::Verify(std::string_view token) {
  if (!token.starts_with(kPrefix)) return std::nullopt;
  token.remove_prefix(kPrefix.size());
  const size_t dot = token.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view payload = token.substr(0, dot);
  const std::optional<std::string> expected = Sign(payload);
  if (!expected) return std::nullopt;
  if (!crypto::ConstantTimeEquals(crypto::AsBytes(*expected), crypto::AsBytes(token.substr(dot + 1))))
    return std::nullopt;
  try {
    const crypto::Bytes body = crypto::Base64Decode(payload);
    const auto json = nlohmann::json::parse(body.begin(), body.end());
    IdentityClaims claims{json.at("sub").get<std::string>(), json.value("email", std::string())};
    if (claims.subject.empty()) return std::nullopt;
    return claims;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void IdentityToken::SetKeyForTest(std::string key) {
  Key& k = TheKey();
  std::lock_guard lock(k.mutex);
  if (key.empty()) {
    k.read = false;
    return;
  }
  k.read = true;
  k.text = std::move(key);
  k.error.clear();
}

std::optional<std::string> IdentityToken::SettingError() {
  CurrentKey();
  Key& k = TheKey();
  std::lock_guard lock(k.mutex);
  if (k.error.empty()) return std::nullopt;
  return k.error;
}

}  // namespace platform
