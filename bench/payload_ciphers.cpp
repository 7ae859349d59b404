// Both payload envelopes of a 64 KiB JSON-like text, enciphered, deciphered and round trip.
// Targets: a game-server round trip within 0.5 ms, a platform round trip (our Rijndael) within 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "net/encrypt_utility.h"
#include "net/payload_keys.h"
#include "net/qd_crypt.h"
#include "platform/crypto.h"

namespace {

// Built once, on the first call, and kept for the rest of the program, so every benchmark here
// works on the same bytes.
const std::string& Text() {
  static const std::string text = [] {
    std::string t = "{\"rows\":[";
    // The loop ends once the text has at least 65472 characters. A row adds at most 31 of them
    // (four-digit numbers), so with the closing text it stays below 65536 and the resize only
    // pads, never cutting a row.
    for (int i = 0; t.size() < 64 * 1024 - 64; ++i) t += "{\"id\":" + std::to_string(i) + ",\"name\":\"item_" + std::to_string(i) + "\"},";
    // The plain 0 follows the last row's comma, which keeps the array valid JSON; the padding
    // spaces after it are valid too.
    t += "0]}";
    t.resize(64 * 1024, ' ');
    return t;
  }();
  return text;
}

// Call it after the timing loop, when the iteration count is final. It counts plain text, not
// envelope size, and a round trip counts the 64 KiB once.
void Bytes(benchmark::State& state) { state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size())); }

void BM_GameServerEncrypt(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EncryptUtility::Encrypt(Text()));
  Bytes(state);
}
BENCHMARK(BM_GameServerEncrypt)->Unit(benchmark::kMicrosecond);

void BM_GameServerDecrypt(benchmark::State& state) {
  // Enciphered before the loop, so only the deciphering is timed.
  const std::string envelope = EncryptUtility::Encrypt(Text());
  std::string out;
  for (auto _ : state) {
    EncryptUtility::Decrypt(envelope, out);
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state);
}
BENCHMARK(BM_GameServerDecrypt)->Unit(benchmark::kMicrosecond);

void BM_GameServerRoundTrip(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    EncryptUtility::Decrypt(EncryptUtility::Encrypt(Text()), out);
    benchmark::DoNotOptimize(out.data());
  }
  Bytes(state);
}
BENCHMARK(BM_GameServerRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_PlatformEncrypt(benchmark::State& state) {
  // Fetched once, outside the timed loop.
  const std::string key = PayloadKeys::PlatformKey();
  for (auto _ : state) benchmark::DoNotOptimize(QDCrypt::AESEncrypt256(Text(), key, 32));
  Bytes(state);
}
BENCHMARK(BM_PlatformEncrypt)->Unit(benchmark::kMicrosecond);

void BM_PlatformDecrypt(benchmark::State& state) {
  const std::string key = PayloadKeys::PlatformKey();
  const std::string envelope = QDCrypt::AESEncrypt256(Text(), key, 32);
  for (auto _ : state) benchmark::DoNotOptimize(QDCrypt::AESDecrypt256(envelope, key, 32));
  Bytes(state);
}
BENCHMARK(BM_PlatformDecrypt)->Unit(benchmark::kMicrosecond);

void BM_PlatformRoundTrip(benchmark::State& state) {
  const std::string key = PayloadKeys::PlatformKey();
  for (auto _ : state) benchmark::DoNotOptimize(QDCrypt::AESDecrypt256(QDCrypt::AESEncrypt256(Text(), key, 32), key, 32));
  Bytes(state);
}
BENCHMARK(BM_PlatformRoundTrip)->Unit(benchmark::kMicrosecond);

// The Rijndael-256 block cipher alone over the same bytes.
void BM_Rijndael256Cbc(benchmark::State& state) {
  // SHA-256 gives the 32 bytes needed for a 256-bit key; the cipher is built once, so its set-up
  // is not timed.
  const platform::crypto::Rijndael256 cipher(platform::crypto::Sha256(platform::crypto::AsBytes("bench")));
  // Rijndael-256 has 32-byte blocks, twice those of AES, so its CBC vector is 32 bytes long as
  // well.
  const platform::crypto::Bytes iv(32, 7);
  for (auto _ : state) benchmark::DoNotOptimize(cipher.EncryptCbc(iv, platform::crypto::AsBytes(Text())));
  Bytes(state);
}
BENCHMARK(BM_Rijndael256Cbc)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
