/*
 * Shows data scattered over a grid through a small set of pooled items. Set-up finds the scroll
 * view, obtains a pool and measures one item. Refresh then shifts the data's cells so that the
 * lowest column and row become 0, sorts them into a flat map and sizes the content. From then on
 * scrolling, zooming and focusing go through ResolveVisableArea, which turns the content's offset
 * into a box of cells, and the protected Refresh, which returns items outside the box to the pool
 * and fills the cells that hold data. Set-up has to come first, because the later steps divide by
 * the measured cell size.
 */
#pragma once
// The sparse map of equal cells: each data item sits at a cell the subclass gives (GetOffset),
// shown at a zoom factor. Only visible cells that hold data have items, taken from a component pool
// and given back as they scroll out. A sibling of InfinityScrollRect on the same kind of scroll
// view, not derived from it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/vector_int.h"
#include "ui/framework/cell_placement.h"
#include "ui/framework/infinity_scroll_math.h"

namespace UI {

// An item of the sparse map: the same contract as a recycling-list item.
template <class TUI, class TData>
class IInfinityScrollMapItem {
 public:
  virtual ~IInfinityScrollMapItem() = default;
  virtual void Refresh(const TData& data) = 0;
  virtual void SetOnClick(std::function<void(TUI*)> onClick) = 0;
  virtual void OnClick() = 0;
};

template <class TUIItem, class TData, class TPool>
class InfinityScrollMap : public platform::Component {
  static_assert(std::is_base_of_v<IPoolItem, TUIItem> && std::is_base_of_v<IInfinityScrollMapItem<TUIItem, TData>, TUIItem>,
                "map items are pool items and map items");
  static_assert(std::is_base_of_v<ComponentPool<TUIItem>, TPool>, "the pool is a component pool of the items");

 public:
  using Cell = platform::Vector2Int;
  using DataList = std::vector<TData>;

  InfinityScrollMap() = default;
  // A copy takes only the prefab and the spacing. Pool, click listeners, data and zoom start
  // afresh, so the copy runs its own set-up.
  InfinityScrollMap(const InfinityScrollMap& other)
      : platform::Component(other), itemPrefab(other.itemPrefab), spacing(other.spacing) {}

  const platform::SceneNode* itemPrefab = nullptr;
  // May be set before Awake, and then itemPrefab is not needed; otherwise Awake creates a pool
  // from itemPrefab.
  TPool* pool = nullptr;
  platform::UIEvent<TUIItem*> onClick;
  platform::Vector2 spacing{10.0f, 10.0f};

  platform::Vector2 CellSize() const { return cellSize_; }
  float ZoomScale() const { return zoomScale_; }
  platform::Vector2 NormalizedPosition() const {
    return scroll_ != nullptr ? scroll_->normalizedPosition() : platform::Vector2{};
  }
  void SetNormalizedPosition(platform::Vector2 position) {
    if (scroll_ != nullptr) scroll_->SetNormalizedPosition(position);
  }

  // Places every data item at its cell (the box's corner becomes cell (0, 0)) and draws the
  // visible ones. An empty list gives no items and an empty content.
  virtual void Refresh(const DataList& newDataList) {
    if (pool != nullptr) pool->Clear();
    // The item pointers are dropped together with the pool's Clear, so that no later pass pushes
    // them a second time.
    activeItems.clear();
    dataList.clear();
    // Started at the opposite extremes, so the first cell replaces both corners.
    minIndex = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
    maxIndex = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
    for (const TData& data : newDataList) {
      const Cell cell = GetOffset(data);
      minIndex = {std::min(minIndex.x, cell.x), std::min(minIndex.y, cell.y)};
      maxIndex = {std::max(maxIndex.x, cell.x), std::max(maxIndex.y, cell.y)};
    }
    const bool empty = newDataList.empty();
    if (empty) {
      // No box: the corners stay apart, and nothing is subtracted from them.
      totalCount = {-1, -1};
    } else {
      // The highest stored cell, not a number of cells: columns 3 to 7 give 4, and the code adds 1
      // wherever it needs the five columns.
      totalCount = {maxIndex.x - minIndex.x, maxIndex.y - minIndex.y};
      for (const TData& data : newDataList) {
        // GetOffset runs a second time for each item, so it must give the same cell as in the
        // first loop, or the stored cell could fall outside the box.
        const Cell cell = GetOffset(data);
        const Cell stored{cell.x - minIndex.x, cell.y - minIndex.y};
        const auto it = FindData(stored);
        if (it != dataList.end() && it->first == stored) {
          LogUtil::LogWarning(core::Format("InfinityScrollMap: two items at cell ({0}, {1}); the later one is kept", cell.x, cell.y));
          // Only the address is kept. The caller's vector must stay alive and must not reallocate
          // until the next Refresh.
          it->second = &data;
        } else {
          // The search result is also the insertion point that keeps the map sorted, which the
          // binary searches depend on.
          dataList.insert(it, {stored, &data});
        }
      }
    }
    const platform::RectTransform* view = scroll_ != nullptr ? scroll_->viewport() : nullptr;
    viewportSize = view != nullptr ? view->rect().size() : platform::Vector2{};
    // The last column needs no spacing after it, hence the added spacing: a 390 wide viewport with
    // cells of 90 and spacing 10 gives 400 / 100 = 4 columns.
    columnCount = ScrollMath::FloorToInt((viewportSize.x + spacing.x) / itemTerm.x);
    if (columnCount <= 0) {
      columnCount = 0;
      LogUtil::LogError(core::Format("viewport 가로 크기가 너무 작습니다. {0} 이상으로 늘려주세요.", itemTerm.x));
      // The data is stored by now, but this call leaves the content's size alone and draws
      // nothing.
      return;
    }
    rowCount = ScrollMath::FloorToInt(viewportSize.y / itemTerm.y);
    if (rowCount <= 0) {
      rowCount = 0;
      LogUtil::LogError(core::Format("viewport 세로 크기가 너무 작습니다. {0} 이상으로 늘려주세요.", itemTerm.y));
      return;
    }
    SizeContent();
    if (scroll_ != nullptr) {
      // Returns to the position noted by the last visible-area pass, so new data does not throw
      // the view elsewhere. Before any pass this is the middle of the content.
      scroll_->SetNormalizedPosition(lastScrollPosition);
      const platform::Vector2 normalized = scroll_->normalizedPosition();
      if (normalized.y < 0.0f || normalized.y > 1.0f) scroll_->SetNormalizedPosition({normalized.x, 1.0f});
    }
    ResolveVisableArea(true);
  }

  // Works on the stored addresses and cells. An item that moved to another cell, or a vector that
  // grew or shrank, needs the full Refresh.
  virtual void RefreshByDataChange() { ResolveVisableArea(true); }
  virtual void OnClickItem(TUIItem* clickedItem) { onClick.Invoke(clickedItem); }

  // The position of a cell (relative to the box's corner) at a zoom.
  virtual platform::Vector3 GetItemPosition(Cell offset, float zoomScale) {
    // With cells of 90, spacing 10, zoom 0.5 and pivot (0.5, 0.5), cell (2, 3) lies at x = 100 + 1
    // + 22.5 = 123.5 and y = -150 - 1 - 22.5 = -173.5.
    platform::Vector3 p{itemTerm.x * zoomScale * static_cast<float>(offset.x) + 1.0f,
                        -itemTerm.y * zoomScale * static_cast<float>(offset.y) - 1.0f, 0.0f};
    if (itemPivot.x != 0.0f || itemPivot.y != 0.0f) {
      p.x += itemPivot.x * cellSize_.x * zoomScale;
      p.y -= itemPivot.y * cellSize_.y * zoomScale;
    }
    return p;
  }

  // The cell of a data item.
  virtual Cell GetOffset(const TData& data) = 0;

  // First and end (exclusive) cells along one axis for a span of positions.
  void GetVisiableArea(float startPosition, float endPosition, float term, int32_t& startIndex, int32_t& endIndex) const {
    // Partly visible cells count on both sides. At zoom 0.5 and term 100 a cell spans 50 units, so
    // the span 120 to 420 gives 2.4 and 8.4, that is cells 2 to 8 with end 9.
    startIndex = ScrollMath::FloorToInt(startPosition / (zoomScale_ * term));
    endIndex = ScrollMath::CeilToInt(endPosition / (zoomScale_ * term));
  }

  // A new zoom that keeps the normalised scroll position.
  void SetZoomScale(float zoomScale) {
    if (zoomScale == zoomScale_) return;
    // Read before the content is resized, since the same offset is a different share of a content
    // of another size.
    const platform::Vector2 kept = NormalizedPosition();
    zoomScale_ = zoomScale;
    SizeContent();
    // Forced, because items that stay visible need the new position and scale. After the scroll
    // position is restored an unforced pass is enough, as only the set of visible cells can
    // differ.
    ResolveVisableArea(true);
    SetNormalizedPosition(kept);
    ResolveVisableArea(false);
  }

  // Brings a cell's centre to the viewport's centre where the content allows. Along an axis where
  // the content is no larger than the viewport the share is 0.
  void SetFocus(Cell index) {
    // The cell is a stored one, counted from the box's corner: subtract MinIndex from a GetOffset
    // result before passing it.
    if (itemRoot == nullptr) return;
    const platform::Vector3 p = GetItemPosition(index, zoomScale_);
    const platform::Vector2 content = itemRoot->rect().size();
    const float rangeX = content.x - viewportSize.x;
    const float rangeY = content.y - viewportSize.y;
    // The pivot part cancels the one in GetItemPosition and leaves the cell's centre. With cells
    // of 90, spacing 10, zoom 1 and a 400 wide viewport, column 5 has its centre at 546, so the
    // left edge goes to 346; in a content 1000 wide that is 346 / 600, about 0.58.
    float cx = p.x - cellSize_.x * (itemPivot.x - 0.5f) * zoomScale_ - viewportSize.x / 2.0f;
    // Rows run downwards from 0 while the normalised y counts from the bottom, so the content's
    // height is added to turn the depth into a height above the bottom edge.
    float cy = p.y + cellSize_.y * (itemPivot.y - 0.5f) * zoomScale_ + content.y - viewportSize.y / 2.0f;
    platform::Vector2 normalized{0.0f, 0.0f};
    if (rangeX > 0.0f) normalized.x = std::clamp(std::clamp(cx, 0.0f, rangeX) / rangeX, 0.0f, 1.0f);
    if (rangeY > 0.0f) normalized.y = std::clamp(std::clamp(cy, 0.0f, rangeY) / rangeY, 0.0f, 1.0f);
    SetNormalizedPosition(normalized);
    ResolveVisableArea(true);
  }

  // Read by windows and tests.
  platform::Vector2 ItemTerm() const { return itemTerm; }
  // The highest stored cell on each axis, one less than the number of columns and rows; (-1, -1)
  // for an empty list.
  Cell TotalCount() const { return totalCount; }
  // For an empty list the two corners keep their starting extremes and must not be used in
  // arithmetic.
  Cell MinIndex() const { return minIndex; }
  Cell MaxIndex() const { return maxIndex; }
  int32_t ColumnCount() const { return columnCount; }
  int32_t RowCount() const { return rowCount; }
  // The item at a stored cell, or nullptr.
  TUIItem* ActiveItem(Cell cell) const {
    // The search gives the first cell not less than the wanted one, which may be a later cell, so
    // the key is compared before the item is returned.
    const auto it = FindActive(cell);
    return it != activeItems.end() && it->first == cell ? it->second : nullptr;
  }
  std::vector<Cell> ActiveCells() const {
    std::vector<Cell> cells;
    for (const auto& entry : activeItems) cells.push_back(entry.first);
    return cells;
  }
  // The data at a stored cell, or nullptr.
  const TData* DataAt(Cell cell) const {
    const auto it = FindData(cell);
    return it != dataList.end() && it->first == cell ? it->second : nullptr;
  }

 protected:
  virtual int32_t DefaultPoolSize() const { return 10; }

  void Awake() override {
    platform::Component::Awake();
    scroll_ = GetComponent<platform::ScrollRect>();
    scrollRef_ = platform::ObjectRef<platform::ScrollRect>(scroll_);
    if (scroll_ == nullptr) {
      LogUtil::LogError("ScrollRect 컴포넌트와 같은 오브젝트에 있어야 합니다.");
      SetEnabled(false);
      inert_ = true;
      return;
    }
    itemRoot = scroll_->content();
    // Removing the earlier registration first keeps a repeated set-up from leaving two listeners.
    scroll_->RemoveValueChangedListener(scrollListenerId_);
    scrollListenerId_ = scroll_->AddValueChangedListener([this](platform::Vector2) { ResolveVisableArea(false); });
    if (pool == nullptr && itemPrefab == nullptr) {
      LogUtil::LogError("UIItem을 생성할 수 없습니다. pool 이나 itemPrefab중 하나는 지정하여야합니다.");
      SetEnabled(false);
      inert_ = true;
      return;
    }
    if (pool == nullptr) {
      pool = ComponentPool<TUIItem>::template CreateComponentPool<TPool>(node(), itemPrefab, "");
      itemPrefabScale = itemPrefab->localScale();
    }
    if (pool == nullptr) {
      inert_ = true;
      return;
    }
    // The pool has to be ready before the next call, which borrows an item from it to measure.
    pool->Initialize(DefaultPoolSize(), true, true);
    InitializeDefaultItemSetting();
  }

  void OnDestroy() override {
    // The scroll view may go first when the whole node goes.
    if (platform::ScrollRect* scroll = scrollRef_.Get()) scroll->RemoveValueChangedListener(scrollListenerId_);
    scrollListenerId_ = 0;
    platform::Component::OnDestroy();
  }

  virtual void InitializeDefaultItemSetting() {
    // Borrowed only to read its size and pivot, then handed straight back.
    TUIItem* item = PopUIItem();
    if (item == nullptr) return;
    if (const auto* rect = item->node()->template GetComponent<platform::RectTransform>()) {
      cellSize_ = rect->sizeDelta();
      itemPivot = rect->pivot();
    }
    pool->Push(item);
    // The step from one cell to the next at zoom 1. Spacing is read into it here only, so a later
    // change of spacing does not move the cells.
    itemTerm = {cellSize_.x + spacing.x, cellSize_.y + spacing.y};
  }

  virtual void ResolveVisableArea(bool refreshForce) {
    if (inert_ || itemRoot == nullptr) return;
    // The content moves against the view: scrolling right makes x negative, scrolling down makes y
    // positive. That is why the x span is negated and the y span is not.
    const platform::Vector3 at = itemRoot->node()->localPosition();
    int32_t firstRow = 0;
    int32_t endRow = 0;
    int32_t firstColumn = 0;
    int32_t endColumn = 0;
    GetVisiableArea(at.y, at.y + viewportSize.y, itemTerm.y, firstRow, endRow);
    GetVisiableArea(-at.x, viewportSize.x - at.x, itemTerm.x, firstColumn, endColumn);
    lastScrollPosition = NormalizedPosition();
    Refresh(Cell{firstColumn, firstRow}, Cell{endColumn, endRow}, refreshForce);
  }

  // The recycling step over the box [startIndex, endIndex) of stored cells.
  virtual void Refresh(Cell startIndex, Cell endIndex, bool refreshForce) {
    if (inert_ || pool == nullptr) return;
    // Scrolling past an edge can give cells outside the box. With totalCount (4, 2) both ends are
    // held to 0..5 and 0..3; with (-1, -1) both become 0 and nothing is drawn.
    const Cell lo{std::clamp(startIndex.x, 0, std::max(0, totalCount.x + 1)), std::clamp(startIndex.y, 0, std::max(0, totalCount.y + 1))};
    const Cell hi{std::clamp(endIndex.x, 0, std::max(0, totalCount.x + 1)), std::clamp(endIndex.y, 0, std::max(0, totalCount.y + 1))};
    for (const auto& entry : activeItems) {
      const Cell cell = entry.first;
      const bool inside = cell.x >= lo.x && cell.x < hi.x && cell.y >= lo.y && cell.y < hi.y;
      if (!inside) {
        // Only noted here, because erasing from activeItems would invalidate the running loop. For
        // the same reason an item's Refresh and OnRedrawItem must not start another pass.
        finishIndexStack.push_back(cell);
      } else if (refreshForce) {
        PlaceCellAt(*entry.second->node(), GetItemPosition(cell, zoomScale_));
        RefreshAt(cell);
      }
    }
    // Items go back before new ones are taken, so those that just left can serve the cells coming
    // in.
    while (!finishIndexStack.empty()) {
      const Cell cell = finishIndexStack.back();
      finishIndexStack.pop_back();
      const auto it = FindActive(cell);
      if (it == activeItems.end() || !(it->first == cell)) continue;
      TUIItem* item = it->second;
      activeItems.erase(it);
      pool->Push(item);
    }
    for (int32_t x = lo.x; x < hi.x; ++x) {
      for (int32_t y = lo.y; y < hi.y; ++y) {
        const Cell cell{x, y};
        // The scan covers the visible box rather than the data, so its cost follows the viewport
        // and the zoom, not the length of the list.
        if (ActiveItem(cell) == nullptr && DataAt(cell) != nullptr) newIndexStack.push_back(cell);
      }
    }
    while (!newIndexStack.empty()) {
      const Cell cell = newIndexStack.back();
      newIndexStack.pop_back();
      TUIItem* item = PopUIItem();
      // Without an item the cell stays blank; a later pass finds it missing and tries again.
      if (item == nullptr) continue;
      item->SetOnClick([this](TUIItem* clicked) { OnClickItem(clicked); });
      PlaceCellAt(*item->node(), GetItemPosition(cell, zoomScale_));
      // Must precede RefreshAt, which looks the item up in activeItems and would otherwise do
      // nothing.
      activeItems.insert(FindActive(cell), {cell, item});
      RefreshAt(cell);
    }
  }

  virtual void OnRedrawItem(Cell index, TUIItem* item) {
    (void)index;
    (void)item;
  }

  void RefreshAt(Cell index) {
    TUIItem* item = ActiveItem(index);
    const TData* data = DataAt(index);
    if (item == nullptr || data == nullptr) return;
    item->Refresh(*data);
    // Replaces the scale set by PopUIItem, so a drawn item's scale is the zoom alone, matching the
    // zoomed positions.
    item->node()->SetLocalScale({zoomScale_, zoomScale_, 1.0f});
    OnRedrawItem(index, item);
  }

  TUIItem* PopUIItem() {
    if (pool == nullptr || itemRoot == nullptr) return nullptr;
    TUIItem* item = pool->Pop(itemRoot->node());
    if (item != nullptr) item->node()->SetLocalScale(itemPrefabScale);
    return item;
  }

  platform::ScrollRect* Scroll() const { return scroll_; }

  platform::Vector2 itemTerm;
  platform::Vector2 itemPivot;
  platform::Vector3 itemPrefabScale{1.0f, 1.0f, 1.0f};
  platform::RectTransform* itemRoot = nullptr;
  platform::Vector2 viewportSize;
  // Whole cells that fit at zoom 1. They serve here to reject a viewport that is too small; the
  // visible box is worked out from the viewport's size and the zoom.
  int32_t columnCount = 0;
  int32_t rowCount = 0;
  platform::Vector2 lastScrollPosition{0.5f, 0.5f};
  Cell totalCount;
  Cell minIndex;
  Cell maxIndex;
  // Stored cell to data (held, not copied) and to item, ordered by (x, y): flat maps reused
  // between passes.
  std::vector<std::pair<Cell, const TData*>> dataList;
  std::vector<std::pair<Cell, TUIItem*>> activeItems;
  // Both stacks are empty between passes and are kept as members to reuse their memory.
  std::vector<Cell> finishIndexStack;
  std::vector<Cell> newIndexStack;

 private:
  // Column first, then row: (1, 9) comes before (2, 0). Both maps and every lookup share this
  // order.
  static bool Less(Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
  template <class V>
  static auto Find(V& entries, Cell cell) {
    return std::lower_bound(entries.begin(), entries.end(), cell, [](const auto& e, Cell key) { return Less(e.first, key); });
  }
  auto FindActive(Cell cell) { return Find(activeItems, cell); }
  auto FindActive(Cell cell) const { return Find(activeItems, cell); }
  auto FindData(Cell cell) { return Find(dataList, cell); }
  auto FindData(Cell cell) const { return Find(dataList, cell); }

  // (totalCount + 1) cells per axis at the current zoom.
  void SizeContent() {
    if (itemRoot == nullptr) return;
    // With totalCount (4, 2), term 100 and zoom 0.5 the content is 250 by 150. An empty list's -1
    // gives 0 by 0.
    itemRoot->SetSizeDelta({static_cast<float>(totalCount.x + 1) * itemTerm.x * zoomScale_,
                            static_cast<float>(totalCount.y + 1) * itemTerm.y * zoomScale_});
  }

  platform::ScrollRect* scroll_ = nullptr;
  // Tells OnDestroy whether the scroll view still exists, which the plain pointer cannot.
  platform::ObjectRef<platform::ScrollRect> scrollRef_;
  platform::Vector2 cellSize_;
  float zoomScale_ = 1.0f;
  int scrollListenerId_ = 0;
  // Set when set-up fails and not cleared again; the visible-area and recycling passes then return
  // at once.
  bool inert_ = false;
};

}  // namespace UI
