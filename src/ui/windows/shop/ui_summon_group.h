#pragma once
// One summon type on a summon page: its title, the tickets held, the summon experience towards the
// type's fixed reward (with a red dot once it is reached) and one button per offered count.
//
// The template's parts: "titleLabel", "descriptionLabel" (Labels), "ticketCountLabel" (UIWealth)
// with its icon "ticketCountLabel/Icon" (the ticket icon), the buttons under "Buttons" in ascending count order
// (UISummonButton), and on the reward button "RewardButton/summonExpLabel" (Label) and
// "RewardButton/redDot". Template field "descriptionOutlineColor". The reward
// button is bound on the template to OnClickRewardButton.
#include <functional>
#include <vector>

#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "platform/color.h"
#include "platform/component.h"

namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform
class HeroData;
class UISummonButton;
class UIWealth;

class UISummonGroup : public platform::Component {
 public:
  static constexpr const char* ClassName = "UISummonGroup";
  using OnClickSummonCallback = std::function<void(ItemType, int)>;
  using OnClickRewardCallback = std::function<void(ItemType)>;

  UISummonGroup() = default;
  UISummonGroup(const UISummonGroup& other)
      : platform::Component(other), descriptionOutlineColor(other.descriptionOutlineColor) {}

  void Refresh(HeroData* hero, ItemType type);
  void SetEvent(OnClickSummonCallback onSummon, OnClickRewardCallback onReward);
  void OnClickSummon(int count);
  void OnClickRewardButton();

  ItemType SummonItemType() const { return summonItemType; }
  GoodsType TicketType() const { return ticketType; }
  GoodsType ExpType() const { return expType; }

  platform::Label* titleLabel = nullptr;
  platform::Label* descriptionLabel = nullptr;
  platform::Color descriptionOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  platform::Label* summonExpLabel = nullptr;
  platform::Image* ticketIcon = nullptr;
  UIWealth* ticketCountLabel = nullptr;
  std::vector<UISummonButton*> summonButtons;
  platform::SceneNode* redDot = nullptr;

 protected:
  void Awake() override;

 private:
  OnClickSummonCallback onClickSummon;
  OnClickRewardCallback onClickReward;
  ItemType summonItemType = ItemType::None;
  GoodsType ticketType = GoodsType::None;
  GoodsType expType = GoodsType::None;
};
