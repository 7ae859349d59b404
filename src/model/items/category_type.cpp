/*
 * Splits a flag set into its single categories, in name table order.
 */
#include "model/items/category_type.h"

std::vector<CategoryType> ItemEnumExtension::ToArray(CategoryType set) {
  if (set == CategoryType::All) return {CategoryType::All};
  std::vector<CategoryType> result;
  for (const auto& member : platform::kEnumTable<CategoryType>.members) {
    // All is 30 and overlaps each single flag, so without this skip even Melee alone would list
    // it.
    if (member.value == CategoryType::None || member.value == CategoryType::All) continue;
    if (Contains(set, member.value)) result.push_back(member.value);
  }
  return result;
}
