/*
 * Copies a hero's runtime stats into a list once per frame. Start picks the current hero data, and
 * Mirror falls back to the linked character's data while there is none.
 */
#include "battle/characters/check_test_status.h"

#include <algorithm>

#include "core/game_context.h"
#include "battle/characters/character.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"

void CheckTestStatus::Start() { heroData = GameContext::GetCurrentHeroData(); }

void CheckTestStatus::Update() { Mirror(); }

void CheckTestStatus::Mirror() {
  if (heroData == nullptr && heroCharacter != nullptr) heroData = heroCharacter->Data;
  if (heroData == nullptr) return;
  const std::vector<StatType>& inUse = heroData->RuntimeStat.GetSettingStatTypes();
  for (StatType stat : inUse) {
    // Entries are found by stat type, not by index, so they keep their place when the set of stats
    // in use changes.
    auto entry = std::find_if(listHeroStat.begin(), listHeroStat.end(),
                              [stat](const StatInfo& info) { return info.statType == stat; });
    if (entry == listHeroStat.end()) entry = listHeroStat.insert(listHeroStat.end(), StatInfo{stat, 0.0});
    entry->value = heroData->RuntimeStat.Get(stat);
  }
  for (StatInfo& info : listHeroStat)
    if (std::find(inUse.begin(), inUse.end(), info.statType) == inUse.end()) info.value = 0.0;
}
