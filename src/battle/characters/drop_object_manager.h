#pragma once
// The registry of the drop objects on the ground: it builds one pool per kind of drop, spawns a
// drop where a monster died, updates the live drops once per step, returns finished ones to their
// pools and tells a pet which drop lies nearest.
#include <string>

#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_goods.h"
#include "battle/characters/drop_item.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/drop_object_pool.h"
#include "battle/characters/unit_manager.h"
#include "core/log_util.h"
#include "core/type_name.h"
#include "model/items/goods_type.h"
#include "platform/routine.h"

class Character;
class CharacterData;

class DropObjectManager : public UnitManager<DropObject, DropObjectManager> {
 public:
  static constexpr int GOLD_POOL_SIZE = 40;
  static constexpr int GOODS_POOL_SIZE = 5;
  static constexpr int ITEM_USE_POOL_SIZE = 5;
  // Drops land in a half disc of this radius, this far below the monster.
  static constexpr float SPAWN_RADIUS = 20.0f;
  static constexpr float SPAWN_DROP_OFFSET = 10.0f;

  using Manager::Get;
  // A registered drop; drops spawned during the current pass join after it.
  DropObject* Get(int id) const { return Get(id, false); }

  // Builds the gold, goods and usable-item pools from the templates; the first missing template
  // ends it, not ready. A second load does nothing. Waits one frame at the end.
  platform::Routine Load();
  // False without a template; otherwise a pool of that size under the manager, preloaded and
  // growing when empty.
  bool CreatePool(const platform::SceneNode* prefab, DropObjectPool*& pool, const std::string& name, int size);

  DropGold* SpawnGold(int goldAmount, CharacterData* spawner, platform::SceneNode* parent);
  DropGoods* SpawnGoods(GoodsType goodsType, int amount, CharacterData* spawner, platform::SceneNode* parent);
  // Only usable items lie on the ground: another item type makes nothing (with a warning naming
  // the item and the monster), an unknown number logs the table error.
  DropItem* SpawnItem(int itemNo, CharacterData* spawner, platform::SceneNode* parent);
  // The common spawn: a drop of the pool under parent with a new life, placed below the maker and
  // registered (pending until the end of the pass); none when not ready or not a T.
  template <class T>
  T* Spawn(DropObjectPool* pool, int amount, CharacterData* maker, platform::SceneNode* parent);

  // Removes a pending or registered drop and returns it to its pool.
  bool Unregist(int id) override;
  // Returns a drop to the pool of its type.
  template <class T>
  void Push(T* drop) {
    PushDrop(drop);
  }

  // The registered drop not yet picked up that lies nearest to the pivot's position, gold counting
  // at twice its squared distance; the first met on a tie; none when there is none.
  DropObject* GetNearleastTarget(const Character* pivot) const;

  DropObjectPool* goldPool = nullptr;
  DropObjectPool* goodsPool = nullptr;
  DropObjectPool* itemUsePool = nullptr;
  bool IsReady = false;

 private:
  void PushDrop(DropObject* drop);
  // Places a new drop at the maker's position plus a point of the half disc below it.
  static void PlaceBelow(DropObject* drop, const CharacterData* maker);
};

template <class T>
T* DropObjectManager::Spawn(DropObjectPool* pool, int amount, CharacterData* maker, platform::SceneNode* parent) {
  if (!IsReady) {
    LogUtil::Log("DropObjectManager 가 아직 준비되지 않았습니다.");
    return nullptr;
  }
  DropObject* popped = pool != nullptr ? pool->Pop(parent) : nullptr;
  T* drop = dynamic_cast<T*>(popped);
  if (drop == nullptr) {
    LogUtil::LogWarning("드랍오브젝트 프리팹을 확인해주세요.DropObject[" + core::TypeName<T>() +
                        "] 스크립트가 붙어 있지 않습니다.");
    // The popped object goes back, so the pool does not lose it.
    if (popped != nullptr) pool->Push(popped);
    return nullptr;
  }
  platform::SceneNode* dropNode = drop->node();
  dropNode->SetLocalScale(platform::Vector3::one());
  dropNode->SetLocalEulerAngles(platform::Vector3::zero());
  drop->Refresh(amount);
  PlaceBelow(drop, maker);
  if (!Regist(idGenerator.GenerateNewID(), drop)) {
    pool->Push(drop);
    return nullptr;
  }
  return drop;
}

// Compiled once, in drop_object_manager.cpp.
extern template class MonoSingleton<DropObjectManager>;
extern template class Manager<DropObject, DropObjectManager>;
