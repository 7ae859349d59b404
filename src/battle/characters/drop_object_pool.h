#pragma once
// The pool of one kind of drop object, instantiating its template under itself.
#include <string>

#include "battle/characters/drop_object.h"
#include "core/object_pool.h"

class DropObjectPool : public ComponentPool<DropObject> {
 public:
  static DropObjectPool* CreateDropObjectPool(platform::SceneNode* parent, const platform::SceneNode* prefab,
                                              const std::string& name) {
    return CreateComponentPool<DropObjectPool>(parent, prefab, name);
  }
};
