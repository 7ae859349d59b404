#pragma once
// The icon of a reward: picture, count, name, grade frame and rank marks. Pooled, and the item of
// the reward lists; windows derive their own reward cells from it.
//
// The template's parts: "TextCount" (Label, required); optional "itemAnchor" (an ItemAnchor),
// "UIItemFrame", "TextName" (Label), "UIItemGrade"; a Button on the icon's own node raises OnClick.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/object_pool.h"
#include "model/items/item_grade.h"
#include "model/items/reward_item_data.h"
#include "platform/component.h"
#include "ui/framework/i_infinity_scroll_item.h"

namespace platform {
class Label;
}
class ItemAnchor;
class UIItemFrame;
class UIItemGrade;

class UIRewardIcon : public platform::Component, public IPoolItem, public UI::IInfinityScrollItem<UIRewardIcon, Item::RewardItemData> {
 public:
  UIRewardIcon() = default;
  UIRewardIcon(const UIRewardIcon& other) : platform::Component(other) {}

  void Refresh(const Item::RewardItemData& data) override { Refresh(data, 1.0f); }
  virtual void Refresh(const Item::RewardItemData& item, float scale);
  virtual void SetCountLabel(int64_t count);
  void OnClick() override;
  void SetOnClick(std::function<void(UIRewardIcon*)> action) override { onClick = std::move(action); }
  // No rank marks without uiGrade; rank 0 hides and clears them.
  void RefreshGrade(ItemGrade grade, int32_t rank);

  void OnCreat() override {}
  void OnPoolDestroy() override { data_.reset(); }
  void OnPop() override {}
  void OnPush() override { data_.reset(); }

  // The reward shown, or nullptr.
  const Item::RewardItemData* Data() const { return data_ ? &*data_ : nullptr; }

  ItemAnchor* itemAnchor = nullptr;
  UIItemFrame* uiFrame = nullptr;
  platform::Label* countLabel = nullptr;
  platform::Label* nameLabel = nullptr;
  UIItemGrade* uiGrade = nullptr;
  std::function<void(UIRewardIcon*)> onClick;

 protected:
  void Awake() override;

 private:
  // A copy: callers may pass a temporary. Reassigned in place so a warm list does not allocate.
  std::optional<Item::RewardItemData> data_;
};

// The window manager's shared reward icons.
class UIRewardIconPool : public ComponentPool<UIRewardIcon> {
 public:
  static constexpr int POOL_SIZE = 10;
  // The reward icon template that the game's UI root links.
  static constexpr const char* PREFAB_ADDRESS = "prefab/widget/reward_icon";
};
