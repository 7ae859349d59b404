/*
 * Turns a plain text into the game server's envelope and back. Encrypt and Decrypt share one
 * process-wide cipher, buffer and key, which Locked hands out under a mutex, deriving the key
 * again when its setting has changed. Encrypt makes a new IV, enciphers, then adds MAC and IV;
 * Decrypt undoes the Base64, checks the MAC and only then deciphers.
 */
#include "net/encrypt_utility.h"

#include <mutex>

#include "net/payload_keys.h"
#include "net/payload_text.h"
#include "platform/crypto.h"
#include "platform/log.h"

namespace {

namespace crypto = platform::crypto;

// The shared cipher object, byte buffer and padded key (re-derived when the key setting changes).
struct Shared {
  std::mutex mutex;
  crypto::Aes256Cbc _aes;
  crypto::Bytes _bytes;
  std::vector<uint8_t> _paddedSecretKey;
  std::string keyText;
};

// The caller's lock guards the returned reference, so it must live as long as the reference is
// used, and a thread holding it must not call Locked again.
Shared& Locked(std::unique_lock<std::mutex>& lock) {
  static Shared shared;
  lock = std::unique_lock(shared.mutex);
  std::string key = EncryptUtility::SECRET_KEY();
  if (!shared._aes.HasKey() || key != shared.keyText) {
    shared._paddedSecretKey = EncryptUtility::ToPadded(key, EncryptUtility::KEY_SIZE);
    // PayloadKeys keeps the text within 32 bytes, so the padded key is always 32 bytes.
    shared._aes.SetKey(shared._paddedSecretKey);
    shared.keyText = std::move(key);
  }
  return shared;
}

constexpr size_t kMac = EncryptUtility::SHA2_LENGTH;
constexpr size_t kIv = EncryptUtility::IV_LENGTH;

}  // namespace

std::string EncryptUtility::SECRET_KEY() { return PayloadKeys::GameServerKey(); }

std::string EncryptUtility::Encrypt(std::string_view plain) {
  std::unique_lock<std::mutex> lock;
  Shared& s = Locked(lock);
  s._aes.GenerateIV();
  s._bytes.clear();
  s._aes.Encrypt(crypto::AsBytes(plain), s._bytes);
  // Taken while the buffer holds only ciphertext: after the appends it would cover MAC and IV too,
  // and Decrypt would refuse it. A 5-byte text becomes 16 + 32 + 16 = 64 bytes, or 88 Base64
  // characters.
  const auto mac = crypto::HmacSha256(s._paddedSecretKey, s._bytes);
  s._bytes.insert(s._bytes.end(), mac.begin(), mac.end());
  s._bytes.insert(s._bytes.end(), s._aes.IV().begin(), s._aes.IV().end());
  return crypto::Base64Encode(s._bytes);
}

void EncryptUtility::Decrypt(std::string_view encrypted, std::string& result) {
  result.clear();
  // A padded text is decoded in place; only a shortened one is copied to restore its "=".
  const crypto::Bytes data =
      crypto::Base64Decode(encrypted.size() % 4 == 0 ? encrypted : std::string_view(RecoverPadding(encrypted)));
  if (data.size() < kMac + kIv) throw crypto::CryptoError("game-server envelope shorter than MAC and IV");
  // For 64 bytes n is 16: ciphertext from 0, MAC from 16, IV from 48.
  const size_t n = data.size() - kMac - kIv;
  if (n % crypto::Aes256Cbc::kBlockSize != 0)
    throw crypto::CryptoError("game-server ciphertext is not whole 16-byte blocks");
  const std::span<const uint8_t> all(data);
  std::unique_lock<std::mutex> lock;
  Shared& s = Locked(lock);
  if (!crypto::ConstantTimeEquals(all.subspan(n, kMac), crypto::HmacSha256(s._paddedSecretKey, all.first(n)))) {
    platform::Log::Error("Hmac Check Failed");
    return;
  }
  s._aes.SetIV(all.subspan(n + kMac, kIv));
  s._bytes.clear();
  try {
    s._aes.Decrypt(all.first(n), s._bytes);
  } catch (const crypto::CryptoError& e) {
    platform::Log::Error(std::string("Decrypt failed: ") + e.what());
    return;
  }
  payload_text::AppendUtf8Text(result, s._bytes);
}

// For 256 bits a 20-byte secret gains 12 zeros; a longer secret is not cut, and a bitCount of zero
// or less adds nothing.
std::vector<uint8_t> EncryptUtility::ToPadded(std::string_view secret, int bitCount) {
  std::vector<uint8_t> bytes(secret.begin(), secret.end());
  const size_t size = bitCount > 0 ? static_cast<size_t>(bitCount / 8) : 0;
  if (bytes.size() < size) bytes.resize(size, 0);
  return bytes;
}

std::array<uint8_t, 32> EncryptUtility::GenerateHmac(std::span<const uint8_t> bytes) {
  std::unique_lock<std::mutex> lock;
  return crypto::HmacSha256(Locked(lock)._paddedSecretKey, bytes);
}

std::string EncryptUtility::RecoverPadding(std::string_view text) {
  switch (text.size() % 4) {
    case 0: return std::string(text);
    case 2: return std::string(text) + "==";
    case 3: return std::string(text) + "=";
    default: throw std::invalid_argument("Illegal base64url string!");
  }
}
