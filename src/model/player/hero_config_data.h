#pragma once
// The player's options: one list of floats indexed by option type, travelling with the saved
// player. Writing an option applies it at once.
#include <cstdint>
#include <vector>

#include "platform/enum_names.h"

class HeroConfigData {
 public:
  enum class ConfigType : int32_t {
    None = -1,
    BGM = 0,
    SFX = 1,
    DamageText = 2,
    SkillEffect = 3,
    EnhanceAni = 4,
    ChattingTime = 5,
    AutoPowerSaving = 6,
    CameraOrthographicSize = 7,
    AutoHpPotion = 8,
    AutoMpPotion = 9,
    AutoResurrection = 10,
    SimplySkillCool = 11,
    FieldCamAction = 12,
    AutoBossTarget = 13,
    AutoBattleType = 14,
    AutoSpawnBoss = 15,
    AutoMoveToNextMap = 16,
    AutoHpPotionID = 17,
    AutoMpPotionID = 18,
    DamageTextSize = 19,
    DamageTextDisplayType = 20,
    LanguageType = 21,
    Count = 22,
  };

  static constexpr const char* PREFS_KEY_BGM = "GameConfigBGM";
  static constexpr const char* PREFS_KEY_SFX = "GameConfigSFX";

  // The value the option reads while the list is too short to hold it.
  static float UnsetValue(ConfigType type);

  // The list entry when the list holds it, else the option's unset value.
  float operator[](ConfigType type) const;
  // Grows the list to hold the option (filler 1, or 0 at AutoPowerSaving), stores the value and
  // applies it. None has no entry: writing it is refused with an error.
  void Set(ConfigType type, float value);

  // Automatic resurrections allowed per battle scene.
  int32_t GetAutoResurrectionCount() const;

  void Reset() { listConfig.clear(); }
  void CopyTo(HeroConfigData& data) const { data.listConfig = listConfig; }

  std::vector<float> listConfig;

 private:
  void Apply(ConfigType type, float value);
};

constexpr auto DescribeEnum(HeroConfigData::ConfigType) {
  using enum HeroConfigData::ConfigType;
  return platform::MakeEnumTable<HeroConfigData::ConfigType>(
      "ConfigType", {{"None", None},
                     {"BGM", BGM},
                     {"SFX", SFX},
                     {"DamageText", DamageText},
                     {"SkillEffect", SkillEffect},
                     {"EnhanceAni", EnhanceAni},
                     {"ChattingTime", ChattingTime},
                     {"AutoPowerSaving", AutoPowerSaving},
                     {"CameraOrthographicSize", CameraOrthographicSize},
                     {"AutoHpPotion", AutoHpPotion},
                     {"AutoMpPotion", AutoMpPotion},
                     {"AutoResurrection", AutoResurrection},
                     {"SimplySkillCool", SimplySkillCool},
                     {"FieldCamAction", FieldCamAction},
                     {"AutoBossTarget", AutoBossTarget},
                     {"AutoBattleType", AutoBattleType},
                     {"AutoSpawnBoss", AutoSpawnBoss},
                     {"AutoMoveToNextMap", AutoMoveToNextMap},
                     {"AutoHpPotionID", AutoHpPotionID},
                     {"AutoMpPotionID", AutoMpPotionID},
                     {"DamageTextSize", DamageTextSize},
                     {"DamageTextDisplayType", DamageTextDisplayType},
                     {"LanguageType", LanguageType},
                     {"Count", Count}});
}
