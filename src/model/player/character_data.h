#pragma once
// The data side of a battle character; each kind of character has its own record.
#include "battle/characters/character_type.h"
#include "model/items/sub_type.h"

namespace Item {
class ItemData;
}  // namespace Item

class CharacterData {
 public:
  virtual ~CharacterData() = default;

  virtual CharacterType Type() const = 0;
  // The item worn in a slot; none in the base.
  virtual Item::ItemData* GetEquipItem(int slot) const {
    (void)slot;
    return nullptr;
  }
  virtual SubType GetEquipItemSubType(int slot) const = 0;
};
