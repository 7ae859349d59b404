/*
 * Turns the numbered option and value columns of an equipment row into maps from option to summed
 * value. Stats, UpStats and GetMainOptions hand a builder lambda to their holder and return a
 * reference to what it holds. The weapon and sub weapon versions of Stats also put the row's speed
 * in the map, and GetDataString writes a weapon row with those stats as text.
 */
#include "model/items/items/equip_item_stat_info.h"

#include "core/composite_format.h"

// Columns naming the same option are summed: 5 and then 3 under one option give 8. A zero value
// adds no entry, but 5 and then -5 leave an entry holding 0.
void EquipItemStatInfo::Add(ItemOptionFloatMap& map, ItemOption option, float value) {
  if (option == ItemOption::None || value == 0) return;
  // try_emplace leaves an existing entry as it is, so the value still has to be added below.
  const auto [it, added] = map.try_emplace(option, value);
  if (!added) it->second += value;
}

void EquipItemStatInfo::AddBaseStats(ItemOptionFloatMap& map) const {
  Add(map, stat1, stat1_value);
  Add(map, stat2, stat2_value);
  Add(map, stat3, stat3_value);
  Add(map, stat4, stat4_value);
  Add(map, stat5, stat5_value);
  Add(map, stat6, stat6_value);
  Add(map, stat7, stat7_value);
  Add(map, stat8, stat8_value);
  Add(map, stat9, stat9_value);
}

const ItemOptionFloatMap& EquipItemStatInfo::Stats() const {
  return stats_.Get([this] {
    ItemOptionFloatMap map;
    AddBaseStats(map);
    return map;
  });
}

const ItemOptionFloatMap& EquipItemStatInfo::UpStats() const {
  return upStats_.Get([this] {
    ItemOptionFloatMap map;
    Add(map, up_stat1, up_stat1_value);
    Add(map, up_stat2, up_stat2_value);
    Add(map, up_stat3, up_stat3_value);
    Add(map, up_stat4, up_stat4_value);
    Add(map, up_stat5, up_stat5_value);
    return map;
  });
}

const std::vector<ItemOption>& EquipItemStatInfo::GetMainOptions() const {
  return mainOptions_.Get([this] {
    std::vector<ItemOption> options;
    // Map keys are unique, so an option named by two columns is listed once. The order is the
    // map's, not that of the columns.
    for (const auto& [option, value] : UpStats()) options.push_back(option);
    return options;
  });
}

const ItemOptionFloatMap& WeaponItemStatInfo::Stats() const {
  return stats_.Get([this] {
    ItemOptionFloatMap map;
    if (speed > 0) Add(map, ItemOption::AttackSpeedWeapon, speed);
    AddBaseStats(map);
    return map;
  });
}

const ItemOptionFloatMap& SubWeaponItemStatInfo::Stats() const {
  return stats_.Get([this] {
    ItemOptionFloatMap map;
    if (speed > 0) Add(map, ItemOption::AttackSpeedSubWeapon, speed);
    AddBaseStats(map);
    return map;
  });
}

std::string WeaponItemStatTableInAsset::GetDataString(WeaponItemStatInfo& row) {
  std::string text = std::to_string(row.id) + "||" + core::ToText(row.speed) + "||stats||";
  // A positive speed shows up twice, in its own field and within the stats. Row 7 with speed 0 and
  // only option number 3 at 2 reads 7||0||stats||[3,2].
  for (const auto& [option, value] : row.Stats()) {
    text += '[';
    text += std::to_string(static_cast<int32_t>(option));
    text += ',';
    text += core::ToText(value);
    text += ']';
  }
  return text;
}
