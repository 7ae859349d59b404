#pragma once
// The battle's own typed assets: the game configuration and the hero effects (loaded as the
// resource manager's main batch starts) and the projectile rows (awaited in its battle batch).
// They are kept with the manager that loaded them and go with it.
#include <string_view>

#include "platform/routine.h"

class GameConfig;
class HeroFxData;
class ProjectileData;
class ResourceManager;

struct BattleAssets {
  static constexpr const char* PROJECTILE_LABEL = "DownloadAsset/projectile";

  // Adds the loads above to the resource manager's start-up batches; safe to call again.
  static void RegisterLoads();

  // nullptr without a resource manager or before the main batch has loaded it.
  static GameConfig* GetGameConfig();
  // A configuration made elsewhere (tests, tools) in place of the loaded one; owned by the caller.
  static void SetGameConfig(GameConfig* config);
  static HeroFxData* GetHeroFxData();

  // Every projectile row of the label, loaded as one request and held until the manager goes
  // away; a filled table loads nothing, a failed load leaves it empty.
  static platform::Routine LoadProjectileDatas(ResourceManager& resources);
  // nullptr (logged) for a name not loaded.
  static const ProjectileData* GetProjectileData(const ResourceManager& resources, std::string_view key);
};
