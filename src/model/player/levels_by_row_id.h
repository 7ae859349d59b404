#pragma once
// Saved lists of levels by table row id (pet upgrades, gold training): element i is the level of
// the row whose id is i.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_util.h"
#include "core/ordered_dictionary.h"
#include "model/items/item_option.h"
#include "platform/enum_names.h"

namespace levels_by_row_id {

// length zeros, then each option's level at the id rowId gives it. An option without a row, or
// whose id lies past the list, logs mismatch with the option's name and is not written.
template <class Levels, class RowId>
std::vector<int32_t> Place(const Levels& levels, size_t length, RowId rowId,
                           std::string_view mismatch) {
  std::vector<int32_t> placed(length, 0);
  for (const auto& [option, level] : levels) {
    const std::optional<int32_t> id = rowId(option);
    if (!id || *id < 0 || static_cast<size_t>(*id) >= placed.size()) {
      LogUtil::Log(std::string(mismatch) + platform::EnumToString(option));
      continue;
    }
    placed[static_cast<size_t>(*id)] = level;
  }
  return placed;
}

}  // namespace levels_by_row_id
