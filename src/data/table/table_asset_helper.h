#pragma once
// Row check keys: MD5 over a row string followed by the two integrity texts, as 32 lowercase hex digits.
// The same routine runs in the data build and at load, so a row passes the load test exactly when its
// row string is unchanged since the key was stamped.
#include <cstddef>
#include <string>
#include <string_view>

class TableAssetHelper {
 public:
  static constexpr size_t BYTE_BUFFER_SIZE = 110000;
  static constexpr size_t STRING_BUFFER_SIZE = 105514;

  static constexpr size_t CHECK_KEY_LENGTH = 32;

  static std::string MakeCheckKey(std::string_view dataString, std::string_view e, std::string_view tableKey);
  // The same key written at out, without making a text: the load tests every row with it.
  static void MakeCheckKey(char (&out)[CHECK_KEY_LENGTH], std::string_view dataString, std::string_view e,
                           std::string_view tableKey);
  // Whether key is the check key of the three texts.
  static bool IsCheckKey(std::string_view key, std::string_view dataString, std::string_view e, std::string_view tableKey);

  // Creates both buffers at their standard sizes when the byte buffer is absent.
  static void AllocBuffer();
  // Drops both buffers.
  static void ClearBuffer();

  static bool HasBuffer();
  // Current sizes (0 when dropped): the string buffer in UTF-16 units, the byte buffer in bytes.
  static size_t StringBufferLength();
  static size_t ByteBufferLength();
};
