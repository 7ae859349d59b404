#pragma once
// Turns the string keys of a table into integer ids: the text's hash when still free, otherwise the
// next free id. The same keys in the same order always get the same ids.
#include <cstdint>
#include <string_view>

#include "core/id_generator.h"

class TableIDGenerator : public IDGenerator {
 public:
  int GenerateNewID(std::string_view stringKey);
  using IDGenerator::GenerateNewID;

  // 32-bit hash over the key's UTF-16 code units (two running hashes, stopping at a zero unit).
  static int32_t GetStringHash(std::string_view stringKey);
};
