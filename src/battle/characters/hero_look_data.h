#pragma once
// The records of a hero's look: the portrait, the costume, both together, and the snapshot that
// compares two characters' looks. Skin names are worked out by the look itself.
#include <array>
#include <cstdint>
#include <vector>

#include "battle/characters/hero_portrait_data.h"
#include "model/items/equip_slot.h"

class HeroData;

// A character data's look snapshot.
class ICharacterSkinData {
 public:
  virtual ~ICharacterSkinData() = default;
  virtual bool EqualsSkins(const ICharacterSkinData* data) const = 0;
};

class HeroCostumeData {
 public:
  static constexpr int EQUIP_ARMOR_INDEX = 0;
  static constexpr int CUSTOM_ARMOR_INDEX = 1;
  static constexpr int DATA_LENGTH = 2;

  bool IsEmpty() const { return armor == 0 && costumeArmor == 0; }
  void Reset() { armor = costumeArmor = 0; }
  void CopyTo(HeroCostumeData& target) const {
    target.armor = armor;
    target.costumeArmor = costumeArmor;
  }
  // [armor, costumeArmor], refilled into one reusable array.
  const std::vector<int32_t>& ToServerData() {
    ToServerData(serverDataTmp);
    return serverDataTmp;
  }
  void ToServerData(std::vector<int32_t>& array) const { array.assign({armor, costumeArmor}); }
  void CopyFrom(const std::vector<int32_t>* serverData) {
    Reset();
    if (serverData == nullptr || serverData->empty()) return;
    armor = (*serverData)[EQUIP_ARMOR_INDEX];
    if (serverData->size() > 1) costumeArmor = (*serverData)[CUSTOM_ARMOR_INDEX];
  }
  bool Equals(const HeroCostumeData* other) const {
    return other != nullptr && other->armor == armor && other->costumeArmor == costumeArmor;
  }

  // The cloth costume's item number; 0 for none.
  int32_t armor = 0;
  // The costume's item number; 0 for none.
  int32_t costumeArmor = 0;

 private:
  std::vector<int32_t> serverDataTmp;
};

class HeroLookData {
 public:
  void Reset() {
    portrait.Reset();
    costume.Reset();
  }
  void CopyTo(HeroLookData& target) const {
    portrait.CopyTo(&target.portrait);
    costume.CopyTo(target.costume);
  }

  HeroPortraitData portrait;
  HeroCostumeData costume;
};

class HeroSkinData : public ICharacterSkinData {
 public:
  struct EquipmentData {
    EquipSlot slot = EquipSlot::None;
    // 0 for an empty slot.
    int32_t no = 0;
    int32_t upgrade = 0;
    bool operator==(const EquipmentData&) const = default;
  };

  // The hero's portrait, costume and worn equipment, reusing the arrays.
  void CopyFrom(const HeroData& heroData);
  // Equal portraits, costumes and equipment, element by element; false for another kind of look.
  bool EqualsSkins(const ICharacterSkinData* data) const override;

  std::vector<int32_t> portrait;
  std::vector<int32_t> costume;
  std::vector<EquipmentData> equipments;
};
