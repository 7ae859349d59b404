/*
 * Builds the three pools, hands out drops from them and takes them back. Load first requests the
 * data that the templates name, waits for it, then creates the pools and sets IsReady, without
 * which Spawn refuses. The spawn methods share the Spawn template and add what is specific to
 * their kind afterwards. A drop leaves through Unregist, which takes it out of the registry and
 * then pushes it to the pool matching its type.
 */
#include "battle/characters/drop_object_manager.h"

#include <cmath>
#include <limits>
#include <utility>

#include "resources/resource_manager.h"
#include "battle/characters/character.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/player/character_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/enum_names.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

// Asks the resources for the data assets and skeletons the drop components of a template name.
void RequestTemplateData(ResourceManager& resources, const platform::SceneNode* prefab) {
  // Load passes whatever it got, so a missing template is skipped here and reported later by
  // CreatePool.
  if (prefab == nullptr) return;
  for (DropObject* drop : prefab->GetComponentsInChildren<DropObject>(true)) {
    // The templates share one settings asset: it is asked for once.
    if (drop->dropSetting == nullptr && !drop->dropSettingAddress.empty() &&
        !resources.IsAddressLoading(drop->dropSettingAddress))
      resources.LoadScriptableData(drop->dropSettingAddress);
    auto* item = dynamic_cast<DropItem*>(drop);
    // Effects exist only on item drops; for gold and goods the settings asset is all that is
    // requested.
    if (item == nullptr || drop->node() == nullptr) continue;
    const std::pair<const std::string*, const std::string*> effects[] = {
        {&item->effectHaloPath, &item->effectHaloAddress}, {&item->effectLightPath, &item->effectLightAddress}};
    for (const auto& [path, address] : effects) {
      // An address is requested only if its effect node exists and has a skeleton to receive the
      // data.
      const platform::SceneNode* effectNode = drop->node()->Find(*path);
      const auto* effect = effectNode != nullptr ? effectNode->GetComponent<platform::SkeletonInstance>() : nullptr;
      // A template that carries its skeleton data needs nothing loaded.
      if (effect != nullptr && effect->skeletonDataAsset == nullptr && !address->empty())
        resources.LoadNPCSpineData(*address, nullptr);
    }
  }
}

}  // namespace

platform::Routine DropObjectManager::Load() {
  if (IsReady) co_return;
  ResourceManager* resources = ResourceManager::Instance();
  // Without a resource manager the templates stay null, so the first CreatePool below fails and
  // loading ends with the gold error.
  const platform::SceneNode* gold = resources != nullptr ? resources->GetGoldPrefab() : nullptr;
  const platform::SceneNode* goods = resources != nullptr ? resources->GetGoodsPrefab() : nullptr;
  const platform::SceneNode* itemUse = resources != nullptr ? resources->GetDropItemUsePrefab() : nullptr;
  if (resources != nullptr) {
    // The wait has to come before the pools: a drop looks up its settings once, in OnCreat, and
    // would keep the defaults if the asset were not there yet. It lasts until the resource manager
    // has nothing left to load, not just these requests.
    for (const platform::SceneNode* prefab : {gold, goods, itemUse}) RequestTemplateData(*resources, prefab);
    while (resources->IsLoading()) co_await platform::NextFrame{};
  }
  // Each failure returns before IsReady is set, so spawning stays refused even for kinds whose
  // pool was already built.
  if (!CreatePool(gold, goldPool, "[GoldPool]", GOLD_POOL_SIZE)) {
    LogUtil::LogError("골드 프리팹 로딩 실패로 중단");
    co_return;
  }
  if (!CreatePool(goods, goodsPool, "[RelicPool]", GOODS_POOL_SIZE)) {
    LogUtil::LogError("렐릭 프리팹 로딩 실패로 중단");
    co_return;
  }
  if (!CreatePool(itemUse, itemUsePool, "[DropItemUsePool]", ITEM_USE_POOL_SIZE)) {
    LogUtil::LogError("드랍 아이템(소모품) 프리팹 로딩 실패로 중단");
    co_return;
  }
  IsReady = goldPool != nullptr;
  LogUtil::LogFormat("Loading complete. IsRead : {0}", IsReady ? "True" : "False");
  co_await platform::NextFrame{};
}

// The pool is written through the reference, so the caller's member is set as soon as the pool
// exists.
bool DropObjectManager::CreatePool(const platform::SceneNode* prefab, DropObjectPool*& pool, const std::string& name,
                                   int size) {
  if (prefab == nullptr) return false;
  pool = DropObjectPool::CreateDropObjectPool(node(), prefab, name);
  if (pool == nullptr) return false;
  pool->Initialize(size, true, true);
  return true;
}

DropGold* DropObjectManager::SpawnGold(int goldAmount, CharacterData* spawner, platform::SceneNode* parent) {
  return Spawn<DropGold>(goldPool, goldAmount, spawner, parent);
}

DropGoods* DropObjectManager::SpawnGoods(GoodsType goodsType, int amount, CharacterData* spawner,
                                         platform::SceneNode* parent) {
  DropGoods* drop = Spawn<DropGoods>(goodsPool, amount, spawner, parent);
  // Set after Spawn, when the drop is already reset, placed and registered.
  if (drop != nullptr) drop->SetGoodsType(goodsType);
  return drop;
}

DropItem* DropObjectManager::SpawnItem(int itemNo, CharacterData* spawner, platform::SceneNode* parent) {
  const Item::ItemInfo* info = TableManager::Instance()->Get<Item::ItemInfo>(itemNo);
  if (info == nullptr) {
    LogUtil::LogError(core::Format("itemNo[{0}]의 아이템 정보 테이블에서 찾을 수 없습니다.", itemNo));
    return nullptr;
  }
  if (info->itemType != ItemType::Usable) {
    // Only usable items lie on the ground; a reward of another type would vanish unseen.
    const auto* monster = dynamic_cast<const MonsterData*>(spawner);
    LogUtil::LogWarning(core::Format(
        "item [{0}] {1} ({2}) is not usable and makes no drop; dying monster [{3}] {4}", info->id, info->name,
        platform::EnumToString(info->itemType), monster != nullptr ? monster->no : 0,
        spawner != nullptr ? spawner->name : std::string()));
    return nullptr;
  }
  // A usable item is spawned with an amount of 1; its row and icon follow once the spawn has
  // succeeded.
  DropItemUse* drop = Spawn<DropItemUse>(itemUsePool, 1, spawner, parent);
  if (drop != nullptr) drop->RefreshItemIcon(info);
  return drop;
}

// The absolute value folds the random disc into its lower half. A random point of (0.5, 0.8) gives
// an offset of 10 in x and -16 - 10 = -26 in y; y offsets run from -10 to -30. Without a maker the
// origin is zero.
void DropObjectManager::PlaceBelow(DropObject* drop, const CharacterData* maker) {
  const platform::Vector2 r = platform::Random::InsideUnitCircle();
  const platform::Vector3 origin = maker != nullptr ? maker->position : platform::Vector3::zero();
  drop->LocalPosition(origin + platform::Vector3(SPAWN_RADIUS * r.x,
                                                 -std::fabs(SPAWN_RADIUS * r.y) - SPAWN_DROP_OFFSET, 0.0f));
}

bool DropObjectManager::Unregist(int id) {
  // The pointer is fetched first, since the id no longer finds the drop after removal; true
  // includes drops still pending.
  DropObject* drop = Get(id, true);
  if (drop == nullptr) return false;
  // If removal fails the drop is not pushed, so a drop still in the registry never reaches the
  // pool from here.
  if (!Manager::Unregist(id)) return false;
  Push(drop);
  return true;
}

void DropObjectManager::PushDrop(DropObject* drop) {
  if (drop == nullptr) return;
  DropObjectPool* pool = nullptr;
  switch (drop->Type()) {
    case DropObject::DropObjectType::Gold: pool = goldPool; break;
    case DropObject::DropObjectType::ItemUse: pool = itemUsePool; break;
    case DropObject::DropObjectType::Goods: pool = goodsPool; break;
    // ItemEquip has no pool and ends in the warning below, as does a type whose pool was not
    // created. The drop is then not returned anywhere.
    default: break;
  }
  if (pool == nullptr) {
    LogUtil::LogWarning(core::Format("{0} is undefined", ToString(drop->Type())));
    return;
  }
  pool->Push(drop);
}

DropObject* DropObjectManager::GetNearleastTarget(const Character* pivot) const {
  if (pivot == nullptr || pivot->Data == nullptr) return nullptr;
  const platform::Vector3 p = pivot->Data->position;
  DropObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  ForEachLive<DropObject>([&](DropObject* drop) {
    if (drop->IsGet) return;
    // Compares the pivot's data position with the drop's local position, the same pairing
    // PlaceBelow uses when it places a drop from its maker's position.
    float score = (p - drop->LocalPosition()).sqrMagnitude();
    // Doubling the square makes gold count as about 1.41 times farther. Gold at distance 100
    // scores 20000 and loses to an item at 140, which scores 19600.
    if (drop->Type() == DropObject::DropObjectType::Gold) score *= 2.0f;
    if (best == nullptr || score < bestScore) {
      best = drop;
      bestScore = score;
    }
  });
  return best;
}

// The header declares these instantiations extern, so other sources that use the manager link
// against the ones made here.
template class MonoSingleton<DropObjectManager>;
template class Manager<DropObject, DropObjectManager>;
