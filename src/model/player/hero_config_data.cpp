#include "model/player/hero_config_data.h"

#include <cmath>

#include "app/scenes/zelra_statics.h"
#include "core/log_util.h"
#include "platform/preferences.h"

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
  while (listConfig.size() < position + 1)
    listConfig.push_back(listConfig.size() == static_cast<size_t>(ConfigType::AutoPowerSaving) ? 0.0f : 1.0f);
  listConfig[position] = value;
  Apply(type, value);
}

void HeroConfigData::Apply(ConfigType type, float value) {
  switch (type) {
    case ConfigType::BGM:
      platform::Preferences::SetFloat(PREFS_KEY_BGM, value);
      break;
    case ConfigType::SFX:
      platform::Preferences::SetFloat(PREFS_KEY_SFX, value);
      break;
    case ConfigType::AutoResurrection:
      ZELRA::ZELRAStatics::ResetResurrctionCount();
      break;
    default:
      break;
  }
}

int32_t HeroConfigData::GetAutoResurrectionCount() const {
  const double value = std::floor(static_cast<double>((*this)[ConfigType::AutoResurrection]));
  // Whole counts only; a value beyond the int range allows no count that could be reached anyway.
  if (!std::isfinite(value) || value < -2147483648.0 || value > 2147483647.0) return 0;
  return static_cast<int32_t>(value);
}
