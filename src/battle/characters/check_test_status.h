#pragma once
// A developer component that mirrors a hero's runtime stats into a list for inspection; no
// player-facing code reads it.
#include <vector>

#include "model/stats/stat_type.h"
#include "platform/component.h"

class Character;
class CharacterData;

class CheckTestStatus : public platform::Component {
 public:
  struct StatInfo {
    StatType statType = StatType::None;
    double value = 0.0;
  };

  // Set in the scene.
  Character* heroCharacter = nullptr;
  CharacterData* heroData = nullptr;
  std::vector<StatInfo> listHeroStat;

  // Each stat in use gets its entry (appended the first time) with its current value; an entry
  // whose stat is no longer in use reads 0.
  void Mirror();

 protected:
  // Takes the player's current hero data.
  void Start() override;
  void Update() override;
};
