#pragma once
// The one door through which the game loads assets by address and finds them again. Every asset
// arrives asynchronously over a pool of five loaders and then stays in a table keyed by its address
// for the rest of the run; later requests are answered from the table at once.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "resources/resource_loader.h"
#include "resources/sprite_key.h"
#include "battle/characters/look_type.h"
#include "core/log_util.h"
#include "core/mono_singleton.h"
#include "core/type_name.h"
#include "platform/asset.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_atlas.h"

namespace platform {
class AudioClip;
class SkeletonDataAsset;
class SpriteLibraryAsset;
}
class MonsterSpriteLibrarySet;
class SpriteAtlasResourceCache;

class ResourceManager : public MonoSingleton<ResourceManager> {
 public:
  // Asset addresses by kind. A prefix ending in "/" is joined to a name without a separator.
  struct Address {
    struct Atlas {
      static constexpr const char* ROOT = "atlas/";
      static constexpr const char* NPC = "atlas/npc";
      static constexpr const char* MAP = "atlas/map";
      static constexpr const char* HERO = "atlas/new_hero";
      static constexpr const char* UI_ROOT = "atlas/ui/";
      static constexpr const char* UI_COMMON = "atlas/ui/common";
      static constexpr const char* UI_BATTLE = "atlas/ui/battle";
    };
    struct MapPrefab {
      static constexpr const char* ROOT = "map/";
    };
    struct Prefab {
      static constexpr const char* ROOT = "prefab/";
      static constexpr const char* HERO = "prefab/hero";
      static constexpr const char* MONSTER = "prefab/monster";
      static constexpr const char* CREATURE = "prefab/creature";
      static constexpr const char* GOLD_MONSTER = "prefab/gold_monster";
      static constexpr const char* SILVER_MONSTER = "prefab/silver_monster";
      static constexpr const char* NPC = "prefab/npc";
      static constexpr const char* PET = "prefab/pet";
      static constexpr const char* ALTER = "prefab/alter";
      static constexpr const char* PROJECTILE = "prefab/projectile";
      static constexpr const char* GOLD = "prefab/gold";
      static constexpr const char* GOODS = "prefab/goods";
      static constexpr const char* DROP_ITEM_USE = "prefab/drop_item_use";
      static constexpr const char* UI_HERO = "prefab/ui/hero";
      static constexpr const char* WORLD_ROOT = "prefab/world/";
    };
    struct ScriptableData {
      static constexpr const char* UI_ROOT = "ui_data/";
      static constexpr const char* FRAME = "ui_data/item_frame";
      static constexpr const char* GRADE = "ui_data/item_grade";
      static constexpr const char* ICON_SCALE = "ui_data/item_icon_scale";
    };
    struct Sound {
      static constexpr const char* ROOT = "sound/";
      struct BGM {
        static constexpr const char* ROOT = "sound/bgm/";
      };
      struct SFX {
        static constexpr const char* ROOT = "sound/sfx/";
      };
    };
    struct Skeleton {
      static constexpr const char* ROOT = "spine/";
      static constexpr const char* NPC = "spine/npc/";
      static constexpr const char* PET = "spine/pet/";
      static constexpr const char* FX_ROOT = "spine/fx/";
      static constexpr const char* FX_DEFAULT = "spine/fx/default";
    };
    struct SpriteLib {
      static constexpr const char* ROOT = "sprite_library/";
      static constexpr const char* MONSTER_SET = "sprite_library/monster_set";
    };

    // Addresses composed from table values.
    // A map's template, from the map row's image name.
    static std::string MapTemplate(std::string_view imageName) { return Join(MapPrefab::ROOT, imageName); }
    // A battle world's template: "chaos", "cow", "dokkebe", "goldcave", "dragon" or "field".
    static std::string WorldTemplate(std::string_view worldName) { return Join(Prefab::WORLD_ROOT, worldName); }
    static std::string SoundEffect(std::string_view soundName) { return Join(Sound::SFX::ROOT, soundName); }
    // "field" names one of four field clips, picked anew each time: "field1" to "field4".
    static std::string Music(std::string_view musicName);
    static std::string NpcSkeleton(std::string_view name) { return Join(Skeleton::NPC, name); }
    static std::string PetSkeleton(std::string_view imageName) { return Join(Skeleton::PET, imageName); }
    static std::string EffectSkeleton(std::string_view effectName) { return Join(Skeleton::FX_ROOT, effectName); }
    // The outline sprite of a weapon skin (a sprite name, not an address).
    static std::string WeaponOutlineSprite(std::string_view skinName);

   private:
    static std::string Join(const char* prefix, std::string_view name) { return std::string(prefix).append(name); }
  };

  static constexpr int LOADER_COUNT = 5;
  static constexpr int MAX_LOADED_MAP_BG = 2;
  static constexpr const char* UPGRADE_FX_SUFFIX = "_outline_mask";
  // The fallback sprite: atlas "ui_common", sprite "undefined_image".
  static constexpr const char* UNDEFINED_IMG_ATLAS = "ui_common";
  static constexpr const char* UNDEFINED_IMG_SPRITE = "undefined_image";

  template <class T>
  using Callback = std::function<void(bool success, T* asset)>;
  using PrefabCallback = Callback<platform::SceneNode>;

  ResourceManager();
  ~ResourceManager() override;
  ResourceManager(const ResourceManager&) = delete;

  // Informational log lines of the manager itself; off by default.
  bool useLog = false;

  // Start-up: the main batch, then the battle batch; `callback` (may be empty) at the end. A routine
  // for the caller to run.
  platform::Routine Load(std::function<void()> callback);
  platform::Routine LoadForBattleScene();
  // Where the floors above add their own typed assets to the start-up batches: as the main batch
  // starts, and after the main batch's atlases. A floor adds its loads under a name, once per
  // process; adding a name again replaces its loads in place. They run in the order added.
  enum class BatchStep { MainStart, MainData };
  using BatchLoad = std::function<void(ResourceManager&)>;
  static void AddBatchLoad(BatchStep step, const std::string& name, BatchLoad load);
  // A routine awaited in the battle batch after its templates, in the order added; by name as above.
  using BatchRoutine = std::function<platform::Routine(ResourceManager&)>;
  static void AddBattleBatchRoutine(const std::string& name, BatchRoutine routine);
  // Registers the content's asset and component types and the loads above; the application sets
  // it (the types live above this floor), and every manager runs it as it starts.
  static void SetContentRegistration(void (*registration)());

  // State a floor above keeps with this manager (its typed assets and tables): made on first use,
  // destroyed before the manager's own tables, so it can release what it holds while they exist.
  class Extension {
   public:
    virtual ~Extension() = default;
  };
  template <class T>
  T& GetExtension();
  // nullptr when T was never made for this manager.
  template <class T>
  T* FindExtension() const;

  // False from the start of Load until its main batch is complete.
  bool IsLoaded() const { return isLoaded_; }
  // Some loader has a load queued or running.
  bool IsLoading() const;

  // One load of an asset of type T (a registered asset type, or platform::SceneNode for a template)
  // without a table: the requester keeps the result.
  template <class T>
  void LoadAsset(const std::string& address, Callback<T> onComplete);
  // One load into a table; an address already there is answered at once.
  template <class T>
  void LoadAsset(const std::string& address, std::unordered_map<std::string, T*>& assetTable, Callback<T> onComplete);

  // The loader with the fewest loads; the earliest on a tie. nullptr before the loaders exist.
  ResourceLoader* GetResourceLoader();
  void OnLoadComplete(const std::string& address);
  const std::vector<std::unique_ptr<ResourceLoader>>& loaders() const { return loaders_; }
  bool IsAddressLoading(const std::string& address) const { return loadingSet_.contains(address); }

  // Templates.
  platform::SceneNode* GetPrefab(const std::string& address);
  platform::SceneNode* LoadBuiltInPrefab(const std::string& address) const;
  void LoadPrefab(const std::string& address, PrefabCallback onComplete);
  void LoadPWorldrefab(const std::string& worldName, PrefabCallback onComplete);
  platform::SceneNode* GetHeroPrefab() { return GetPrefab(Address::Prefab::HERO); }
  platform::SceneNode* GetMonsterPrefab() { return GetPrefab(Address::Prefab::MONSTER); }
  platform::SceneNode* GetGoldMonsterPrefab() { return GetPrefab(Address::Prefab::GOLD_MONSTER); }
  platform::SceneNode* GetSliverMonsterPrefab() { return GetPrefab(Address::Prefab::SILVER_MONSTER); }
  platform::SceneNode* GetNPCPrefab() { return GetPrefab(Address::Prefab::NPC); }
  platform::SceneNode* GetPetPrefab() { return GetPrefab(Address::Prefab::PET); }
  platform::SceneNode* GetCreaturePrefab() { return GetPrefab(Address::Prefab::CREATURE); }
  platform::SceneNode* GetAlterPrefab() { return GetPrefab(Address::Prefab::ALTER); }
  platform::SceneNode* GetProjectilePrefab() { return GetPrefab(Address::Prefab::PROJECTILE); }
  platform::SceneNode* GetGoldPrefab() { return GetPrefab(Address::Prefab::GOLD); }
  platform::SceneNode* GetGoodsPrefab() { return GetPrefab(Address::Prefab::GOODS); }
  platform::SceneNode* GetDropItemUsePrefab() { return GetPrefab(Address::Prefab::DROP_ITEM_USE); }
  platform::SceneNode* GetUIPrefab(const std::string& address) { return GetPrefab(address); }

  // Window templates by class name; empty (with a warning) for a name not in the table.
  std::string GetPrefabAddress(const std::string& widgetTypeName) const;
  template <class T>
  std::string GetPrefabAddress() const {
    static const std::string className = core::TypeName<T>();
    return GetPrefabAddress(className);
  }
  const std::unordered_map<std::string, std::string>& prefabAddressTable() const { return dicPrefabAddress_; }

  // Built-in templates: one table for the whole run, filled by the title scene before anything is
  // downloaded. A key already present keeps its template (the new one is dropped).
  static void AddBuiltInPrefab(const std::string& key, std::unique_ptr<platform::SceneNode> prefab);
  static platform::SceneNode* GetBuiltInPrefab(const std::string& key);
  // Empties the table, as a fresh run starts (tests).
  static void ClearBuiltInPrefabs();

  // Sprites. An atlas is loaded once per address and known by its own name once it arrives; the
  // look types given with its first load are answered from it by GetHeroSkinSprite(LookType, ...).
  void LoadAtals(const std::string& address, const std::vector<LookType>& lookTypes = {});
  // nullptr (logged) for an address whose atlas has not arrived.
  const platform::Sprite* GetSprite(const std::string& atlasAddress, const std::string& spriteName);
  const platform::Sprite* GetSprite(const SpriteKey& key);
  const platform::Sprite* GetUISprite(const std::string& name) { return GetSprite(Address::Atlas::UI_COMMON, name); }
  const platform::Sprite* GetUIBattleSprite(const std::string& name) { return GetSprite(Address::Atlas::UI_BATTLE, name); }
  const platform::Sprite* GetMapSprite(const std::string& name) { return GetSprite(Address::Atlas::MAP, name); }
  const platform::Sprite* GetMonsterSprite(const std::string& name) { return GetSprite(Address::Atlas::NPC, name); }
  // Hero skins; nullptr (logged) before the main batch has loaded.
  const platform::Sprite* GetHeroSkinSprite(const std::string& skinName);
  const platform::Sprite* GetHeroSkinSprite(LookType skinType, const std::string& skinName);
  const platform::Sprite* GetHeroWeaponOutlineSkinSprite(const std::string& weaponSkinName);
  // The pixel bounding box of the sprite's mesh, cached per key; zero for no sprite.
  platform::Vector2 GetSpriteSize(const SpriteKey& key);
  static platform::Vector2 ComuteRealSpriteSize(const platform::Sprite& sprite);
  platform::Vector2 GetHeroskinSpriteRealSize(const std::string& skinName);
  // A direct lookup in the atlas, past the cache, with the fallback image.
  const platform::Sprite* LoadSprite(const SpriteKey& key) const;
  // The platform's late-binding notices.
  void AtlasRequested(const std::string& atlasName, const platform::SpriteAtlasManager::Bind& onComplete);
  void AtlasRegisterd(platform::SpriteAtlas* atlas);
  // The atlas name an address resolved to; empty before it arrives.
  std::string AtlasNameOf(const std::string& address) const;
  SpriteAtlasResourceCache* spriteCache() const { return spriteCache_.get(); }

  // Sound clips, kept for the run. A request for an address still loading is answered when that
  // load ends.
  void LoadSound(const std::string& address, Callback<platform::AudioClip> onComplete);
  // The loaded clip of an address; nullptr when it is not loaded.
  platform::AudioClip* GetAudioClip(const std::string& address) const;
  bool IsLoadedSound(const std::string& address) const { return GetAudioClip(address) != nullptr; }
  // Loads each address once (a list may name one twice) and runs until every load has ended,
  // failed ones included.
  platform::Routine LoadSounds(std::vector<std::string> addressList);
  // Every variant of every sound effect of the sound manager's table, in its order.
  platform::Routine LoadSFXSoundCommon();

  // Map templates by image name ("map/" + image); at most MAX_LOADED_MAP_BG are held, and loading
  // one more releases the oldest.
  platform::Routine LoadMapPrefab(std::string img);
  // nullptr when the image is not held.
  platform::SceneNode* GetMapPrefab(const std::string& img) const;
  // The held maps' addresses, oldest first.
  const std::deque<std::string>& loadedMapBgQueue() const { return loadedMapBgQueue_; }

  // Skeleton data, kept for the run. A request for an address still loading is answered when that
  // load ends.
  void LoadNPCSpineData(const std::string& address, Callback<platform::SkeletonDataAsset> onComplete);
  // nullptr (warned) when the address is not loaded.
  platform::SkeletonDataAsset* GetNPCSpineData(const std::string& address) const;
  // Runs until no address of the list is loading.
  platform::Routine LoadNPCSpineDatas(std::vector<std::string> npcSpineAddressList);
  // Animation name to the time of its first "attack_damage" event, cached by asset name; nullptr
  // (logged) for an asset without skeleton data.
  using SpineDamageEventTable = std::unordered_map<std::string, float>;
  const SpineDamageEventTable* GetSpineDamageEventTable(const platform::SkeletonDataAsset* asset);

  // The monster sprite-library set, loaded once.
  platform::Routine LoadMonsterSpriteLibrarySet();
  // The set's entry of that key; nullptr while no set is loaded.
  platform::SpriteLibraryAsset* GetMonsterSpriteLibraryAsset(const std::string& address) const;
  MonsterSpriteLibrarySet* monsterSpriteLibSet() const { return monsterSpriteLibSet_; }

  // Data assets.
  void LoadScriptableData(const std::string& address);
  template <class T>
  T* GetScriptableData(const std::string& address) {
    const auto it = scriptableDataTable_.find(address);
    if (it == scriptableDataTable_.end()) {
      Log("해당 데이터를 찾을 수 없습니다. [" + address + "]");
      return nullptr;
    }
    return dynamic_cast<T*>(it->second);
  }

  // Writes through LogUtil only when useLog is on.
  void Log(const std::string& message) const {
    if (useLog) LogUtil::Log(message);
  }

 protected:
  void init() override;

 private:
  void EnsureLoaders();
  template <class T>
  static std::string AssetName(T* asset);

  bool isLoaded_ = false;
  std::unordered_set<std::string> loadingSet_;
  // Requests for an address whose load was running; answered when it ends.
  std::unordered_map<std::string, std::vector<std::function<void(bool, const std::any&)>>> waiters_;
  // The outcome of a load that has called back and not yet reported its end.
  std::unordered_map<std::string, std::pair<bool, std::any>> outcomes_;
  LoadedAssetStore loadedAssets_;
  std::vector<std::unique_ptr<ResourceLoader>> loaders_;
  std::unordered_map<std::string, platform::SceneNode*> prefabTable_;
  std::unordered_map<std::string, std::string> dicPrefabAddress_;
  std::unordered_map<std::string, platform::Asset*> scriptableDataTable_;
  std::unordered_map<std::string, platform::AudioClip*> soundTable_;
  std::unordered_map<std::string, platform::SpriteAtlas*> atlasTable_;
  std::unordered_map<std::string, std::string> addressToNameTable_;
  std::unique_ptr<SpriteAtlasResourceCache> spriteCache_;
  std::unordered_map<SpriteKey, platform::Vector2, SpriteKey::Comparer, SpriteKey::Comparer> spriteSizeTable_;
  std::unordered_map<std::string, std::vector<platform::SpriteAtlasManager::Bind>> requestAtlasOnComplete_;
  std::unordered_map<std::string, std::string> outlineNames_;
  std::unordered_map<LookType, std::string, core::EnumComparerHash<LookTypeComparer>,
                     core::EnumComparerEqual<LookTypeComparer>>
      lookTypeToNameTable_;
  std::unordered_map<std::string, std::string> loadedMapPrefabAddressTable_;
  std::deque<std::string> loadedMapBgQueue_;
  std::unordered_map<std::string, platform::SkeletonDataAsset*> spineDataTable_;
  std::unordered_map<std::string, SpineDamageEventTable> spineDamageEventTable_;
  MonsterSpriteLibrarySet* monsterSpriteLibSet_ = nullptr;
  std::vector<std::pair<std::type_index, std::unique_ptr<Extension>>> extensions_;
  void OnMapPrefabLoaded(const std::string& img, const std::string& address);
  // The skeleton data a loaded template names for its own skeletons, once each, and their
  // assignment once loaded (a missing one is warned and left empty).
  std::vector<std::string> TemplateSkeletonAddresses(const std::string& prefabAddress) const;
  void AssignTemplateSkeletons(const std::string& prefabAddress);
  int atlasRequestedListener_ = 0;
  int atlasRegisteredListener_ = 0;
  void OnAtlasArrived(const std::string& address, const std::vector<LookType>& lookTypes, platform::SpriteAtlas* atlas);
  void MakeSpriteCache();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

template <class T>
T& ResourceManager::GetExtension() {
  if (T* found = FindExtension<T>()) return *found;
  extensions_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>());
  return static_cast<T&>(*extensions_.back().second);
}

template <class T>
T* ResourceManager::FindExtension() const {
  for (const auto& [type, extension] : extensions_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(extension.get());
  return nullptr;
}

template <class T>
std::string ResourceManager::AssetName(T* asset) {
  if (asset == nullptr) return "null";
  if constexpr (std::is_base_of_v<platform::SceneNode, T>) return asset->name();
  else if constexpr (std::is_base_of_v<platform::Asset, T>) return asset->name();
  else return core::TypeName<T>();
}

template <class T>
void ResourceManager::LoadAsset(const std::string& address, Callback<T> onComplete) {
  if (!loadingSet_.insert(address).second) {
    LogUtil::LogError(core::TypeName<T>() + " 이미 로딩중 [" + address + "]");
    // Answered by the load already under way, when it ends.
    waiters_[address].push_back([onComplete](bool success, const std::any& asset) {
      if (!onComplete) return;
      T* const* typed = std::any_cast<T*>(&asset);
      onComplete(success && typed != nullptr, typed != nullptr ? *typed : nullptr);
    });
    return;
  }
  EnsureLoaders();
  ResourceLoader* loader = GetResourceLoader();
  loader->LoadAsset<T>(address, [this, address, onComplete](bool success, T* asset) {
    outcomes_[address] = {success, std::any(asset)};
    if (onComplete) onComplete(success, asset);
  });
}

template <class T>
void ResourceManager::LoadAsset(const std::string& address, std::unordered_map<std::string, T*>& assetTable,
                                Callback<T> onComplete) {
  if (const auto it = assetTable.find(address); it != assetTable.end()) {
    Log(core::TypeName<T>() + " 이미 로드 되어 있음[" + address + "]");
    if (onComplete) onComplete(true, it->second);
    return;
  }
  std::unordered_map<std::string, T*>* table = &assetTable;
  LoadAsset<T>(address, Callback<T>([table, address, onComplete](bool success, T* asset) {
    if (success) {
      const auto [it, added] = table->try_emplace(address, asset);
      // A request answered by the same load finds its asset already there.
      if (!added && it->second != asset) {
        std::string message = "[";
        message.append(core::TypeName<T>()).append("]Table 추가 실패 name[").append(AssetName(asset));
        LogUtil::LogWarning(message.append("] address[").append(address).append("]"));
      }
    }
    if (onComplete) onComplete(success, asset);
  }));
}

// Compiled once, in resource_manager.cpp.
extern template class MonoSingleton<ResourceManager>;
