#pragma once
// A loaded, read-only table: rows by signed 32-bit key, kept in the order they were added.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class ITable {
 public:
  virtual ~ITable() = default;
  virtual void Clear() = 0;
  virtual size_t Count() const = 0;
  // Builds secondary indexes; runs once, after every table of the game has been filled.
  virtual void OnLoad() = 0;
};

template <class T>
class Table : public ITable {
 public:
  using DataType = T;
  struct Entry {
    int32_t key;
    // Rows are shared with the table asset that made them until the asset is released.
    std::shared_ptr<T> row;
  };

  Table() = default;
  explicit Table(int capacity) {
    if (capacity > 0) {
      entries_.reserve(static_cast<size_t>(capacity));
      index_.reserve(static_cast<size_t>(capacity));
    }
  }

  // Adds the row unless the key is present; false (and nothing changed) when it is.
  bool TryAdd(int32_t key, std::shared_ptr<T> row) {
    if (!index_.emplace(key, entries_.size()).second) return false;
    entries_.push_back(Entry{key, std::move(row)});
    return true;
  }

  bool ContainsKey(int32_t key) const { return index_.contains(key); }

  // The row of a key, or null.
  const T* TryGetValue(int32_t key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].row.get();
  }

  bool Remove(int32_t key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].key] = i;
    return true;
  }

  size_t Count() const override { return entries_.size(); }

  void Clear() override {
    entries_.clear();
    index_.clear();
  }

  void OnLoad() override {}

  // Rows in insertion order.
  const std::vector<Entry>& Entries() const { return entries_; }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 protected:
  // For a table's own indexing in OnLoad.
  std::vector<Entry>& MutableEntries() { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int32_t, size_t> index_;
};
