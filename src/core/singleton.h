#pragma once
// Bases of the plain (non-scene) services. Singleton<T> is the base of a service T; Singleton<> is
// the plain self-contained singleton class.
#include <exception>
#include <memory>
#include <string>

#include "core/log_util.h"
#include "core/type_name.h"

template <class T = void>
class Singleton {
 public:
  virtual ~Singleton() = default;

  // The stored object, created on first use. A constructor that throws leaves nothing stored and
  // gives nullptr; the next call tries again.
  static T* Instance() {
    if (T* live = instance.get()) return live;
    return Create();
  }

  static bool HasInstance() { return instance != nullptr; }

  // The owner of the service calls this once at start-up.
  virtual void Initialize() {}

 private:
  // Out of line and not inline: a service's header may declare its Singleton extern, so that the
  // creation and the service's constructor compile once, in its own unit.
  static T* Create();

  // Never cleared: the service lives until the process ends.
  static inline std::unique_ptr<T> instance;
};

template <class T>
T* Singleton<T>::Create() {
  try {
    instance = std::make_unique<T>();
  } catch (const std::exception& e) {
    LogUtil::LogError("create instance fail : " + core::TypeName<T>() + " msg : " + e.what());
    return nullptr;
  }
  return instance.get();
}

template <>
class Singleton<void> {
 public:
  static Singleton* Instance();
  static bool HasInstance();

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<Singleton> instance;
};
