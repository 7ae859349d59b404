/*
 * Places a node's active children as equal cells, row after row. SetLayout does the placing with
 * the columns ColumnCount gives at that moment and notes how many cells it placed; LateUpdate
 * calls it again when the number of active children differs from that note.
 */
#include "platform/ui/grid_layout_group.h"

#include <cmath>
#include <vector>

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

std::vector<RectTransform*> ActiveCells(const SceneNode& node) {
  std::vector<RectTransform*> cells;
  for (size_t i = 0; i < node.childCount(); ++i) {
    SceneNode* child = node.GetChild(i);
    if (!child->activeSelf()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) cells.push_back(rect);
  }
  return cells;
}

}  // namespace

int GridLayoutGroup::ColumnCount() const {
  if (constraint == Constraint::FixedColumnCount) return constraintCount > 0 ? constraintCount : 1;
  const RectTransform* own = GetComponent<RectTransform>();
  const float width = own != nullptr ? own->rect().width - paddingLeft : 0.0f;
  const float step = cellSize.x + spacing.x;
  // A row of n cells has only n - 1 gaps, so one spacing is added to the width before dividing.
  // With width 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns; 320 / 110 would give
  // 2.
  const int fit = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1;
  return fit > 0 ? fit : 1;
}

void GridLayoutGroup::SetLayout() {
  const RectTransform* own = GetComponent<RectTransform>();
  if (own == nullptr) return;
  const std::vector<RectTransform*> cells = ActiveCells(*node());
  lastActiveChildren_ = cells.size();
  const int columns = ColumnCount();
  for (size_t i = 0; i < cells.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    RectTransform* cell = cells[i];
    // Each cell anchored at the upper left, its centre placed in its slot.
    cell->SetAnchorMin({0.0f, 1.0f});
    cell->SetAnchorMax({0.0f, 1.0f});
    cell->SetSizeDelta(cellSize);
    const float left = paddingLeft + static_cast<float>(column) * (cellSize.x + spacing.x);
    const float top = paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y);
    const Vector2 pivot = cell->pivot();
    // The position is that of the cell's pivot, and y is negated because rows run down from the
    // top anchor. In row 1 with height 100, spacing 10, no padding and pivot 0.5, y is -(110 + 50)
    // = -160.
    cell->SetAnchoredPosition({left + cellSize.x * pivot.x, -(top + cellSize.y * (1.0f - pivot.y))});
  }
}

void GridLayoutGroup::LateUpdate() {
  size_t active = 0;
  for (size_t i = 0; i < node()->childCount(); ++i)
    if (node()->GetChild(i)->activeSelf()) ++active;
  // Before the first layout the note is the largest size_t, which no child count matches, so the
  // first late update lays out.
  if (active != lastActiveChildren_) SetLayout();
}

}  // namespace platform
