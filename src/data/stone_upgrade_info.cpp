/*
 * Looks up stone prices by grade and writes the rows of two tables, upgrade steps and levels, as
 * comma-joined text. Both lookups have the same shape: every branch fills the out parameters, and
 * the returned bool says whether the grade has a price. The registration function at the end adds
 * both asset types under their names.
 */
#include "data/stone_upgrade_info.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table/table_types.h"
#include "platform/enum_names.h"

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
      // Written on failure too, so a caller's variable holds no leftover. The false result marks
      // the missing price, since a row's own count may also be 0.
      priceValue = 0;
      LogUtil::LogError(core::Format("not defined [{0}] grade stone upgrade price", platform::EnumToString(itemGrade)));
      return false;
  }
}

std::string StoneUpgradeTableAsset::GetDataString(StoneUpgradeInfo& row) {
  // The bonus is a float and goes through ToText; std::to_string would write 0.5 as "0.500000".
  return std::to_string(row.upgrade_count) + "," + std::to_string(row.prob) + "," + std::to_string(row.rare) + "," +
         std::to_string(row.unique) + "," + core::ToText(row.stat_bonus);
}

StoneUpgradeTableAsset::~StoneUpgradeTableAsset() = default;

namespace Stone {

bool StoneLevelUpInfo::TryGetPrice(ItemGrade itemGrade, GoodsType& goodsType, int64_t& priceValue) const {
  switch (itemGrade) {
    case ItemGrade::Unique:
      // Both priced grades pay in the same goods, and only the count differs: with rare 10 and
      // unique 20, a Rare stone costs 10 pieces and a Unique one 20.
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
      LogUtil::LogError(core::Format("not defined [{0}] grade stone price", platform::EnumToString(itemGrade)));
      return false;
  }
}

std::string StoneLevelUpTableAsset::GetDataString(StoneLevelUpInfo& row) {
  return std::to_string(row.level) + "," + std::to_string(row.rare) + "," + std::to_string(row.unique);
}

StoneLevelUpTableAsset::~StoneLevelUpTableAsset() = default;

}  // namespace Stone
}  // namespace ZELRA::Data

template class Table<ZELRA::Data::StoneUpgradeInfo>;
template class TableAsset<ZELRA::Data::StoneUpgradeInfo, Table<ZELRA::Data::StoneUpgradeInfo>>;
template class KeyedTableAsset<ZELRA::Data::StoneUpgradeInfo, Table<ZELRA::Data::StoneUpgradeInfo>,
                               &ZELRA::Data::StoneUpgradeInfo::upgrade_count>;
template class Table<ZELRA::Data::Stone::StoneLevelUpInfo>;
template class TableAsset<ZELRA::Data::Stone::StoneLevelUpInfo, Table<ZELRA::Data::Stone::StoneLevelUpInfo>>;
template class KeyedTableAsset<ZELRA::Data::Stone::StoneLevelUpInfo, Table<ZELRA::Data::Stone::StoneLevelUpInfo>,
                               &ZELRA::Data::Stone::StoneLevelUpInfo::level>;

void RegisterStoneUpgradeTableTypes() {
  TableTypes::Add<ZELRA::Data::StoneUpgradeTableAsset>("StoneUpgradeTableAsset");
  TableTypes::Add<ZELRA::Data::Stone::StoneLevelUpTableAsset>("StoneLevelUpTableAsset");
}
