/*
 * Registers the table asset types with the platform and keeps their names in one list, in the
 * order of the Add calls. RegisterTableAssetTypes fills the list once and returns early when it
 * already holds names. TableAssetTypeNames runs the registration first, so its caller gets the
 * filled list whichever function is called first. A new table asset needs its header included here
 * and one Add line with its type and name.
 */
#include "data/table_assets.h"

#include "battle/world/field_map_table.h"
#include "data/attendance_data_table.h"
#include "data/break_shop_data.h"
#include "data/character_exp_table.h"
#include "data/constant_data_table.h"
#include "data/costume_price_info.h"
#include "data/event_exchange_data_table.h"
#include "data/event_group_data_table.h"
#include "data/event_pass_group_data_table.h"
#include "data/event_shop_data_table.h"
#include "data/field_monster_table.h"
#include "data/guide_quest_data_table.h"
#include "data/iap_data.h"
#include "data/item_level_convert_data.h"
#include "data/item_level_trans_data.h"
#include "data/item_level_up_gold_data.h"
#include "data/item_promotion_data.h"
#include "data/item_switch_table.h"
#include "data/item_upgrade_gem_data.h"
#include "data/mission_achievement_data_table.h"
#include "data/mission_daily_data_table.h"
#include "data/mission_pass_group_data_table.h"
#include "data/mission_pass_reward_data_table.h"
#include "data/mission_repeat_data_table.h"
#include "data/monster_book_table.h"
#include "data/npc_reply_data_table.h"
#include "data/pet_data_table.h"
#include "data/pet_up_candy_data_table.h"
#include "data/pet_upgrade_data_table.h"
#include "data/player_title_data_table.h"
#include "data/shop_data_table.h"
#include "data/slot_option_data_table.h"
#include "data/sound_data_table.h"
#include "data/stone_shop_info.h"
#include "data/stone_upgrade_info.h"
#include "data/summon_item_table.h"
#include "data/summon_price_table.h"
#include "data/summon_rate_table.h"
#include "data/up_gold_data.h"
#include "model/items/items/drop_table.h"
#include "model/items/items/equip_item_stat_info.h"
#include "model/items/items/item_charm_info.h"
#include "model/items/items/item_sub_info.h"
#include "model/items/items/item_table.h"
#include "model/items/items/select_box_info.h"
#include "model/items/stats/max_stat_info.h"
#include "net/badword_table.h"
#include "platform/asset.h"

namespace {

// Being a function-local static, the list exists whenever the first Add needs it. It also serves
// as the "already registered" mark of RegisterTableAssetTypes, so a name put in by another route
// beforehand would make that function skip all its registrations.
std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

// The name is passed as text and is not checked against TAsset: a misspelt or swapped name still
// compiles. Nothing filters duplicates either, so adding a type twice would list its name twice.
template <class TAsset>
void Add(const char* typeName) {
  platform::AssetTypeRegistry::Register<TAsset>(typeName);
  // Comes after the platform call, so if that throws, the name is not listed.
  Names().push_back(typeName);
}

}  // namespace

// Expects one thread at a time, since the list is tested and filled without a lock.
void RegisterTableAssetTypes() {
  // The first Add makes the list non-empty, so later calls stop here; without this test each of
  // them would append all the names again. Both the TableManager constructor and
  // TableAssetTypeNames call in, in either order.
  if (!Names().empty()) return;
  // The order of these lines is the order of the names handed out: "ConstantDataTableInAsset" is
  // at index 0, "BadwordTableInAsset" at index 1.
  Add<ConstantDataTableInAsset>("ConstantDataTableInAsset");
  Add<BadwordTableInAsset>("BadwordTableInAsset");
  Add<BadwordChatTableInAsset>("BadwordChatTableInAsset");
  Add<FieldMapTableInAsset>("FieldMapTableInAsset");
  Add<FieldMonsterTableInAsset>("FieldMonsterTableInAsset");
  Add<CharacterExpTableInAsset>("CharacterExpTableInAsset");
  Add<MonsterBookTableInAsset>("MonsterBookTableInAsset");
  // The type carries its namespace but the name is the bare class name. Two classes of the same
  // name in different namespaces would therefore end up under one name.
  Add<ZELRA::Data::SummonPriceTableInAsset>("SummonPriceTableInAsset");
  Add<SummonRateTableInAsset>("SummonRateTableInAsset");
  Add<Game::Summon::SummonItemTableAsset>("SummonItemTableAsset");
  // Items, drops and stats.
  Add<ItemTableInAsset>("ItemTableInAsset");
  Add<WeaponItemTableInAsset>("WeaponItemTableInAsset");
  Add<SubWeaponItemTableInAsset>("SubWeaponItemTableInAsset");
  Add<ArmorItemTableInAsset>("ArmorItemTableInAsset");
  Add<AccessoryItemTableInAsset>("AccessoryItemTableInAsset");
  Add<BootItemTableInAsset>("BootItemTableInAsset");
  Add<StoneItemTableInAsset>("StoneItemTableInAsset");
  Add<UseableItemTableInAsset>("UseableItemTableInAsset");
  Add<ItemUpgradeRateTableInAsset>("ItemUpgradeRateTableInAsset");
  // The stat tables repeat the order of the item tables above: weapon, sub-weapon, armor,
  // accessory, boot, stone. The accessory one has no "Item" in its name, so these names cannot be
  // built from a pattern.
  Add<WeaponItemStatTableInAsset>("WeaponItemStatTableInAsset");
  Add<SubWeaponItemStatTableInAsset>("SubWeaponItemStatTableInAsset");
  Add<ArmorItemStatTableInAsset>("ArmorItemStatTableInAsset");
  Add<AccessoryStatTableInAsset>("AccessoryStatTableInAsset");
  Add<BootItemStatTableInAsset>("BootItemStatTableInAsset");
  Add<StoneItemStatTableInAsset>("StoneItemStatTableInAsset");
  Add<ItemCharmInfoTableInAsset>("ItemCharmInfoTableInAsset");
  Add<Game::Drop::DropTableInAsset>("DropTableInAsset");
  Add<SelectBoxTableInAsset>("SelectBoxTableInAsset");
  Add<MaxStatTableAsset>("MaxStatTableAsset");
  // Equipment growth: the equipment variant, then the weapon variant, of each family.
  Add<ZELRA::Data::EquipLevelUpGoldDataTableAsset>("EquipLevelUpGoldDataTableAsset");
  Add<ZELRA::Data::WeaponLevelUpGoldDataTableAsset>("WeaponLevelUpGoldDataTableAsset");
  Add<ZELRA::Data::EquipUpgradeGemDataTableAsset>("EquipUpgradeGemDataTableAsset");
  Add<ZELRA::Data::WeaponUpgradeGemDataTableAsset>("WeaponUpgradeGemDataTableAsset");
  Add<ZELRA::Data::EquipLevelConvertDataTableAsset>("EquipLevelConvertDataTableAsset");
  Add<ZELRA::Data::WeaponLevelConvertDataTableAsset>("WeaponLevelConvertDataTableAsset");
  Add<ZELRA::Data::EquipLevelTransDataTableAsset>("EquipLevelTransDataTableAsset");
  Add<ZELRA::Data::WeaponLevelTransDataTableAsset>("WeaponLevelTransDataTableAsset");
  Add<ZELRA::Data::EquipPromotionDataTableAsset>("EquipPromotionDataTableAsset");
  Add<ZELRA::Data::WeaponPromotionDataTableAsset>("WeaponPromotionDataTableAsset");
  // Switch prices.
  Add<EquipSwitchTableAsset>("EquipSwitchTableAsset");
  Add<WeaponSwitchTableAsset>("WeaponSwitchTableAsset");
  // Shops, purchase products and costume prices.
  Add<ShopDataTableAsset>("ShopDataTableAsset");
  Add<IAPDataTableAsset>("IAPDataTableAsset");
  // Ends in "InAsset", unlike its neighbours in this group; the text follows the class name, so
  // the suffix has to be copied, not assumed.
  Add<CostumePriceTableInAsset>("CostumePriceTableInAsset");
  Add<ZELRA::Data::BreakShopDataTableAsset>("BreakShopDataTableAsset");
  // Stat stones and gold training.
  Add<ZELRA::Data::StoneShopTableAsset>("StoneShopTableAsset");
  Add<ZELRA::Data::StoneUpgradeTableAsset>("StoneUpgradeTableAsset");
  Add<ZELRA::Data::Stone::StoneLevelUpTableAsset>("StoneLevelUpTableAsset");
  Add<ZELRA::Data::UpGoldDataTableAsset>("UpGoldDataTableAsset");
  Add<ZELRA::Data::UpGoldValueDataTableAsset>("UpGoldValueDataTableAsset");
  // Pets, titles, missions and sundry tables.
  Add<ZELRA::Data::MissionDailyDataTableAsset>("MissionDailyDataTableAsset");
  Add<ZELRA::Data::MissionRepeatDataTableAsset>("MissionRepeatDataTableAsset");
  Add<ZELRA::Data::MissionAchievementDataTableAsset>("MissionAchievementDataTableAsset");
  Add<PetDataTableAsset>("PetDataTableAsset");
  Add<PetUpCandyDataTableAsset>("PetUpCandyDataTableAsset");
  Add<PetUpgradeDataTableAsset>("PetUpgradeDataTableAsset");
  Add<PlayerTitleDataTableAsset>("PlayerTitleDataTableAsset");
  Add<SlotOptionDataTableAsset>("SlotOptionDataTableAsset");
  Add<SoundDataTableAsset>("SoundDataTableAsset");
  Add<NpcReplyDataTableAsset>("NpcReplyDataTableAsset");
  Add<ZELRA::Data::MissionPassGroupDataTableAsset>("MissionPassGroupDataTableAsset");
  Add<ZELRA::Data::MissionPassRewardDataTableAsset>("MissionPassRewardDataTableAsset");
  Add<ZELRA::Data::GuideQuestDataTableAsset>("GuideQuestDataTableAsset");
  Add<ZELRA::Data::AttendanceDataTableAsset>("AttendanceDataTableAsset");
  Add<ZELRA::Data::AttendanceUiDataTableAsset>("AttendanceUiDataTableAsset");
  Add<ZELRA::Data::EventGroupDataTableAsset>("EventGroupDataTableAsset");
  // The event pass pair keeps the group-then-reward order of the mission pass pair above.
  Add<ZELRA::Data::EventPassGroupDataTableAsset>("EventPassGroupDataTableAsset");
  Add<ZELRA::Data::EventPassRewardDataTableAsset>("EventPassRewardDataTableAsset");
  Add<ZELRA::Data::EventShopDataTableAsset>("EventShopDataTableAsset");
  // A type added after this line leaves the positions of the existing names unchanged; one
  // inserted earlier shifts those behind it.
  Add<ZELRA::Data::EventExchangeDataTableAsset>("EventExchangeDataTableAsset");
}

// Hands out the list itself, not a copy. The list is a static, so the reference stays valid after
// the call.
const std::vector<std::string>& TableAssetTypeNames() {
  // Without this call, asking for the names before a TableManager exists could give an empty list.
  RegisterTableAssetTypes();
  return Names();
}
