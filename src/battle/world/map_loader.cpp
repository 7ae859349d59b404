/*
 * Swaps the current map for a new one built from a template. LoadMap clears the old map and waits
 * for LoadTemplate, which loads the prefab and hands it to PlaceTemplate to instantiate, reset and
 * register its animators. CurrentMap is null from the clearing until placement succeeds, so
 * callers must expect null while a load is running. OnUpdate then drives the registered animators.
 */
#include "battle/world/map_loader.h"

#include "resources/resource_manager.h"
#include "battle/world/map.h"
#include "battle/world/map_info.h"
#include "battle/world/map_spine_animator.h"
#include "core/log_util.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

namespace {

// The template's pictures name sprites of the map atlas: the template takes them once, so every copy
// placed from it shows them. A name the atlas lacks takes the atlas cache's stand-in, logged there.
void BindTemplateSprites(const platform::SceneNode& prefab) {
  ResourceManager* resources = ResourceManager::Instance();
  const std::string atlas = resources->AtlasNameOf(ResourceManager::Address::Atlas::MAP);
  // Without a map atlas there is nothing to bind, and the renderers keep what they have.
  if (atlas.empty()) return;
  for (platform::SpriteRenderer* renderer : prefab.GetComponentsInChildren<platform::SpriteRenderer>(true))
    if (renderer->sprite() == nullptr && !renderer->spriteName.empty())
      renderer->SetSprite(resources->GetSprite(SpriteKey{atlas, renderer->spriteName}));
}

}  // namespace

void MapLoader::Awake() {
  // A manager assigned beforehand is kept; otherwise one on this node is reused before a new one
  // is added.
  if (objectAnimationManager != nullptr || node() == nullptr) return;
  objectAnimationManager = node()->GetComponent<MapSpineAnimatorManager>();
  if (objectAnimationManager == nullptr) objectAnimationManager = node()->AddComponent<MapSpineAnimatorManager>();
}

// mapData is held by reference, so the row must stay alive until img has been read; LoadTemplate
// takes its key by value and keeps its own copy across the wait.
platform::Routine MapLoader::LoadMap(const MapInfo& mapData) {
  Clear();
  co_await LoadTemplate(mapData.img);
}

// Texts stay out of the routines (string literals in coroutine frames are mishandled by the
// compiler): the steps after the load run in PlaceTemplate.
platform::Routine MapLoader::LoadTemplate(std::string key) {
  ResourceManager* resources = ResourceManager::Instance();
  if (resources == nullptr) co_return;
  co_await resources->LoadMapPrefab(key);
  if (PlaceTemplate(key)) co_return;
  // The test ends the recursion: a missing template leads to one try with DEFAULT_MAP, and if that
  // is missing too, loading stops with no map.
  if (key != DEFAULT_MAP) co_await LoadTemplate(DEFAULT_MAP);
}

// False means only that the prefab is missing, which makes LoadTemplate fall back to the default
// map. A failed instantiation returns true, so it is logged without a second try.
bool MapLoader::PlaceTemplate(const std::string& key) {
  platform::SceneNode* prefab = ResourceManager::Instance()->GetMapPrefab(key);
  if (prefab == nullptr) {
    if (key != DEFAULT_MAP)
      LogUtil::LogWarning("맵 이미지 " + key + " 를 찾을 수 없어 1_1으로 대체 합니다.");
    else
      LogUtil::LogError("맵을 로딩할 수 없습니다. " + key);
    return false;
  }
  // Has to come before Instantiate, because the copy takes its sprites from the template.
  BindTemplateSprites(*prefab);
  platform::SceneNode* root = mapRoot != nullptr ? mapRoot : node();
  platform::SceneNode* instance = engine() != nullptr ? engine()->Instantiate(*prefab, root) : nullptr;
  if (instance == nullptr) {
    LogUtil::LogError("맵 오브젝트 생성 실패!!! mapImg:" + key);
    return true;
  }
  mapObject = instance;
  instance->SetLocalPosition(platform::Vector3::zero());
  instance->SetLocalRotation(platform::Quaternion::identity());
  instance->SetLocalScale(platform::Vector3::one());
  CurrentMap = instance->GetComponent<Map>();
  // The placed object stays even without a Map component; only CurrentMap is null then.
  if (CurrentMap == nullptr) LogUtil::LogError("Map 컴포넌트를 찾을 수 없습니다.! mapImg:" + key);
  if (objectAnimationManager != nullptr) {
    // Emptied first so that just this map's animators are registered.
    objectAnimationManager->Clear();
    for (MapSpineAnimator* animator : instance->GetComponentsInChildren<MapSpineAnimator>())
      objectAnimationManager->Regist(animator);
  }
  return true;
}

platform::Collider2D* MapLoader::GetCameraBoudingShape() const {
  return CurrentMap != nullptr ? CurrentMap->GetCameraBoudingShape() : nullptr;
}

bool MapLoader::OnUpdate(float deltaTime) {
  if (objectAnimationManager != nullptr) objectAnimationManager->OnUpdate(deltaTime);
  return false;
}

// Can be called with no map loaded. CurrentMap and the registered animators belong to the
// destroyed object, so both are dropped along with it to keep OnUpdate and GetCameraBoudingShape
// from using dead pointers.
void MapLoader::Clear() {
  if (platform::SceneNode* map = mapObject.Get()) {
    map->SetActive(false);
    platform::Destroy(map);
  }
  mapObject.Reset();
  CurrentMap = nullptr;
  if (objectAnimationManager != nullptr) objectAnimationManager->Clear();
}
