#pragma once
// Weighted random pick over integer rates: the cumulative table is built once per rate set and
// drawn from many times. The draw is uniform in [0, total] with both ends included, and the pick is
// the first index whose cumulative sum reaches it, so index 0 also takes the draw 0.
#include <concepts>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

namespace core {
// Callables that can be missing: function pointers and std::function.
template <class F>
inline constexpr bool kNullableCallable = std::is_pointer_v<F>;
template <class Sig>
inline constexpr bool kNullableCallable<std::function<Sig>> = true;
}  // namespace core

class RandomIndexGenerator {
 public:
  // Sums run in 64 bits so that no set of int rates can overflow them.
  explicit RandomIndexGenerator(std::span<const int> rates);
  explicit RandomIndexGenerator(int capacity);

  void Refresh(std::span<const int> rates);

  // Rates taken from any items. A missing getRate (an empty std::function, a null function pointer)
  // leaves the table empty.
  template <std::ranges::input_range R, class F>
    requires std::invocable<F&, std::ranges::range_reference_t<R>>
  void Refresh(R&& list, F&& getRate) {
    Clear();
    if constexpr (core::kNullableCallable<std::decay_t<F>>) {
      if (!getRate) return;
    }
    // Appending straight into the table needs no temporary list and keeps its capacity.
    for (auto&& item : list) Append(static_cast<int>(getRate(item)));
  }

  // listCount rates of 10 each; 0 or fewer leaves the table empty.
  void RefreshSameRate(int listCount);

  // A weighted index in [0, count - 1]; -1 when the table is empty or the total is 0.
  int GetRandomIndex() const;

  const std::vector<int64_t>& RateSumTable() const { return rateSumTable_; }
  int64_t RateSum() const { return rateSum_; }

 private:
  void Clear();
  void Append(int rate) {
    rateSum_ += rate;
    rateSumTable_.push_back(rateSum_);
  }

  std::vector<int64_t> rateSumTable_;
  int64_t rateSum_ = 0;
};
