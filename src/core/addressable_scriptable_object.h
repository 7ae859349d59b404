#pragma once
// Base of the data assets found by key. The first copy of a key to be enabled is its main copy and
// stands for the key; other copies of the key act through it.
#include <string>
#include <unordered_map>

#include "platform/object.h"

class AddressableScriptableObject : public platform::Object {
 public:
  AddressableScriptableObject();
  AddressableScriptableObject(const AddressableScriptableObject&) = delete;
  // A main copy frees its key, so a copy enabled later can take it over.
  ~AddressableScriptableObject() override;

  std::string key;
  // The asset's name, for logs.
  std::string name;

  bool IsMain() const { return isMain; }

  // Runs when the asset is enabled (loaded): registers it under its key.
  virtual void OnEnable();

 protected:
  // The main copy of target's key as a T; nullptr for an unregistered key or a main copy that is not a
  // T. An empty key is logged.
  template <class T>
  static T* Get(const AddressableScriptableObject* target);

 private:
  // Main copies by key, one table for the whole process.
  static std::unordered_map<std::string, AddressableScriptableObject*> table;
  static void LogEmptyKey(const AddressableScriptableObject& target);

  bool isMain = false;
  // The key the main copy holds in the table, kept apart so a later change of `key` cannot strand it.
  std::string registeredKey;
};

template <class T>
T* AddressableScriptableObject::Get(const AddressableScriptableObject* target) {
  if (target->key.empty()) {
    LogEmptyKey(*target);
    return nullptr;
  }
  const auto found = table.find(target->key);
  if (found == table.end()) return nullptr;
  return dynamic_cast<T*>(found->second);
}
