/*
 * Collects the table asset types of all the families into one registry. RegisterTableAssetTypes
 * calls one function per family, each of which adds its own types to TableTypes, and
 * TableAssetTypeNames runs that step before it returns the names. The registry is shared state:
 * whether it is empty decides if the registration still has to run.
 */
#include "data/register_table_types.h"

#include "data/table/table_types.h"

// Each family registers its own asset types beside its rows (one .h/.cpp pair per family).
void RegisterConstantDataTableTypes();
// A new family needs two entries in this file, a declaration in this list and a call below. A
// declaration without its call still builds, but the family's types then never reach the registry
// through this function.
void RegisterBadwordTableTypes();
void RegisterFieldMapTableTypes();
void RegisterCowMapTableTypes();
void RegisterCowMonsterTableTypes();
void RegisterFieldMonsterTableTypes();
void RegisterCharacterExpTableTypes();
void RegisterMonsterBookTableTypes();
void RegisterSummonPriceTableTypes();
void RegisterSummonRateTableTypes();
void RegisterSummonItemTableTypes();
void RegisterItemTableTypes();
void RegisterEquipItemStatTableTypes();
void RegisterItemCharmTableTypes();
void RegisterDropTableTypes();
void RegisterSelectBoxTableTypes();
void RegisterMaxStatTableTypes();
void RegisterItemLevelUpGoldTableTypes();
void RegisterItemUpgradeGemTableTypes();
void RegisterItemLevelConvertTableTypes();
void RegisterItemLevelTransTableTypes();
void RegisterItemPromotionTableTypes();
void RegisterItemSwitchTableTypes();
// Defined at the end of shop_data.cpp. The declarations are written by hand rather than included,
// so a function renamed there shows up here only when linking.
void RegisterShopDataTableTypes();
void RegisterIAPDataTableTypes();
void RegisterCostumePriceTableTypes();
void RegisterBreakShopTableTypes();
void RegisterStoneShopTableTypes();
void RegisterStoneUpgradeTableTypes();
void RegisterUpGoldTableTypes();
void RegisterMissionDailyTableTypes();
void RegisterMissionRepeatTableTypes();
void RegisterMissionAchievementTableTypes();
void RegisterPetDataTableTypes();
void RegisterPetUpCandyTableTypes();
void RegisterPetUpgradeTableTypes();
void RegisterPlayerTitleTableTypes();
void RegisterSlotOptionTableTypes();
void RegisterSoundDataTableTypes();
void RegisterNpcReplyTableTypes();
void RegisterMissionPassGroupTableTypes();
void RegisterMissionPassRewardTableTypes();
void RegisterGuideQuestTableTypes();
void RegisterAttendanceTableTypes();
void RegisterEventGroupTableTypes();
void RegisterEventPassTableTypes();
void RegisterEventShopTableTypes();
void RegisterEventExchangeTableTypes();

void RegisterTableAssetTypes() {
  // One registered name is enough to skip the whole list. This makes repeated calls harmless, but
  // it also means that no family function may be called on its own beforehand: the remaining
  // families would then be left out.
  if (!TableTypes::Names().empty()) return;
  // The order of the calls is the order in which the names are listed, so moving a line changes
  // what TableAssetTypeNames returns.
  RegisterConstantDataTableTypes();
  RegisterBadwordTableTypes();
  RegisterFieldMapTableTypes();
  RegisterCowMapTableTypes();
  RegisterCowMonsterTableTypes();
  RegisterFieldMonsterTableTypes();
  RegisterCharacterExpTableTypes();
  RegisterMonsterBookTableTypes();
  RegisterSummonPriceTableTypes();
  RegisterSummonRateTableTypes();
  RegisterSummonItemTableTypes();
  RegisterItemTableTypes();
  RegisterEquipItemStatTableTypes();
  RegisterItemCharmTableTypes();
  RegisterDropTableTypes();
  RegisterSelectBoxTableTypes();
  RegisterMaxStatTableTypes();
  RegisterItemLevelUpGoldTableTypes();
  RegisterItemUpgradeGemTableTypes();
  RegisterItemLevelConvertTableTypes();
  RegisterItemLevelTransTableTypes();
  RegisterItemPromotionTableTypes();
  RegisterItemSwitchTableTypes();
  RegisterShopDataTableTypes();
  RegisterIAPDataTableTypes();
  RegisterCostumePriceTableTypes();
  RegisterBreakShopTableTypes();
  RegisterStoneShopTableTypes();
  RegisterStoneUpgradeTableTypes();
  RegisterUpGoldTableTypes();
  RegisterMissionDailyTableTypes();
  RegisterMissionRepeatTableTypes();
  RegisterMissionAchievementTableTypes();
  RegisterPetDataTableTypes();
  RegisterPetUpCandyTableTypes();
  RegisterPetUpgradeTableTypes();
  RegisterPlayerTitleTableTypes();
  RegisterSlotOptionTableTypes();
  RegisterSoundDataTableTypes();
  RegisterNpcReplyTableTypes();
  RegisterMissionPassGroupTableTypes();
  RegisterMissionPassRewardTableTypes();
  RegisterGuideQuestTableTypes();
  RegisterAttendanceTableTypes();
  RegisterEventGroupTableTypes();
  RegisterEventPassTableTypes();
  RegisterEventShopTableTypes();
  RegisterEventExchangeTableTypes();
}

// Callers need no setup call of their own, as the first request fills the registry. The result is
// a reference to the list that TableTypes hands out, not a copy made here.
const std::vector<std::string>& TableAssetTypeNames() {
  RegisterTableAssetTypes();
  return TableTypes::Names();
}
