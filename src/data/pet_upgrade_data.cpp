#include "data/pet_upgrade_data.h"

#include <algorithm>

#include "core/enum_helper.h"
#include "data/stat_value_format.h"

PetUpgradeData::PetUpgradeData(const OriginPetUpgradeData& origin)
    : id(origin.id),
      levelMax(origin.level_max),
      imgId(origin.img_id),
      txtId(origin.txt_id),
      perUp(origin.per_up),
      maxStatResult(origin.max_stat_result),
      activeLevel(origin.active_level),
      quest(origin.quest),
      upCandyValue(origin.up_candy_value) {
  EnumHelper<ItemOption>::TryParse(origin.item_option, itemOption);
}

float PetUpgradeData::GetUpgradeValue(int32_t level) const {
  return std::min(perUp * static_cast<float>(std::min(level, levelMax)), maxStatResult);
}

std::string PetUpgradeData::GetValueFormat() const { return stat_value_format::Of(itemOption); }
