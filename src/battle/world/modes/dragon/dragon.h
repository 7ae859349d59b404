#pragma once
// The dragon of the Dragon lair: a monster like any other. The lair recognises it by its boss flag
// and its sub type; its immunity to damage lives in the monster actions.
#include "battle/characters/monster.h"

namespace ZELRA::Dragon {

class Dragon : public Monster {
 public:
  Dragon() = default;
  Dragon(const Dragon& other) : Monster(other) {}
};

}  // namespace ZELRA::Dragon
