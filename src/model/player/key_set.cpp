/*
 * Fills the key lookup from the default bindings; a type without a binding leaves the caller's
 * code untouched.
 */
#include "model/player/key_set.h"

void KeySet::LoadTable() {
  codeValueTable.clear();
  for (const KeyData& data : keyDatas) codeValueTable.try_emplace(data.type, data.code);
}

bool KeySet::TryGetValue(KeyType type, platform::KeyCode& code) const {
  auto found = codeValueTable.find(type);
  if (found == codeValueTable.end()) return false;
  code = found->second;
  return true;
}
