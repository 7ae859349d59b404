/*
 * Joins the three texts as UTF-8 in one shared byte buffer, digests those bytes and spells the
 * digest out as text. Well-formed input is copied straight in; if one text is malformed, all three
 * are decoded into the shared string buffer and encoded from there. Both routes meet at the same
 * digest step. The buffers belong to one state object, grow when a row needs more room, can be
 * dropped by ClearBuffer and come back with the next key.
 */
#include "data/table/table_asset_helper.h"

#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/log_util.h"
#include "data/table/utf16_text.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// UTF-8 size of UTF-16 units, lone surrogates becoming the 3-byte replacement character.
size_t EncodedSize(const char16_t* units, size_t count) {
  size_t bytes = 0;
  for (size_t i = 0; i < count; ++i) {
    const char16_t u = units[i];
    // The size classes must match EncodeInto branch for branch, because its second attempt runs in
    // a buffer of exactly this size.
    if (u < 0x80) {
      bytes += 1;
    } else if (u < 0x800) {
      bytes += 2;
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      bytes += 4;
      // The low half was counted with its high half; visiting it again would add 3 bytes for a
      // lone surrogate.
      ++i;
    } else {
      bytes += 3;
    }
  }
  return bytes;
}

// Encodes into out (capacity bytes); false when it does not fit.
bool EncodeInto(const char16_t* units, size_t count, unsigned char* out, size_t capacity, size_t& written) {
  size_t o = 0;
  for (size_t i = 0; i < count; ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // Each half carries 10 bits above 0x10000: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      // Room is tested for the whole sequence before its first byte goes out. On failure the
      // output may hold a partial text and written keeps its old value, so the caller has to start
      // over.
      if (o + 1 > capacity) return false;
      out[o++] = static_cast<unsigned char>(cp);
    } else if (cp < 0x800) {
      if (o + 2 > capacity) return false;
      out[o++] = static_cast<unsigned char>(0xC0 | (cp >> 6));
      out[o++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      if (o + 3 > capacity) return false;
      // The lead byte holds the top 4 bits and two bytes hold 6 bits each: 0x20AC becomes E2 82
      // AC.
      out[o++] = static_cast<unsigned char>(0xE0 | (cp >> 12));
      out[o++] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      out[o++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else {
      if (o + 4 > capacity) return false;
      out[o++] = static_cast<unsigned char>(0xF0 | (cp >> 18));
      out[o++] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
      out[o++] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      out[o++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    }
  }
  written = o;
  return true;
}

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

struct DigestDeleter {
  void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};

// Shared, main-thread-only state: the two buffers and one reused MD5 context. The digest is fetched
// once: naming it on every key would look it up again each time.
struct HelperState {
  std::vector<char16_t> stringBuffer;
  std::vector<unsigned char> byteBuffer;
  std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> md5;
  std::unique_ptr<EVP_MD, DigestDeleter> md5Method;

  // If this throws, the static in State() stays unconstructed and the next call tries again.
  HelperState() : md5(EVP_MD_CTX_new()), md5Method(EVP_MD_fetch(nullptr, "MD5", nullptr)) {
    if (!md5 || !md5Method) throw std::runtime_error("MD5 context could not be created");
    Alloc();
  }
  void Alloc() {
    stringBuffer.assign(TableAssetHelper::STRING_BUFFER_SIZE, u'\0');
    byteBuffer.assign(TableAssetHelper::BYTE_BUFFER_SIZE, 0);
  }
};

// Built on first use with both buffers allocated, so even a first call to HasBuffer finds them
// present.
HelperState& State() {
  static HelperState state;
  return state;
}

void GrowByteBuffer(HelperState& s, size_t needed) {
  LogUtil::LogError("The output byte buffer is too small to contain the encoded data.");
  // The old content is discarded and the storage may move, so callers fetch data() afresh and
  // write from the start.
  s.byteBuffer.assign(needed, 0);
  LogUtil::LogWarning("byteBuffer is too small. count is " + std::to_string(needed));
}

// Whether every byte is ASCII, eight at a time: then the UTF-16 length is the byte count.
bool AllAscii(std::string_view text) {
  const char* p = text.data();
  size_t n = text.size();
  uint64_t high = 0;
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    // Words are only OR-ed together, with a single test at the end: one byte of 0x80 or above
    // leaves its top bit set. Eleven bytes take one word and three single steps; an empty text
    // counts as ASCII.
    high |= word;
  }
  for (; n > 0; ++p, --n) high |= static_cast<unsigned char>(*p);
  return (high & 0x8080808080808080ULL) == 0;
}

size_t Utf16Length(std::string_view text, bool& wellFormed) {
  if (AllAscii(text)) {
    wellFormed = true;
    return text.size();
  }
  return table_text::Utf16Length(text, wellFormed);
}

}  // namespace

std::string TableAssetHelper::MakeCheckKey(std::string_view dataString, std::string_view e, std::string_view tableKey) {
  char key[CHECK_KEY_LENGTH];
  MakeCheckKey(key, dataString, e, tableKey);
  return std::string(key, CHECK_KEY_LENGTH);
}

// The comparison covers length and letter case, so a shortened or uppercase key does not match.
bool TableAssetHelper::IsCheckKey(std::string_view key, std::string_view dataString, std::string_view e,
                                  std::string_view tableKey) {
  char made[CHECK_KEY_LENGTH];
  MakeCheckKey(made, dataString, e, tableKey);
  return key == std::string_view(made, CHECK_KEY_LENGTH);
}

void TableAssetHelper::MakeCheckKey(char (&out)[CHECK_KEY_LENGTH], std::string_view dataString, std::string_view e,
                                    std::string_view tableKey) {
  HelperState& s = State();
  // The load drops the buffers when it is done; a later caller gets fresh ones instead of a null read.
  if (s.byteBuffer.empty() || s.stringBuffer.empty()) AllocBuffer();

  bool wellFormed[3];
  const size_t length = Utf16Length(dataString, wellFormed[0]) + Utf16Length(e, wellFormed[1]) +
                        Utf16Length(tableKey, wellFormed[2]);
  // Sized for the three texts together, in UTF-16 units. It never gets smaller than its standard
  // size here, which leaves room for the 32 digits written at the end.
  if (s.stringBuffer.size() < length) {
    s.stringBuffer.assign(length, u'\0');
    LogUtil::LogWarning("string buffer is new. length : " + std::to_string(length));
  }

  size_t written = 0;
  if (wellFormed[0] && wellFormed[1] && wellFormed[2]) {
    // Well-formed UTF-8 is already the encoding of its UTF-16 form: copy the bytes as they are.
    const size_t bytes = dataString.size() + e.size() + tableKey.size();
    if (bytes > s.byteBuffer.size()) GrowByteBuffer(s, bytes);
    // Taken after the possible growth, which would leave an earlier pointer dangling.
    unsigned char* to = s.byteBuffer.data();
    for (std::string_view part : {dataString, e, tableKey}) {
      if (!part.empty()) std::memcpy(to, part.data(), part.size());
      to += part.size();
    }
    written = bytes;
  } else {
    // Each decode starts where the previous one ended, so the units lie in the same order as the
    // bytes of the direct copy.
    char16_t* end = table_text::DecodeUtf16Into(dataString, s.stringBuffer.data());
    end = table_text::DecodeUtf16Into(e, end);
    table_text::DecodeUtf16Into(tableKey, end);
    if (!EncodeInto(s.stringBuffer.data(), length, s.byteBuffer.data(), s.byteBuffer.size(), written)) {
      GrowByteBuffer(s, EncodedSize(s.stringBuffer.data(), length));
      EncodeInto(s.stringBuffer.data(), length, s.byteBuffer.data(), s.byteBuffer.size(), written);
    }
  }

  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  // Initialising again clears what the previous key left in the reused context. Only the first
  // written bytes are digested; the rest of the buffer is stale or zero.
  if (EVP_DigestInit_ex(s.md5.get(), s.md5Method.get(), nullptr) != 1 ||
      EVP_DigestUpdate(s.md5.get(), s.byteBuffer.data(), written) != 1 ||
      EVP_DigestFinal_ex(s.md5.get(), digest, &digestLength) != 1 || digestLength != 16) {
    throw std::runtime_error("MD5 digest failed");
  }

  static constexpr char kHex[] = "0123456789abcdef";
  for (unsigned int i = 0; i < 16; ++i) {
    // The high half of each byte comes first: 0xAF gives 'a' then 'f'. Overwriting the decoded
    // text is fine, as the digest is already complete.
    s.stringBuffer[i * 2] = static_cast<char16_t>(kHex[digest[i] >> 4]);
    s.stringBuffer[i * 2 + 1] = static_cast<char16_t>(kHex[digest[i] & 0x0F]);
  }
  for (size_t i = 0; i < CHECK_KEY_LENGTH; ++i) out[i] = static_cast<char>(s.stringBuffer[i]);
}

void TableAssetHelper::AllocBuffer() {
  HelperState& s = State();
  if (s.byteBuffer.empty()) s.Alloc();
}

void TableAssetHelper::ClearBuffer() {
  HelperState& s = State();
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  std::vector<char16_t>().swap(s.stringBuffer);
  std::vector<unsigned char>().swap(s.byteBuffer);
}

bool TableAssetHelper::HasBuffer() { return !State().byteBuffer.empty(); }

size_t TableAssetHelper::StringBufferLength() { return State().stringBuffer.size(); }

size_t TableAssetHelper::ByteBufferLength() { return State().byteBuffer.size(); }
