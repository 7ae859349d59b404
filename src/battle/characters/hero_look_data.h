#pragma once
// The records of a hero's look: the portrait, the costume, both together, and the snapshot that
// compares two characters' looks. Skin names are worked out by the look itself.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/characters/hero_portrait_data.h"
#include "battle/characters/look_type.h"
#include "data/costume_price_info.h"
#include "model/items/equip_slot.h"

class HeroData;
class HeroEquipData;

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
  // Cloth gives armor, Costume gives costumeArmor, any other type 0.
  int32_t GetCostumeID(CostumePriceInfo::CostumeType type) const;
  // Any other type than Cloth and Costume is refused (logged).
  void SetCostumeID(CostumePriceInfo::CostumeType type, int32_t id);
  // The costume's override of a look type's skin (body colour, hat, cloth; the hat hides the hair);
  // false when the equipment rule applies. The name may be empty (nothing shown).
  bool TryGetSkinName(LookType lookType, std::string& skinName) const;

  // The cloth costume's item number; 0 for none.
  int32_t armor = 0;
  // The costume's item number; 0 for none.
  int32_t costumeArmor = 0;

 private:
  std::vector<int32_t> serverDataTmp;
};

// The costume record's twin with the field customArmor; it has no id accessors and no equality.
class HeroCustomData {
 public:
  static constexpr int EQUIP_ARMOR_INDEX = 0;
  static constexpr int CUSTOM_ARMOR_INDEX = 1;
  static constexpr int DATA_LENGTH = 2;

  bool IsEmpty() const { return armor == 0 && customArmor == 0; }
  void Reset() { armor = customArmor = 0; }
  void CopyTo(HeroCustomData& target) const {
    target.armor = armor;
    target.customArmor = customArmor;
  }
  const std::vector<int32_t>& ToServerData() {
    ToServerData(serverDataTmp);
    return serverDataTmp;
  }
  void ToServerData(std::vector<int32_t>& array) const { array.assign({armor, customArmor}); }
  void CopyFrom(const std::vector<int32_t>* serverData) {
    Reset();
    if (serverData == nullptr || serverData->empty()) return;
    armor = (*serverData)[EQUIP_ARMOR_INDEX];
    if (serverData->size() > 1) customArmor = (*serverData)[CUSTOM_ARMOR_INDEX];
  }
  // The same override as the costume's, from armor.
  bool TryGetSkinName(LookType lookType, std::string& skinName) const;

  int32_t armor = 0;
  int32_t customArmor = 0;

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
  // Resets the target, then puts each entry's item number in its slot (upgrade steps are not kept).
  void LoadEquipData(HeroEquipData& target) const;
  // Reads the portrait into the record; its costume keeps its values.
  void LoadLookData(HeroLookData& lookData) const;

  std::vector<int32_t> portrait;
  std::vector<int32_t> costume;
  std::vector<EquipmentData> equipments;
};
