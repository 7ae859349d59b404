#include "data/stone_upgrade_info.h"

#include "core/composite_format.h"
#include "core/enum_names.h"
#include "core/log_util.h"

namespace ZELRA::Data {

bool StoneUpgradeInfo::TryGetPrice(ItemGrade itemGrade, int64_t& priceValue) const {
  switch (itemGrade) {
    case ItemGrade::Unique:
      priceValue = unique;
      return true;
    case ItemGrade::Rare:
      priceValue = rare;
      return true;
    default:
      priceValue = 0;
      LogUtil::LogError(core::Format("not defined [{0}] grade stone upgrade price", core::EnumToString(itemGrade)));
      return false;
  }
}

std::string StoneUpgradeTableAsset::GetDataString(StoneUpgradeInfo& row) {
  return std::to_string(row.upgrade_count) + "," + std::to_string(row.prob) + "," + std::to_string(row.rare) + "," +
         std::to_string(row.unique) + "," + core::ToText(row.stat_bonus);
}

namespace Stone {

bool StoneLevelUpInfo::TryGetPrice(ItemGrade itemGrade, GoodsType& goodsType, int64_t& priceValue) const {
  switch (itemGrade) {
    case ItemGrade::Unique:
      goodsType = GoodsType::StonePiece;
      priceValue = unique;
      return true;
    case ItemGrade::Rare:
      goodsType = GoodsType::StonePiece;
      priceValue = rare;
      return true;
    default:
      goodsType = GoodsType::None;
      priceValue = 0;
      LogUtil::LogError(core::Format("not defined [{0}] grade stone price", core::EnumToString(itemGrade)));
      return false;
  }
}

std::string StoneLevelUpTableAsset::GetDataString(StoneLevelUpInfo& row) {
  return std::to_string(row.level) + "," + std::to_string(row.rare) + "," + std::to_string(row.unique);
}

}  // namespace Stone
}  // namespace ZELRA::Data
