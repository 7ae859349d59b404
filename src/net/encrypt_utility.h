#pragma once
// The game-server body cipher: AES-256-CBC with PKCS #7, keyed by the key text padded with zeros
// to 32 bytes, authenticated by HMAC-SHA256 over the ciphertext. The envelope is
// Base64(ciphertext | MAC | IV). One shared cipher object and byte buffer serve every call; the
// game calls it from the main thread (a lock keeps stray callers apart).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class EncryptUtility {
 public:
  static constexpr int KEY_SIZE = 256;
  static constexpr int IV_LENGTH = 16;
  static constexpr int SHA2_LENGTH = 32;

  // The key text: the setting of PayloadKeys (never logged).
  static std::string SECRET_KEY();

  static std::string Encrypt(std::string_view plain);
  // Empties result, then fills it with the plain text. A MAC that does not match logs
  // "Hmac Check Failed" and leaves result empty; so does a failed decipher (logged). A length of
  // 1 modulo 4 throws "Illegal base64url string!"; input that is not Base64, shorter than MAC and
  // IV or not whole blocks throws std::invalid_argument.
  static void Decrypt(std::string_view encrypted, std::string& result);

  // The UTF-8 bytes of secret, followed by zeros up to bitCount / 8 bytes when shorter.
  static std::vector<uint8_t> ToPadded(std::string_view secret, int bitCount);
  static std::array<uint8_t, 32> GenerateHmac(std::span<const uint8_t> bytes);
  // Restores missing "=" padding: remainder 2 gets "==", 3 gets "="; remainder 1 throws.
  static std::string RecoverPadding(std::string_view text);
};
