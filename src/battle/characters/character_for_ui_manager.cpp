/*
 * Lends out pooled character renderers for UI windows, parented under a node parked far below the
 * maps. init starts loading the renderer template, and the load's callback passes it to Setup,
 * which builds the pool once. Until then Pop returns nullptr and Push does nothing, so callers
 * must cope with having no renderer yet.
 */
#include "battle/characters/character_for_ui_manager.h"

#include "resources/resource_manager.h"
#include "core/log_util.h"
#include "platform/scene_node.h"

namespace {

// Where the renderers in use stand: beyond every map, so that their cameras see their own
// characters only (no map picture behind them) and the characters meet nothing of a map.
constexpr platform::Vector3 kActiveRootPosition{0.0f, -100000.0f, 0.0f};

platform::SceneNode* MakeActiveRoot(platform::SceneNode* owner) {
  platform::SceneNode* root = owner->CreateChild("active");
  root->SetLocalPosition(kActiveRootPosition);
  return root;
}

}  // namespace

void CharacterForUIManager::init() {
  if (activeRoot == nullptr && node() != nullptr) activeRoot = MakeActiveRoot(node());
  if (!ResourceManager::HasInstance()) return;
  // The load may finish after this manager is gone, so the callback holds an ObjectRef and tests
  // it instead of capturing this.
  platform::ObjectRef<CharacterForUIManager> self(this);
  ResourceManager::Instance()->LoadPrefab(TEMPLATE_ADDRESS, [self](bool success, platform::SceneNode* rendererTemplate) {
    CharacterForUIManager* manager = self.Get();
    if (manager == nullptr) return;
    if (!success) {
      LogUtil::LogError(std::string("CharacterForUIManager: the renderer template did not load: ") + TEMPLATE_ADDRESS);
      return;
    }
    manager->Setup(rendererTemplate);
  });
}

void CharacterForUIManager::Setup(const platform::SceneNode* rendererTemplate) {
  // A later template is ignored once a pool exists, so renderers already lent out keep the pool
  // they came from.
  if (pool != nullptr || rendererTemplate == nullptr) return;
  // Repeated from init so that Setup also works when it is called on its own.
  if (activeRoot == nullptr && node() != nullptr) activeRoot = MakeActiveRoot(node());
  pool = CharacterForUIPool::CreateComponentPool<CharacterForUIPool>(node(), rendererTemplate, "[CharacterForUIPool]");
  if (pool != nullptr) pool->Initialize(POOL_SIZE, true, true);
}

CharacterForUI* CharacterForUIManager::Pop() {
  return pool != nullptr ? pool->Pop(activeRoot) : nullptr;
}

void CharacterForUIManager::Push(CharacterForUI* renderer) {
  if (pool != nullptr) pool->Push(renderer);
}

template class MonoSingleton<CharacterForUIManager>;
