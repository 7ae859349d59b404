#pragma once
// One stone cell: the icon and count of the base item icon, the stone's name and "+level", and
// its new, worn, lock and selection marks. Used by the stone lists, the slots and the detail popup.
//
// The template's parts, besides the icon's: "TextName" and "TextLevel" (Labels), "New" (optional),
// "Equip", "Lock", "Select" and "UIItemGrade" (optional); a Button on the cell's own node raises
// the click.
#include <functional>

#include "core/object_pool.h"
#include "ui/framework/i_infinity_scroll_item.h"
#include "ui/framework/ui_item_icon.h"

namespace platform {
class SceneNode;
}
class UIItemGrade;

class UIItemStone : public UIItemIcon,
                    public IPoolItem,
                    public UI::IInfinityScrollItem<UIItemStone, const Item::ItemData*> {
 public:
  static constexpr const char* ClassName = "UIItemStone";

  UIItemStone() = default;
  UIItemStone(const UIItemStone& other) : UIItemIcon(other), useEquip(other.useEquip) {}

  void Refresh(const Item::ItemData* const& item) override;
  void SetOnClick(std::function<void(UIItemStone*)> action) override;
  void OnClick() override { UIItemIcon::OnClick(); }

  void RefreshNewObj(const Item::ItemData* item);
  void RefreshEquipObj(const Item::ItemData* item);
  void RefreshLockObj(const Item::ItemData* item);
  void SetSelect(bool isSelect);
  // Multiplies the picture's scale as the refresh left it; call after each refresh.
  void SetIconScale(float scale);

  void OnCreat() override {}
  void OnPoolDestroy() override {}
  void OnPop() override {}
  void OnPush() override;

  platform::Label* nameLabel = nullptr;
  platform::Label* levelLabel = nullptr;
  platform::SceneNode* newObj = nullptr;
  platform::SceneNode* equipObj = nullptr;
  platform::SceneNode* objLockDecompose = nullptr;
  platform::SceneNode* objSelect = nullptr;
  UIItemGrade* uiGrade = nullptr;
  bool useEquip = true;

 protected:
  void Awake() override;
};

class PoolUIItemStone : public ComponentPool<UIItemStone> {};
