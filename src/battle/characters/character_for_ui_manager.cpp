#include "battle/characters/character_for_ui_manager.h"

#include "resources/resource_manager.h"
#include "core/log_util.h"
#include "platform/scene_node.h"

void CharacterForUIManager::init() {
  if (activeRoot == nullptr && node() != nullptr) activeRoot = node()->CreateChild("active");
  if (!ResourceManager::HasInstance()) return;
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
  if (pool != nullptr || rendererTemplate == nullptr) return;
  if (activeRoot == nullptr && node() != nullptr) activeRoot = node()->CreateChild("active");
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
