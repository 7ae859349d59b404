#pragma once
// The recycling list of equal cells: a vertical list or grid (lines are rows of columnCount cells)
// or a horizontal strip or grid (lines are columns of rowCount cells), on the scroll view of the
// same node. Only the cells inside the viewport exist as items; they come from a component pool
// and go back to it as they scroll out. With automatic size the cells are scaled so that a fixed
// or a least number fits across the list.
//
// Positions are local positions in the scroll view's content (y up, rows at negative y); the
// content's own local position is the scroll offset. A concrete list fixes the three type
// parameters and instantiates the template in its own .cpp.
#include <algorithm>
#include <cstdint>
#include <functional>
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
#include "ui/framework/i_infinity_scroll_item.h"
#include "ui/framework/infinity_scroll_math.h"
#include "ui/framework/ui_rect_change_detector.h"

namespace UI {

template <class TUIItem, class TData, class TPool>
class InfinityScrollRect : public platform::Component {
  static_assert(std::is_base_of_v<IPoolItem, TUIItem> && std::is_base_of_v<IInfinityScrollItem<TUIItem, TData>, TUIItem>,
                "list items are pool items and recycling-list items");
  static_assert(std::is_base_of_v<ComponentPool<TUIItem>, TPool>, "the pool is a component pool of the items");

 public:
  using DataList = std::vector<TData>;

  InfinityScrollRect() = default;
  // A template copy keeps the configured fields; the state starts afresh.
  InfinityScrollRect(const InfinityScrollRect& other)
      : platform::Component(other),
        itemPrefab(other.itemPrefab),
        itemPrefabPath(other.itemPrefabPath),
        spacing(other.spacing),
        isHorizontal(other.isHorizontal),
        fixedCount(other.fixedCount),
        minimuCount(other.minimuCount),
        useAutoSize(other.useAutoSize) {}

  // Configured on the template (pool may also be set by the owner before loading).
  const platform::SceneNode* itemPrefab = nullptr;
  // A template names its item template as a node below the list (kept inactive there).
  std::string itemPrefabPath;
  TPool* pool = nullptr;
  platform::UIEvent<TUIItem*> onClick;
  platform::Vector2 spacing{10.0f, 10.0f};
  bool isHorizontal = false;
  int32_t fixedCount = 0;
  int32_t minimuCount = 0;
  int32_t applyFixedCount = 0;
  bool useAutoSize = false;

  platform::Vector2 NormalizedPosition() const {
    return scroll_ != nullptr ? scroll_->normalizedPosition() : platform::Vector2{};
  }
  void SetNormalizedPosition(platform::Vector2 position) {
    if (scroll_ != nullptr) scroll_->SetNormalizedPosition(position);
  }

  // A new or re-sorted list (held, never copied; nullptr counts as empty): rebuilds the items.
  virtual void Refresh(const DataList* newDataList) {
    if (pool != nullptr) pool->Clear();
    activeItems.clear();
    dataList = newDataList;
    const int32_t count = DataCount();

    int32_t perLine = 0;
    if (isHorizontal) {
      if (applyFixedCount >= 1) rowCount = applyFixedCount;
      perLine = rowCount;
    } else {
      if (applyFixedCount >= 1) columnCount = applyFixedCount;
      perLine = columnCount;
    }
    if (perLine < 1) {
      // The viewport is not resolved yet: nothing can be laid out until it is.
      LogUtil::LogWarning("InfinityScrollRect Refresh before the viewport is resolved: no cells per line [" + name() + "]");
      if (itemRoot != nullptr) itemRoot->SetSizeDelta({0.0f, 0.0f});
      return;
    }
    const int32_t lines = ScrollMath::CeilToInt(static_cast<float>(count) / static_cast<float>(perLine));
    if (itemRoot != nullptr) {
      if (isHorizontal)
        itemRoot->SetSizeDelta({static_cast<float>(lines) * itemTerm.x - spacing.x, itemTerm.y * static_cast<float>(rowCount)});
      else
        itemRoot->SetSizeDelta({itemTerm.x * static_cast<float>(columnCount), itemTerm.y * static_cast<float>(lines)});
    }
    if (scroll_ != nullptr) {
      const platform::Vector2 normalized = scroll_->normalizedPosition();
      if (normalized.y < 0.0f || normalized.y > 1.0f) scroll_->SetNormalizedPosition({normalized.x, 1.0f});
    }
    ResolveVisableArea(true);
  }
  void Refresh(const DataList& newDataList) { Refresh(&newDataList); }

  // The data items changed, not the list: every visible item is refreshed in place.
  virtual void RefreshByDataChange() { ResolveVisableArea(true); }

  virtual void OnClickItem(TUIItem* clickedItem) { onClick.Invoke(clickedItem); }

  // Moves the content so that the index's line sits half a viewport down (a real division: an
  // index inside a line moves by that share of a line), unclamped, and stops the glide.
  void SetFocusByIndex(int32_t index, bool refreshForce) {
    if (rowCount < 1 || columnCount < 1) {
      LogUtil::LogWarning(core::Format(
          "rowCount가 0 이거나 columnCount가 0 입니다. viewPort 사이즈가 제대로 설정된 이후에SetFocusByIndex 를 호출해 "
          "주세요. row:{0} column:{1}",
          rowCount, columnCount));
    } else if (itemRoot != nullptr) {
      platform::SceneNode* content = itemRoot->node();
      platform::Vector3 p = content->localPosition();
      if (isHorizontal)
        p.x = -(static_cast<float>(index) / static_cast<float>(rowCount) - static_cast<float>(columnCount) * 0.5f) * itemTerm.x;
      else
        p.y = (static_cast<float>(index) / static_cast<float>(columnCount) - static_cast<float>(rowCount) * 0.5f) * itemTerm.y;
      // Through the scroll view, so that the content's rectangle (drawn and hit) moves too.
      if (scroll_ != nullptr) {
        scroll_->SetOffset({p.x, p.y});
        scroll_->StopMovement();
      } else {
        content->SetLocalPosition(p);
      }
    }
    ResolveVisableArea(refreshForce);
  }

  // Read by windows and tests.
  platform::Vector2 CellSize() const { return cellSize_; }
  platform::Vector2 ItemTerm() const { return itemTerm; }
  platform::Vector3 StartPosition() const { return startPosition; }
  platform::Vector3 ItemPrefabScale() const { return itemPrefabScale; }
  platform::Vector2 ViewportSize() const { return viewportSize; }
  int32_t ColumnCount() const { return columnCount; }
  int32_t RowCount() const { return rowCount; }
  const DataList* Data() const { return dataList; }
  // The item shown for a data index, or nullptr.
  TUIItem* ActiveItem(int32_t index) const {
    const auto it = FindActive(index);
    return it != activeItems.end() && it->first == index ? it->second : nullptr;
  }
  // The data indexes that have items, ascending.
  std::vector<int32_t> ActiveIndexes() const {
    std::vector<int32_t> indexes;
    indexes.reserve(activeItems.size());
    for (const auto& entry : activeItems) indexes.push_back(entry.first);
    return indexes;
  }
  size_t ActiveCount() const { return activeItems.size(); }

 protected:
  virtual int32_t DefaultPoolSize() const { return 10; }

  // Called when the viewport's size changes: with automatic size the viewport is resolved again,
  // and so is a viewport that had no size at set-up (no counts yet); the list is rebuilt from its
  // data in every case.
  virtual void OnViewPortSizeChange() {
    if (useAutoSize || columnCount < 1 || rowCount < 1) ResolveViewport();
    Refresh(dataList);
  }
  void ChangeFixedCount(int32_t newCount) {
    fixedCount = newCount;
    OnViewPortSizeChange();
  }

  // The set-up, when the object is first loaded.
  void Awake() override {
    platform::Component::Awake();
    LogUtil::Log("InfinityScrollRect " + name());
    scroll_ = GetComponent<platform::ScrollRect>();
    scrollRef_ = platform::ObjectRef<platform::ScrollRect>(scroll_);
    if (scroll_ == nullptr) {
      LogUtil::LogError("ScrollRect 컴포넌트와 같은 오브젝트에 있어야 합니다.");
      SetEnabled(false);
      inert_ = true;
      return;
    }
    itemRoot = scroll_->content();
    scroll_->RemoveValueChangedListener(scrollListenerId_);
    scrollListenerId_ = scroll_->AddValueChangedListener([this](platform::Vector2 position) { OnScrollValueChanged(position); });
    if (itemPrefab == nullptr && !itemPrefabPath.empty()) itemPrefab = node()->Find(itemPrefabPath);
    if (pool == nullptr && itemPrefab == nullptr) {
      LogUtil::LogError("UIItem을 생성할 수 없습니다. pool 이나 itemPrefab중 하나는 지정하여야합니다.");
      SetEnabled(false);
      inert_ = true;
      return;
    }
    if (pool == nullptr) pool = ComponentPool<TUIItem>::template CreateComponentPool<TPool>(node(), itemPrefab, "");
    if (pool == nullptr) {
      inert_ = true;
      return;
    }
    pool->Initialize(DefaultPoolSize(), true, true);
    InitializeDefaultItemSetting();
    WatchViewport();
  }

  // The viewport's size changes reach OnViewPortSizeChange through a rectangle watcher on the
  // viewport or below it, added to the viewport when there is none. The watcher may outlive the list.
  void WatchViewport() {
    platform::RectTransform* view = scroll_->viewport();
    if (view == nullptr) return;
    auto* detector = view->node()->template GetComponentInChildren<UIRectChangeDetector>(true);
    if (detector == nullptr) detector = view->node()->template AddComponent<UIRectChangeDetector>();
    const platform::ObjectRef<InfinityScrollRect> self(this);
    detector->AddListener([self] {
      if (InfinityScrollRect* list = self.Get()) list->OnViewPortSizeChange();
    });
  }

  void OnDestroy() override {
    // The scroll view may go first when the whole node goes.
    if (platform::ScrollRect* scroll = scrollRef_.Get()) scroll->RemoveValueChangedListener(scrollListenerId_);
    scrollListenerId_ = 0;
    platform::Component::OnDestroy();
  }

  virtual void InitializeDefaultItemSetting() {
    InitializeCellSize();
    ResolveViewport();
  }

  virtual void ResolveVisableArea(bool refreshForce) {
    if (inert_ || itemRoot == nullptr) return;
    const platform::Vector3 at = itemRoot->node()->localPosition();
    int32_t first = 0;
    int32_t end = 0;
    if (isHorizontal) {
      first = rowCount * ScrollMath::FloorToInt(-at.x / itemTerm.x);
      end = rowCount * ScrollMath::CeilToInt((viewportSize.x - at.x) / itemTerm.x);
    } else {
      first = columnCount * ScrollMath::FloorToInt(at.y / itemTerm.y);
      end = columnCount * ScrollMath::CeilToInt((at.y + viewportSize.y) / itemTerm.y);
    }
    Refresh(first, end, refreshForce);
  }

  // A hook after an item has been refreshed.
  virtual void OnRedrawItem(int32_t index, TUIItem* item) {
    (void)index;
    (void)item;
  }

  // The local position of a cell, 1 unit in from the viewport's edges.
  virtual platform::Vector3 GetItemPosition(platform::Vector2Int offset) {
    return {static_cast<float>(offset.x) * itemTerm.x + 1.0f + startPosition.x,
            -static_cast<float>(offset.y) * itemTerm.y - 1.0f + startPosition.y, startPosition.z};
  }

  // The recycling step: items outside [startIndex, maxIndex) go back to the pool before the
  // missing ones are taken, so a scroll by one line reuses the line that left.
  void Refresh(int32_t startIndex, int32_t maxIndex, bool refreshForce) {
    if (inert_ || pool == nullptr) return;
    const int32_t count = DataCount();
    const int32_t lo = std::clamp(startIndex, 0, count);
    const int32_t hi = std::clamp(maxIndex, 0, count);
    for (const auto& entry : activeItems) {
      if (entry.first < lo || entry.first >= hi)
        finishIndexStack.push_back(entry.first);
      else if (refreshForce)
        RefreshAt(entry.first);
    }
    while (!finishIndexStack.empty()) {
      const int32_t index = finishIndexStack.back();
      finishIndexStack.pop_back();
      const auto it = FindActive(index);
      if (it == activeItems.end() || it->first != index) continue;
      TUIItem* item = it->second;
      activeItems.erase(it);
      pool->Push(item);
    }
    for (int32_t index = lo; index < hi; ++index) {
      if (ActiveItem(index) == nullptr) newIndexStack.push_back(index);
    }
    while (!newIndexStack.empty()) {
      const int32_t index = newIndexStack.back();
      newIndexStack.pop_back();
      TUIItem* item = PopUIItem();
      if (item == nullptr) continue;
      item->SetOnClick([this](TUIItem* clicked) { OnClickItem(clicked); });
      PlaceCellAt(*item->node(), GetItemPosition(IndexToOffset(index)));
      activeItems.insert(FindActive(index), {index, item});
      RefreshAt(index);
    }
  }

  platform::Vector2Int IndexToOffset(int32_t index) const {
    if (isHorizontal) return rowCount != 0 ? platform::Vector2Int{index / rowCount, index % rowCount} : platform::Vector2Int{};
    return columnCount != 0 ? platform::Vector2Int{index % columnCount, index / columnCount} : platform::Vector2Int{};
  }
  int32_t OffsetToIndex(int32_t x, int32_t y) const { return isHorizontal ? y + x * rowCount : x + y * columnCount; }

  void RefreshAt(int32_t index) {
    TUIItem* item = ActiveItem(index);
    if (item == nullptr || dataList == nullptr || index < 0 || index >= DataCount()) return;
    item->Refresh((*dataList)[static_cast<size_t>(index)]);
    OnRedrawItem(index, item);
  }

  TUIItem* PopUIItem() {
    if (pool == nullptr || itemRoot == nullptr) return nullptr;
    TUIItem* item = pool->Pop(itemRoot->node());
    if (item != nullptr) item->node()->SetLocalScale(itemPrefabScale);
    return item;
  }

  platform::ScrollRect* Scroll() const { return scroll_; }
  int32_t DataCount() const { return dataList != nullptr ? static_cast<int32_t>(dataList->size()) : 0; }

  platform::Vector2 itemTerm;
  platform::Vector3 startPosition;
  platform::Vector2 itemPivot;
  platform::Vector3 itemPrefabScale{1.0f, 1.0f, 1.0f};
  platform::RectTransform* itemRoot = nullptr;
  platform::Vector2 viewportSize;
  int32_t columnCount = 0;
  int32_t rowCount = 0;
  const DataList* dataList = nullptr;
  // Data index to item, ascending: a flat map, reused between passes.
  std::vector<std::pair<int32_t, TUIItem*>> activeItems;
  std::vector<int32_t> finishIndexStack;
  std::vector<int32_t> newIndexStack;

 private:
  using ActiveIterator = typename std::vector<std::pair<int32_t, TUIItem*>>::iterator;
  using ActiveConstIterator = typename std::vector<std::pair<int32_t, TUIItem*>>::const_iterator;
  ActiveIterator FindActive(int32_t index) {
    return std::lower_bound(activeItems.begin(), activeItems.end(), index,
                            [](const auto& entry, int32_t key) { return entry.first < key; });
  }
  ActiveConstIterator FindActive(int32_t index) const {
    return std::lower_bound(activeItems.begin(), activeItems.end(), index,
                            [](const auto& entry, int32_t key) { return entry.first < key; });
  }

  void InitializeCellSize() {
    TUIItem* item = PopUIItem();
    if (item == nullptr) return;
    platform::Vector2 size;
    if (const auto* rect = item->node()->template GetComponent<platform::RectTransform>()) {
      itemPivot = rect->pivot();
      size = rect->rect().size();
    }
    itemPrefabScale = item->node()->localScale();
    pool->Push(item);
    cellSize_ = {size.x * itemPrefabScale.x, size.y * itemPrefabScale.y};
    itemTerm = {(size.x + spacing.x) * itemPrefabScale.x, (size.y + spacing.y) * itemPrefabScale.y};
  }

  void ResolveViewport() {
    const platform::RectTransform* view = scroll_ != nullptr ? scroll_->viewport() : nullptr;
    if (inert_ || view == nullptr) return;
    const platform::Vector2 full = view->rect().size();
    viewportSize = {full.x - 2.0f, full.y - 2.0f};
    if (viewportSize.x <= 0.0f || viewportSize.y <= 0.0f) return;
    applyFixedCount = 0;
    if (useAutoSize) {
      bool rescale = false;
      if (fixedCount >= 1) {
        applyFixedCount = fixedCount;
      } else if (minimuCount >= 1) {
        const int32_t fit = isHorizontal ? ScrollMath::FloorToInt((viewportSize.y + spacing.y) / itemTerm.y)
                                         : ScrollMath::FloorToInt((viewportSize.x + spacing.x) / itemTerm.x);
        if (fit < minimuCount) applyFixedCount = minimuCount;
      }
      rescale = applyFixedCount >= 1;
      if (rescale) {
        TUIItem* item = PopUIItem();
        platform::Vector2 size;
        if (item != nullptr) {
          if (const auto* rect = item->node()->template GetComponent<platform::RectTransform>()) size = rect->rect().size();
          pool->Push(item);
        }
        const float n = static_cast<float>(applyFixedCount);
        const float s = isHorizontal ? viewportSize.y / (n * size.y + spacing.y * (n - 1.0f))
                                     : viewportSize.x / (n * size.x + spacing.x * (n - 1.0f));
        itemPrefabScale = {s, s, s};
        cellSize_ = {size.x * s, size.y * s};
        itemTerm = {(size.x + spacing.x) * s, (size.y + spacing.y) * s};
      }
    }
    if (!isHorizontal && applyFixedCount >= 1) {
      columnCount = applyFixedCount;
    } else {
      columnCount = ScrollMath::FloorToInt((viewportSize.x + spacing.x) / itemTerm.x);
      if (columnCount <= 0) {
        LogUtil::LogError(core::Format("viewport 가로 크기가 너무 작습니다. {0} 이상으로 늘려주세요.", itemTerm.x));
        columnCount = 1;
      }
    }
    if (isHorizontal && applyFixedCount >= 1) {
      rowCount = applyFixedCount;
    } else {
      rowCount = ScrollMath::FloorToInt((viewportSize.y + spacing.y) / itemTerm.y);
      if (rowCount <= 0) {
        LogUtil::LogError(core::Format("viewport 세로 크기가 너무 작습니다. {0} 이상으로 늘려주세요.", itemTerm.y));
        rowCount = 1;
      }
    }
    startPosition = {0.0f, 0.0f, 0.0f};
    if (itemPivot.x != 0.0f || itemPivot.y != 0.0f) {
      startPosition.x += itemPivot.x * cellSize_.x;
      startPosition.y -= itemPivot.y * cellSize_.y;
    }
    if (isHorizontal) {
      const float gridHeight = itemTerm.y * static_cast<float>(rowCount) - spacing.y * itemPrefabScale.y;
      if (viewportSize.y - gridHeight > 0.0f) startPosition.y -= (viewportSize.y - gridHeight) / 2.0f;
    } else {
      const float gridWidth = itemTerm.x * static_cast<float>(columnCount) - spacing.x * itemPrefabScale.x;
      if (viewportSize.x - gridWidth > 0.0f) startPosition.x += (viewportSize.x - gridWidth) / 2.0f;
    }
  }

  void OnScrollValueChanged(platform::Vector2 position) {
    (void)position;
    ResolveVisableArea(false);
  }

  platform::ScrollRect* scroll_ = nullptr;
  platform::ObjectRef<platform::ScrollRect> scrollRef_;
  platform::Vector2 cellSize_;
  int scrollListenerId_ = 0;
  // Switched off at set-up: stays so.
  bool inert_ = false;
};

}  // namespace UI
