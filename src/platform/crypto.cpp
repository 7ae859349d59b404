/*
 * Hashing, HMAC, random bytes and AES-256-CBC go through OpenSSL, with its failure codes turned
 * into exceptions, while Rijndael with 256-bit blocks and Base64 run on tables computed at compile
 * time. The Rijndael constructor expands the key into one schedule for each direction; the block
 * functions only read them, and the CBC functions chain those over whole blocks. The AES object
 * instead keeps a key, an IV and a reused cipher context: SetKey must come before Encrypt or
 * Decrypt, and the IV stays the same from message to message until SetIV or GenerateIV replaces
 * it.
 */
#include "platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>

namespace platform::crypto {
namespace {

// The Rijndael tables, built at compile time from the field arithmetic.
constexpr uint8_t Xtime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Multiplies in the Rijndael field by shift and add, where adding is XOR: a doubles on each pass
// and joins the result where b has a bit set. Mul(0x80, 3) is 0x80 ^ 0x1b = 0x9b.
constexpr uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t r = 0;
  while (b != 0) {
    if (b & 1) r ^= a;
    a = Xtime(a);
    b >>= 1;
  }
  return r;
}

constexpr uint8_t Rotl8(uint8_t x, int n) { return static_cast<uint8_t>((x << n) | (x >> (8 - n))); }
// n must be 1 to 31: a shift by 32 is undefined, which is why MakeTables treats k == 0 apart.
constexpr uint32_t Ror32(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// te and td join the byte substitution and the column mixing of a round in one lookup, with one
// table for each row of the state.
struct Tables {
  uint8_t sbox[256]{};
  uint8_t inverse[256]{};
  uint32_t te[4][256]{};
  uint32_t td[4][256]{};
};

constexpr Tables MakeTables() {
  Tables t{};
  // p runs over the multiplicative group (times 3), q over its inverses (divided by 3).
  uint8_t p = 1, q = 1;
  // 3 generates all 255 non-zero field elements, so p meets each once before it returns to 1. The
  // first pass gives p = 3 and q = 0xf6, whose product is 1.
  do {
    p = static_cast<uint8_t>(p ^ (p << 1) ^ ((p & 0x80) ? 0x1b : 0));
    q = static_cast<uint8_t>(q ^ (q << 1));
    q = static_cast<uint8_t>(q ^ (q << 2));
    q = static_cast<uint8_t>(q ^ (q << 4));
    if (q & 0x80) q ^= 0x09;
    const uint8_t affine = static_cast<uint8_t>(q ^ Rotl8(q, 1) ^ Rotl8(q, 2) ^ Rotl8(q, 3) ^ Rotl8(q, 4));
    t.sbox[p] = static_cast<uint8_t>(affine ^ 0x63);
  } while (p != 1);
  // Zero has no inverse and the loop never reaches it. Its entry must be set before the inversion
  // below, which needs the complete permutation.
  t.sbox[0] = 0x63;
  for (int i = 0; i < 256; ++i) t.inverse[t.sbox[i]] = static_cast<uint8_t>(i);
  for (int i = 0; i < 256; ++i) {
    const uint8_t s = t.sbox[i];
    const uint8_t v = t.inverse[i];
    // For i = 0, s is 0x63 and e is 0xc66363a5; te[1][0] is then the same word rotated by one
    // byte, 0xa5c66363.
    const uint32_t e = (uint32_t{Mul(s, 2)} << 24) | (uint32_t{s} << 16) | (uint32_t{s} << 8) | Mul(s, 3);
    const uint32_t d = (uint32_t{Mul(v, 14)} << 24) | (uint32_t{Mul(v, 9)} << 16) | (uint32_t{Mul(v, 13)} << 8) |
                       Mul(v, 11);
    for (int k = 0; k < 4; ++k) {
      t.te[k][i] = k == 0 ? e : Ror32(e, 8 * k);
      t.td[k][i] = k == 0 ? d : Ror32(d, 8 * k);
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();
// A slip in the table arithmetic that changes these entries stops the build.
static_assert(kTables.sbox[0x00] == 0x63 && kTables.sbox[0x53] == 0xed && kTables.inverse[0x63] == 0x00);

// Puts the first byte on top whatever the host's byte order, and needs no alignment.
inline uint32_t LoadBig(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

inline void StoreBig(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

inline uint32_t SubWord(uint32_t w) {
  const uint8_t* s = kTables.sbox;
  return (uint32_t{s[w >> 24]} << 24) | (uint32_t{s[(w >> 16) & 0xff]} << 16) | (uint32_t{s[(w >> 8) & 0xff]} << 8) |
         s[w & 0xff];
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 marks every character outside the alphabet, "=" included, so the decoder can find a bad one
// by its sign.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

// The result is a view, valid only while the text's storage lives.
std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

Digest Sha256(std::span<const uint8_t> data) {
  Digest out{};
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &size, EVP_sha256(), nullptr) != 1 || size != out.size())
    throw std::runtime_error("SHA-256 failed");
  return out;
}

Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
  if (key.size() > static_cast<size_t>(INT_MAX)) throw std::invalid_argument("HMAC key too long");
  Digest out{};
  unsigned int size = 0;
  // An empty span may hold a null pointer, so HMAC gets this byte's address with length 0 instead.
  static const uint8_t kEmpty = 0;
  if (HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
           data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &size) == nullptr ||
      size != out.size())
    throw std::runtime_error("HMAC-SHA256 failed");
  return out;
}

void RandomBytes(std::span<uint8_t> out) {
  while (!out.empty()) {
    // RAND_bytes takes an int count; pieces of at most 1 MiB keep the cast in range for a buffer
    // of any size.
    const size_t chunk = std::min<size_t>(out.size(), 1u << 20);
    if (RAND_bytes(out.data(), static_cast<int>(chunk)) != 1) throw std::runtime_error("no secure random bytes");
    out = out.subspan(chunk);
  }
}

std::string RandomHex(size_t byteCount) {
  Bytes bytes(byteCount);
  RandomBytes(bytes);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(byteCount * 2);
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

bool ConstantTimeEquals(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  if (a.size() != b.size()) return false;
  // Empty spans may have null pointers, so they are settled before the compare.
  if (a.empty()) return true;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Base64Encode(std::span<const uint8_t> data) {
  // Rounds up to whole groups of four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
  std::string out((data.size() + 2) / 3 * 4, '\0');
  char* o = out.data();
  const uint8_t* p = data.data();
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3, o += 4) {
    const uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = kAlphabet[(v >> 6) & 63];
    o[3] = kAlphabet[v & 63];
  }
  // One or two bytes are left over. The single byte 0x4d gives v = 0x4d0000, digits 19 and 16, and
  // so "TQ==".
  if (const size_t rest = data.size() - i; rest > 0) {
    const uint32_t v = (uint32_t{p[i]} << 16) | (rest == 2 ? uint32_t{p[i + 1]} << 8 : 0);
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    o[3] = '=';
  }
  return out;
}

Bytes Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw CryptoError("Base64 text length is not a multiple of 4");
  if (text.empty()) return {};
  const size_t groups = text.size() / 4;
  // The text has at least four characters here, so looking at the last but one is in range.
  const int pad = text.back() != '=' ? 0 : text[text.size() - 2] == '=' ? 2 : 1;
  Bytes out(groups * 3 - static_cast<size_t>(pad));
  uint8_t* o = out.data();
  const auto digit = [](char c) { return kDecode[static_cast<uint8_t>(c)]; };
  // Every group but the last has four alphabet characters; a negative digit marks anything else.
  for (size_t g = 0; g + 1 < groups; ++g, o += 3) {
    const char* c = text.data() + 4 * g;
    const int8_t a = digit(c[0]), b = digit(c[1]), d = digit(c[2]), e = digit(c[3]);
    // The OR of the four digits is negative as soon as one of them is -1, so one test covers the
    // group.
    if ((a | b | d | e) < 0) throw CryptoError("not a Base64 text");
    const uint32_t v = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(d) << 6) | uint32_t(e);
    o[0] = static_cast<uint8_t>(v >> 16);
    o[1] = static_cast<uint8_t>(v >> 8);
    o[2] = static_cast<uint8_t>(v);
  }
  const char* c = text.data() + 4 * (groups - 1);
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) {
    // Only the counted padding places read as zero; an "=" further forward still decodes to -1 and
    // is refused.
    const int8_t d = k >= 4 - pad ? 0 : digit(c[k]);
    if (d < 0) throw CryptoError("not a Base64 text");
    v = (v << 6) | static_cast<uint32_t>(d);
  }
  // Bits that reach no output byte must be zero, so each byte string has one accepted text: "TQ=="
  // passes, while "TR==" gives v = 0x4d1000 and throws.
  if ((pad == 2 && (v & 0xffff) != 0) || (pad == 1 && (v & 0xff) != 0))
    throw CryptoError("Base64 text has unused bits set");
  o[0] = static_cast<uint8_t>(v >> 16);
  if (pad < 2) o[1] = static_cast<uint8_t>(v >> 8);
  if (pad < 1) o[2] = static_cast<uint8_t>(v);
  return out;
}

// Owns the OpenSSL context, which keeps the library's types out of the header.
struct Aes256Cbc::Context {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~Context() { EVP_CIPHER_CTX_free(ctx); }
};

Aes256Cbc::Aes256Cbc() : context_(std::make_unique<Context>()) {
  if (context_->ctx == nullptr) throw std::runtime_error("no cipher context");
}

// OPENSSL_cleanse is used because a plain memset on a dying object may be optimised away.
Aes256Cbc::~Aes256Cbc() { OPENSSL_cleanse(key_.data(), key_.size()); }

void Aes256Cbc::SetKey(std::span<const uint8_t> key) {
  if (key.size() != kKeySize) throw std::invalid_argument("AES-256 needs a 32-byte key");
  std::memcpy(key_.data(), key.data(), kKeySize);
  hasKey_ = true;
}

// Encrypt does not write the IV to its output, so the caller must pass IV() on for the message to
// be deciphered.
void Aes256Cbc::GenerateIV() { RandomBytes(iv_); }

void Aes256Cbc::SetIV(std::span<const uint8_t> iv) {
  if (iv.size() != kBlockSize) throw std::invalid_argument("AES-CBC needs a 16-byte IV");
  std::memcpy(iv_.data(), iv.data(), kBlockSize);
}

// plain must not point into out, since the resize may move out's storage.
void Aes256Cbc::Encrypt(std::span<const uint8_t> plain, Bytes& out) {
  if (!hasKey_) throw std::logic_error("AES-256 key not set");
  // Leaves room for the padding block, so n + tail still fits an int.
  if (plain.size() > static_cast<size_t>(INT_MAX) - kBlockSize) throw std::invalid_argument("text too long");
  EVP_CIPHER_CTX* ctx = context_->ctx;
  const size_t start = out.size();
  // Padding adds 1 to 16 bytes: 20 plain bytes become 32, and 16 also become 32. The final resize
  // cuts off what was not used.
  out.resize(start + plain.size() + kBlockSize);
  int n = 0, tail = 0;
  const bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data()) == 1 &&
                  EVP_EncryptUpdate(ctx, out.data() + start, &n, plain.data(), static_cast<int>(plain.size())) == 1 &&
                  EVP_EncryptFinal_ex(ctx, out.data() + start + n, &tail) == 1;
  if (!ok) {
    out.resize(start);
    throw std::runtime_error("AES-256-CBC encipher failed");
  }
  out.resize(start + static_cast<size_t>(n + tail));
}

void Aes256Cbc::Decrypt(std::span<const uint8_t> cipher, Bytes& out) {
  if (!hasKey_) throw std::logic_error("AES-256 key not set");
  // Padding makes even an empty message one block long, so an empty ciphertext cannot be valid.
  if (cipher.empty() || cipher.size() % kBlockSize != 0) throw CryptoError("ciphertext is not whole blocks");
  if (cipher.size() > static_cast<size_t>(INT_MAX)) throw std::invalid_argument("ciphertext too long");
  EVP_CIPHER_CTX* ctx = context_->ctx;
  const size_t start = out.size();
  out.resize(start + cipher.size() + kBlockSize);
  int n = 0, tail = 0;
  // Each init sets cipher, key and IV afresh, so nothing of an earlier message, even a failed one,
  // carries over. The final step checks and strips the padding.
  const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data()) == 1 &&
                  EVP_DecryptUpdate(ctx, out.data() + start, &n, cipher.data(), static_cast<int>(cipher.size())) == 1 &&
                  EVP_DecryptFinal_ex(ctx, out.data() + start + n, &tail) == 1;
  if (!ok) {
    out.resize(start);
    throw CryptoError("bad padding");
  }
  out.resize(start + static_cast<size_t>(n + tail));
}

Rijndael256::Rijndael256(std::span<const uint8_t> key) {
  if (key.size() != kKeySize) throw std::invalid_argument("Rijndael-256 needs a 32-byte key");
  uint32_t* w = encryptKeys_.data();
  for (int i = 0; i < 8; ++i) w[i] = LoadBig(key.data() + 4 * i);
  uint8_t rcon = 1;
  // The eight key words grow to 120, a round key of eight words for the start and for each of the
  // 14 rounds.
  for (int i = 8; i < kWords; ++i) {
    uint32_t temp = w[i - 1];
    if (i % 8 == 0) {
      temp = SubWord((temp << 8) | (temp >> 24)) ^ (uint32_t{rcon} << 24);
      // Used 14 times, so it passes 0x80 and goes on with 0x1b through the field reduction.
      rcon = Xtime(rcon);
    } else if (i % 8 == 4) {
      temp = SubWord(temp);
    }
    w[i] = w[i - 8] ^ temp;
  }
  // The equivalent inverse cipher: round keys in reverse, inner ones through InvMixColumns.
  for (int round = 0; round <= kRounds; ++round) {
    for (int j = 0; j < 8; ++j) {
      const uint32_t k = encryptKeys_[(kRounds - round) * 8 + j];
      const bool inner = round > 0 && round < kRounds;
      // td applies the inverse substitution first; sending each byte through sbox cancels that and
      // leaves only the inverse column mixing.
      decryptKeys_[round * 8 + j] =
          inner ? kTables.td[0][kTables.sbox[k >> 24]] ^ kTables.td[1][kTables.sbox[(k >> 16) & 0xff]] ^
                      kTables.td[2][kTables.sbox[(k >> 8) & 0xff]] ^ kTables.td[3][kTables.sbox[k & 0xff]]
                : k;
    }
  }
}

// Rows 1, 2 and 3 shift by 1, 3 and 4 columns with a 256-bit block.
void Rijndael256::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  // The input is loaded whole before anything is stored, so in and out may be the same buffer.
  const auto& te = kTables.te;
  const uint32_t* rk = encryptKeys_.data();
  uint32_t s[8], t[8];
  for (int j = 0; j < 8; ++j) s[j] = LoadBig(in + 4 * j) ^ rk[j];
  for (int round = 1; round < kRounds; ++round) {
    rk += 8;
    // Each new column draws on four old ones, hence the separate t. Column 6 takes its rows from
    // columns 6, 7, 1 and 2.
    for (int j = 0; j < 8; ++j)
      t[j] = te[0][s[j] >> 24] ^ te[1][(s[(j + 1) & 7] >> 16) & 0xff] ^ te[2][(s[(j + 3) & 7] >> 8) & 0xff] ^
             te[3][s[(j + 4) & 7] & 0xff] ^ rk[j];
    std::memcpy(s, t, sizeof s);
  }
  rk += 8;
  // The last round has no column mixing, so it uses the bare S-box.
  const uint8_t* sb = kTables.sbox;
  for (int j = 0; j < 8; ++j)
    StoreBig(out + 4 * j, ((uint32_t{sb[s[j] >> 24]} << 24) | (uint32_t{sb[(s[(j + 1) & 7] >> 16) & 0xff]} << 16) |
                           (uint32_t{sb[(s[(j + 3) & 7] >> 8) & 0xff]} << 8) | sb[s[(j + 4) & 7] & 0xff]) ^
                              rk[j]);
}

void Rijndael256::DecryptBlock(const uint8_t* in, uint8_t* out) const {
  const auto& td = kTables.td;
  const uint32_t* rk = decryptKeys_.data();
  uint32_t s[8], t[8];
  for (int j = 0; j < 8; ++j) s[j] = LoadBig(in + 4 * j) ^ rk[j];
  for (int round = 1; round < kRounds; ++round) {
    rk += 8;
    // Offsets 7, 5 and 4 are -1, -3 and -4 modulo 8, which undoes the row shifts of EncryptBlock.
    for (int j = 0; j < 8; ++j)
      t[j] = td[0][s[j] >> 24] ^ td[1][(s[(j + 7) & 7] >> 16) & 0xff] ^ td[2][(s[(j + 5) & 7] >> 8) & 0xff] ^
             td[3][s[(j + 4) & 7] & 0xff] ^ rk[j];
    std::memcpy(s, t, sizeof s);
  }
  rk += 8;
  const uint8_t* ib = kTables.inverse;
  for (int j = 0; j < 8; ++j)
    StoreBig(out + 4 * j, ((uint32_t{ib[s[j] >> 24]} << 24) | (uint32_t{ib[(s[(j + 7) & 7] >> 16) & 0xff]} << 16) |
                           (uint32_t{ib[(s[(j + 5) & 7] >> 8) & 0xff]} << 8) | ib[s[(j + 4) & 7] & 0xff]) ^
                              rk[j]);
}

Bytes Rijndael256::EncryptCbc(std::span<const uint8_t> iv, std::span<const uint8_t> data) const {
  if (iv.size() != kBlockSize) throw std::invalid_argument("Rijndael-256 CBC needs a 32-byte IV");
  if (data.size() % kBlockSize != 0) throw CryptoError("data is not whole 32-byte blocks");
  Bytes out(data.size());
  uint8_t chain[kBlockSize], block[kBlockSize];
  std::memcpy(chain, iv.data(), kBlockSize);
  for (size_t at = 0; at < data.size(); at += kBlockSize) {
    // Each block is mixed with the ciphertext before it, the first with the IV, so blocks must be
    // enciphered in order. Empty data gives an empty result.
    for (size_t k = 0; k < kBlockSize; ++k) block[k] = static_cast<uint8_t>(data[at + k] ^ chain[k]);
    EncryptBlock(block, out.data() + at);
    std::memcpy(chain, out.data() + at, kBlockSize);
  }
  return out;
}

Bytes Rijndael256::DecryptCbc(std::span<const uint8_t> iv, std::span<const uint8_t> data) const {
  if (iv.size() != kBlockSize) throw std::invalid_argument("Rijndael-256 CBC needs a 32-byte IV");
  if (data.size() % kBlockSize != 0) throw CryptoError("data is not whole 32-byte blocks");
  Bytes out(data.size());
  // Points at the previous ciphertext block inside data, with no copy needed because out is a
  // separate buffer.
  const uint8_t* chain = iv.data();
  for (size_t at = 0; at < data.size(); at += kBlockSize) {
    DecryptBlock(data.data() + at, out.data() + at);
    for (size_t k = 0; k < kBlockSize; ++k) out[at + k] ^= chain[k];
    chain = data.data() + at;
  }
  return out;
}

}  // namespace platform::crypto
