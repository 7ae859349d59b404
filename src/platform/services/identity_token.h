#pragma once
// The identity tokens of the Google sign-in stand-in: "v1.<payload>.<signature>", the payload the
// Base64 of {"sub": subject, "email": email} and the signature the Base64 of its HMAC-SHA256 under
// the signing key. The embedded authentication accepts only tokens that verify under that key.
//
// The key is the setting RPG_IDENTITY_TOKEN_KEY (1 to 32 printable ASCII characters), read at
// first use; unset, the development default written in identity_token.cpp is used. A value that is
// no such text is refused (logged, naming the variable): then no token is issued (an empty text)
// and none verifies. The key and the tokens are never logged.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct IdentityClaims {
  std::string subject;  // the account's stable id
  std::string email;
};

class IdentityToken {
 public:
  static constexpr const char* kKeyVariable = "RPG_IDENTITY_TOKEN_KEY";

  static std::string Issue(const IdentityClaims& claims);
  // The claims of a token signed under the key; nothing for any other text.
  static std::optional<IdentityClaims> Verify(std::string_view token);
  // Tests: replaces the key read from the setting (empty: read the setting again).
  static void SetKeyForTest(std::string key);
  // The refusal of a set but invalid setting, naming the variable; none when the key is usable.
  static std::optional<std::string> SettingError();
};

}  // namespace platform
