/*
 * Builds a check key: the MD5, as 32 lowercase hex digits, of three texts joined without
 * separators. MakeCheckKey counts their UTF-16 units, decodes them back to back into the shared
 * character buffer, encodes that as UTF-8 into the shared byte buffer and hashes the bytes. The
 * detour matters for malformed input, whose bytes are hashed as replacement characters.
 * AllocBuffer and ClearBuffer manage the same static state, and a buffer grown for a long text
 * stays grown until it is cleared.
 */
#include "data/table_asset_helper.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/log.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Decodes one code point at text[i]; returns its byte length, or 0 for a malformed sequence.
size_t DecodeOne(std::string_view text, size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // ED A0 80 decodes to 0xD800, a surrogate, and is refused, so DecodeInto emits surrogates only
  // in pairs.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Writes the UTF-16 form of a UTF-8 text at out; returns the end.
char16_t* DecodeInto(std::string_view text, char16_t* out) {
  // There is no bounds check here: out must have room for table_text::Utf16Length(text) units,
  // which steps through the text the same way.
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      *out++ = b0;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = DecodeOne(text, i, cp);
    if (len == 0) {
      *out++ = kReplacement;
      ++i;
    } else if (cp >= 0x10000) {
      // F0 9F 98 80 is U+1F600: less 0x10000 it is 0xF600, whose top ten bits give D83D and low
      // ten bits DE00.
      cp -= 0x10000;
      *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
      i += len;
    } else {
      *out++ = static_cast<char16_t>(cp);
      i += len;
    }
  }
  return out;
}

// UTF-8 size of UTF-16 units, lone surrogates becoming the 3-byte replacement character.
size_t EncodedSize(const char16_t* units, size_t count) {
  // Must agree with EncodeInto unit for unit, since MakeCheckKey sizes the retry buffer with it.
  size_t bytes = 0;
  for (size_t i = 0; i < count; ++i) {
    const char16_t u = units[i];
    if (u < 0x80) {
      bytes += 1;
    } else if (u < 0x800) {
      bytes += 2;
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      bytes += 4;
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
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      // Space is checked before each character, so a failed call may leave earlier characters in
      // out but neither writes past capacity nor sets written.
      if (o + 1 > capacity) return false;
      out[o++] = static_cast<unsigned char>(cp);
    } else if (cp < 0x800) {
      if (o + 2 > capacity) return false;
      out[o++] = static_cast<unsigned char>(0xC0 | (cp >> 6));
      out[o++] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      if (o + 3 > capacity) return false;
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

// Shared, main-thread-only state: the two buffers and one reused MD5 context.
struct HelperState {
  std::vector<char16_t> stringBuffer;
  std::vector<unsigned char> byteBuffer;
  std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> md5;

  HelperState() : md5(EVP_MD_CTX_new()) {
    if (!md5) throw std::runtime_error("MD5 context could not be created");
    Alloc();
  }
  void Alloc() {
    stringBuffer.assign(TableAssetHelper::STRING_BUFFER_SIZE, u'\0');
    byteBuffer.assign(TableAssetHelper::BYTE_BUFFER_SIZE, 0);
  }
};

HelperState& State() {
  static HelperState state;
  return state;
}

}  // namespace

namespace table_text {

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      ++units;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = DecodeOne(utf8, i, cp);
    if (len == 0) {
      ++units;
      ++i;
    } else {
      units += cp >= 0x10000 ? 2 : 1;
      i += len;
    }
  }
  return units;
}

}  // namespace table_text

std::string TableAssetHelper::MakeCheckKey(std::string_view dataString, std::string_view e, std::string_view tableKey) {
  HelperState& s = State();
  // The load drops the buffers when it is done; a later caller gets fresh ones instead of a null read.
  if (s.byteBuffer.empty() || s.stringBuffer.empty()) AllocBuffer();

  // The texts are counted apart because they are decoded apart: a sequence split across two of
  // them does not join into one character.
  const size_t length = table_text::Utf16Length(dataString) + table_text::Utf16Length(e) + table_text::Utf16Length(tableKey);
  if (s.stringBuffer.size() < length) {
    s.stringBuffer.assign(length, u'\0');
    platform::Log::Warning("string buffer is new. length : " + std::to_string(length));
  }
  char16_t* end = DecodeInto(dataString, s.stringBuffer.data());
  end = DecodeInto(e, end);
  DecodeInto(tableKey, end);

  size_t written = 0;
  if (!EncodeInto(s.stringBuffer.data(), length, s.byteBuffer.data(), s.byteBuffer.size(), written)) {
    platform::Log::Error("The output byte buffer is too small to contain the encoded data.");
    // The buffer gets exactly the bytes needed, so the second encoding cannot run short. The size
    // can exceed that of the input: a stray byte FF becomes the three bytes EF BF BD.
    const size_t needed = EncodedSize(s.stringBuffer.data(), length);
    s.byteBuffer.assign(needed, 0);
    platform::Log::Warning("byteBuffer is too small. count is " + std::to_string(needed));
    EncodeInto(s.stringBuffer.data(), length, s.byteBuffer.data(), s.byteBuffer.size(), written);
  }

  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  // Initialising again resets the reused context. A failing step, or a length other than 16,
  // throws, so no partial key is returned.
  if (EVP_DigestInit_ex(s.md5.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(s.md5.get(), s.byteBuffer.data(), written) != 1 ||
      EVP_DigestFinal_ex(s.md5.get(), digest, &digestLength) != 1 || digestLength != 16) {
    throw std::runtime_error("MD5 digest failed");
  }

  static constexpr char kHex[] = "0123456789abcdef";
  for (unsigned int i = 0; i < 16; ++i) {
    // Byte 0xA7 becomes 'a', then '7'. This overwrites the joined text, which is already hashed,
    // and needs at least 32 units; STRING_BUFFER_SIZE has to provide them, because short texts
    // never grow the buffer.
    s.stringBuffer[i * 2] = static_cast<char16_t>(kHex[digest[i] >> 4]);
    s.stringBuffer[i * 2 + 1] = static_cast<char16_t>(kHex[digest[i] & 0x0F]);
  }
  std::string key(32, '0');
  for (size_t i = 0; i < 32; ++i) key[i] = static_cast<char>(s.stringBuffer[i]);
  return key;
}

// Does nothing while the byte buffer exists, so a grown buffer is not shrunk back.
void TableAssetHelper::AllocBuffer() {
  HelperState& s = State();
  if (s.byteBuffer.empty()) s.Alloc();
}

void TableAssetHelper::ClearBuffer() {
  HelperState& s = State();
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  // The MD5 context stays for the next key.
  std::vector<char16_t>().swap(s.stringBuffer);
  std::vector<unsigned char>().swap(s.byteBuffer);
}

// Calling State builds it with its buffers, so a first call answers true without AllocBuffer,
// given a non-zero BYTE_BUFFER_SIZE.
bool TableAssetHelper::HasBuffer() { return !State().byteBuffer.empty(); }

size_t TableAssetHelper::StringBufferLength() { return State().stringBuffer.size(); }

size_t TableAssetHelper::ByteBufferLength() { return State().byteBuffer.size(); }
