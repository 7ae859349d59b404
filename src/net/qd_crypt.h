#pragma once
// The platform payload cipher: Rijndael with a 256-bit block and key in CBC mode, zero padding,
// keyed by SHA-256 of the key text, authenticated by HMAC-SHA256 over the ciphertext. The
// envelope is Base64(ciphertext | IV | MAC). Keeps nothing between calls: any thread.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class QDCrypt {
 public:
  static constexpr int HMAC_SIZE = 32;

  // The envelope of input; ivSize must be the block size, 32.
  static std::string AESEncrypt256(std::string_view input, std::string_view key, int ivSize);
  // Appends the plain text of the envelope to output, zero padding included. A MAC that does not
  // match logs "hmac error - indata : " and appends nothing. Input that is not Base64, shorter than
  // IV and MAC or not whole blocks throws std::invalid_argument.
  static void AESDecrypt256(std::string_view input, std::string_view key, int ivSize, std::string& output);
  static std::string AESDecrypt256(std::string_view input, std::string_view key, int ivSize);

  static std::array<uint8_t, 32> getSha256Hash(std::string_view text);
  static void setRandIV(std::span<uint8_t> bytes);
  // HMAC-SHA256 of bytes keyed with SHA-256 of the key text.
  static std::array<uint8_t, 32> GenerateNewHMAC(std::string_view key, std::span<const uint8_t> bytes);
  // Equal when both hold the same 32 bytes; the time taken does not depend on where they differ.
  static bool checkHmac(std::span<const uint8_t> received, std::span<const uint8_t> computed);
};
