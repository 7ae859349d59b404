/*
 * Loads the battle's shared assets and hands them out. RegisterLoads hooks the loads into the
 * resource manager's batches, and their results land in one BattleAssetState extension of that
 * manager, where the getters look them up. The projectile routine first fetches the locations,
 * then the rows, then indexes them by short name and installs the finder that ProjectileData uses.
 */
#include "battle/world/battle_assets.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/characters/hero_fx_data.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/game_config.h"
#include "core/log_util.h"
#include "platform/asset_catalog.h"
#include "resources/resource_manager.h"

namespace {

// The one request of every projectile row, and the rows by name.
struct ProjectileLoad {
  platform::AsyncOperationHandle<std::vector<ProjectileData*>> handle;
  std::unordered_map<std::string, ProjectileData*> table;
};

// What the battle keeps with one resource manager.
class BattleAssetState : public ResourceManager::Extension {
 public:
  // The finder holds a pointer to the table, so it is cleared before the table is destroyed with
  // this state.
  ~BattleAssetState() override {
    if (!projectiles) return;
    ProjectileData::SetFinder(nullptr);
    platform::Assets::Release(projectiles->handle);
  }

  GameConfig* gameConfig = nullptr;
  HeroFxData* heroFxData = nullptr;
  std::unique_ptr<ProjectileLoad> projectiles;
};

// Only looks the state up; null without a manager or while nothing is kept yet, which the getters
// pass on as null.
const BattleAssetState* Kept() {
  return ResourceManager::HasInstance() ? ResourceManager::Instance()->FindExtension<BattleAssetState>() : nullptr;
}

void LoadMainAssets(ResourceManager& resources) {
  // The callback holds the manager by reference, so the manager must outlive the request. A failed
  // load leaves the pointer as it was.
  resources.LoadAsset<GameConfig>(GameConfig::ADDRESS, [&resources](bool success, GameConfig* config) {
    if (success) resources.GetExtension<BattleAssetState>().gameConfig = config;
  });
  resources.LoadAsset<HeroFxData>(HeroFxData::ADDRESS, [&resources](bool success, HeroFxData* fx) {
    if (success) resources.GetExtension<BattleAssetState>().heroFxData = fx;
  });
}

}  // namespace

void BattleAssets::RegisterLoads() {
  ResourceManager::AddBatchLoad(ResourceManager::BatchStep::MainStart, "battle", &LoadMainAssets);
  ResourceManager::AddBattleBatchRoutine("battle.projectiles", &BattleAssets::LoadProjectileDatas);
}

GameConfig* BattleAssets::GetGameConfig() {
  const BattleAssetState* kept = Kept();
  return kept != nullptr ? kept->gameConfig : nullptr;
}

void BattleAssets::SetGameConfig(GameConfig* config) {
  // A main load that succeeds after this call replaces the configuration set here.
  if (ResourceManager* resources = ResourceManager::Instance()) resources->GetExtension<BattleAssetState>().gameConfig = config;
}

HeroFxData* BattleAssets::GetHeroFxData() {
  const BattleAssetState* kept = Kept();
  return kept != nullptr ? kept->heroFxData : nullptr;
}

platform::Routine BattleAssets::LoadProjectileDatas(ResourceManager& resources) {
  // This reference and the manager's are used again after every wait, so the manager must stay
  // alive until the routine ends.
  BattleAssetState& state = resources.GetExtension<BattleAssetState>();
  // Only a filled table counts as loaded, so a call after a failure tries again.
  if (state.projectiles && !state.projectiles->table.empty()) co_return;
  auto locations = platform::Assets::LoadResourceLocationsAsync(PROJECTILE_LABEL);
  while (!locations.isDone()) co_await platform::NextFrame{};
  if (locations.Status() == platform::AsyncOperationStatus::Failed) {
    platform::Assets::Release(locations);
    LogUtil::LogError("projectile list load fail.");
    co_return;
  }
  // The locations are taken out before their handle is released, as the second request still needs
  // them.
  std::vector<platform::ResourceLocation> found = locations.Result();
  platform::Assets::Release(locations);
  if (!state.projectiles) state.projectiles = std::make_unique<ProjectileLoad>();
  ProjectileLoad& load = *state.projectiles;
  load.table.clear();
  load.table.reserve(found.size());

  // This handle is kept after success because the table holds bare pointers to its rows; the
  // state's destructor releases it.
  load.handle = platform::Assets::LoadAssetsAsync<ProjectileData>(std::move(found));
  while (!load.handle.isDone()) co_await platform::NextFrame{};
  if (load.handle.Status() == platform::AsyncOperationStatus::Failed) {
    LogUtil::LogError(load.handle.Error());
    platform::Assets::Release(load.handle);
    LogUtil::LogError("projectile list load fail2.");
    co_return;
  }
  resources.Log("LoadProjectileDatas.projectileList loading Complete");
  for (ProjectileData* data : load.handle.Result()) {
    // The row's name is its file's name; the address keeps it under the label's folder.
    const std::string& address = data->name();
    // "DownloadAsset/projectile/arrow" becomes "arrow". Without a slash rfind gives npos, and npos
    // + 1 wraps to 0, which keeps the whole name.
    const std::string name = address.substr(address.rfind('/') + 1);
    // The first row of a name stays; a later one is logged and dropped.
    if (!load.table.try_emplace(name, data).second) LogUtil::LogError("duplicated projectile name ! name:" + name);
  }
  // Captures the table's address, which stays put because the load is held by a unique_ptr. Unlike
  // GetProjectileData, this lookup logs nothing on a miss.
  ProjectileData::SetFinder([table = &load.table](std::string_view name) -> const ProjectileData* {
    const auto it = table->find(std::string(name));
    return it == table->end() ? nullptr : it->second;
  });
  resources.Log("LoadProjectileDatas Success");
}

const ProjectileData* BattleAssets::GetProjectileData(const ResourceManager& resources, std::string_view key) {
  if (const BattleAssetState* kept = resources.FindExtension<BattleAssetState>(); kept != nullptr && kept->projectiles) {
    const auto it = kept->projectiles->table.find(std::string(key));
    if (it != kept->projectiles->table.end()) return it->second;
  }
  LogUtil::LogError("로드되지 않은 충돌체 정보 입니다. " + std::string(key));
  return nullptr;
}
