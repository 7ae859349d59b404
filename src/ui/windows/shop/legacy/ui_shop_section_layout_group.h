#pragma once
// A section's card layout in the older shop: the cards added under it and its height from their
// count, for a vertical list or a grid; any other layout keeps its height.
#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {
class RectTransform;
}

namespace UI::Battle::Legacy {

class UIShopListItem;

class UIShopSectionLayoutGroup : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopSectionLayoutGroup";

  UIShopSectionLayoutGroup() = default;
  UIShopSectionLayoutGroup(const UIShopSectionLayoutGroup& other) : platform::Component(other) {}

  void Add(UIShopListItem* card);
  void RefreshHeight();

  void OnCreat() override;
  void OnPop() override {}
  void OnPush() override {
    itemCount = 0;
    itemSize = {};
  }
  void OnPoolDestroy() override { itemCount = 0; }

  // The layout is the node's VerticalLayoutGroup or GridLayoutGroup.
  platform::RectTransform* rectTransform = nullptr;
  int itemCount = 0;
  platform::Vector2 itemSize;
};

class UIShopSectionLayoutGroupPool : public ComponentPool<UIShopSectionLayoutGroup> {
 public:
  static constexpr const char* ClassName = "Legacy.UIShopSectionLayoutGroupPool";
};

}  // namespace UI::Battle::Legacy
