#pragma once
// The base of the battle registries: a Manager of units, reached by runtime id and updated once
// per step.
#include <type_traits>

#include "battle/characters/unit.h"
#include "core/manager.h"

template <class K, class T>
class UnitManager : public Manager<K, T> {
  static_assert(std::is_base_of_v<Unit, K>, "battle registries hold units");
  static_assert(Manager<K, T>::NoRuntimeID == Unit::NoRuntimeID, "one value stands for no runtime id");
};
