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
  std::string text;
};

Key& TheKey() {
  static Key key;
  return key;
}

std::string ReadSetting() {
  const char* value = std::getenv(IdentityToken::kKeyVariable);
  if (value == nullptr || *value == '\0') return std::string(kDevelopmentKey);
  std::string_view text(value);
  bool printable = text.size() <= 32;
  for (char c : text) printable = printable && c >= 0x20 && c <= 0x7e;
  if (printable) return std::string(text);
  // Name the variable only: its value is the secret.
  Log::Error(std::string(IdentityToken::kKeyVariable) +
             " is not 1 to 32 printable ASCII characters; the development default is used");
  return std::string(kDevelopmentKey);
}

std::string CurrentKey() {
  Key& key = TheKey();
  std::lock_guard lock(key.mutex);
  if (key.text.empty()) key.text = ReadSetting();
  return key.text;
}

std::string Sign(std::string_view payload) {
  const std::string key = CurrentKey();
  const crypto::Digest mac = crypto::HmacSha256(crypto::AsBytes(key), crypto::AsBytes(payload));
  return crypto::Base64Encode(mac);
}

}  // namespace

std::string IdentityToken::Issue(const IdentityClaims& claims) {
  const std::string body = nlohmann::json{{"sub", claims.subject}, {"email", claims.email}}.dump();
  const std::string payload = crypto::Base64Encode(crypto::AsBytes(body));
  return std::string(kPrefix) + payload + "." + Sign(payload);
}

std::optional<IdentityClaims> IdentityToken::Verify(std::string_view token) {
  if (!token.starts_with(kPrefix)) return std::nullopt;
  token.remove_prefix(kPrefix.size());
  const size_t dot = token.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view payload = token.substr(0, dot);
  const std::string expected = Sign(payload);
  if (!crypto::ConstantTimeEquals(crypto::AsBytes(expected), crypto::AsBytes(token.substr(dot + 1))))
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
  k.text = std::move(key);
}

}  // namespace platform
