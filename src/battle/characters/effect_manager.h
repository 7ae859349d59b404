#pragma once
// The scene-level manager of short visual effects: it plays pooled effects by name on a unit, at a
// point, on a projectile or as a weapon trail, gives each a runtime id, steps them in the battle's
// fixed step and returns finished ones to their pools. Its instance is made by the scene manager's
// boot and kept for the run; its pools are built from the effect set template when it arrives.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/characters/effect_table.h"
#include "battle/characters/game_effect.h"
#include "battle/characters/spine_effect.h"
#include "battle/characters/unit_manager.h"
#include "battle/characters/weapon_effect.h"
#include "platform/component.h"
#include "platform/math_types.h"

class Character;
namespace platform {
class SceneNode;
class SpriteRenderer;
}  // namespace platform

namespace Game::Effect {

// The effect set's configuration, on the root of its template: the skeleton pools by set, and the
// children of the root that the three effect pools and the skeleton pools instantiate.
class EffectManagerSetting : public platform::Component {
 public:
  struct SkeletonPool {
    std::string spineName;
    int poolSize = 10;
  };
  std::vector<SkeletonPool> spineSkeletonPools;
  std::string spineEffect = "spine_effect";
  std::string weaponThrowEffect = "weapon_throw_effect";
  std::string weaponSwingEffect = "weapon_swing_effect";
  std::string spineSkeleton = "spine_skeleton";
};

class EffectManager : public UnitManager<GameEffect, EffectManager> {
 public:
  static constexpr const char* ClassName = "EffectManager";
  // The effect set template.
  static constexpr const char* SETTING_ADDRESS = "prefab/fx/effect_manager";

  static constexpr const char* HERO_REBIRTH_FX_NAME = "skill_24";
  static constexpr const char* HERO_LEVELUP_FX_NAME = "lvup_effect";
  static constexpr const char* HERO_DEATH_FX_NAME = "skill_47";
  static constexpr const char* DEFAULT_SPAWN_FX_NAME = "skill_47";
  static constexpr const char* GOLD_SPAWN_FX_NAME = "skill_113";
  static constexpr const char* SILVER_SPAWN_FX_NAME = "skill_113";

  static constexpr int SPINE_POOL_SIZE = 100;
  static constexpr int WEAPON_THROW_POOL_SIZE = 10;
  static constexpr int WEAPON_SWING_POOL_SIZE = 20;
  static constexpr int WEAPON_FX_CAPACITY = 10;
  static constexpr int SKELETON_POOL_CAPACITY = 3;

  EffectManager();
  EffectManager(const EffectManager&) = delete;
  ~EffectManager() override;

  // Resuming the per-step update (the registry's own).
  using UnitManager::Play;
  // On a unit; -1 (no effect) with skill effects off, in sleep mode or for an unknown name.
  int Play(const std::string& effectName, Unit* target, GameEffect*& effect, int attackerId);
  int Play(const std::string& effectName, Unit* target, int attackerId) {
    GameEffect* effect = nullptr;
    return Play(effectName, target, effect, attackerId);
  }
  // At a point; as above.
  int Play(const std::string& effectName, platform::Vector3 position, GameEffect*& effect);
  // Following a projectile of runtime id registId; obeys the projectile-effect option instead.
  int Play(const std::string& effectName, Unit* projectile, int registId, GameEffect*& effect, int attackerId);
  // A weapon trail; -1 with projectile effects off, in sleep mode or without a weapon sprite.
  int PlaySwingEffect(platform::SpriteRenderer* weaponSprite, float animationSpeed, Character* owner, bool isFront,
                      bool isWorld, std::optional<platform::Vector2> offset = std::nullopt);

  // Marks the registered effect finished; false for an id not registered (a pending one too).
  bool Finish(int runtimeID);
  // Outside sleep mode: the table row of the name, else its weapon row; false (warned) for neither.
  bool IsPlayableCondition(const std::string& effectName, const EffectInfo*& effectData);
  // The weapon row made for the name, made now when possible and then kept.
  const EffectInfo* GetWeaponFx(const std::string& effectName);
  // A weapon row from the item whose thrown-weapon effect has that name; none without the item or
  // its hero-skin sprite.
  std::unique_ptr<EffectInfo> CreateWeaponEffect(const std::string& effectName);

  SpineEffectSkeleton* PopSpineSkeleton(const std::string& spineName);
  void PushSpineSkeleton(SpineEffectSkeleton* skeleton);
  // Without a root the effects go under the manager, as before any world gave one.
  void SetEffectRoot(platform::SceneNode* root) { effectRoot = root != nullptr ? root : node(); }

  // Removes the effect and returns it to the pool of its kind.
  bool Unregist(int id) override;

  // Builds the pools from the effect set template (its setting and child templates); the skeleton
  // data of each set is requested. False, with nothing built, without a setting.
  bool Setup(const platform::SceneNode* setting);
  bool IsReady() const { return spinePool != nullptr; }

  int WorldLayerID = 0;
  int BackgroundLayerID = 0;

  GameEffectPool* spinePool = nullptr;
  GameEffectPool* weaponThrowPool = nullptr;
  WeaponSwingEffectPool* weaponSwingPool = nullptr;
  std::vector<SpineEffectSkeletonPool*> spineSkeletonPoolArr;
  platform::SceneNode* effectRoot = nullptr;
  std::unordered_map<std::string, std::unique_ptr<EffectInfo>> weaponFxTable;
  std::unordered_map<std::string, SpineEffectSkeletonPool*> spineSkeletonPools;

 protected:
  // Layer ids, then the effect set template requested; the pools are built when it arrives.
  void init() override;

 private:
  // The option of the player's hero; on without a hero.
  static bool IsOptionOn(bool projectile);
  // The common course of the three Play forms: option, row, pop, start (start(effect, row)), register.
  template <class StartFn>
  int PlayAs(const std::string& effectName, bool projectileOption, GameEffect*& effect, StartFn start);
  // Pops the row's kind under the effect root; none when the pools are not built.
  GameEffect* PopEffect(const EffectInfo* data);
  // Registers under a new id; an effect that cannot be registered goes back to its pool (-1).
  int Register(GameEffect* effect);
  void PushToPool(GameEffect* effect);
};

// The template names of the effects, their skeletons, the effect set's setting and the sorting group;
// the sprite renderer and sprite animator of their parts come with the drop types.
void RegisterEffectComponentTypes();

}  // namespace Game::Effect

// Compiled once, in effect_manager.cpp.
extern template class MonoSingleton<Game::Effect::EffectManager>;
extern template class Manager<Game::Effect::GameEffect, Game::Effect::EffectManager>;
