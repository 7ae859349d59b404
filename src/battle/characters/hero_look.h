#pragma once
// The hero's look: up to five skeletons (body, head, both hands and the bow-support arm), each a
// HeroLookParts showing the skins named by the portrait, costume and equipment, and the equipment
// sprites on the hands. The skin-name rules are static so that other looks share them.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/characters/character_look.h"
#include "battle/characters/hero_look_data.h"
#include "battle/characters/hero_portrait_data.h"
#include "battle/characters/look_type.h"
#include "model/items/equip_slot.h"
#include "model/items/item_grade.h"
#include "model/items/sub_type.h"

class HeroData;
class HeroEquipData;
class HeroEquipParts;
class HeroLookParts;
class HeroLookHandParts;
namespace Item {
class ItemInfo;
}
class ISequencePlayer;

class IHeroLook {
 public:
  virtual ~IHeroLook() = default;
  virtual HeroLookParts* GetParts(CharacterLook::MainType mainType) = 0;
  // The sub-type last applied to the equipment part of that look type; None without one.
  virtual SubType GetApplyedEquipITemSubType(LookType lookType) = 0;
  virtual HeroEquipParts* GetEquipSlot(LookType lookType) = 0;
};

class HeroLook : public CharacterLook, public IHeroLook {
 public:
  // One resolved skin of one look type.
  struct SkinData {
    ItemGrade grade = ItemGrade::None;
    int32_t itemStep = 0;
    SubType itemSubType = SubType::None;
    std::string spriteName;
    int32_t upgrade = 0;
  };
  using SkinTable = std::unordered_map<LookType, SkinData>;

  // Gathers the parts and equipment parts below the look and the tombstone's sequence.
  void Awake() override;

  void Initialize(Character* owner) override;
  void SetTintColor(platform::Color color) override;
  bool IsPlaying(MainType mainType, CharacterActionType actionType, int index) override;
  float PlayAnimation(CharacterActionType actionType, int index) override;
  float PlayAnimation(MainType mainType, CharacterActionType actionType, int index) override;
  float PlaySkillAnimation(SkillActionType skillActionType, SubType weaponSubType) override;
  bool IsSkillPlaying(SkillActionType skillActionType, SubType weaponSubType) override;
  void OnUpdate(float deltaTime) override;
  void UpdateAnimationSpeed(float speed) override;
  // Ignored unless the data is a HeroData.
  void LoadSkins(CharacterData* data) override;
  void RelaseSkins() override;
  const EventTable* GetCreateProjectileEventTable(MainType mainType) override;
  std::string GetLastPlayAnimationClipName(MainType mainType) override;
  platform::Vector3 GetProjectileStartPosition(bool isRight, bool forceRange) override;
  platform::Vector3 GetEffectTargetPosition(std::string_view baseBoneName) override;

  HeroLookParts* GetParts(MainType mainType) override;
  SubType GetApplyedEquipITemSubType(LookType lookType) override;
  HeroEquipParts* GetEquipSlot(LookType lookType) override;

  void ClearAnimation();
  // The tombstone shown (and the look hidden) while dead, with the wider shadow.
  void SetTombstone(bool isActive);

  // The equipment and portrait the skins are drawn from.
  virtual const HeroEquipData& EquipData() const;
  virtual const HeroLookData& LookData() const;
  const SkinTable& SkinNames() const { return skinNames; }

  // Skin-name rules.
  static const std::string& GetBodySkinName(HeroPortraitData::BodyColor bodyColor);
  // The skin of one look type; empty when it shows nothing.
  static std::string GetSkinName(LookType lookType, const HeroLookData& lookData, const HeroEquipData& equipData);
  static bool TryGetSkinData(LookType lookType, const CharacterData* character, const HeroLookData& lookData,
                             const HeroEquipData& equipData, std::optional<SkinData>& skinData);
  static EquipSlot GetEquipItemSlot(LookType lookType);
  static SubType LookTypeToItemSubType(LookType lookType, const HeroEquipData& equipData);
  static const Item::ItemInfo* LookTypeToItemInfo(LookType lookType, const HeroEquipData& equipData);
  static int32_t LookTypeToItemUpgrade(LookType lookType, const CharacterData* character);
  static const std::string& RaceName(int32_t race);

  platform::SceneNode* tombtone = nullptr;
  // The sequence found under the tombstone (the window floor's), when there is one.
  ISequencePlayer* tombstoneSequence = nullptr;
  std::unordered_map<LookType, HeroEquipParts*> equipSlotTable;
  std::unordered_map<MainType, HeroLookParts*> partsTable;
  SkinTable skinNames;
  HeroData* data = nullptr;

 protected:
  // The sub-type worn in an equipment slot: the clips follow it.
  virtual SubType SlotSubType(EquipSlot slot) const;
  // The sub-type that decides whether a projectile starts from the bow's or the melee bones.
  virtual SubType ProjectileSubType(EquipSlot slot) const { return SlotSubType(slot); }
  // Every part refreshed, the skin set built from the look's equipment and portrait, loaded on
  // every part, and the equipment parts refreshed.
  void ApplySkins(const CharacterData* character);

 private:
  // The sub-type worn in a part's slot.
  SubType PartSubType(const HeroLookParts& part) const;
  // After the right hand attacked: the left hands follow the worn sub-weapon.
  void TryPlayWidthLeftAnimation(CharacterActionType actionType, int index);
  std::vector<platform::SceneNode*> hiddenByTombstone_;
};
