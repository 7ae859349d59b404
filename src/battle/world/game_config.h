#pragma once
// The game configuration asset: the level-gap bands that lower a hero's damage against a field
// monster of much higher level and colour its name.
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/asset.h"
#include "platform/color.h"
#include "platform/data_asset.h"

class Character;

class GameConfig : public platform::DataAssetOf<GameConfig> {
 public:
  static constexpr const char* ADDRESS = "game_data/config";
  static constexpr const char* TYPE_NAME = "GameConfig";

  struct LevelDamageReduceRate {
    // Hero level / monster level.
    float levelRate = 0.0f;
    float damageRate = 0.0f;
    platform::Color monsterNameColor;

    template <class Self = LevelDamageReduceRate>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("levelRate", &Self::levelRate),
                             platform::Field("damageRate", &Self::damageRate),
                             platform::Field("monsterNameColor", &Self::monsterNameColor));
    }
  };

  // Monsters at or below this level never get a level-gap rate.
  int32_t levelDamageMinLevel = 600;
  std::vector<LevelDamageReduceRate> levelDamageRate;
  // Used on field maps of chapter 7 and later.
  std::vector<LevelDamageReduceRate> levelDamageRateChapter7;

  // A rate for a hero of heroLevel hitting the victim: only a monster (not an event or gold one) on a
  // field map, above both heroLevel and levelDamageMinLevel, whose level ratio falls in a band.
  // Otherwise false, with rate 1 and white.
  bool TryGetLevelDamageRate(int32_t heroLevel, const Character* victim, float& damageRate,
                             platform::Color& monsterNameColor) const;

  template <class Self = GameConfig>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("levelDamageMinLevel", &Self::levelDamageMinLevel),
                           platform::Field("levelDamageRate", &Self::levelDamageRate),
                           platform::Field("levelDamageRateChapter7", &Self::levelDamageRateChapter7));
  }

 private:
  // The chapter-7 bands on a field map row of a chapter above 6; the ordinary bands otherwise.
  const std::vector<LevelDamageReduceRate>& GetLevelDamageReduceList() const;
};
