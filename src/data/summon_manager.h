#pragma once
// Performs a summon end to end: the price, the roll, the payment, the grants, the progress hooks,
// the summon experience and the game log, then a save routine that keeps two seconds of game time
// between one summon's completion and the next. Also pays the summon-level reward.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "model/items/reward_item_data.h"
#include "platform/routine.h"

class HeroData;

class SummonManager : public MonoSingleton<SummonManager> {
 public:
  static constexpr const char* ClassName = "SummonManager";
  // Seconds of game time kept between the completion of one summon and the next.
  static constexpr float MINIMUM_SUMMON_DELAY = 2.0f;
  static constexpr const char* LOG_TITLE = "소환";

  using OnSummonComplete = std::function<void(bool result, ItemType summonType, GoodsType priceType,
                                              const std::vector<Item::RewardItemData>& resultItems, int summonCount)>;
  using OnGetRewardComplete = std::function<void(bool succes)>;

  SummonManager();

  // One summon; always ends in exactly one call of onComplete (at once on a refusal, after the
  // save routine otherwise). A summon asked for while another's save routine runs is refused.
  void SummonItem(ItemType summonType, int32_t summonCount, OnSummonComplete onComplete, bool mergeList);
  // The hero has earned the summon-level reward of any summon type.
  bool HasAnyReward(const HeroData& heroData) const;
  // Pays the summon-level reward of the type when it is earned.
  void GetReward(ItemType summonType, OnGetRewardComplete onComplete);

  // The game-log sub-text of a summon type ("Unknown" for a type without one).
  static const char* SubText(ItemType summonType);

  bool IsSaving() const { return saving; }
  float LastSummonTime() const { return lastSummonTime; }
  const std::vector<Item::RewardItemData>& SummonList() const { return summonList; }

 private:
  struct SaveJob {
    GoodsType goods = GoodsType::None;
    int32_t price = 0;
    int64_t remainder = 0;
    std::vector<ItemType> newItemTypes;
    std::vector<int> changedItems;
    ItemType summonType = ItemType::None;
    int32_t summonCount = 0;
    std::string subText;
    OnSummonComplete onComplete;
    float summonDelay = 0.0f;
  };

  // Checks the rolled results: the counts add up for the type and each one can be granted.
  bool IsValidRoll(ItemType summonType, int32_t summonCount) const;
  void Grant(HeroData& hero, std::vector<ItemType>& newItemTypes, std::vector<int32_t>& newItems,
             std::vector<int>& changedItems);
  void AdvanceProgress(HeroData& hero, ItemType summonType, int32_t summonCount);
  platform::Routine RequestSaveRoutine(SaveJob job);

  std::vector<Item::RewardItemData> summonList;
  float lastSummonTime = 0.0f;
  float summonDelay = 0.0f;
  bool saving = false;
};

// Compiled once, in summon_manager.cpp.
extern template class MonoSingleton<SummonManager>;
