#pragma once
// The hero's gold-training levels, one per trainable option, each giving a permanent stat bonus.
// Saved in the user sheet as "goldUpgrade": element i is the level of the row whose id is i.
#include <cstdint>
#include <string>

#include "core/ordered_dictionary.h"
#include "model/items/item_option.h"

class HeroUpGoldData {
 public:
  // Every gold-training row, in table order, at level 0.
  void Reset();

  // The level of the row's option; 0 for an id without a row (logged).
  int32_t GetLevel(int32_t upGoldDataId) const;
  // 0 for an option without an entry (logged).
  int32_t GetLevel(ItemOption option) const;

  // Sets the level of an option that has an entry (else logged, nothing changes). The damage and
  // HP trainings report the level change to the current hero's missions.
  void SetLevel(ItemOption option, int32_t level);
  // The same by row id; an id without a row is logged.
  void SetLevel(int32_t upGoldDataId, int32_t level);

  // The bonus of each trained option at its level, rebuilt on each call.
  const core::OrderedDictionary<ItemOption, float>& GetApplyItemOptions();

  // Every row, in table order, takes the piece at its id as its level (0 when missing or not a
  // number).
  void LoadData(const std::string& goldUpgrade);
  std::string ToServerData() const;
  void CopyTo(HeroUpGoldData& target) const { target.dicLevel = dicLevel; }

  core::OrderedDictionary<ItemOption, int32_t> dicLevel;
  core::OrderedDictionary<ItemOption, float> dicApplyItemOption;
};
