#pragma once
// A keyed cache that resolves a missing key once through its loader and keeps the answer (also an
// empty one).
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/composite_format.h"
#include "core/log_util.h"

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class ResourceCache {
 public:
  struct ValueWrapper {
    V value;
    int refCount = 1;
  };
  using Loader = std::function<V(const K&)>;

  explicit ResourceCache(Loader loadResource = nullptr) : loadResource(std::move(loadResource)) {}
  virtual ~ResourceCache() = default;

  // A stored entry, or the loader's answer stored under the key.
  V operator[](const K& key) {
    if (const auto it = table.find(key); it != table.end()) return it->second.value;
    if (!loadResource) return V{};
    V value = loadResource(key);
    Add(key, value);
    return value;
  }
  // An empty value removes the key; any other replaces the entry.
  void Set(const K& key, V value) {
    if (value == V{}) {
      table.erase(key);
      return;
    }
    table.insert_or_assign(key, ValueWrapper{std::move(value), 1});
  }
  bool Add(const K& key, V value) {
    if (!table.try_emplace(key, ValueWrapper{std::move(value), 1}).second) {
      LogUtil::LogError(core::Format("중복된 키가 있어 추가하지 못했습니다. key :{0}", KeyText(key)));
      return false;
    }
    return true;
  }
  void Clear() { table.clear(); }
  bool ContainsKey(const K& key) const { return table.contains(key); }
  bool TryGetValue(const K& key, V& value) const {
    const auto it = table.find(key);
    if (it == table.end()) return false;
    value = it->second.value;
    return true;
  }
  size_t Count() const { return table.size(); }

 protected:
  static std::string KeyText(const K& key) {
    if constexpr (requires { key.ToString(); }) return key.ToString();
    else return std::to_string(key);
  }

  std::unordered_map<K, ValueWrapper, Hash, Equal> table;
  Loader loadResource;
};
