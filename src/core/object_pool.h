#pragma once
// Pools of scene objects. Items stay owned by the scene (their nodes); the pool holds non-owning
// handles, so an item destroyed by someone else is simply skipped.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/log_util.h"
#include "core/type_name.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene_node.h"

// A scene object that a pool recycles.
class IPoolItem {
 public:
  virtual ~IPoolItem() = default;
  // Just created.
  virtual void OnCreat() = 0;
  // Leaves the pool.
  virtual void OnPop() = 0;
  // Enters the pool.
  virtual void OnPush() = 0;
  // About to be destroyed by the pool.
  virtual void OnPoolDestroy() = 0;
};

template <class T>
class ObjectPool : public platform::Component {
  static_assert(std::is_base_of_v<platform::Component, T> && std::is_base_of_v<IPoolItem, T>,
                "pool items are components that implement IPoolItem");

 public:
  // Adds a TPool to targetObj, or to a new node under parent named `name` (or after TPool).
  template <class TPool>
  static TPool* CreatePool(platform::SceneNode* parent, platform::SceneNode* targetObj, const std::string& name) {
    if (targetObj == nullptr) {
      platform::Engine* engine = parent != nullptr ? parent->engine() : platform::Engine::Current();
      if (engine == nullptr) return nullptr;
      targetObj = engine->CreateNode(name.empty() ? core::TypeName<TPool>() : name);
      if (parent != nullptr) targetObj->SetParent(parent, true);
    }
    return targetObj->AddComponent<TPool>();
  }

  // Must run before the first Pop or Push.
  void Initialize(int poolSize, bool preloading, bool autoIncreaseSize) {
    PoolSize = poolSize;
    AutoIncreaseSize = autoIncreaseSize;
    const size_t capacity = poolSize > 0 ? static_cast<size_t>(poolSize) : 0;
    stack.clear();
    activeItems.clear();
    stack.reserve(capacity);
    activeItems.reserve(capacity);
    if (!preloading) return;
    for (int i = 0; i < poolSize; ++i) {
      T* item = CreateNewItem();
      if (item == nullptr) return;
      item->OnCreat();
      Push(item);
    }
  }

  // The top idle item, or a new one (isNew true). nullptr only when no item can be made.
  T* Pop(bool& isNew) {
    T* item = nullptr;
    while (item == nullptr && !stack.empty()) {
      item = stack.back().Get();
      stack.pop_back();
    }
    isNew = item == nullptr;
    if (isNew) {
      item = CreateNewItem();
      if (item == nullptr) return nullptr;
      item->OnCreat();
    }
    item->OnPop();
    activeItems.push_back(platform::ObjectRef<T>(item));
    return item;
  }
  T* Pop() {
    bool isNew = false;
    return Pop(isNew);
  }

  // Each item handed out is to be pushed back exactly once.
  virtual void Push(T* item) {
    if (item == nullptr) return;
    auto it = std::find(activeItems.begin(), activeItems.end(), item);
    if (it != activeItems.end()) activeItems.erase(it);
    // Idle items destroyed by someone else take no room: the size counts live items only.
    std::erase_if(stack, [](const platform::ObjectRef<T>& idle) { return !idle.IsAlive(); });
    if (static_cast<int>(stack.size()) >= PoolSize) {
      if (AutoIncreaseSize) {
        ++PoolSize;
      } else {
        LogUtil::LogError("ObjectPool size over!! type : " + core::TypeNameOf(typeid(*this)) +
                          " itemType : " + core::TypeNameOf(typeid(*item)) + "[" + item->name() +
                          "] PoolSize : " + std::to_string(PoolSize) + "!!");
        item->OnPoolDestroy();
        DestroyItem(item);
        return;
      }
    }
    item->OnPush();
    stack.push_back(platform::ObjectRef<T>(item));
  }

  // Pushes every handed-out item back, last first.
  void Clear() {
    while (!activeItems.empty()) {
      T* item = activeItems.back().Get();
      if (item == nullptr) {
        activeItems.pop_back();
        continue;
      }
      Push(item);
    }
  }

  // Idle items that still exist.
  int Count() const {
    return static_cast<int>(std::count_if(stack.begin(), stack.end(), [](const auto& r) { return r.IsAlive(); }));
  }

  // The items handed out and not pushed back, in the order they left.
  const std::vector<platform::ObjectRef<T>>& ActiveItems() const { return activeItems; }

  int PoolSize = 5;
  bool AutoIncreaseSize = false;

 protected:
  virtual T* CreateNewItem() = 0;

  // An item that does not fit: the component goes.
  virtual void DestroyItem(T* item) { platform::Destroy(static_cast<platform::Component*>(item)); }

  platform::SceneNode* PoolNode() const { return node(); }

 private:
  std::vector<platform::ObjectRef<T>> stack;
  std::vector<platform::ObjectRef<T>> activeItems;
};

template <class T>
class ComponentPool : public ObjectPool<T> {
 public:
  template <class TPool>
  static TPool* CreateComponentPool(platform::SceneNode* parent, const platform::SceneNode* prefab,
                                    const std::string& name) {
    TPool* pool = ObjectPool<T>::template CreatePool<TPool>(parent, nullptr, name);
    if (pool != nullptr) pool->prefab = prefab;
    return pool;
  }

  void Push(T* item) override {
    if (item == nullptr) {
      LogUtil::LogWarning(core::TypeName<T>() + " item is null");
      return;
    }
    if (platform::SceneNode* itemNode = item->node()) {
      itemNode->SetActive(false);
      itemNode->SetParent(this->PoolNode(), true);
    }
    ObjectPool<T>::Push(item);
  }

  virtual bool IsResetScale() const { return true; }

  // Pops an item and places it, active, under parent.
  T* Pop(platform::SceneNode* parent, bool& isNew) {
    T* item = ObjectPool<T>::Pop(isNew);
    if (item == nullptr) return nullptr;
    platform::SceneNode* itemNode = item->node();
    itemNode->SetParent(parent, true);
    itemNode->SetActive(true);
    if (IsResetScale()) itemNode->SetLocalScale(platform::Vector3::one());
    return item;
  }
  T* Pop(platform::SceneNode* parent) {
    bool isNew = false;
    return Pop(parent, isNew);
  }
  using ObjectPool<T>::Pop;

  // The template items are made from; owned by whoever loaded it.
  const platform::SceneNode* prefab = nullptr;

 protected:
  T* CreateNewItem() override {
    if (prefab == nullptr) {
      LogUtil::LogError(core::TypeNameOf(typeid(*this)) + " prefab is null");
      return nullptr;
    }
    platform::Engine* engine = this->engine();
    if (engine == nullptr) return nullptr;
    platform::SceneNode* made = engine->Instantiate(*prefab, this->PoolNode());
    if (made == nullptr) return nullptr;
    T* item = made->GetComponent<T>();
    if (item == nullptr) {
      LogUtil::LogError(core::TypeNameOf(typeid(*this)) + " prefab has no " + core::TypeName<T>());
      platform::Destroy(made);
    }
    return item;
  }

  // A pooled component's node was made for it, so the node goes with it.
  void DestroyItem(T* item) override {
    if (platform::SceneNode* itemNode = item->node())
      platform::Destroy(itemNode);
    else
      ObjectPool<T>::DestroyItem(item);
  }
};
