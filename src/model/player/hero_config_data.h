#pragma once
// The player's options: one list of floats indexed by option type, travelling with the saved
// player. Writing an option applies it at once.
#include <cstdint>
#include <string>
#include <vector>

#include "model/items/equip_slot.h"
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
  static constexpr int32_t AUTO_BOSS_TARGET_DEFAULT = 0;
  static constexpr const char* CONFIG_SAVE_FORMAT_0 = "{0:0.##}";
  static constexpr const char* CONFIG_SAVE_FORMAT_1 = ",{0:0.##}";

  // The value the option reads while the list is too short to hold it.
  static float UnsetValue(ConfigType type);

  // The list entry when the list holds it, else the option's unset value.
  float operator[](ConfigType type) const;
  // Grows the list to hold the option, filling the gap with each option's unset value, the potion
  // ratios with the 0.5 their accessors act on (so the options in between act as before), stores
  // the value and applies it. None has no entry: writing it is refused with an error.
  void Set(ConfigType type, float value);

  // Typed accessors. Those with a default of their own answer it while the list lacks the entry;
  // the others read through the indexer.
  float GetSoundBGM() const { return (*this)[ConfigType::BGM]; }
  float GetSoundSFX() const { return (*this)[ConfigType::SFX]; }
  bool EnableDamageText() const;
  bool EnableSkillEffect() const;
  bool EnableProjectileEffect() const;
  bool EnableEnhanceAni() const;
  bool EnableChattingTime() const;
  // Seconds without input before power saving.
  float GetAutoPowerSavingTime() const;
  float GetHeroCameraLensOthographicSize() const;
  // The HP or MP ratio below which a potion is used; 0.5 while unset, unlike the indexer's 0.75.
  float GetAutoHpPotion() const;
  float GetAutoMpPotion() const;
  // Automatic resurrections allowed per battle scene.
  int32_t GetAutoResurrectionCount() const;
  bool EnableSimplySkillCool() const;
  bool EnableFieldActionCam() const;
  bool EnableAutoBossTarget() const;
  int32_t GetAutoBattleType() const;
  bool EnableAutoSpawnBoss() const;
  bool EnableAutoMoveToNextMap() const;
  // The UI language index, or -1 while the list holds no language entry.
  int32_t GetLangaugeIndex() const;

  // Apply the music or effects volume: at 1 or more resumed, at 0 or less paused, else that volume.
  void SetSoundBGM();
  void SetSoundSFX();
  // The sound, then the damage-number scale and display type.
  void RunConfig();
  // Usable1 holds the HP potion, Usable2 the MP potion; any other slot is refused with an error.
  bool SetQuickSlotPotion(EquipSlot equipSlot, int32_t itemId);

  void Reset() { listConfig.clear(); }
  // The saved "gameOptions" text: brackets and blanks are dropped, then every piece between commas
  // that is a number becomes the next entry. Applies the sound, language and display at once.
  void LoadData(const std::string& gameOptions);
  // Every entry in "{0:0.##}" joined by ","; an empty list writes the values a grown list is filled
  // with for the options before the language, so that it loads back acting the same.
  std::string ToServerData() const;
  void CopyTo(HeroConfigData& data) const { data.listConfig = listConfig; }

  std::vector<float> listConfig;

 private:
  void Apply(ConfigType type, float value);
  // The entry when the list holds it, else the accessor's own default.
  float ValueOr(ConfigType type, float unset) const;

  // The last text written with the entries it was written from, bit for bit: every save writes
  // the text, and the options seldom change between two saves.
  mutable std::vector<float> writtenFrom_;
  mutable std::string written_;
};

template <class = void>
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
