/*
 * Keeps running sums of the rates and scans them for the first one that reaches a random draw.
 */
#include "core/random_index_generator.h"

#include "core/wide_range.h"

RandomIndexGenerator::RandomIndexGenerator(std::span<const int> rates) {
  rateSumTable_.reserve(rates.size());
  Refresh(rates);
}

RandomIndexGenerator::RandomIndexGenerator(int capacity) {
  if (capacity > 0) rateSumTable_.reserve(static_cast<size_t>(capacity));
}

void RandomIndexGenerator::Clear() {
  rateSum_ = 0;
  rateSumTable_.clear();
}

// Rates are not checked: zero rates are kept and negative ones added as they are.
void RandomIndexGenerator::Refresh(std::span<const int> rates) {
  // Without this the new sums would continue from the old total.
  Clear();
  for (const int rate : rates) Append(rate);
}

void RandomIndexGenerator::RefreshSameRate(int listCount) {
  Clear();
  for (int i = 0; i < listCount; ++i) Append(10);
}

int RandomIndexGenerator::GetRandomIndex() const {
  if (rateSumTable_.empty() || rateSum_ == 0) return -1;
  // The upper end is excluded, hence the + 1: three rates of 10 draw 0 to 30, where 10 gives index
  // 0 and 11 gives 1.
  const int64_t r = core::WideRange(0, rateSum_ + 1);
  for (size_t i = 0; i < rateSumTable_.size(); ++i)
    if (rateSumTable_[i] >= r) return static_cast<int>(i);
  return -1;
}
