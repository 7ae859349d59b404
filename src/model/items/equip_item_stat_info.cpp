/*
 * Turns equipment stat rows into option maps, computes an item's option values at a level, and
 * fills the cache that presents them. A row's slots are folded by Add into lazily built maps:
 * Stats for the base, UpStats for growth. GetEquiopOptions walks both maps and calls GetValue
 * twice per growing option, for the current and the next level; GetValue finds the row through the
 * item and sums in fixed point. GetValue works in one static scratch list, so value computations
 * must stay on one thread and must not nest. The end of the file instantiates and registers the
 * table types.
 */
#include "model/items/equip_item_stat_info.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/composite_format.h"
#include "data/constant_data.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_option_data_cache.h"
#include "model/items/item_option_extension.h"
#include "model/items/item_sub_info.h"

// Slots naming the same option merge: 5 and then 3 give one entry of 8 at the position of the
// first. Values that cancel, such as 5 and -5, leave an entry holding 0.
void EquipItemStatInfo::Add(ItemOptionFloatMap& map, ItemOption option, float value) {
  if (option == ItemOption::None || value == 0) return;
  const auto [it, added] = map.try_emplace(option, value);
  if (!added) it->second += value;
}

// The call order fixes the map order, which GetDataString and the option cache both follow.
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

// Building this list also fills the UpStats cache. An option used by several growth slots is
// listed once, and slots with None or 0 are absent.
const std::vector<ItemOption>& EquipItemStatInfo::GetMainOptions() const {
  return mainOptions_.Get([this] {
    std::vector<ItemOption> options;
    for (const auto& [option, value] : UpStats()) options.push_back(option);
    return options;
  });
}

// Calls AddBaseStats rather than the base class's Stats, which would fill the same stats_ cache
// from inside its own fill. If a slot also holds AttackSpeedWeapon, it adds to the speed entry:
// speed 1.5 and a slot of 0.5 give 2.0, still first.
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

// A positive speed shows up twice, as its own field and inside the map's first entry. Options are
// written as numbers, so renaming an enumerator leaves the text unchanged.
std::string WeaponItemStatTableInAsset::GetDataString(WeaponItemStatInfo& row) {
  std::string text = std::to_string(row.id) + "||" + core::ToText(row.speed) + "||stats||";
  for (const auto& [option, value] : row.Stats()) {
    text += '[';
    text += std::to_string(static_cast<int32_t>(option));
    text += ',';
    text += core::ToText(value);
    text += ']';
  }
  return text;
}

namespace {

// A single-precision product truncated toward zero to 64 bits; values beyond the range are held at
// its ends and NaN reads as 0, where a plain conversion would be undefined.
int64_t TruncateToLong(float value) {
  // Must come first: NaN fails both range comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  // The literal is exactly 2^63, one above INT64_MAX, which a float cannot represent; hence >= and
  // not >.
  if (value >= 9.2233720368547758e18f) return INT64_MAX;
  if (value <= -9.2233720368547758e18f) return INT64_MIN;
  return static_cast<int64_t>(value);
}

// The callers multiply by 10 after truncating, so a value already held at the 64-bit limit would
// overflow without the 128-bit step.
int64_t ClampToLong(__int128 value) {
  if (value > INT64_MAX) return INT64_MAX;
  if (value < INT64_MIN) return INT64_MIN;
  return static_cast<int64_t>(value);
}

// A scale and its inverse; a value scaled by one pair must be scaled back by the same pair.
struct FixedPoint {
  int32_t multiplier;
  float demultiplier;
};

// The scale decides how much is cut off: 0.0625 becomes 62 on the plain scale (62.5 truncated) but
// 6250 on the percent scale.
FixedPoint FixedPointOf(bool percent) {
  return percent ? FixedPoint{EquipItemStatInfo::MAX_FLOAT_COUNT_MULTIPLYER_FOR_PERCENT,
                              EquipItemStatInfo::MAX_FLOAT_COUNT_DEMULTIPLYER_FOR_PERCENT}
                 : FixedPoint{EquipItemStatInfo::MAX_FLOAT_COUNT_MULTIPLYER, EquipItemStatInfo::MAX_FLOAT_COUNT_DEMULTIPLYER};
}

// Null when any link from item to stat row is missing; GetValue then returns 0 and
// GetEquiopOptions leaves the cache without entries.
const EquipItemStatInfo* StatRowOf(const Item::ItemData& item) {
  const Item::ItemInfo* info = item.Info();
  if (info == nullptr) return nullptr;
  const ItemSubInfo* sub = info->GetSubInfo();
  return sub != nullptr ? sub->GetEquipStatInfo() : nullptr;
}

float ValueOr0(const ItemOptionFloatMap& map, ItemOption option) {
  const auto it = map.find(option);
  return it == map.end() ? 0.0f : it->second;
}

// Upgrade factor -> number of levels that share it; shared by every value computation (main thread).
std::vector<std::pair<float, int32_t>>& FactorScratch() {
  static std::vector<std::pair<float, int32_t>> scratch;
  return scratch;
}

}  // namespace

// At level 0 or below only the base counts. Stats is virtual, so a weapon's speed is part of the
// base of its attack speed option.
float EquipItemStatInfo::GetValue(const Item::ItemData& item, ItemOption option, int32_t itemLevel) {
  bool isMultiply = false;
  const StatType stat = ItemOptionExtension::GetApplyStat(option, isMultiply);
  const FixedPoint fixed = FixedPointOf(isMultiply || ItemOptionExtension::IsPercentOption(stat));
  const EquipItemStatInfo* row = StatRowOf(item);
  if (row == nullptr) return 0.0f;
  const float base = ValueOr0(row->Stats(), option);
  const float up = ValueOr0(row->UpStats(), option);
  const float m = static_cast<float>(fixed.multiplier);
  const int64_t b = TruncateToLong(m * base);

  __int128 s = 0;
  if (itemLevel >= 1) {
    auto& factors = FactorScratch();
    factors.clear();
    TableManager* tables = TableManager::Instance();
    for (int32_t level = 1; level <= itemLevel; ++level) {
      float bonus = 0.0f;
      // Info() can be dereferenced because StatRowOf returned a row, which requires it to be
      // non-null. A level without a bonus entry counts with factor 1.
      const float factor = tables->TryItemUpgradeStatBonus(*item.Info(), level, bonus) ? 1.0f + bonus : 1.0f;
      auto found = std::find_if(factors.begin(), factors.end(), [factor](const auto& f) { return f.first == factor; });
      if (found == factors.end())
        factors.emplace_back(factor, 1);
      else
        ++found->second;
    }
    // The product of one level is truncated before it is multiplied by the count: 62.5 becomes 62,
    // and three such levels give 186, not 187. Grouping saves work without changing the sum.
    for (const auto& [factor, count] : factors)
      s += static_cast<__int128>(count) * TruncateToLong(m * (factor * up)) * 10;
  }
  // Example on the plain scale: base 12.5 gives 12500 x 10 = 125000, three levels of 0.5 at factor
  // 1 give 3 x 500 x 10 = 15000; the sum 140000 x 0.1 x 0.001 returns 14.
  const int64_t sum = ClampToLong(s + static_cast<__int128>(b) * 10);
  return static_cast<float>(sum) * 0.1f * fixed.demultiplier;
}

void EquipItemStatInfo::GetEquiopOptions(const Item::ItemData* item, std::unique_ptr<ItemOptionDataCache>& cache,
                                         int32_t itemLevel) {
  // Done before the null checks, so an early return never leaves the previous item's options
  // behind.
  if (!cache)
    cache = std::make_unique<ItemOptionDataCache>();
  else
    cache->clear();
  if (item == nullptr) return;
  const EquipItemStatInfo* row = StatRowOf(*item);
  if (row == nullptr) return;

  // Raw row values go in first and set the order; growing options are overwritten below with their
  // computed value, while the others keep the raw one.
  for (const auto& [option, value] : row->Stats()) cache->try_emplace(option, ItemOptionDataCacheInfo(option, value));
  const int32_t maxLevel = ConstantDataTable::GetItemMaxLevel(item->Type(), item->Grade());
  // At the maximum level the next level is the current one, so the shown gain is 0: with a maximum
  // of 10, level 9 compares with 10, and level 10 with itself.
  const int32_t next = std::min(itemLevel + 1, maxLevel);
  for (const auto& [option, perLevel] : row->UpStats()) {
    const float value = GetValue(*item, option, itemLevel);
    const float nextValue = next == itemLevel ? value : GetValue(*item, option, next);
    (*cache)[option] = ItemOptionDataCacheInfo(option, value, nextValue - value);
  }
  cache->Set(row->id, itemLevel);

  // A weapon reaches to its right, a sub-weapon to its left: Range moves under that option, in
  // its place. An entry already held there takes Range's values on top of its own.
  const auto range = cache->find(ItemOption::Range);
  if (range == cache->end()) return;
  const ItemType type = item->Type();
  if (type != ItemType::Weapon && type != ItemType::SubWeapon) return;
  const ItemOption side = type == ItemType::Weapon ? ItemOption::RangeRight : ItemOption::RangeLeft;
  ItemOptionDataCache moved;
  // The rebuilt cache replaces the old one whole, so it has to carry the id and level stamp over.
  moved.Set(cache->ID, cache->Level);
  const ItemOptionDataCacheInfo rangeInfo = range->second;
  // Rebuilds in order so the renamed entry keeps its place. Either of the two may come first; the
  // later one adds to the earlier: Range 5 and RangeRight 2 end as one RangeRight of 7.
  for (const auto& [option, info] : *cache) {
    if (option == ItemOption::Range) {
      auto [entry, added] = moved.try_emplace(side, ItemOptionDataCacheInfo(side, rangeInfo.currValue, rangeInfo.upValue));
      if (!added) {
        entry->second.currValue += rangeInfo.currValue;
        entry->second.upValue += rangeInfo.upValue;
      }
    } else if (auto [entry, added] = moved.try_emplace(option, info); !added) {
      entry->second.currValue += info.currValue;
      entry->second.upValue += info.upValue;
    }
  }
  *cache = std::move(moved);
}

// 1.5 with isMultiply false becomes 1500 x 10 = 15000, and ToFloatValue brings it back with the
// same flag. Only the flag picks the scale here, so a percent option matches GetValue's scale only
// when true is passed.
int64_t EquipItemStatInfo::ToLongValue(bool isMultiply, float value) {
  const FixedPoint fixed = FixedPointOf(isMultiply);
  return ClampToLong(static_cast<__int128>(TruncateToLong(value * static_cast<float>(fixed.multiplier))) * 10);
}

float EquipItemStatInfo::ToFloatValue(bool isMultiply, int64_t value) {
  return static_cast<float>(value) * 0.1f * FixedPointOf(isMultiply).demultiplier;
}

WeaponItemStatTableInAsset::~WeaponItemStatTableInAsset() = default;
SubWeaponItemStatTableInAsset::~SubWeaponItemStatTableInAsset() = default;
ArmorItemStatTableInAsset::~ArmorItemStatTableInAsset() = default;
AccessoryStatTableInAsset::~AccessoryStatTableInAsset() = default;
BootItemStatTableInAsset::~BootItemStatTableInAsset() = default;
StoneItemStatTableInAsset::~StoneItemStatTableInAsset() = default;

// These definitions pair with the header's extern template declarations; a row kind declared there
// but not instantiated here fails at link time.
template class Table<WeaponItemStatInfo>;
template class TableAsset<WeaponItemStatInfo, Table<WeaponItemStatInfo>>;
template class KeyedTableAsset<WeaponItemStatInfo, Table<WeaponItemStatInfo>, &EquipItemStatInfo::id>;
template class Table<SubWeaponItemStatInfo>;
template class TableAsset<SubWeaponItemStatInfo, Table<SubWeaponItemStatInfo>>;
template class KeyedTableAsset<SubWeaponItemStatInfo, Table<SubWeaponItemStatInfo>, &EquipItemStatInfo::id>;
template class Table<ArmorItemStatInfo>;
template class TableAsset<ArmorItemStatInfo, Table<ArmorItemStatInfo>>;
template class KeyedTableAsset<ArmorItemStatInfo, Table<ArmorItemStatInfo>, &EquipItemStatInfo::id>;
template class Table<AccessoryStatInfo>;
template class TableAsset<AccessoryStatInfo, Table<AccessoryStatInfo>>;
template class KeyedTableAsset<AccessoryStatInfo, Table<AccessoryStatInfo>, &EquipItemStatInfo::id>;
template class Table<BootItemStatInfo>;
template class TableAsset<BootItemStatInfo, Table<BootItemStatInfo>>;
template class KeyedTableAsset<BootItemStatInfo, Table<BootItemStatInfo>, &EquipItemStatInfo::id>;
template class Table<StoneItemStatInfo>;
template class TableAsset<StoneItemStatInfo, Table<StoneItemStatInfo>>;
template class KeyedTableAsset<StoneItemStatInfo, Table<StoneItemStatInfo>, &EquipItemStatInfo::id>;

// Types are registered by this explicit call, not by static initialisation. The names are separate
// strings, so renaming a class does not change its registered name.
void RegisterEquipItemStatTableTypes() {
  TableTypes::Add<WeaponItemStatTableInAsset>("WeaponItemStatTableInAsset");
  TableTypes::Add<SubWeaponItemStatTableInAsset>("SubWeaponItemStatTableInAsset");
  TableTypes::Add<ArmorItemStatTableInAsset>("ArmorItemStatTableInAsset");
  TableTypes::Add<AccessoryStatTableInAsset>("AccessoryStatTableInAsset");
  TableTypes::Add<BootItemStatTableInAsset>("BootItemStatTableInAsset");
  TableTypes::Add<StoneItemStatTableInAsset>("StoneItemStatTableInAsset");
}
