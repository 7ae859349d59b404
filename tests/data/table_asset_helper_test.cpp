#include "data/table/table_asset_helper.h"
#include "data/table/utf16_text.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "platform/log.h"

namespace {

std::string PlainMd5(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

class CheckKey : public ::testing::Test {
 protected:
  void TearDown() override {
    // Leave the shared buffers at their standard sizes for the next test.
    TableAssetHelper::ClearBuffer();
    TableAssetHelper::AllocBuffer();
  }
};

TEST_F(CheckKey, IsMd5OfTheJoinedUtf8Text) {
  platform::LogCapture capture;
  EXPECT_EQ(TableAssetHelper::MakeCheckKey("a", "b", "c"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(TableAssetHelper::MakeCheckKey("{\"id\":1,\"name\":\"검\"}", "eeee", "TTTT"), "507b31a26a61a892e70719a28ec80d3d");
  // Where the row string ends and the integrity texts begin does not matter, only the joined text.
  EXPECT_EQ(TableAssetHelper::MakeCheckKey("ab", "", "c"), TableAssetHelper::MakeCheckKey("a", "bc", ""));
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(CheckKey, CountsUtf16UnitsAndReplacesMalformedBytes) {
  EXPECT_EQ(table_text::Utf16Length("abc"), 3u);
  EXPECT_EQ(table_text::Utf16Length("검사"), 2u);
  EXPECT_EQ(table_text::Utf16Length("\xF0\x9F\x98\x80"), 2u);  // outside the basic plane: a surrogate pair
  EXPECT_EQ(table_text::Utf16Length("a\xFF" "b"), 3u);
  // A malformed byte is hashed as the replacement character, as the runtime's UTF-16 strings would hold it.
  EXPECT_EQ(TableAssetHelper::MakeCheckKey("a\xFF", "", ""), PlainMd5("a\xEF\xBF\xBD"));
  EXPECT_EQ(TableAssetHelper::MakeCheckKey("\xF0\x9F\x98\x80", "", ""), PlainMd5("\xF0\x9F\x98\x80"));
}

TEST_F(CheckKey, GrowsTheStringBufferForALongRow) {
  platform::LogCapture capture;
  const std::string row(TableAssetHelper::STRING_BUFFER_SIZE, 'x');
  const std::string key = TableAssetHelper::MakeCheckKey(row, "ee", "kkk");
  EXPECT_EQ(key, PlainMd5(row + "eekkk"));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "string buffer is new. length : 105519"));
  EXPECT_EQ(TableAssetHelper::StringBufferLength(), 105519u);
  // 105519 ASCII bytes still fit the 110000-byte buffer.
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 0u);

  // The larger buffer stays until the buffers are dropped.
  capture.Clear();
  TableAssetHelper::MakeCheckKey("short", "", "");
  EXPECT_EQ(TableAssetHelper::StringBufferLength(), 105519u);
  EXPECT_TRUE(capture.Lines().empty());
  TableAssetHelper::ClearBuffer();
  TableAssetHelper::AllocBuffer();
  EXPECT_EQ(TableAssetHelper::StringBufferLength(), TableAssetHelper::STRING_BUFFER_SIZE);
}

TEST_F(CheckKey, GrowsTheByteBufferWhenTheUtf8FormIsLarger) {
  platform::LogCapture capture;
  std::string row;
  for (int i = 0; i < 40000; ++i) row += "검";  // 40000 units, 120000 bytes
  const std::string key = TableAssetHelper::MakeCheckKey(row, "e", "k");
  EXPECT_EQ(key, PlainMd5(row + "ek"));
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "byteBuffer is too small. count is 120002"));
  EXPECT_EQ(TableAssetHelper::ByteBufferLength(), 120002u);
}

TEST_F(CheckKey, WorksAfterTheBuffersWereDropped) {
  TableAssetHelper::ClearBuffer();
  EXPECT_FALSE(TableAssetHelper::HasBuffer());
  EXPECT_EQ(TableAssetHelper::MakeCheckKey("a", "b", "c"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(TableAssetHelper::HasBuffer());
}

}  // namespace
