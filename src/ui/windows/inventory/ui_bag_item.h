#pragma once
// One cell of the bag grid: the item's icon and count, its name, the new mark and the grade badge.
//
// The template's parts, besides the icon's: "TextName" (Label), "New" (the new mark) and
// "UIItemGrade" (optional); a Button on the cell's own node raises the click.
#include <functional>

#include "core/object_pool.h"
#include "ui/framework/i_infinity_scroll_item.h"
#include "ui/framework/ui_item_icon.h"

namespace platform {
class SceneNode;
}
class UIItemGrade;

class UIBagItem : public UIItemIcon, public IPoolItem, public UI::IInfinityScrollItem<UIBagItem, const Item::ItemData*> {
 public:
  UIBagItem() = default;
  UIBagItem(const UIBagItem& other) : UIItemIcon(other) {}

  void Refresh(const Item::ItemData* const& item) override;
  void SetOnClick(std::function<void(UIBagItem*)> action) override;
  void OnClick() override { UIItemIcon::OnClick(); }

  void OnCreat() override {}
  void OnPoolDestroy() override {}
  void OnPop() override {}
  void OnPush() override;

  platform::Label* nameLabel = nullptr;
  platform::SceneNode* newObj = nullptr;
  UIItemGrade* uiGrade = nullptr;

 protected:
  void Awake() override;
};

class UIBagItemPool : public ComponentPool<UIBagItem> {};
