#pragma once
// The hero's pets: those owned, the one following the hero and the upgrade levels bought with
// candy. Saved as the part "pet".
#include <cstdint>
#include <vector>

#include "battle/characters/pet_runtime_data.h"
#include "core/ordered_dictionary.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_option.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

class HeroPetData : public IServerDataConverter<Game::Network::Server::UserPetDataForServer> {
 public:
  // The pet options that move the pet rather than add to the hero's stats.
  static constexpr ItemOption ApplyPetStats[] = {ItemOption::MoveSpeed, ItemOption::MagnetRange};

  // No pet, none selected, no upgrade levels.
  void Reset();

  bool IsEquiped() const { return selectedPetId != 0; }
  int32_t GetUpgradeLevel(ItemOption option) const;
  const ItemOptionLevelMap& GetUpgradeLevels() const { return dicUpgrade; }
  void SetUpgradeLevel(ItemOption option, int32_t level) { dicUpgrade.insert_or_assign(option, level); }

  // Gives the hero a pet; false for an id without a pet row (logged) or one already owned.
  bool Add(int32_t petId);
  bool HasPet(int32_t petId) const;

  // The movement options of the owned pets, each at the largest value any pet gives.
  const core::OrderedDictionary<ItemOption, float>& GetPetApplyStats();
  // The collection bonus: every owned pet's stats but the movement options, summed in float.
  const ItemOptionFloatMap& GetListOptionInfoForAddHeroStat();
  // The selected pet's battle data, refreshed with its upgrade levels and the current hero's potion
  // thresholds; none without a selected pet or its row (logged).
  ZELRA::PetRuntimeData* GetEquipedPetData();

  // Null (the part is missing) loads no pet and every upgrade line at level 0.
  void CopyFrom(const Game::Network::Server::UserPetDataForServer* serverData) override;
  // "level" holds element i = the level of the upgrade row whose id is i; hp, mp and candy are 0.
  Game::Network::Server::UserPetDataForServer ToServerData() const override;

  int32_t selectedPetId = 0;  // 0: none; the pet windows write it directly
  std::vector<int32_t> listGet;  // owned pet ids in the order acquired
  ItemOptionLevelMap dicUpgrade;  // upgrade level by option
  ZELRA::PetRuntimeData equipedPetData;  // made with the part and reused
  ItemOptionFloatMap haveOptions;  // rebuilt by GetListOptionInfoForAddHeroStat
  core::OrderedDictionary<ItemOption, float> applyOptions;  // rebuilt by GetPetApplyStats

 private:
  // Every upgrade row, in table order, at the level the saved array holds at its id.
  void LoadUpgradeLevels(const std::vector<int32_t>* levels);
};
