#pragma once
// Recycling lists on a real scroll view: a viewport node with its ScrollRect and a content pinned at
// its top-left corner, an item template of a given size, and small concrete lists over ints (the
// equal-cell and the variable-height list) and over cells (the sparse map).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/object_pool.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/vector_int.h"
#include "ui/framework/i_infinity_scroll_item.h"
#include "ui/framework/infinity_scroll_irregular_rect.h"
#include "ui/framework/infinity_scroll_map.h"
#include "ui/framework/infinity_scroll_rect.h"

namespace scroll_test {

// What the items saw, in order: "refresh <data>" per refresh, and pops.
struct ItemLog {
  std::vector<int> refreshed;
  int pops = 0;
  int creations = 0;
};
inline ItemLog* itemLog = nullptr;

class TestItem : public platform::Component,
                 public IPoolItem,
                 public UI::IInfinityScrollItem<TestItem, int>,
                 public UI::IChangeSizeItem {
 public:
  void Refresh(const int& data) override;
  void SetOnClick(std::function<void(TestItem*)> onClick) override { onClick_ = std::move(onClick); }
  void OnClick() override {
    if (onClick_) onClick_(this);
  }
  void SetOnChangeSize(std::function<void()> onChangeSize) override { onChangeSize_ = std::move(onChangeSize); }
  // The item tells its list that it changed size.
  void ReportSizeChange() {
    if (onChangeSize_) onChangeSize_();
  }
  void OnCreat() override;
  void OnPop() override;
  void OnPush() override { shown = -1; }
  void OnPoolDestroy() override {}

  int shown = -1;
  int refreshes = 0;

 private:
  std::function<void(TestItem*)> onClick_;
  std::function<void()> onChangeSize_;
};
class TestItemPool : public ComponentPool<TestItem> {};

class TestScrollList : public UI::InfinityScrollRect<TestItem, int, TestItemPool> {
 public:
  using Base = UI::InfinityScrollRect<TestItem, int, TestItemPool>;
  using Base::ChangeFixedCount;
  using Base::GetItemPosition;
  using Base::OnViewPortSizeChange;
  using Base::IndexToOffset;
  using Base::OffsetToIndex;
  using Base::Refresh;
  std::vector<std::pair<int, int>> redrawn;  // (index, data)

 protected:
  void OnRedrawItem(int32_t index, TestItem* item) override { redrawn.emplace_back(index, item->shown); }
};

// Heights by data: the data is the item's height; the template is 100 x 100.
class TestIrregularList : public UI::InfinityScrollIrregularRect<TestItem, int, TestItemPool> {
 public:
  using Base = UI::InfinityScrollIrregularRect<TestItem, int, TestItemPool>;
  using Base::GetItemPosition;
  using Base::Refresh;
  int measured = 0;

 protected:
  platform::Vector2 GetUISize(const int& data) override {
    ++measured;
    return {100.0f, static_cast<float>(data)};
  }
  platform::Vector2 GetPivotBaseSize() override { return {100.0f, 100.0f}; }
};

struct MapEntry {
  platform::Vector2Int cell;
  std::string label;
};

class MapItem : public platform::Component, public IPoolItem, public UI::IInfinityScrollMapItem<MapItem, MapEntry> {
 public:
  void Refresh(const MapEntry& data) override { shown = data.label; }
  void SetOnClick(std::function<void(MapItem*)> onClick) override { onClick_ = std::move(onClick); }
  void OnClick() override {
    if (onClick_) onClick_(this);
  }
  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override { shown.clear(); }
  void OnPoolDestroy() override {}

  std::string shown;

 private:
  std::function<void(MapItem*)> onClick_;
};
class MapItemPool : public ComponentPool<MapItem> {};

class TestMapList : public UI::InfinityScrollMap<MapItem, MapEntry, MapItemPool> {
 public:
  using Base = UI::InfinityScrollMap<MapItem, MapEntry, MapItemPool>;
  platform::Vector2Int GetOffset(const MapEntry& data) override { return data.cell; }
};

// The scroll view of one list: built inactive, so the list's fields can be set before it loads.
class ScrollListTest : public platform_test::EngineTest {
 protected:
  ScrollListTest();
  ~ScrollListTest() override;

  // A viewport of the given full size with its content; the item template is w x h with the pivot.
  void BuildView(platform::Vector2 viewport, platform::Vector2 itemSize, platform::Vector2 pivot = {0.5f, 0.5f});
  template <class TList>
  TList* AddList(const std::function<void(TList&)>& configure = nullptr) {
    TList* list = viewNode->AddComponent<TList>();
    if constexpr (std::is_base_of_v<TestMapList::Base, TList>)
      list->itemPrefab = mapTemplate.get();
    else
      list->itemPrefab = itemTemplate.get();
    if (configure) configure(*list);
    viewNode->SetActive(true);
    return list;
  }
  void ResizeViewport(platform::Vector2 size) { view->SetSizeDelta(size); }
  // After BuildView: the list stands on a canvas of a 1280 x 720 screen with an event system, and
  // its items are pictures with buttons, so that they can be drawn and tapped.
  void MakeTappable();
  // Taps a screen point; returns the node whose button took the click, or nullptr.
  platform::SceneNode* TapAt(platform::Vector2 at);
  platform::Vector2 ContentOffset() const { return scroll->offset(); }
  platform::Vector2 ContentSize() const { return content->sizeDelta(); }

  ItemLog items;
  platform::LogCapture logs;
  std::unique_ptr<platform::SceneNode> itemTemplate;
  std::unique_ptr<platform::SceneNode> mapTemplate;
  platform::SceneNode* viewNode = nullptr;
  platform::RectTransform* view = nullptr;
  platform::RectTransform* content = nullptr;
  platform::ScrollRect* scroll = nullptr;
  platform::EventSystem* events = nullptr;
  platform::SceneNode* tapped = nullptr;
};

}  // namespace scroll_test

extern template class UI::InfinityScrollRect<scroll_test::TestItem, int, scroll_test::TestItemPool>;
extern template class UI::InfinityScrollIrregularRect<scroll_test::TestItem, int, scroll_test::TestItemPool>;
extern template class UI::InfinityScrollMap<scroll_test::MapItem, scroll_test::MapEntry, scroll_test::MapItemPool>;
