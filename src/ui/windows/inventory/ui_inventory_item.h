#pragma once
// A pooled cell of the inventory's item list: the item icon with a new mark, an equipped mark, a
// not-owned mark, the grade badges and the level.
//
// The template's parts (below the icon's own): "new", "equip", "dontHave" (optional),
// "UIItemGrade" (optional), "TextLevel" (label); a Button on the cell's node is the tap.
#include <functional>

#include "core/object_pool.h"
#include "ui/framework/i_infinity_scroll_item.h"
#include "ui/framework/ui_item_icon.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform
class UIItemGrade;

class UIInventoryItem : public UIItemIcon, public IPoolItem, public UI::IInfinityScrollItem<UIInventoryItem, const Item::ItemData*> {
 public:
  static constexpr const char* ClassName = "UIInventoryItem";

  UIInventoryItem() = default;
  UIInventoryItem(const UIInventoryItem& other) : UIItemIcon(other) {}

  // The list's refresh; it hides the icon's own, which it calls first.
  void Refresh(const Item::ItemData* const& item) override;
  void SetOnClick(std::function<void(UIInventoryItem*)> callback) override { onClickCell = std::move(callback); }
  void OnClick() override;
  void SetEquip(bool isEquip);

  void OnCreat() override;
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override {}

  platform::SceneNode* newObj = nullptr;
  platform::SceneNode* equipObj = nullptr;
  platform::SceneNode* dontHaveObj = nullptr;
  UIItemGrade* uiGrade = nullptr;
  platform::Label* itemLevelLabel = nullptr;
  std::function<void(UIInventoryItem*)> onClickCell;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool buttonBound_ = false;
};

class UIInventoryItemPool : public ComponentPool<UIInventoryItem> {};
