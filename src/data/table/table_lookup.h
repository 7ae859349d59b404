#pragma once
// Lookups by key that report a miss with the "Not exist ..." information line of their table.
#include <cstdint>
#include <string_view>

#include "core/log_util.h"
#include "data/table/table.h"

namespace table_lookup {

// The row of a key, or null after the formatted information log (the key fills "{0}").
template <class T>
const T* GetOrLog(const Table<T>& table, int32_t key, std::string_view missingFormat) {
  const T* row = table.TryGetValue(key);
  if (row == nullptr) LogUtil::LogFormat(missingFormat, key);
  return row;
}

}  // namespace table_lookup
