#pragma once
// The variable-height recycling list: a vertical list whose items have their own heights, measured
// per data item by the subclass (GetUISize) and cached, as are the cells' positions, until the data
// or an item's size changes. It is used with one item per line: a line's height is its first
// item's, and every item of the first row sits at the first item's place.
#include <map>
#include <unordered_map>
#include <utility>

#include "ui/framework/infinity_scroll_rect.h"

namespace UI {

template <class TUIItem, class TData, class TPool>
class InfinityScrollIrregularRect : public InfinityScrollRect<TUIItem, TData, TPool> {
  static_assert(std::is_base_of_v<IChangeSizeItem, TUIItem>, "variable-height items report their size changes");
  using Base = InfinityScrollRect<TUIItem, TData, TPool>;

 public:
  using typename Base::DataList;
  using Base::Refresh;

  InfinityScrollIrregularRect() = default;
  InfinityScrollIrregularRect(const InfinityScrollIrregularRect& other) : Base(other) {}

  void Refresh(const DataList* newDataList) override {
    positionTable.clear();
    sizeTable.clear();
    Base::Refresh(newDataList);
  }

 protected:
  void ResolveVisableArea(bool refreshForce) override {
    if (this->itemRoot == nullptr) return;
    const float top = this->itemRoot->node()->localPosition().y;
    const float bottom = top + this->viewportSize.y;
    const float pivotOffset = GetPivotBaseSize().y * (1.0f - this->itemPivot.y);
    const int32_t count = this->DataCount();
    // Without cells per line (no viewport yet) there is nothing to lay out.
    const int32_t lines = this->columnCount >= 1
                              ? ScrollMath::CeilToInt(static_cast<float>(count) / static_cast<float>(this->columnCount))
                              : 0;
    int32_t first = -1;
    int32_t end = -1;
    if (lines > 0) {
      for (int32_t line = 0; line < lines; ++line) {
        if (LineTop(line, pivotOffset) + LineHeight(line) >= top) {
          first = line;
          break;
        }
      }
      if (first >= 0) {
        end = lines;
        for (int32_t line = lines - 1; line >= 0; --line) {
          if (LineTop(line, pivotOffset) <= bottom) {
            end = line + 1;
            break;
          }
        }
      }
    }
    // Sizes may have changed: every item goes to its cell's place again.
    for (const auto& entry : this->activeItems)
      PlaceCellAt(*entry.second->node(), GetItemPosition(this->IndexToOffset(entry.first)));
    Base::Refresh(first * this->columnCount, end * this->columnCount, refreshForce);
  }

  void OnRedrawItem(int32_t index, TUIItem* item) override {
    Base::OnRedrawItem(index, item);
    item->SetOnChangeSize([this] { OnChangeItemSize(); });
  }

  platform::Vector3 GetItemPosition(platform::Vector2Int offset) override {
    if (const auto it = positionTable.find(Key(offset)); it != positionTable.end()) return it->second;
    if (offset.y <= 0) {
      // The first row: every cell at the first cell's place.
      platform::Vector3 first{1.0f, -1.0f, 0.0f};
      if (this->itemPivot.x != 0.0f || this->itemPivot.y != 0.0f) {
        const platform::Vector2 base = GetPivotBaseSize();
        first.x = 1.0f + base.x * this->itemPivot.x;
        first.y = -1.0f - base.y * this->itemPivot.y;
      }
      positionTable.emplace(Key(offset), first);
      return first;
    }
    // Below the first row: the cell above, moved down by its item's height and the spacing. Walked
    // up to the nearest known cell, then filled downwards, so a long list never recurses deeply.
    int32_t knownRow = offset.y - 1;
    while (knownRow > 0 && positionTable.find(Key({offset.x, knownRow})) == positionTable.end()) --knownRow;
    platform::Vector3 at = GetItemPosition({offset.x, knownRow});
    for (int32_t row = knownRow + 1; row <= offset.y; ++row) {
      at.y -= CellHeight(offset.x, row - 1) + this->spacing.y;
      positionTable.emplace(Key({offset.x, row}), at);
    }
    return at;
  }

  // The size (width, height) of an item showing this data.
  virtual platform::Vector2 GetUISize(const TData& data) = 0;
  // The template item's base size, used with its pivot.
  virtual platform::Vector2 GetPivotBaseSize() = 0;

  // An item's size changed: the caches go, the content takes the summed heights.
  void OnChangeItemSize() {
    positionTable.clear();
    sizeTable.clear();
    const int32_t count = this->DataCount();
    float height = 0.0f;
    for (int32_t i = 0; i < count; ++i) height += GetUISizeUseCache((*this->dataList)[static_cast<size_t>(i)]).y;
    if (count > 1) height += this->spacing.y * static_cast<float>(count - 1);
    if (this->itemRoot != nullptr) {
      const platform::Vector2 size = this->itemRoot->sizeDelta();
      this->itemRoot->SetSizeDelta({size.x, height});
    }
    if (platform::ScrollRect* scroll = this->Scroll()) {
      const platform::Vector2 normalized = scroll->normalizedPosition();
      if (normalized.y < 0.0f || normalized.y > 1.0f) scroll->SetNormalizedPosition({normalized.x, 1.0f});
    }
    ResolveVisableArea(true);
  }

  // Cell offset to position, and data item (by identity) to size.
  std::map<std::pair<int32_t, int32_t>, platform::Vector3> positionTable;
  std::unordered_map<const TData*, platform::Vector2> sizeTable;

 private:
  static std::pair<int32_t, int32_t> Key(platform::Vector2Int offset) { return {offset.x, offset.y}; }

  platform::Vector2 GetUISizeUseCache(const TData& data) {
    if (const auto it = sizeTable.find(&data); it != sizeTable.end()) return it->second;
    const platform::Vector2 size = GetUISize(data);
    sizeTable.emplace(&data, size);
    return size;
  }

  // The height of the item at a cell (0 for a cell past the data).
  float CellHeight(int32_t x, int32_t y) {
    const int32_t index = this->OffsetToIndex(x, y);
    if (index < 0 || index >= this->DataCount()) return 0.0f;
    return GetUISizeUseCache((*this->dataList)[static_cast<size_t>(index)]).y;
  }

  // Measured downwards from the content's top edge.
  float LineTop(int32_t line, float pivotOffset) { return -GetItemPosition({0, line}).y - pivotOffset; }
  float LineHeight(int32_t line) {
    const int32_t index = this->isHorizontal ? line : line * this->columnCount;
    if (index < 0 || index >= this->DataCount()) return 0.0f;
    return GetUISizeUseCache((*this->dataList)[static_cast<size_t>(index)]).y;
  }
};

}  // namespace UI
