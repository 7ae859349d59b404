#pragma once
// The bag's sort kinds (BagWindow::SortType).
#include <cstdint>

enum class BagSortType : int32_t {
  Grade = 0,
  Num = 1,
  Type = 2,
};
