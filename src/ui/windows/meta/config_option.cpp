/*
 * Reads and writes options on the current hero, looked up anew on each call.
 */
#include "ui/windows/meta/config_option.h"

#include "core/game_context.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"

namespace ConfigOption {

std::optional<float> Read(ConfigType type) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return std::nullopt;
  return hero->optionInfo[type];
}

bool Write(ConfigType type, float value) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return false;
  hero->optionInfo.Set(type, value);
  // Without a network manager the value is still set and the result still true; only the save mark
  // is left out.
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->AddSaveDataType({UserSheetType::gameOptions});
  return true;
}

bool IsOption(ConfigType type) {
  // Count itself is excluded.
  return static_cast<int>(type) >= 0 && static_cast<int>(type) < static_cast<int>(ConfigType::Count);
}

}  // namespace ConfigOption
