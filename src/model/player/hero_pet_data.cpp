/*
 * Splits the stats of the owned pets in two by ApplyPetStats: GetPetApplyStats takes the options
 * in that list at their maximum, GetListOptionInfoForAddHeroStat sums the rest, so no option is
 * counted on both sides. Both return a member map that their next call rebuilds. The upgrade
 * levels live in memory by option but are saved as an array indexed by upgrade row id, so loading
 * and saving both go through the upgrade table.
 */
#include "model/player/hero_pet_data.h"

#include <algorithm>
#include <string>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/pet_data.h"
#include "data/pet_upgrade_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/levels_by_row_id.h"

namespace {

const PetData* PetRow(int32_t petId) { return TableManager::Instance()->Get<PetData>(petId); }

}  // namespace

void HeroPetData::Reset() {
  selectedPetId = 0;
  listGet.clear();
  dicUpgrade.clear();
}

int32_t HeroPetData::GetUpgradeLevel(ItemOption option) const {
  const auto found = dicUpgrade.find(option);
  return found == dicUpgrade.end() ? 0 : found->second;
}

// The row is checked before ownership, so an id without a row is logged even when listGet already
// holds it.
bool HeroPetData::Add(int32_t petId) {
  if (PetRow(petId) == nullptr) {
    LogUtil::Log(core::Format("not find pet! id:{0}", petId));
    return false;
  }
  if (HasPet(petId)) return false;
  listGet.push_back(petId);
  return true;
}

bool HeroPetData::HasPet(int32_t petId) const {
  return std::find(listGet.begin(), listGet.end(), petId) != listGet.end();
}

const core::OrderedDictionary<ItemOption, float>& HeroPetData::GetPetApplyStats() {
  applyOptions.clear();
  for (const int32_t petId : listGet) {
    const PetData* row = PetRow(petId);
    // CopyFrom takes the saved ids unchecked, so an owned id may have no row. It stays in listGet
    // and gives no stats.
    if (row == nullptr) continue;
    for (const auto& [option, value] : row->dicStat) {
      if (std::find(std::begin(ApplyPetStats), std::end(ApplyPetStats), option) == std::end(ApplyPetStats)) continue;
      // An entry already present is left alone and then raised if needed: values 1.5, 1.2 and 2.0
      // from three pets end at 2.0.
      const auto [entry, added] = applyOptions.try_emplace(option, value);
      if (!added) entry->second = std::max(entry->second, value);
    }
  }
  return applyOptions;
}

const ItemOptionFloatMap& HeroPetData::GetListOptionInfoForAddHeroStat() {
  haveOptions.clear();
  for (const int32_t petId : listGet) {
    const PetData* row = PetRow(petId);
    if (row == nullptr) continue;
    for (const auto& [option, value] : row->dicStat) {
      if (std::find(std::begin(ApplyPetStats), std::end(ApplyPetStats), option) != std::end(ApplyPetStats)) continue;
      haveOptions[option] += value;
    }
  }
  return haveOptions;
}

ZELRA::PetRuntimeData* HeroPetData::GetEquipedPetData() {
  if (selectedPetId == 0) return nullptr;
  if (PetRow(selectedPetId) == nullptr) {
    LogUtil::LogError(core::Format("not find PetData! id :{0} is wrong", selectedPetId));
    return nullptr;
  }
  // Without a current hero the rates from the last refresh are passed again.
  float hpRate = equipedPetData.HpPotionRate;
  float mpRate = equipedPetData.MpPotionRate;
  if (const HeroData* hero = GameContext::GetCurrentHeroData()) {
    hpRate = hero->optionInfo.GetAutoHpPotion();
    mpRate = hero->optionInfo.GetAutoMpPotion();
  }
  equipedPetData.Refresh(selectedPetId, dicUpgrade, hpRate, mpRate);
  return &equipedPetData;
}

void HeroPetData::CopyFrom(const Game::Network::Server::UserPetDataForServer* serverData) {
  Reset();
  if (serverData == nullptr) {
    // Reset has emptied dicUpgrade, so the table walk is still needed to give each upgrade row its
    // entry at level 0.
    LoadUpgradeLevels(nullptr);
    return;
  }
  selectedPetId = serverData->selected;
  if (serverData->get) listGet = *serverData->get;
  LoadUpgradeLevels(serverData->level ? &*serverData->level : nullptr);
}

void HeroPetData::LoadUpgradeLevels(const std::vector<int32_t>* levels) {
  dicUpgrade.clear();
  const PetUpgradeDataTable* table = TableManager::Instance()->GetTable<PetUpgradeDataTable>();
  if (table == nullptr) return;
  for (const auto& entry : *table) {
    const PetUpgradeData& row = *entry.row;
    // With saved levels [0, 3, 5], row id 2 gets 5 and row id 3, past the end, gets 0.
    const bool held = levels != nullptr && row.id >= 0 && static_cast<size_t>(row.id) < levels->size();
    dicUpgrade.insert_or_assign(row.itemOption, held ? (*levels)[static_cast<size_t>(row.id)] : 0);
  }
}

Game::Network::Server::UserPetDataForServer HeroPetData::ToServerData() const {
  Game::Network::Server::UserPetDataForServer saved;
  saved.selected = selectedPetId;
  saved.get = listGet;
  // Row ids serve as array positions, hence one more than the row count below: 3 rows ask for 4
  // places, ids 0 to 3.
  const PetUpgradeDataTable* table = TableManager::Instance()->GetTable<PetUpgradeDataTable>();
  // A row id past the list cannot be placed: the data build refuses such rows.
  saved.level = levels_by_row_id::Place(
      dicUpgrade, (table != nullptr ? table->Count() : 0) + 1,
      [table](ItemOption option) -> std::optional<int32_t> {
        // An option without a row has no id to be stored under, which the empty optional tells
        // Place.
        const PetUpgradeData* row = table != nullptr ? table->GetValue(option) : nullptr;
        return row != nullptr ? std::optional<int32_t>(row->id) : std::nullopt;
      },
      "PeUpgradeTable과 UserData의 정보가 맞지 않습니다. user pet data option : ");
  return saved;
}
