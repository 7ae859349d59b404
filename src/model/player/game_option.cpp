/*
 * Moves the device options between the live object, the stored JSON and the defaults. A successful
 * load replaces names and filter but leaves speed and keys alone, while the fallback goes through
 * CopyTo, which sets names, speed and keys.
 */
#include "model/player/game_option.h"

#include <algorithm>
#include <exception>

#include "core/log_util.h"
#include "platform/data_asset.h"
#include "platform/preferences.h"

void GameOption::SaveData::CopyTo(GameOption& data) const {
  data.serverName = serverName;
  data.heroName = heroName;
  data.invenFilter.Clear();
  for (const auto& [type, subType] : invenFilter) data.invenFilter.insert_or_assign(type, subType);
}

void GameOption::ApplyGameSpeed(float gameSpeed) {
  GameSpeed = std::clamp(gameSpeed, MIN_GAME_SPEED, MAX_GAME_SPEED);
}

std::string GameOption::GetSaveKey(std::string_view serverName, std::string_view heroName) {
  std::string key(SAVE_KEY);
  // Server "S1" and hero "Knight" give "GAME_OPTION_S1_Knight".
  key.append(serverName).append("_").append(heroName);
  return key;
}

void GameOption::SaveToLocal() const {
  SaveData data{serverName, heroName, invenFilter};
  platform::Preferences::SetString(GetSaveKey(serverName, heroName), platform::WriteDataAsset(data));
}

void GameOption::LoadFromLocal(const std::string& serverName, const std::string& heroName) {
  const std::string text = platform::Preferences::GetString(GetSaveKey(serverName, heroName));
  if (text.empty()) {
    GameOption(serverName, heroName).CopyTo(*this);
    return;
  }
  try {
    SaveData data;
    // Parsing fills a local record, so a text that throws halfway has not touched this object yet.
    platform::FromAssetJson(platform::ParseAssetText(text), data);
    // The requested names win over those in the text, so a later SaveToLocal writes under the key
    // just read.
    data.serverName = serverName;
    data.heroName = heroName;
    data.CopyTo(*this);
  } catch (const std::exception& e) {
    LogUtil::LogError(std::string(LOAD_FAIL_ERROR) + e.what());
    GameOption(serverName, heroName).CopyTo(*this);
  }
}

void GameOption::CopyTo(GameOption& target) const {
  target.serverName = serverName;
  target.heroName = heroName;
  target.GameSpeed = GameSpeed;
  target.keySet.LoadTable();
}
