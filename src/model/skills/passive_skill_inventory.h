#pragma once
// Learned passive skills: the learn rule, the points they stand for, their option sums for the
// hero's stats, the red dot of the passive menu and the saved part "passive".
#include <cstdint>
#include <memory>

#include "core/ordered_dictionary.h"
#include "model/items/equip_item_stat_info.h"
#include "model/skills/passive_skill_info.h"
#include "model/skills/skill_inventory.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

class HeroData;

class PassiveSkillData : public SkillData {
 public:
  struct OptionData {
    const PassiveSkillInfo::OptionData* info = nullptr;
    float value = 0;
  };
  using OptionMap = core::OrderedDictionary<ItemOption, OptionData, core::EnumComparerHash<ItemOptionComparer>,
                                            core::EnumComparerEqual<ItemOptionComparer>>;

  PassiveSkillData() = default;
  PassiveSkillData(int32_t no, int32_t level) : SkillData(no, level) {}

  // The row, fetched again when missing or of another number.
  const PassiveSkillInfo* Info() const;
  // Each granted option with its value at the current level; recomputed when the level changed.
  const OptionMap& Options() const;
  int32_t GetMaxLevel() const override;
  // Below the max level and the hero's remaining points pay one level.
  bool IsEnoughLevelUp(const HeroData& heroData) const;

 private:
  mutable const PassiveSkillInfo* info = nullptr;
  mutable OptionMap options;
  mutable bool optionsBuilt = false;
  mutable int32_t optionLevel = -1;
};

class PassiveSkillInventory : public SkillInventory<PassiveSkillData, PassiveSkillInfo>,
                              public IServerDataConverter<Game::Network::Server::PassiveSkillResponse> {
 public:
  using SkillInventory<PassiveSkillData, PassiveSkillInfo>::Learn;

  // Not held, has a row, the points pay the learn and every prerequisite is held.
  bool IsLearnable(int32_t no, int32_t remainPoint, bool showAlert) const;
  // Adds the skill at level 1 when IsLearnable holds.
  bool Learn(int32_t no, int32_t remainSkillPoint);
  // learnPoint + levelUpPoint x (level - 1) summed over the learned passives.
  int32_t GetUsePoint() const;
  // The option values of all learned passives summed by option; the map is emptied first.
  ItemOptionFloatMap& GetApplyedOptions(ItemOptionFloatMap& optionTable) const;
  // Whether any passive of the table can be learned or levelled by the current hero now.
  bool NotiBadge() const;
  bool NotiBadge(const HeroData* hero) const;
  void ResetDefault() { Reset(); }

  // Reset, then each saved [no, level] in order; unknown and repeated numbers are skipped. No
  // saved part loads the empty inventory.
  void CopyFrom(const Game::Network::Server::PassiveSkillResponse* serverData) override;
  Game::Network::Server::PassiveSkillResponse ToServerData() const override;
};

extern template class SkillInventory<PassiveSkillData, PassiveSkillInfo>;
