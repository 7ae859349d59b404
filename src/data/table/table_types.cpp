/*
 * Keeps the type names in a static list built on first use.
 */
#include "data/table/table_types.h"

std::vector<std::string>& TableTypes::MutableNames() {
  static std::vector<std::string> names;
  return names;
}
