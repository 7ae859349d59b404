/*
 * Seals texts into the platform envelope and opens them again. Both directions derive one 32-byte
 * key from the key text and use it for the cipher as well as the MAC, and both depend on the order
 * ciphertext, IV, MAC. Opening checks lengths first, then the MAC, and deciphers last.
 */
#include "net/qd_crypt.h"

#include "net/payload_text.h"
#include "platform/crypto.h"
#include "platform/log.h"

namespace {

namespace crypto = platform::crypto;

constexpr size_t kBlock = crypto::Rijndael256::kBlockSize;
constexpr size_t kMac = QDCrypt::HMAC_SIZE;

size_t IvSize(int ivSize) {
  // The IV is one cipher block long, so any other size is refused before work starts.
  if (ivSize != static_cast<int>(kBlock)) throw std::invalid_argument("the IV size must be the 32-byte block size");
  return kBlock;
}

}  // namespace

std::string QDCrypt::AESEncrypt256(std::string_view input, std::string_view key, int ivSize) {
  const size_t iv = IvSize(ivSize);
  const auto cipherKey = getSha256Hash(key);
  // Zero bytes up to a whole block; a text that fills whole blocks gets none.
  crypto::Bytes plain(crypto::AsBytes(input).begin(), crypto::AsBytes(input).end());
  // Rounds up to whole blocks: 33 bytes become 64, 32 stay 32 and an empty text stays empty.
  plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
  crypto::Bytes envelope(iv);
  // A new IV for each call makes equal texts give different envelopes.
  setRandIV(envelope);
  crypto::Bytes cipher = crypto::Rijndael256(cipherKey).EncryptCbc(envelope, plain);
  // Taken before the IV is appended, so it covers the ciphertext alone; AESDecrypt256 must hash
  // the same range.
  const auto mac = crypto::HmacSha256(cipherKey, cipher);
  cipher.insert(cipher.end(), envelope.begin(), envelope.end());
  cipher.insert(cipher.end(), mac.begin(), mac.end());
  return crypto::Base64Encode(cipher);
}

void QDCrypt::AESDecrypt256(std::string_view input, std::string_view key, int ivSize, std::string& output) {
  const size_t iv = IvSize(ivSize);
  const crypto::Bytes data = crypto::Base64Decode(input);
  // Must come before the subtraction below, which would wrap around on unsigned sizes.
  if (data.size() < iv + kMac) throw crypto::CryptoError("platform envelope shorter than IV and MAC");
  // With 128 decoded bytes, 32 of IV and 32 of MAC leave 64, two blocks of ciphertext.
  const size_t n = data.size() - iv - kMac;
  if (n % kBlock != 0) throw crypto::CryptoError("platform ciphertext is not whole 32-byte blocks");
  const std::span<const uint8_t> all(data);
  const auto cipher = all.first(n);
  const auto ivBytes = all.subspan(n, iv);
  const auto received = all.subspan(n + iv, kMac);
  const auto cipherKey = getSha256Hash(key);
  if (!checkHmac(received, crypto::HmacSha256(cipherKey, cipher))) {
    std::string line = "hmac error - indata : ";
    payload_text::AppendUtf8Text(line, received);
    platform::Log::Error(line);
    return;
  }
  // The zero padding stays: the servers' plain texts keep it too.
  const crypto::Bytes plain = crypto::Rijndael256(cipherKey).DecryptCbc(ivBytes, cipher);
  payload_text::AppendUtf8Text(output, plain);
}

std::string QDCrypt::AESDecrypt256(std::string_view input, std::string_view key, int ivSize) {
  // Stays empty when the MAC does not match, so a caller cannot tell that from an empty plain
  // text.
  std::string output;
  AESDecrypt256(input, key, ivSize, output);
  return output;
}

std::array<uint8_t, 32> QDCrypt::getSha256Hash(std::string_view text) { return crypto::Sha256(crypto::AsBytes(text)); }

void QDCrypt::setRandIV(std::span<uint8_t> bytes) { crypto::RandomBytes(bytes); }

std::array<uint8_t, 32> QDCrypt::GenerateNewHMAC(std::string_view key, std::span<const uint8_t> bytes) {
  // Hashes the key text as AESEncrypt256 does, so passing an envelope's ciphertext gives its MAC.
  return crypto::HmacSha256(getSha256Hash(key), bytes);
}

bool QDCrypt::checkHmac(std::span<const uint8_t> received, std::span<const uint8_t> computed) {
  return received.size() == kMac && crypto::ConstantTimeEquals(received, computed);
}
