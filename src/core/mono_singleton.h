#pragma once
// Base of the scene-level managers: one registered T, kept across scene loads.
#include <string>

#include "core/log_util.h"
#include "core/type_name.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene_node.h"

template <class T>
class MonoSingleton : public platform::Component {
 public:
  // The registered instance; finds or creates one when none exists. nullptr without an engine.
  static T* Instance() {
    // The kept instance is the answer of nearly every call, so that test stays inline.
    if (T* live = instance.Get()) return live;
    return FindOrCreateInstance();
  }

  static bool HasInstance() { return instance.IsAlive(); }

  // Forces the instance into being.
  void Touch() {}

 private:
  // Out of line and not inline: a manager's header may declare its MonoSingleton extern, so that the
  // search, the creation and the manager's constructors behind it compile once, in its own unit.
  [[gnu::noinline]] static T* FindOrCreateInstance();

 protected:
  // Only the first object to load while no instance exists becomes it; later ones are left alone.
  void Awake() override {
    if (HasInstance()) return;
    RegistInstance(dynamic_cast<T*>(this));
    if (static_cast<Component*>(instance.Get()) == this) {
      init();
    } else if (platform::SceneNode* own = node()) {
      own->SetActive(false);
      platform::Destroy(own);
    }
  }

  // Set-up of the instance; runs once, from the load-time hook of the object that became it.
  virtual void init() {}

 private:
  static void RegistInstance(T* newInstance) {
    if (newInstance == nullptr) return;
    platform::DontDestroyOnLoad(newInstance);
    instance = platform::ObjectRef<T>(newInstance);
  }

  static inline platform::ObjectRef<T> instance;
};

template <class T>
T* MonoSingleton<T>::FindOrCreateInstance() {
  std::vector<T*> found = platform::FindObjectsOfType<T>();
  if (!found.empty()) {
    RegistInstance(found.front());
    for (size_t i = 1; i < found.size(); ++i) {
      platform::SceneNode* other = found[i]->node();
      if (other == nullptr || other == found.front()->node()) continue;
      other->SetActive(false);
      platform::Destroy(other);
    }
  } else {
    platform::Engine* engine = platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    // Appended, not joined to a temporary: GCC 12 warns falsely on the temporary at -O3.
    std::string text = "CreateInstance : ";
    text += core::TypeName<T>();
    LogUtil::Log(text);
    // Awake of the new component registers it.
    engine->CreateNode(core::TypeName<T>())->template AddComponent<T>();
  }
  return instance.Get();
}
