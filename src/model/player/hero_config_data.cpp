/*
 * Holds the options as one list of floats indexed by ConfigType and carries changes to sound,
 * camera, potions and damage text. A position past the end of the list means the option is unset,
 * and the reader supplies a value instead. Set grows the list, stores the value and then applies
 * it. LoadData rebuilds the list from the saved text before it sets the language and calls
 * RunConfig, and ToServerData writes the list back in index order, so the enum's order is part of
 * the saved format.
 */
#include "model/player/hero_config_data.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "model/player/zelra_statics.h"
#include "sound/sound_manager.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "model/items/equip_slot_names.h"
#include "model/player/damage_text_setting.h"
#include "model/player/saved_list_text.h"
#include "platform/preferences.h"

namespace {

// floor(value) == n; an infinite or missing number never matches.
bool FloorIs(float value, double n) {
  // For n = 1, a stored 1.7 matches while 0.9 and 2.0 do not.
  return std::isfinite(value) && std::floor(static_cast<double>(value)) == n;
}

// The display-type option goes to the labels as an integer; a value no int holds chooses 0.
float TruncatedDisplayType(float value) {
  // The range is tested before the cast, because converting a float that does not fit an int is
  // undefined in C++. Within range the fraction is dropped: 1.9 gives 1 and -0.5 gives 0.
  if (!std::isfinite(value) || value <= -2147483649.0f || value >= 2147483648.0f) return 0.0f;
  return static_cast<float>(static_cast<int32_t>(value));
}

// The HP and MP ratio of the automatic potions while the option is unset.
constexpr float kAutoPotionUnset = 0.5f;

// The value an entry takes when the list grows past it or an empty list is saved: what the game
// acts on while the option is unset (the automatic potions' 0.5, not the indexer's 0.75), so that
// growing or saving the list moves no option.
float FillValue(HeroConfigData::ConfigType type) {
  switch (type) {
    case HeroConfigData::ConfigType::AutoHpPotion:
    case HeroConfigData::ConfigType::AutoMpPotion:
      return kAutoPotionUnset;
    default:
      return HeroConfigData::UnsetValue(type);
  }
}

}  // namespace

float HeroConfigData::UnsetValue(ConfigType type) {
  switch (type) {
    case ConfigType::SkillEffect:
      return 2.0f;
    case ConfigType::AutoPowerSaving:
    case ConfigType::AutoResurrection:
    case ConfigType::AutoBossTarget:
    case ConfigType::AutoBattleType:
    case ConfigType::AutoSpawnBoss:
    case ConfigType::AutoMoveToNextMap:
    case ConfigType::AutoHpPotionID:
    case ConfigType::AutoMpPotionID:
    case ConfigType::DamageTextDisplayType:
      return 0.0f;
    case ConfigType::CameraOrthographicSize:
      return 500.0f;
    case ConfigType::AutoHpPotion:
    case ConfigType::AutoMpPotion:
      return 0.75f;
    case ConfigType::DamageTextSize:
      return 100.0f;
    default:
      return 1.0f;
  }
}

float HeroConfigData::operator[](ConfigType type) const {
  const int32_t index = static_cast<int32_t>(type);
  if (index < 0 || static_cast<size_t>(index) >= listConfig.size()) return UnsetValue(type);
  return listConfig[static_cast<size_t>(index)];
}

void HeroConfigData::Set(ConfigType type, float value) {
  const int32_t index = static_cast<int32_t>(type);
  if (index < 0) {
    LogUtil::LogError("config type [" + platform::EnumToString(type) + "] has no entry");
    return;
  }
  const size_t position = static_cast<size_t>(index);
  // The current size is the index of the entry being added, so each gap gets the fill value of its
  // own option. With 3 entries, setting index 5 adds 3, 4 and 5, and the last is then overwritten.
  while (listConfig.size() < position + 1)
    listConfig.push_back(FillValue(static_cast<ConfigType>(listConfig.size())));
  listConfig[position] = value;
  // Applied after storing, because effects such as RefreshAutoPotionUse are not handed the value
  // and can only work from what is already in place.
  Apply(type, value);
}

void HeroConfigData::Apply(ConfigType type, float value) {
  switch (type) {
    case ConfigType::BGM:
      platform::Preferences::SetFloat(PREFS_KEY_BGM, value);
      SetSoundBGM();
      break;
    case ConfigType::SFX:
      platform::Preferences::SetFloat(PREFS_KEY_SFX, value);
      SetSoundSFX();
      break;
    case ConfigType::CameraOrthographicSize:
      // Without a current world there is no camera to change, and the value just stays in the
      // list.
      if (World* world = World::CurrentWorld()) world->UpdateHeroCameraLensOrthographicSize(value);
      break;
    case ConfigType::AutoHpPotion:
    case ConfigType::AutoMpPotion:
      if (World* world = World::CurrentWorld()) world->RefreshAutoPotionUse();
      break;
    case ConfigType::AutoResurrection:
      // Runs on every write of this option, even when the number is the same as before.
      ZELRA::ZELRAStatics::ResetResurrctionCount();
      break;
    case ConfigType::DamageTextSize:
      DamageTextSetting::SetScale(value);
      break;
    case ConfigType::DamageTextDisplayType:
      DamageTextSetting::SetDisplayType(TruncatedDisplayType(value));
      break;
    // The remaining options take effect when a getter next reads them. The language is among them:
    // setting it here only stores the number, and LoadData is what hands it to LanguageManager.
    default:
      break;
  }
}

float HeroConfigData::ValueOr(ConfigType type, float unset) const {
  // A negative type turns into a huge index here, so it fails the size test and gives the unset
  // value.
  const auto index = static_cast<size_t>(type);
  return index < listConfig.size() ? listConfig[index] : unset;
}

bool HeroConfigData::EnableDamageText() const { return FloorIs(ValueOr(ConfigType::DamageText, 1.0f), 1); }
// Only level 2 shows skill effects, whereas EnableProjectileEffect accepts any level from 1 up.
// Level 1 therefore keeps projectiles and drops skill effects, and 0 drops both.
bool HeroConfigData::EnableSkillEffect() const { return FloorIs(ValueOr(ConfigType::SkillEffect, 2.0f), 2); }
bool HeroConfigData::EnableProjectileEffect() const {
  const float value = ValueOr(ConfigType::SkillEffect, 2.0f);
  return std::isfinite(value) && std::floor(static_cast<double>(value)) > 0;
}
bool HeroConfigData::EnableEnhanceAni() const { return FloorIs(ValueOr(ConfigType::EnhanceAni, 1.0f), 1); }
bool HeroConfigData::EnableChattingTime() const { return FloorIs(ValueOr(ConfigType::ChattingTime, 1.0f), 1); }
float HeroConfigData::GetAutoPowerSavingTime() const { return ValueOr(ConfigType::AutoPowerSaving, 0.0f); }
float HeroConfigData::GetHeroCameraLensOthographicSize() const {
  return ValueOr(ConfigType::CameraOrthographicSize, 500.0f);
}
float HeroConfigData::GetAutoHpPotion() const { return ValueOr(ConfigType::AutoHpPotion, kAutoPotionUnset); }
float HeroConfigData::GetAutoMpPotion() const { return ValueOr(ConfigType::AutoMpPotion, kAutoPotionUnset); }
bool HeroConfigData::EnableSimplySkillCool() const { return FloorIs(ValueOr(ConfigType::SimplySkillCool, 1.0f), 1); }
bool HeroConfigData::EnableFieldActionCam() const { return FloorIs(ValueOr(ConfigType::FieldCamAction, 1.0f), 1); }
bool HeroConfigData::EnableAutoBossTarget() const { return FloorIs(ValueOr(ConfigType::AutoBossTarget, 0.0f), 1); }

int32_t HeroConfigData::GetAutoBattleType() const {
  const float value = (*this)[ConfigType::AutoBattleType];
  // Truncated; a value no int holds chooses no battle type.
  if (!std::isfinite(value) || value <= -2147483649.0f || value >= 2147483648.0f) return 0;
  // Drops the fraction towards zero, so 2.9 gives 2 and -0.5 gives 0.
  return static_cast<int32_t>(value);
}
// Compared exactly, unlike the floored switches above: 1.5 is off here but would be on for
// EnableAutoBossTarget.
bool HeroConfigData::EnableAutoSpawnBoss() const { return (*this)[ConfigType::AutoSpawnBoss] == 1.0f; }
bool HeroConfigData::EnableAutoMoveToNextMap() const { return (*this)[ConfigType::AutoMoveToNextMap] == 1.0f; }

int32_t HeroConfigData::GetLangaugeIndex() const {
  // A list without all its entries counts as having no language choice, and LoadData answers the
  // -1 with the default language.
  if (listConfig.size() < static_cast<size_t>(ConfigType::Count)) return -1;
  const double value = std::floor(static_cast<double>(listConfig[static_cast<size_t>(ConfigType::LanguageType)]));
  if (!std::isfinite(value) || value < -2147483648.0 || value > 2147483647.0) return -1;
  return static_cast<int32_t>(value);
}

void HeroConfigData::SetSoundBGM() {
  SoundManager* sound = SoundManager::Instance();
  if (sound == nullptr) return;
  const float value = GetSoundBGM();
  // A value strictly between the ends, such as 0.4, sets the volume; 1 or more resumes the music
  // and 0 or less pauses it.
  if (value >= 1.0f) sound->ResumeBGM();
  else if (value <= 0.0f) sound->PauseBGM();
  else sound->SetBGMVolume(value);
}

void HeroConfigData::SetSoundSFX() {
  SoundManager* sound = SoundManager::Instance();
  if (sound == nullptr) return;
  const float value = GetSoundSFX();
  if (value >= 1.0f) sound->ResumeSFX();
  else if (value <= 0.0f) sound->PauseSFX();
  else sound->SetSfxVolume(value);
}

void HeroConfigData::RunConfig() {
  SetSoundBGM();
  SetSoundSFX();
  // Read through the indexer, so options missing from the list still reset the text to 100 and
  // type 0 instead of keeping an earlier load's setting.
  DamageTextSetting::SetScale((*this)[ConfigType::DamageTextSize]);
  DamageTextSetting::SetDisplayType(TruncatedDisplayType((*this)[ConfigType::DamageTextDisplayType]));
}

bool HeroConfigData::SetQuickSlotPotion(EquipSlot equipSlot, int32_t itemId) {
  switch (equipSlot) {
    case EquipSlot::Usable1:
      // The id is stored as a float, which holds whole numbers exactly up to 16777216.
      Set(ConfigType::AutoHpPotionID, static_cast<float>(itemId));
      return true;
    case EquipSlot::Usable2:
      Set(ConfigType::AutoMpPotionID, static_cast<float>(itemId));
      return true;
    default:
      LogUtil::LogError(core::Format("equip slot [{0}] is not quickslot!", platform::EnumToString(equipSlot)));
      return false;
  }
}

void HeroConfigData::LoadData(const std::string& gameOptions) {
  LogUtil::Log("Load gameOptions: " + gameOptions);
  // Old entries must go first, since the loop below appends and a value's position decides which
  // option it is.
  listConfig.clear();
  // Older saves wrote the list in brackets; without them the first and last numbers would be lost.
  std::string text;
  text.reserve(gameOptions.size());
  // "[1, 0, 2]" becomes "1,0,2" before it is split.
  for (const char c : gameOptions)
    if (c != '[' && c != ']' && c != ' ' && c != '\t') text.push_back(c);
  for (const std::string_view piece : saved_list_text::Split(text))
    if (const auto value = core::ParseInvariantFloat(piece)) listConfig.push_back(*value);
  // A text of fewer than two numbers leaves the sound at its unset values, not silence.
  platform::Preferences::SetFloat(PREFS_KEY_BGM, GetSoundBGM());
  platform::Preferences::SetFloat(PREFS_KEY_SFX, GetSoundSFX());
  // Can be asked only now that the list is filled; on the cleared list it would be -1 every time.
  const int32_t language = GetLangaugeIndex();
  if (language == -1)
    LanguageManager::SetDefaultLanguage();
  else
    LanguageManager::SetLanguageForUi(language);
  RunConfig();
}

std::string HeroConfigData::ToServerData() const {
  std::string text;
  if (listConfig.empty()) {
    // Stops before the language, so loading this text again finds the list too short and picks the
    // default language instead of a fixed one.
    for (int32_t i = 0; i < static_cast<int32_t>(ConfigType::LanguageType); ++i)
      text += core::Format(i == 0 ? CONFIG_SAVE_FORMAT_0 : CONFIG_SAVE_FORMAT_1, FillValue(static_cast<ConfigType>(i)));
    return text;
  }
  // Reuses the last text while the list is unchanged. The sizes are compared first so that memcmp
  // stays inside both arrays. Comparing bytes lets a NaN match itself, which == would not, and
  // tells -0 from 0.
  if (writtenFrom_.size() == listConfig.size() &&
      std::memcmp(writtenFrom_.data(), listConfig.data(), listConfig.size() * sizeof(float)) == 0)
    return written_;
  for (size_t i = 0; i < listConfig.size(); ++i)
    text += core::Format(i == 0 ? CONFIG_SAVE_FORMAT_0 : CONFIG_SAVE_FORMAT_1, listConfig[i]);
  // The copy and its text must be replaced together, or the test above would return a text made
  // from other values.
  writtenFrom_ = listConfig;
  written_ = text;
  return text;
}

int32_t HeroConfigData::GetAutoResurrectionCount() const {
  // Rounds down, so 3.8 allows 3. The limits are compared as double, which holds 2147483647
  // exactly where a float would round it up.
  const double value = std::floor(static_cast<double>((*this)[ConfigType::AutoResurrection]));
  // Whole counts only; a value beyond the int range allows no count that could be reached anyway.
  if (!std::isfinite(value) || value < -2147483648.0 || value > 2147483647.0) return 0;
  return static_cast<int32_t>(value);
}
