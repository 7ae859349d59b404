/*
 * Keeps the pet's own values and derives the rest from data tables and from its master. Refresh
 * takes the number and rebuilds the bonuses from the upgrade levels; SkinInfo finds the row behind
 * the number on demand, and the look, the grade and the name come from that row. SetMaster works
 * apart from Refresh and fills only the master id, the magnet and the speed.
 */
#include "battle/characters/pet_runtime_data.h"

#include <stdexcept>

#include "battle/characters/hero.h"
#include "core/log_util.h"
#include "data/pet_data.h"
#include "data/pet_upgrade_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "platform/enum_names.h"

namespace ZELRA {

void PetRuntimeData::SetMaster(Hero* master) {
  MasterID = master != nullptr ? master->RuntimeID() : -1;
  // The defaults come first, so an early return below, or an option the stats lack, leaves 50 and
  // 60 and not the values of an earlier master.
  MagnetRange = DEFAULT_MAGNET_RANGE;
  MoveSpeed = DEFAULT_MOVE_SPEED;
  HeroData* heroData = master != nullptr ? master->GetData<HeroData>() : nullptr;
  if (heroData == nullptr) {
    LogUtil::Log("not find master data!");
    return;
  }
  const auto& applyStats = heroData->petInfo.GetPetApplyStats();
  if (applyStats.empty()) {
    LogUtil::Log("not have pet apply option");
    return;
  }
  if (const auto found = applyStats.find(ItemOption::MagnetRange); found != applyStats.end()) MagnetRange = found->second;
  if (const auto found = applyStats.find(ItemOption::MoveSpeed); found != applyStats.end()) MoveSpeed = found->second;
}

const ICharacterSkinData* PetRuntimeData::GetLookData() {
  const PetData* row = SkinInfo();
  // The member is refilled on each call and its address returned, so the pointer is valid only as
  // long as this object and shows later refills.
  lookData.spineAddreess = row != nullptr ? row->spineAddress : std::string();
  return &lookData;
}

SubType PetRuntimeData::GetEquipItemSubType(int slot) const {
  (void)slot;
  throw std::logic_error("PetRuntimeData::GetEquipItemSubType is not implemented: pets wear nothing");
}

void PetRuntimeData::Refresh(int32_t skinId, const ItemOptionLevelMap& optionLevels, float hpPostionRate,
                             float mpPotionRate) {
  // The cached row is not touched here; SkinInfo sees the differing id on its next call and looks
  // the row up again.
  id = skinId;
  RefreshBuffStats(optionLevels);
  HpPotionRate = hpPostionRate;
  MpPotionRate = mpPotionRate;
}

void PetRuntimeData::RefreshBuffStats(const ItemOptionLevelMap& optionLevels) {
  // Cleared before the table is checked: without a table there are no bonuses, not old ones.
  buffStats.clear();
  auto* table = TableManager::Instance()->GetTable<PetUpgradeDataTable>();
  if (table == nullptr) return;
  for (const auto& [option, level] : optionLevels) {
    // An option at level 0 gets no entry at all, so a reader of buffStats has to expect missing
    // keys.
    if (level == 0) continue;
    if (buffStats.contains(option)) {
      LogUtil::LogFormat("duplicated itemOption key! {0}", platform::EnumToString(option));
      continue;
    }
    const PetUpgradeData* row = table->GetValue(option);
    if (row == nullptr) continue;
    buffStats[option] = row->GetUpgradeValue(level);
  }
}

const PetData* PetRuntimeData::SkinInfo() {
  // Only a found row is cached. After a failed lookup the pointer is null, so the next call
  // searches again, and name keeps its last value.
  if (skinInfo != nullptr && skinInfo->id == id) return skinInfo;
  skinInfo = TableManager::Instance()->Get<PetData>(id);
  if (skinInfo != nullptr) name = skinInfo->name;
  return skinInfo;
}

ItemGrade PetRuntimeData::Grade() {
  const PetData* row = SkinInfo();
  return row != nullptr ? row->grade : ItemGrade::None;
}

void PetRuntimeData::CopyTo(PetRuntimeData& target) const {
  // Copying onto itself would clear buffStats before it is read.
  if (&target == this) return;
  // The target's cached row stays as it is, because its own SkinInfo compares the ids.
  target.id = id;
  target.buffStats.clear();
  for (const auto& [option, value] : buffStats) target.buffStats[option] = value;
  target.HpPotionRate = HpPotionRate;
  target.MpPotionRate = MpPotionRate;
  target.MagnetRange = MagnetRange;
  target.MoveSpeed = MoveSpeed;
}

}  // namespace ZELRA
