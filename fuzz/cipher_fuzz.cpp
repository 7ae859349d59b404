// Both cipher envelopes and the Base64 padding repair. The input's first byte picks what is fed:
// an envelope as received (the game-server body, the platform payload), the padding repair, or the
// input as ciphertext sealed with a good MAC, which reaches the decipher itself. What deciphers
// enciphers again to the same plain text; the repair gives whole Base64 quads that start with the
// input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "net/encrypt_utility.h"
#include "net/payload_keys.h"
#include "net/qd_crypt.h"
#include "platform/crypto.h"
#include "targets.h"

namespace {

using fuzz::kGameServerKey;
using fuzz::kPlatformKey;
constexpr int kBlock = fuzz::kPlatformBlock;

void GameServerBody(std::string_view envelope) {
  std::string plain;
  try {
    EncryptUtility::Decrypt(envelope, plain);
  } catch (const std::exception& e) {
    fuzz::Check(*e.what() != '\0', "a failed decipher gave no reason");
    return;
  }
  if (plain.empty()) return;
  std::string again;
  EncryptUtility::Decrypt(EncryptUtility::Encrypt(plain), again);
  if (again != plain) fuzz::Fail("a game-server body does not encipher back", plain);
}

void PlatformPayload(std::string_view envelope) {
  std::string plain = "kept";
  try {
    QDCrypt::AESDecrypt256(envelope, kPlatformKey, kBlock, plain);
  } catch (const std::exception& e) {
    fuzz::Check(*e.what() != '\0', "a failed decipher gave no reason");
    fuzz::Check(plain == "kept", "a failed platform decipher changed its output");
    return;
  }
  fuzz::Check(plain.starts_with("kept"), "the platform decipher did not append");
  plain.erase(0, 4);
  if (plain.empty()) return;
  // The zero padding stays in the plain text: enciphered again it comes back with at most a block
  // of zeros more (bytes that were not UTF-8 came out as U+FFFD, so the length may have changed).
  const std::string again = QDCrypt::AESDecrypt256(QDCrypt::AESEncrypt256(plain, kPlatformKey, kBlock), kPlatformKey, kBlock);
  const bool zerosAfter = again.find_first_not_of('\0', plain.size()) == std::string::npos;
  if (!again.starts_with(plain) || !zerosAfter || again.size() >= plain.size() + kBlock)
    fuzz::Fail("a platform payload does not encipher back", plain);
}

void Padding(std::string_view text) {
  std::string padded;
  try {
    padded = EncryptUtility::RecoverPadding(text);
  } catch (const std::exception& e) {
    fuzz::Check(text.size() % 4 == 1, "the padding repair refused a text it can mend", e.what());
    return;
  }
  fuzz::Check(padded.size() % 4 == 0 && padded.starts_with(text), "the padding repair gave a broken text", padded);
}

// ciphertext | MAC | IV, the MAC made with the game server's key.
std::string SealGameServer(std::string_view bytes) {
  std::vector<uint8_t> data(bytes.begin(), bytes.end());
  if (data.size() < EncryptUtility::IV_LENGTH) return {};
  const std::vector<uint8_t> iv(data.end() - EncryptUtility::IV_LENGTH, data.end());
  data.resize(data.size() - EncryptUtility::IV_LENGTH);
  data.resize(data.size() / 16 * 16);
  const auto mac = EncryptUtility::GenerateHmac(data);
  data.insert(data.end(), mac.begin(), mac.end());
  data.insert(data.end(), iv.begin(), iv.end());
  return platform::crypto::Base64Encode(data);
}

// ciphertext | IV | MAC, the MAC made with the platform key.
std::string SealPlatform(std::string_view bytes) {
  std::vector<uint8_t> data(bytes.begin(), bytes.end());
  data.resize(data.size() / kBlock * kBlock);
  if (data.size() < kBlock) return {};
  const auto mac = QDCrypt::GenerateNewHMAC(kPlatformKey, data);
  data.insert(data.end(), mac.begin(), mac.end());
  return platform::crypto::Base64Encode(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool keyed = [] {
    fuzz::RegisterTypesOnce();
    return PayloadKeys::SetGameServerKey(kGameServerKey) && PayloadKeys::SetPlatformKey(kPlatformKey);
  }();
  fuzz::Check(keyed, "the fuzz keys were refused");
  if (size == 0) return 0;
  const std::string_view input = fuzz::Text(data + 1, size - 1);
  switch (data[0] % fuzz::kCipherModes) {
    case fuzz::kGameServerBody: GameServerBody(input); break;
    case fuzz::kPlatformPayload: PlatformPayload(input); break;
    case fuzz::kPadding: Padding(input); break;
    case fuzz::kSealedGameServer: GameServerBody(SealGameServer(input)); break;
    default: PlatformPayload(SealPlatform(input)); break;
  }
  return 0;
}
