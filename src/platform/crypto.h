#pragma once
// Cryptographic primitives: SHA-256, HMAC-SHA256, AES-256-CBC with PKCS #7 and random bytes from
// OpenSSL; Rijndael with a 256-bit block and key (which OpenSSL lacks) as our own code; strict
// standard Base64; a constant-time compare. Every function may run on any thread.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<uint8_t>;
using Digest = std::array<uint8_t, 32>;

// Malformed input to a decoder or a decipher (bad Base64, a ciphertext of partial blocks, bad
// padding). Messages never carry key material.
class CryptoError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

std::span<const uint8_t> AsBytes(std::string_view text);

Digest Sha256(std::span<const uint8_t> data);
Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data);

// Fills out from the system's secure generator; throws std::runtime_error if it cannot.
void RandomBytes(std::span<uint8_t> out);
// `byteCount` secure random bytes as lowercase hexadecimal digits (two per byte).
std::string RandomHex(size_t byteCount);

// Equal length and equal bytes, in time that depends on the length only.
bool ConstantTimeEquals(std::span<const uint8_t> a, std::span<const uint8_t> b);

// Standard alphabet ("+", "/") with "=" padding.
std::string Base64Encode(std::span<const uint8_t> data);
// Strict: a length that is a multiple of 4, only the standard alphabet, "=" only as the last one or
// two characters and zero unused bits; anything else throws CryptoError.
Bytes Base64Decode(std::string_view text);

// AES-256 in CBC mode with PKCS #7 padding: a key of 32 bytes, set once, and a 16-byte IV that
// may be replaced per message. Not shareable between threads while in use.
class Aes256Cbc {
 public:
  static constexpr size_t kKeySize = 32;
  static constexpr size_t kBlockSize = 16;

  Aes256Cbc();
  ~Aes256Cbc();
  Aes256Cbc(const Aes256Cbc&) = delete;
  Aes256Cbc& operator=(const Aes256Cbc&) = delete;

  // Throws std::invalid_argument unless the key has 32 bytes.
  void SetKey(std::span<const uint8_t> key);
  bool HasKey() const { return hasKey_; }
  void GenerateIV();
  // Throws std::invalid_argument unless the IV has 16 bytes.
  void SetIV(std::span<const uint8_t> iv);
  const std::array<uint8_t, kBlockSize>& IV() const { return iv_; }

  // Appends the ciphertext of plain (always at least one padding byte) to out.
  void Encrypt(std::span<const uint8_t> plain, Bytes& out);
  // Appends the plain bytes to out; CryptoError on partial blocks or bad padding, and then out
  // is as it was.
  void Decrypt(std::span<const uint8_t> cipher, Bytes& out);

 private:
  struct Context;
  std::unique_ptr<Context> context_;
  std::array<uint8_t, kKeySize> key_{};
  std::array<uint8_t, kBlockSize> iv_{};
  bool hasKey_ = false;
};

// Rijndael with a 32-byte block and a 32-byte key (14 rounds).
class Rijndael256 {
 public:
  static constexpr size_t kBlockSize = 32;
  static constexpr size_t kKeySize = 32;

  // Throws std::invalid_argument unless the key has 32 bytes.
  explicit Rijndael256(std::span<const uint8_t> key);

  void EncryptBlock(const uint8_t* in, uint8_t* out) const;
  void DecryptBlock(const uint8_t* in, uint8_t* out) const;

  // CBC over whole blocks: the caller pads. Throws CryptoError when data is not whole blocks and
  // std::invalid_argument unless the IV has 32 bytes.
  Bytes EncryptCbc(std::span<const uint8_t> iv, std::span<const uint8_t> data) const;
  Bytes DecryptCbc(std::span<const uint8_t> iv, std::span<const uint8_t> data) const;

 private:
  static constexpr int kRounds = 14;
  static constexpr int kWords = 8 * (kRounds + 1);
  std::array<uint32_t, kWords> encryptKeys_{};
  std::array<uint32_t, kWords> decryptKeys_{};
};

}  // namespace platform::crypto
