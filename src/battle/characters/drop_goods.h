#pragma once
// A dropped goods icon (gems, candy, dice, relics ...): the goods it carries and their icon.
#include "battle/characters/drop_object.h"

namespace platform {
class SpriteRenderer;
}

class DropGoods : public DropObject {
 public:
  static constexpr const char* ICON_PATH = "root/icon";

  DropGoods() = default;
  DropGoods(const DropGoods& other) : DropObject(other) {}

  DropObjectType Type() const override { return DropObjectType::Goods; }
  GoodsType GetGoodsType() const override { return goods; }
  GoodsType Goods() const { return goods; }
  // Stores the goods and shows their icon (none for goods without one).
  void SetGoodsType(GoodsType goodsType);

  void OnCreat() override;
  void OnPush() override;
  void OnDestroy() override;
  void Refresh(int amount) override;
  void SetAlpha(float alpha) override;

  platform::SpriteRenderer* icon = nullptr;

 private:
  GoodsType goods = GoodsType::None;
};
