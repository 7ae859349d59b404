/*
 * Dresses and animates a hero made of several skeletons (body, head, hands) and separate equipment
 * sprites. Awake collects the parts and Initialize gives them this look; LoadSkins then stores the
 * hero's data, works out a skin for each look type and hands the results to both kinds of part.
 * Animation calls choose a part and add the sub-type of the item worn in its slot, and a
 * right-hand weapon attack may move the left hand too. Until LoadSkins has stored a hero, the data
 * getters answer with defaults.
 */
#include "battle/characters/hero_look.h"

#include <algorithm>
#include <array>

#include "resources/resource_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look_parts.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/sequence_player.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"
#include "model/player/hero_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/enum_names.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace {

// Fixes the order in which the parts play and update, which walking the part table would not. A
// type the hero has no part for is skipped.
constexpr std::array<CharacterLook::MainType, 5> kMainTypes = {
    CharacterLook::MainType::Body, CharacterLook::MainType::Head, CharacterLook::MainType::HandLeft,
    CharacterLook::MainType::HandRight, CharacterLook::MainType::HandLeftForBow};

const char* MainTypeName(CharacterLook::MainType type) {
  switch (type) {
    case CharacterLook::MainType::Body: return "Body";
    case CharacterLook::MainType::Head: return "Head";
    case CharacterLook::MainType::HandLeft: return "HandLeft";
    case CharacterLook::MainType::HandRight: return "HandRight";
    case CharacterLook::MainType::HandLeftForBow: return "HandLeftForBow";
  }
  return "";
}

const Item::ItemInfo* ItemRow(int32_t itemNo) {
  // Numbers below 1 mean that nothing is worn, so the table is not asked for them.
  return itemNo > 0 ? TableManager::Instance()->Get<Item::ItemInfo>(itemNo) : nullptr;
}

// Pads to two digits: 7 becomes "07", while 123 stays "123".
std::string D2(int32_t value) { return core::Format("{0:D2}", value); }

// A + "/" + B + "/" + C with A = race_word, B = A_first, C = B_second.
std::string ThreeLevelName(const std::string& race, const char* word, int32_t first, int32_t second) {
  // With race "elf", word "w", first 3 and second 12 the result is "elf_w/elf_w_03/elf_w_03_12".
  const std::string a = race + "_" + word;
  const std::string b = a + "_" + D2(first);
  const std::string c = b + "_" + D2(second);
  return a + "/" + b + "/" + c;
}

// These off-hand items move together with the weapon hand. TryPlayWidthLeftAnimation does nothing
// for any other item in that slot.
bool IsCompanionSubWeapon(SubType subType) {
  return subType == SubType::Shield || subType == SubType::Holster || subType == SubType::Quiver;
}

// The clip request a skill action makes of the right hand.
bool MapSkillAction(SkillActionType skill, SubType weaponSubType, CharacterActionType& action, SubType& subType) {
  switch (skill) {
    case SkillActionType::Weapon:
    case SkillActionType::Dash:
      action = CharacterActionType::AttackWeapon;
      subType = weaponSubType;
      return true;
    case SkillActionType::Magic:
      // Skill rather than AttackWeapon, which also keeps PlaySkillAnimation from moving the left
      // hand.
      action = CharacterActionType::Skill;
      subType = weaponSubType;
      return true;
    case SkillActionType::Axe:
      // Axe, like Sword below, names its own sub-type and ignores the weapon passed in.
      action = CharacterActionType::AttackWeapon;
      subType = SubType::Axe;
      return true;
    case SkillActionType::Sword:
      action = CharacterActionType::AttackWeapon;
      subType = SubType::Sword;
      return true;
    default:
      // The outputs are left as the caller set them, so they count only when the result is true.
      return false;
  }
}

}  // namespace

// ---- skin-name rules

const std::string& HeroLook::GetBodySkinName(HeroPortraitData::BodyColor bodyColor) {
  // Names are built once per colour and kept. References to elements of an unordered_map survive
  // later insertions, so a returned name stays valid.
  static std::unordered_map<HeroPortraitData::BodyColor, std::string> bodyNameTable;
  auto it = bodyNameTable.find(bodyColor);
  if (it == bodyNameTable.end())
    it = bodyNameTable.emplace(bodyColor, "body/body_" + std::string(platform::EnumToString(bodyColor))).first;
  return it->second;
}

const std::string& HeroLook::RaceName(int32_t race) {
  static const std::unordered_map<int32_t, std::string> raceNameTable = {
      {static_cast<int32_t>(RaceType::Human), "human"},
      {static_cast<int32_t>(RaceType::Elf), "elf"},
      {static_cast<int32_t>(RaceType::Goblin), "goblin"},
      {static_cast<int32_t>(RaceType::Orc), "orc"}};
  // An unknown race returns this static empty string, because a reference to a local one would
  // dangle.
  static const std::string kNone;
  const auto it = raceNameTable.find(race);
  return it != raceNameTable.end() ? it->second : kNone;
}

std::string HeroLook::GetSkinName(LookType lookType, const HeroLookData& lookData, const HeroEquipData& equipData) {
  std::string costumeName;
  // A costume's name wins over portrait and equipment. It also returns before the hat test below,
  // so costume hair shows even with a hat on.
  if (lookData.costume.TryGetSkinName(lookType, costumeName)) return costumeName;
  const HeroPortraitData& portrait = lookData.portrait;
  const std::string& race = RaceName(portrait.race);
  const int32_t armor = equipData.Get(EquipSlot::Armor);
  switch (lookType) {
    case LookType::Body:
      // The body's colour follows the equipment, not the portrait.
      return GetBodySkinName(ItemExtension::GetBodyColor(&equipData));
    case LookType::Head:
      return ThreeLevelName(race, HeroPortraitData::Keyword::Head, portrait.face, portrait.tone);
    case LookType::HandLeft:
      return "L_arm/" + race + "_L_arm_skin_" + D2(portrait.tone);
    case LookType::HandRight:
      return "R_arm/" + race + "_R_arm_skin_" + D2(portrait.tone);
    case LookType::Hair:
      // Hair numbers start at 1. A hat removes the hair but not the facial hair, which has no such
      // test.
      if (portrait.hair.no < 1 || ItemExtension::IsWearHat(&equipData)) return {};
      return ThreeLevelName(race, HeroPortraitData::Keyword::Hair, portrait.hair.no, portrait.hair.Color());
    case LookType::FacialHair:
      if (portrait.hair.facial < 1) return {};
      return ThreeLevelName(race, HeroPortraitData::Keyword::Facial, portrait.hair.facial, portrait.hair.Color());
    case LookType::Hat: {
      const Item::ItemInfo* row = ItemRow(armor);
      return row != nullptr ? row->img : std::string();
    }
    // One armor item supplies two skins: the hat comes from its row's img, the cloth from body_img
    // in its armor sub-info. A row with another kind of sub-info gives no cloth.
    case LookType::Cloth: {
      const Item::ItemInfo* row = ItemRow(armor);
      const auto* info = row != nullptr ? dynamic_cast<const ArmorItemInfo*>(row->GetSubInfo()) : nullptr;
      return info != nullptr ? info->body_img : std::string();
    }
    case LookType::WeaponMain:
    case LookType::WeaponSub: {
      const Item::ItemInfo* row = ItemRow(equipData.Get(GetEquipItemSlot(lookType)));
      return row != nullptr ? row->img : std::string();
    }
  }
  return {};
}

// Types that fall to None, such as the head, the hands and the hair, have no item behind them, so
// their skins carry no grade, sub-type or upgrade.
EquipSlot HeroLook::GetEquipItemSlot(LookType lookType) {
  switch (lookType) {
    case LookType::Body:
    case LookType::Hat:
    case LookType::Cloth:
      return EquipSlot::Armor;
    case LookType::WeaponMain:
      return EquipSlot::Weapon;
    case LookType::WeaponSub:
      return EquipSlot::SubWeapon;
    default:
      return EquipSlot::None;
  }
}

const Item::ItemInfo* HeroLook::LookTypeToItemInfo(LookType lookType, const HeroEquipData& equipData) {
  const EquipSlot slot = GetEquipItemSlot(lookType);
  return slot == EquipSlot::None ? nullptr : ItemRow(equipData.Get(slot));
}

SubType HeroLook::LookTypeToItemSubType(LookType lookType, const HeroEquipData& equipData) {
  const Item::ItemInfo* row = LookTypeToItemInfo(lookType, equipData);
  return row != nullptr ? row->sub_type : SubType::None;
}

// The equipment set is used for item numbers only, so the upgrade level has to be read from the
// character's own item. Without a character, a slot or an item it is 0.
int32_t HeroLook::LookTypeToItemUpgrade(LookType lookType, const CharacterData* character) {
  const EquipSlot slot = GetEquipItemSlot(lookType);
  if (slot == EquipSlot::None || character == nullptr) return 0;
  const Item::ItemData* item = character->GetEquipItem(static_cast<int>(slot));
  return item != nullptr ? item->upgrade : 0;
}

bool HeroLook::TryGetSkinData(LookType lookType, const CharacterData* character, const HeroLookData& lookData,
                              const HeroEquipData& equipData, std::optional<SkinData>& skinData) {
  skinData.reset();
  std::string name = GetSkinName(lookType, lookData, equipData);
  // An empty name is how GetSkinName says there is nothing to show, and the type then gets no
  // entry at all.
  if (name.empty()) return false;
  // A costume changes the name only: grade, step, sub-type and upgrade still come from the item
  // really worn in the slot.
  const Item::ItemInfo* info = LookTypeToItemInfo(lookType, equipData);
  skinData = SkinData{info != nullptr ? info->Grade() : ItemGrade::None, info != nullptr ? info->Rank() : 0,
                      LookTypeToItemSubType(lookType, equipData), std::move(name),
                      LookTypeToItemUpgrade(lookType, character)};
  return true;
}

// ---- the look

const HeroEquipData& HeroLook::EquipData() const {
  // Stands in until a hero is loaded, so callers can take a reference without testing for null.
  static const HeroEquipData emptyEquipData;
  return data != nullptr ? data->equip : emptyEquipData;
}

const HeroLookData& HeroLook::LookData() const {
  static const HeroLookData defaultLookData;
  return data != nullptr ? data->look : defaultLookData;
}

void HeroLook::Awake() {
  if (node() == nullptr) return;
  // Equipment parts switched off in the template are passed over, so it can hold alternatives; the
  // first shown part of each type is used. Skeleton parts are filed without that test.
  for (HeroEquipParts* part : node()->GetComponentsInChildren<HeroEquipParts>(true))
    if (IsShownBelow(part->node(), node())) equipSlotTable.try_emplace(part->type, part);
  for (HeroLookParts* part : node()->GetComponentsInChildren<HeroLookParts>(true)) partsTable.try_emplace(part->Type(), part);
  if (tombtone == nullptr) tombtone = node()->Find("tombstone");
  if (tombtone != nullptr) tombstoneSequence = tombtone->GetComponentInChildren<ISequencePlayer>(true);
}

void HeroLook::Initialize(Character* newOwner) {
  CharacterLook::Initialize(newOwner);
  // As on the single-skeleton looks, the body collider of a template sits on the child "bodyCont".
  if (bodyCollider == nullptr && node() != nullptr)
    if (platform::SceneNode* body = node()->Find("bodyCont")) bodyCollider = body->GetComponent<platform::CircleCollider2D>();
  // Each part needs the look before it can ask for other parts: an equipment part finds the hand
  // that holds it this way.
  for (auto& [type, part] : partsTable) part->Initialize(this);
  for (auto& [type, part] : equipSlotTable) part->Initialize(this);
}

HeroLookParts* HeroLook::GetParts(MainType mainType) {
  const auto it = partsTable.find(mainType);
  return it != partsTable.end() ? it->second : nullptr;
}

// Tells what the sprite part was last refreshed with, whereas SlotSubType asks the hero's data.
// The two can differ between a change of equipment and the next ApplySkins.
SubType HeroLook::GetApplyedEquipITemSubType(LookType lookType) {
  const HeroEquipParts* part = GetEquipSlot(lookType);
  return part != nullptr ? part->ItemSubType : SubType::None;
}

HeroEquipParts* HeroLook::GetEquipSlot(LookType lookType) {
  const auto it = equipSlotTable.find(lookType);
  return it != equipSlotTable.end() ? it->second : nullptr;
}

SubType HeroLook::SlotSubType(EquipSlot slot) const {
  return data != nullptr ? data->GetEquipItemSubType(static_cast<int>(slot)) : SubType::None;
}

SubType HeroLook::PartSubType(const HeroLookParts& part) const {
  const EquipSlot slot = part.EquipItemType();
  // A part tied to no equipment slot plays its clips under SubType::None.
  return slot == EquipSlot::None ? SubType::None : SlotSubType(slot);
}

void HeroLook::SetTintColor(platform::Color color) {
  for (auto& [type, part] : partsTable) part->SetTintColor(color);
  for (auto& [type, part] : equipSlotTable) part->SetTintColor(color);
}

bool HeroLook::IsPlaying(MainType mainType, CharacterActionType actionType, int index) {
  HeroLookParts* part = GetParts(mainType);
  return part != nullptr && part->IsPlaying(actionType, PartSubType(*part), index);
}

// Each part plays with the sub-type of its own slot, and the longest duration is returned so that
// a caller can wait for all of them. Unlike the overload for one part, it starts no extra
// left-hand clip.
float HeroLook::PlayAnimation(CharacterActionType actionType, int index) {
  float longest = 0.0f;
  for (MainType type : kMainTypes)
    if (HeroLookParts* part = GetParts(type))
      longest = std::max(longest, part->PlayAnimation(actionType, PartSubType(*part), index, SkillActionType::None));
  return longest;
}

float HeroLook::PlayAnimation(MainType mainType, CharacterActionType actionType, int index) {
  HeroLookParts* part = GetParts(mainType);
  if (part == nullptr) return 0.0f;
  const float duration = part->PlayAnimation(actionType, PartSubType(*part), index, SkillActionType::None);
  // Only a right-hand weapon attack takes the left hand along. The duration returned stays the
  // right hand's own.
  if (mainType == MainType::HandRight && actionType == CharacterActionType::AttackWeapon)
    TryPlayWidthLeftAnimation(actionType, index);
  return duration;
}

// Chooses the left hand's clip for a weapon attack from the two worn items. A bow with a quiver or
// an empty off hand plays the bow clip, and a bow with a shield plays nothing. A sword with a
// shield plays the shield clip, and a sword with an empty off hand plays nothing.
void HeroLook::TryPlayWidthLeftAnimation(CharacterActionType actionType, int index) {
  const SubType weapon = SlotSubType(EquipSlot::Weapon);
  const SubType sub = SlotSubType(EquipSlot::SubWeapon);
  // An off-hand item that is no companion, such as a second sword, leaves the left hand alone
  // here.
  if (sub != SubType::None && !IsCompanionSubWeapon(sub)) return;
  SubType play = SubType::None;
  if (weapon == SubType::Bow) {
    if (sub == SubType::Shield) return;
    play = SubType::Bow;
  } else {
    if (sub == SubType::None) return;
    play = sub;
  }
  // Both left-hand parts get the request, and a look may have just one of them.
  for (MainType type : {MainType::HandLeft, MainType::HandLeftForBow})
    if (HeroLookParts* part = GetParts(type)) part->PlayAnimation(actionType, play, index, SkillActionType::None);
}

float HeroLook::PlaySkillAnimation(SkillActionType skillActionType, SubType weaponSubType) {
  CharacterActionType action{};
  SubType subType = SubType::None;
  // A skill without a mapping plays nothing and reports a duration of 0.
  if (!MapSkillAction(skillActionType, weaponSubType, action, subType)) {
    LogUtil::LogWarning("대체 애니메이션 타입을 찾을 수 없습니다.");
    return 0.0f;
  }
  HeroLookParts* right = GetParts(MainType::HandRight);
  if (right == nullptr) {
    LogUtil::LogWarning("오른손 부위를 찾을 수 없습니다.");
    return 0.0f;
  }
  // The skill type goes along with the mapped action, since several skills map to the same one:
  // Weapon and Dash differ only in this argument.
  const float duration = right->PlayAnimation(action, subType, 0, skillActionType);
  // The left hand goes by the items actually worn, not by weaponSubType: an Axe skill with a
  // shield in the off hand still plays the shield clip.
  if (action == CharacterActionType::AttackWeapon) TryPlayWidthLeftAnimation(action, 0);
  return duration;
}

bool HeroLook::IsSkillPlaying(SkillActionType skillActionType, SubType weaponSubType) {
  CharacterActionType action{};
  SubType subType = SubType::None;
  // Must use the same mapping as PlaySkillAnimation, or it would ask about a clip that was never
  // started.
  if (!MapSkillAction(skillActionType, weaponSubType, action, subType)) {
    LogUtil::LogWarning("대체 애니메이션 타입을 찾을 수 없습니다. IsSkillPlaying()");
    return false;
  }
  HeroLookParts* right = GetParts(MainType::HandRight);
  return right != nullptr && right->IsPlaying(action, subType, 0);
}

void HeroLook::OnUpdate(float deltaTime) {
  for (MainType type : kMainTypes)
    if (HeroLookParts* part = GetParts(type)) part->OnUpdate(deltaTime);
}

void HeroLook::UpdateAnimationSpeed(float speed) {
  for (auto& [type, part] : partsTable) part->UpdateAnimationSpeed(speed);
}

void HeroLook::LoadSkins(CharacterData* characterData) {
  auto* hero = dynamic_cast<HeroData*>(characterData);
  // Data of any other character type is ignored, and the current look stays as it is.
  if (hero == nullptr) return;
  data = hero;
  // The character passed on is used only for upgrade levels, and the owner's data is preferred for
  // them. Names and items come from the hero stored just above.
  ApplySkins(owner != nullptr && owner->Data != nullptr ? owner->Data : hero);
}

// Rebuilds the whole look from the stored data. The names must be complete before the parts load,
// because every skeleton part gets the full table and picks from it.
void HeroLook::ApplySkins(const CharacterData* character) {
  for (auto& [type, part] : partsTable) part->Refresh();
  skinNames.clear();
  for (LookType type : HeroPortraitData::skinTypes) {
    std::optional<SkinData> skin;
    if (TryGetSkinData(type, character, LookData(), EquipData(), skin)) skinNames.emplace(type, std::move(*skin));
  }
  for (auto& [type, part] : partsTable) part->LoadSkins(skinNames);
  for (auto& [type, part] : equipSlotTable) {
    const auto it = skinNames.find(part->type);
    if (it == skinNames.end()) {
      // The null name hides the sprite, so an item taken off disappears. Skipping the part instead
      // would leave the old item showing.
      part->Refresh(ItemGrade::None, 0, SubType::None, nullptr, 0);
      continue;
    }
    const SkinData& skin = it->second;
    // The name is passed by pointer into skinNames, so it holds only until the table is next
    // cleared.
    part->Refresh(skin.grade, skin.itemStep, skin.itemSubType, &skin.spriteName, skin.upgrade);
  }
}

// Undresses the parts but keeps the data pointer, so EquipData and LookData go on answering for
// the same hero.
void HeroLook::RelaseSkins() {
  for (auto& [type, part] : partsTable) {
    part->ClearAnimation();
    part->Refresh();
  }
  skinNames.clear();
  for (auto& [type, part] : equipSlotTable) part->Refresh(ItemGrade::None, 0, SubType::None, nullptr, 0);
}

const CharacterLook::EventTable* HeroLook::GetCreateProjectileEventTable(MainType mainType) {
  HeroLookParts* part = GetParts(mainType);
  if (part == nullptr) {
    LogUtil::LogWarning(core::Format("not have parts [{0}]!!", MainTypeName(mainType)));
    return nullptr;
  }
  return part->GetCreateProjectileEventTable();
}

std::string HeroLook::GetLastPlayAnimationClipName(MainType mainType) {
  HeroLookParts* part = GetParts(mainType);
  if (part == nullptr) {
    LogUtil::LogWarning(core::Format("not find parts! [{0}]", MainTypeName(mainType)));
    return {};
  }
  return part->GetLastClipName();
}

// Tries the ranged position on the hand, then the melee one, then the owner's position. The base
// class works that last one out up front, and forceRange has no effect beyond that call.
platform::Vector3 HeroLook::GetProjectileStartPosition(bool isRight, bool forceRange) {
  const platform::Vector3 ownerPosition = CharacterLook::GetProjectileStartPosition(isRight, forceRange);
  // The cast of a null pointer is null, so a missing hand and a part of another kind both end in
  // the fallback.
  auto* hand = dynamic_cast<HeroLookHandParts*>(GetParts(isRight ? MainType::HandRight : MainType::HandLeft));
  if (hand == nullptr) return ownerPosition;
  const SubType subType = ProjectileSubType(isRight ? EquipSlot::Weapon : EquipSlot::SubWeapon);
  platform::Vector3 start, end;
  // A ranged weapon whose position cannot be found still gets a chance at the melee position
  // below.
  if (Item::ItemInfo::IsRangeAttackType(subType) && hand->TryGetRangePorojectilePosition(start, end)) return start;
  if (hand->TryGetMeleeProjectilePosition(start)) return start;
  // Without the hand's bones a projectile would start at the map's corner; the owner stands in.
  LogUtil::LogWarning(std::string("projectile bones not found on ") + MainTypeName(hand->Type()) +
                      "; the projectile starts from the owner");
  return ownerPosition;
}

// Falls back step by step: the named bone, the node of the body's skeleton, the node of the body
// part. A look without a body part answers with its own node, and the zero vector is left for when
// there is no node at all.
platform::Vector3 HeroLook::GetEffectTargetPosition(std::string_view baseBoneName) {
  HeroLookParts* body = GetParts(MainType::Body);
  if (body == nullptr) return node() != nullptr ? node()->position() : platform::Vector3::zero();
  platform::Vector3 position;
  const std::string name(baseBoneName);
  if (body->skeletonAnimation != nullptr && body->skeletonAnimation->TryGetBoneWorldPosition(name, position))
    return position;
  LogUtil::LogWarning("not find bone. boneName : " + name);
  if (body->skeletonAnimation != nullptr && body->skeletonAnimation->node() != nullptr)
    return body->skeletonAnimation->node()->position();
  return body->node() != nullptr ? body->node()->position() : platform::Vector3::zero();
}

void HeroLook::ClearAnimation() {
  for (auto& [type, part] : partsTable) part->ClearAnimation();
}

// Swaps the hero for its tombstone and back. How the hero is hidden depends on where the tombstone
// hangs in the tree.
void HeroLook::SetTombstone(bool isActive) {
  if (tombtone != nullptr) tombtone->SetActive(isActive);
  if (node() != nullptr) {
    if (tombtone != nullptr && tombtone->IsChildOf(node())) {
      // The tombstone lives inside the look: the look's other shown children stand for it, and only
      // those come back.
      if (isActive) {
        hiddenByTombstone_.clear();
        for (size_t i = 0; i < node()->childCount(); ++i) {
          platform::SceneNode* child = node()->GetChild(i);
          // A child holding the tombstone must stay on, or the tombstone would vanish with it. The
          // shadow stays because it is resized below, and children already off are not recorded,
          // so the way back does not switch them on.
          if (child == tombtone || tombtone->IsChildOf(child) || child == shadowTransform || !child->activeSelf()) continue;
          child->SetActive(false);
          hiddenByTombstone_.push_back(child);
        }
      } else {
        for (platform::SceneNode* child : hiddenByTombstone_) child->SetActive(true);
        hiddenByTombstone_.clear();
      }
    } else {
      // The tombstone is outside the look or missing, so the whole look can be switched at once.
      node()->SetActive(!isActive);
    }
  }
  if (shadowTransform != nullptr)
    shadowTransform->SetLocalScale(isActive ? platform::Vector3(350.0f, 200.0f, 1.0f) : platform::Vector3(200.0f, 200.0f, 1.0f));
  // Comes last, when the tombstone's node has already been switched on.
  if (isActive && tombstoneSequence != nullptr) tombstoneSequence->Play();
}
