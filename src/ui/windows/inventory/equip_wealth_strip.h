#pragma once
// The extra goods line of the battle scene's top bar as the equipment windows show it: the gems
// and books that equipment actions pay with.
#include <array>

#include "model/items/goods_type.h"

namespace EquipWealthStrip {

// The equipment page's strip, in order.
inline constexpr std::array<GoodsType, 7> GOODS = {GoodsType::UpgradeGem,      GoodsType::UpgradeGemSub,
                                                   GoodsType::EquipUpgradeGem, GoodsType::EquipUpgradeGemSub,
                                                   GoodsType::SGem,            GoodsType::ExchangeBook,
                                                   GoodsType::SwitchBook};

// Nothing outside a battle scene with its top bar.
void Show();
void Hide();

}  // namespace EquipWealthStrip
