#pragma once
// A value that a table row derives from its fields on first use. A copy of the row starts without
// it, so a copy whose fields are then changed never shows the original's derived value.
#include <optional>
#include <utility>

template <class T>
class RowCache {
 public:
  RowCache() = default;
  RowCache(const RowCache&) {}
  RowCache& operator=(const RowCache&) {
    value_.reset();
    return *this;
  }

  bool has_value() const { return value_.has_value(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // Computes the value once with make().
  template <class F>
  const T& Get(F&& make) const {
    if (!value_) value_.emplace(std::forward<F>(make)());
    return *value_;
  }
  void Set(T value) const { value_ = std::move(value); }
  void Reset() const { value_.reset(); }

 private:
  mutable std::optional<T> value_;
};
