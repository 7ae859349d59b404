#pragma once
// One cell of the dressing room's list: an armour item shown through the reward icon, with a worn
// mark and a not-owned mark.
//
// The template's parts: those of UIRewardIcon, plus "Equip" (the worn mark) and "DontHave" (the
// not-owned mark).
#include <functional>

#include "core/object_pool.h"
#include "data/costume_price_info.h"
#include "model/items/reward_item_data.h"
#include "ui/framework/i_infinity_scroll_item.h"
#include "ui/framework/ui_reward_icon.h"

namespace platform {
class SceneNode;
}

class DressingRoomItem : public UIRewardIcon, public UI::IInfinityScrollItem<DressingRoomItem, CostumeItemData> {
 public:
  static constexpr const char* ClassName = "DressingRoomItem";

  DressingRoomItem() = default;
  DressingRoomItem(const DressingRoomItem& other) : UIRewardIcon(other) {}

  void Refresh(const CostumeItemData& data) override;
  using UIRewardIcon::Refresh;
  const CostumeItemData& GetData() const { return costumeData; }
  void SetEquip(bool isEquip);
  // The not-owned mark shows when false.
  void SetHasItem(bool hasItem);
  // The list's handler, the only kind a cell keeps.
  void SetOnClick(std::function<void(DressingRoomItem*)> action) override { onClickCell = std::move(action); }
  // A reward-icon handler is of another kind: none is registered.
  void SetOnClick(std::function<void(UIRewardIcon*)> action) override { (void)action; }
  void OnClick() override;

  void OnPoolDestroy() override;
  void OnPush() override;

  bool EquipShown() const;
  bool DontHaveShown() const;

  platform::SceneNode* equipGroup = nullptr;
  platform::SceneNode* dontHaveGroup = nullptr;

 protected:
  void Awake() override;

 private:
  CostumeItemData costumeData;
  Item::RewardItemData tmpData;
  std::function<void(DressingRoomItem*)> onClickCell;
};

class DressingRoomItemPool : public ComponentPool<DressingRoomItem> {};
