#pragma once
// A list kept in order by a comparison. Items whose sort key changes are re-placed by Sort(),
// which re-inserts only those instead of sorting the whole list.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

template <class T>
class SortedList {
 public:
  // True when the item's sort key has changed since it was placed.
  using IsChange = std::function<bool(const T&)>;
  using Comparison = std::function<int32_t(const T&, const T&)>;

  SortedList(int capacity, Comparison comparison, IsChange isChange)
      : comparison_(std::move(comparison)), isChange_(std::move(isChange)) {
    if (capacity > 0) {
      list_.reserve(static_cast<size_t>(capacity));
      changeStack_.reserve(static_cast<size_t>(capacity));
    }
  }

  SortedList(const std::vector<T>& origin, Comparison comparison, IsChange isChange)
      : SortedList(static_cast<int>(origin.capacity()), std::move(comparison), std::move(isChange)) {
    for (const T& item : origin) Add(item);
  }

  int Count() const { return static_cast<int>(list_.size()); }
  bool IsReadOnly() const { return false; }
  const T& operator[](int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("SortedList index out of range");
    return list_[static_cast<size_t>(index)];
  }
  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

  // Goes after every item that compares equal to it, so equal items keep their order of adding.
  void Add(const T& item) {
    size_t i = 0;
    while (i < list_.size() && comparison_(list_[i], item) <= 0) ++i;
    list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(i), item);
  }

  // Removes the first item equal to item (for pointers: the same object).
  bool Remove(const T& item) {
    const auto it = std::find(list_.begin(), list_.end(), item);
    if (it == list_.end()) return false;
    list_.erase(it);
    return true;
  }

  void Clear() { list_.clear(); }

  // Takes out the changed items, last index first, and adds them back starting with the one that
  // stood lowest. The unchanged items must still be in order among themselves. True when any
  // item was re-inserted.
  bool Sort() {
    changeStack_.clear();
    for (size_t i = list_.size(); i-- > 0;) {
      if (isChange_(list_[i])) {
        changeStack_.push_back(list_[i]);
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    const bool changed = !changeStack_.empty();
    while (!changeStack_.empty()) {
      T item = std::move(changeStack_.back());
      changeStack_.pop_back();
      Add(item);
    }
    return changed;
  }

 private:
  Comparison comparison_;
  IsChange isChange_;
  std::vector<T> list_;
  std::vector<T> changeStack_;
};
