#pragma once
// The pool of one kind of character, instantiating its template under itself.
#include <string>

#include "battle/characters/character.h"
#include "core/object_pool.h"

class CharacterPool : public ComponentPool<Character> {
 public:
  static CharacterPool* CreateCharacterPool(platform::SceneNode* parent, const platform::SceneNode* prefab,
                                            const std::string& name) {
    return CreateComponentPool<CharacterPool>(parent, prefab, name);
  }
};
