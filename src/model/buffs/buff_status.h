#pragma once
// A character's saved buffs, one per buff number in insertion order. Its operations come with the
// buff controller.
#include <cstdint>

#include "core/ordered_dictionary.h"

class BuffInfo;

class BuffData {
 public:
  int no = 0;
  int level = 0;
  // Ticks of the buff clock.
  int64_t startTime = 0;
  int64_t endTime = 0;
  // The giver's runtime id.
  int bufferID = -1;
  // 0 when applied directly, 1 when passed on by a spread condition.
  int spreadDepth = 0;

 private:
  const BuffInfo* info_ = nullptr;
};

class BuffStatus : public core::OrderedDictionary<int, BuffData> {
 public:
  explicit BuffStatus(size_t capacity) : OrderedDictionary(capacity) {}
};
