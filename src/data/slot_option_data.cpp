#include "data/slot_option_data.h"

#include <stdexcept>

#include "app/scenes/zelra_statics.h"
#include "core/enum_helper.h"
#include "core/log_util.h"

SlotOptionData::SlotOptionData(const OriginSlotOptionData& origin)
    : id(origin.id),
      grade(origin.grade),
      stat_min_value(origin.stat_min_value),
      stat_max_value(origin.stat_max_value),
      prob(origin.prob) {
  try {
    slot = ZELRA::ZELRAStatics::ConvertStringToType<EquipSlot>(origin.slot);
  } catch (const std::invalid_argument&) {
    LogUtil::LogError("ERROR : NOT EXIST EquipSlot => " + origin.slot);
    slot = EquipSlot::None;
  }
  if (!EnumHelper<ItemOption>::TryParse(origin.stat, stat)) {
    LogUtil::LogError("ERROR : NOT EXIST ItemOption => " + origin.stat);
    stat = ItemOption::None;
  }
}
