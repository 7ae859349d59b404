#pragma once
// A hash map that iterates in insertion order, as the game's dictionaries do: rows, check texts
// and data assets all walk their maps in the order the entries were added. A map of plain keys and
// values keeps the nodes of its cleared entries for the next ones, so a map refilled over and over
// (a stat refresh's sums) stops allocating once it has held its most entries.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedDictionary {
  using Entries = std::list<std::pair<const K, V>>;
  // Nothing to destroy in a cleared entry and nothing that can fail in refilling it.
  static constexpr bool kRecyclesNodes = std::is_trivially_destructible_v<K> && std::is_trivially_destructible_v<V> &&
                                         std::is_nothrow_copy_constructible_v<K>;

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
    if constexpr (kRecyclesNodes) {
      while (!index_.empty()) spareIndex_.push_back(index_.extract(index_.begin()));
      spareEntries_.splice(spareEntries_.end(), entries_);
    } else {
      index_.clear();
      entries_.clear();
    }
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
    if constexpr (kRecyclesNodes && std::is_nothrow_constructible_v<V, Args&&...>) {
      if (!spareEntries_.empty() && !spareIndex_.empty()) return {Refill(key, std::forward<Args>(args)...), true};
    }
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    const iterator added = std::prev(entries_.end());
    try {
      index_.emplace(key, added);
      // Room to keep every node at the next clear, so that clearing never allocates.
      if constexpr (kRecyclesNodes) {
        const size_type kept = index_.size() + spareIndex_.size();
        if (spareIndex_.capacity() < kept) spareIndex_.reserve(std::max(kept, 2 * spareIndex_.capacity()));
      }
    } catch (...) {
      index_.erase(key);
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
  // A kept node takes the new entry; the entry it held had nothing to destroy.
  template <class... Args>
  iterator Refill(const K& key, Args&&... args) noexcept {
    entries_.splice(entries_.end(), spareEntries_, spareEntries_.begin());
    const iterator added = std::prev(entries_.end());
    std::construct_at(std::addressof(*added), std::piecewise_construct, std::forward_as_tuple(key),
                      std::forward_as_tuple(std::forward<Args>(args)...));
    auto node = std::move(spareIndex_.back());
    spareIndex_.pop_back();
    node.key() = key;
    node.mapped() = added;
    index_.insert(std::move(node));
    return added;
  }
  void Reindex() {
    index_.clear();
    index_.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  using Index = std::unordered_map<K, iterator, Hash, KeyEqual>;
  Entries entries_;
  Index index_;
  // Nodes of cleared entries, kept for the next ones (maps of plain keys and values only).
  Entries spareEntries_;
  std::vector<typename Index::node_type> spareIndex_;
};

}  // namespace core
