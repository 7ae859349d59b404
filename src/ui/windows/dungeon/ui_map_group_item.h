#pragma once
// A chapter group of the list-style quick move: its name, the mark of a chapter reached, and the
// arrow that opens it into one map button per map (the group grows by a button and the spacing per
// map).
//
// The part's paths: "openImg", "nameLabel" (Label), "openButtonImg" (the arrow; its button is
// bound to OnClickOpenButton), "mapItemRoot" (where the map buttons go, with an optional
// VerticalLayoutGroup) and "MapItemTemplate" (inactive map button template).
#include <cstdint>
#include <functional>
#include <vector>

#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "ui/framework/i_infinity_scroll_item.h"

namespace platform {
class Label;
class RectTransform;
}  // namespace platform
class FieldMapInfo;
class UIMapItem;
class UIMapItemPool;
struct QuickMoveData;

class UIMapGroupItem : public platform::Component,
                       public IPoolItem,
                       public UI::IInfinityScrollItem<UIMapGroupItem, QuickMoveData>,
                       public UI::IChangeSizeItem {
 public:
  static constexpr const char* ClassName = "UIMapGroupItem";
  static constexpr float DEFAULT_SPACING_Y = 10.0f;

  UIMapGroupItem() = default;
  UIMapGroupItem(const UIMapGroupItem& other) : platform::Component(other) {}

  void Refresh(const QuickMoveData& data) override;
  void SetOnClick(std::function<void(UIMapGroupItem*)> callback) override { onClick = std::move(callback); }
  // The row itself takes no click; its map buttons do.
  void OnClick() override {}
  void SetOnChangeSize(std::function<void()> callback) override { onChangeSize = std::move(callback); }

  void RefreshOpenButton();
  void OnClickOpenButton();
  void OnClickMapButton(UIMapItem* button);
  platform::Vector2 GetSize() const;
  platform::Vector2 GetPivotBaseSize() const;

  void OnCreat() override;
  void OnPop() override {}
  void OnPush() override { Forget(); }
  void OnPoolDestroy() override { Forget(); }

  const QuickMoveData* Data() const { return data; }
  const FieldMapInfo* SelectedMap() const { return selectedMap; }
  float SpacingY() const { return spacingY; }
  platform::Vector2 MapItemSize() const { return mapItemSize; }
  // The map buttons shown, in map order.
  std::vector<UIMapItem*> MapItems() const;

  platform::SceneNode* openImg = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::SceneNode* openButtonImg = nullptr;
  UIMapItemPool* mapPool = nullptr;
  platform::SceneNode* mapItemRoot = nullptr;
  platform::RectTransform* rootRectTransform = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void Forget();
  void ReturnMapItems();

  platform::Vector2 mapItemSize;
  float spacingY = DEFAULT_SPACING_Y;
  std::function<void(UIMapGroupItem*)> onClick;
  std::function<void()> onChangeSize;
  const QuickMoveData* data = nullptr;
  const FieldMapInfo* selectedMap = nullptr;
};

class UIMapGroupItemPool : public ComponentPool<UIMapGroupItem> {};
