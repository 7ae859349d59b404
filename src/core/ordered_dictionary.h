#pragma once
// A hash map that iterates in insertion order, as the game's dictionaries do: rows, check texts
// and data assets all walk their maps in the order the entries were added.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace core {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedDictionary {
  using Entries = std::list<std::pair<const K, V>>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  OrderedDictionary() = default;
  explicit OrderedDictionary(size_type capacity) { index_.reserve(capacity); }
  OrderedDictionary(std::initializer_list<value_type> init) {
    for (const auto& entry : init) insert(entry);
  }
  OrderedDictionary(const OrderedDictionary& other) : entries_(other.entries_) { Reindex(); }
  OrderedDictionary(OrderedDictionary&&) noexcept = default;
  OrderedDictionary& operator=(const OrderedDictionary& other) {
    // Entries hold const keys, so the list cannot assign over them: build a copy and take it.
    if (this != &other) *this = OrderedDictionary(other);
    return *this;
  }
  OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;
  ~OrderedDictionary() = default;

  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(size_type capacity) { index_.reserve(capacity); }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  iterator find(const K& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : it->second;
  }
  const_iterator find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : const_iterator(it->second);
  }
  bool contains(const K& key) const { return index_.contains(key); }
  size_type count(const K& key) const { return index_.count(key); }

  V& at(const K& key) { return AtOrThrow(key)->second; }
  const V& at(const K& key) const { return AtOrThrow(key)->second; }
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    if (const auto it = index_.find(key); it != index_.end()) return {it->second, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    const iterator added = std::prev(entries_.end());
    try {
      index_.emplace(key, added);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return {added, true};
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
  template <class M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    auto result = try_emplace(key, std::forward<M>(value));
    if (!result.second) result.first->second = std::forward<M>(value);
    return result;
  }

  size_type erase(const K& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return 0;
    entries_.erase(it->second);
    index_.erase(it);
    return 1;
  }
  iterator erase(const_iterator pos) {
    index_.erase(pos->first);
    return entries_.erase(pos);
  }

  friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
      const auto it = b.find(key);
      if (it == b.end() || !(it->second == value)) return false;
    }
    return true;
  }

 private:
  const_iterator AtOrThrow(const K& key) const {
    const auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("key not present in dictionary");
    return it->second;
  }
  iterator AtOrThrow(const K& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("key not present in dictionary");
    return it->second;
  }
  void Reindex() {
    index_.clear();
    index_.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  Entries entries_;
  std::unordered_map<K, iterator, Hash, KeyEqual> index_;
};

}  // namespace core
