#pragma once
// A grid layout: the active children with rectangles in rows of equal cells, `cellSize` each and
// `spacing` apart, from the upper left, inside the group's rectangle less its padding. The column
// count is `constraintCount` with FixedColumnCount, else as many cells as fit the width. The cells
// are placed in the late update of every frame in which a child was added, shown or hidden.
// Headless: geometry only.
#include <cstddef>

#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {

class GridLayoutGroup : public Component {
 public:
  enum class Constraint { Flexible = 0, FixedColumnCount = 1 };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  float paddingLeft = 0.0f;
  float paddingTop = 0.0f;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;

  // The columns of a row for the group's current width (at least 1).
  int ColumnCount() const;
  // Places the active children now.
  void SetLayout();

 protected:
  void LateUpdate() override;

 private:
  size_t lastActiveChildren_ = static_cast<size_t>(-1);
};

}  // namespace platform
