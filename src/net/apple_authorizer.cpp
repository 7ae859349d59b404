/*
 * Turns a nonce into the hexadecimal text of its hash; the login routine finishes without calling
 * its callback.
 */
#include "net/apple_authorizer.h"

#include "platform/crypto.h"

std::string AppleAuthorizer::generate_nonce(std::string_view raw_nonce) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const auto digest = platform::crypto::Sha256(platform::crypto::AsBytes(raw_nonce));
  std::string text;
  text.reserve(digest.size() * 2);
  for (uint8_t byte : digest) {
    // High half first, so the byte 0x0a gives "0a" and a leading zero is kept.
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

platform::Routine AppleAuthorizer::run_login(std::function<void(LoginResult, const std::string&)>) { co_return; }

template class MonoSingleton<AppleAuthorizer>;
