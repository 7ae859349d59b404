#pragma once
// The look snapshot of every character drawn by one skeleton (monsters, NPCs, creatures, pets):
// the address of its skeleton data.
#include <string>

#include "battle/characters/hero_look_data.h"

class NPCLookData : public ICharacterSkinData {
 public:
  NPCLookData() = default;
  explicit NPCLookData(std::string address) : spineAddreess(std::move(address)) {}

  // Only another single-skeleton look of the same address looks the same.
  bool EqualsSkins(const ICharacterSkinData* data) const override {
    const auto* other = dynamic_cast<const NPCLookData*>(data);
    return other != nullptr && other->spineAddreess == spineAddreess;
  }

  std::string spineAddreess;
};
