/*
 * Keeps the table of main copies in step with the assets' lives: enabling claims a key,
 * destruction gives it up.
 */
#include "core/addressable_scriptable_object.h"

#include "core/log_util.h"

std::unordered_map<std::string, AddressableScriptableObject*> AddressableScriptableObject::table;

AddressableScriptableObject::AddressableScriptableObject() = default;

AddressableScriptableObject::~AddressableScriptableObject() {
  if (!isMain) return;
  isMain = false;
  const auto found = table.find(registeredKey);
  if (found != table.end() && found->second == this) table.erase(found);
}

void AddressableScriptableObject::OnEnable() {
  if (isMain && registeredKey == key) return;  // enabled again: still the main copy
  // The key changed since it was registered, so the old entry goes before the new key is tried.
  if (isMain) {
    table.erase(registeredKey);
    isMain = false;
  }
  if (key.empty()) return;
  // try_emplace leaves an existing entry alone, so a later copy gets false and stays a non-main
  // copy.
  isMain = table.try_emplace(key, this).second;
  if (isMain) registeredKey = key;
}

void AddressableScriptableObject::LogEmptyKey(const AddressableScriptableObject& target) {
  LogUtil::LogError("key is null! name[" + target.name + "]");
}
