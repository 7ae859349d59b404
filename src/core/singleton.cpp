#include "core/singleton.h"

std::unique_ptr<Singleton<void>> Singleton<void>::instance;

Singleton<void>* Singleton<void>::Instance() {
  if (!instance) instance.reset(new Singleton());
  return instance.get();
}

bool Singleton<void>::HasInstance() { return instance != nullptr; }
