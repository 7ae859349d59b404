#pragma once
// One offered count of a summon group: "Summon xN" and its price, paid in tickets when enough are
// held. A gem price is refused below the gem summon level.
//
// The template's parts: "summonLabel" (Label) and "costLabel" (UIWealthCost); its button is bound
// on the template to OnClick. The group listens to onClickSummon.
#include <cstdint>
#include <functional>

#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "platform/component.h"

namespace platform {
class Label;
}
class HeroData;
class UIWealthCost;

class UISummonButton : public platform::Component {
 public:
  static constexpr const char* ClassName = "UISummonButton";

  UISummonButton() = default;
  UISummonButton(const UISummonButton& other) : platform::Component(other) {}

  void Refresh(HeroData* hero, ItemType type, int32_t count);
  void OnClick();

  int32_t SummonCount() const { return summonCount; }
  GoodsType PriceType() const { return priceType; }

  platform::Label* summonLabel = nullptr;
  UIWealthCost* costLabel = nullptr;
  // Raised with the count; the group sets it.
  std::function<void(int)> onClickSummon;

 protected:
  void Awake() override;

 private:
  HeroData* hero = nullptr;
  int32_t summonCount = 0;
  GoodsType priceType = GoodsType::None;
};
