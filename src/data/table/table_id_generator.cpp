/*
 * Gives a string key its hash as id, or an id from the base generator when that hash is taken, so
 * the result depends on the keys seen before.
 */
#include "data/table/table_id_generator.h"

#include "data/table/utf16_text.h"

int32_t TableIDGenerator::GetStringHash(std::string_view stringKey) {
  const std::u16string units = table_text::ToUtf16(stringKey);
  // Unsigned arithmetic wraps in 32 bits without overflow.
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  for (size_t i = 0; i < units.size(); i += 2) {
    if (units[i] == 0) break;
    // Even positions feed h1, odd ones h2: "a" gives h1 = 177573 ^ 97 = 177604.
    h1 = (h1 * 33u) ^ units[i];
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    h2 = (h2 * 33u) ^ units[i + 1];
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

int TableIDGenerator::GenerateNewID(std::string_view stringKey) {
  const int32_t hash = GetStringHash(stringKey);
  if (IsUsedId(hash)) return IDGenerator::GenerateNewID();
  RegistUseIDTable(hash);
  return hash;
}
