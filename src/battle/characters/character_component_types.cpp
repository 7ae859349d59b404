/*
 * Registers the character, look, equipment and UI component types under text names, most of them
 * with a reader that copies JSON properties into the component's fields. Readers are layered: one
 * for a derived kind first calls the reader of its base, then takes its own keys, so a key added
 * to a base reader reaches the kinds built on it. Enum values are stored as names, and an unknown
 * name throws AssetFormatError. Bones, sprites and nodes are kept here only as names or paths;
 * nothing is looked up while reading. Event channels are the exception: they are created during
 * the read and owned by the character.
 */
#include "battle/characters/character_component_types.h"

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "battle/characters/alter.h"
#include "battle/characters/alter_look.h"
#include "battle/characters/equipment_enhance_fx_player.h"
#include "battle/characters/equipment_grade_fx_player.h"
#include "battle/characters/character_for_ui.h"
#include "battle/characters/character_photon_sync.h"
#include "battle/characters/creature.h"
#include "battle/characters/creature_look.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_local_chat.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/characters/monster.h"
#include "battle/characters/monster_look.h"
#include "battle/characters/npc.h"
#include "battle/characters/npc_look.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_action_controller.h"
#include "battle/characters/pet_look.h"
#include "battle/characters/silver_monster.h"
#include "battle/combat/game_event_projectile.h"
#include "core/game_event_channels.h"
#include "platform/data_asset.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/sprite_mask.h"
#include "platform/rooms/room_view.h"

namespace {

using platform::AssetFormatError;
using platform::AssetJson;
using platform::ReadProperty;

// Turns a name into its enum value. The key is used only for the error text, so that a failure
// tells which property held the unknown name.
template <class E>
E ReadEnum(const std::string& text, std::string_view key) {
  E value{};
  if (!platform::TryParseEnumName(text, value))
    throw AssetFormatError(std::string(key) + ": unknown name \"" + text + "\"");
  return value;
}

// Returns false and leaves value alone when the property is not read, so the field's default
// stands. An unknown name throws before the assignment, so value is unchanged then too.
template <class E>
bool ReadEnumProperty(const AssetJson& p, std::string_view key, E& value) {
  std::string text;
  if (!ReadProperty(p, key, text)) return false;
  value = ReadEnum<E>(text, key);
  return true;
}

template <class E>
bool ReadEnumList(const AssetJson& p, std::string_view key, std::vector<E>& values) {
  std::vector<std::string> texts;
  if (!ReadProperty(p, key, texts)) return false;
  // Cleared only once the property has been read: names in the asset replace the default list
  // rather than extend it, while a property that is not read keeps the defaults.
  values.clear();
  for (const std::string& text : texts) values.push_back(ReadEnum<E>(text, key));
  return true;
}

// A channel of the character made by its key; every character of the template raises through the
// key's main copy.
template <class TChannel>
void ReadChannel(Character& character, const AssetJson& p, std::string_view key, TChannel*& slot) {
  std::string channelKey;
  // A missing or empty key creates no channel and leaves the slot as it was, which for the
  // Character slots is nullptr by default. Code that raises a channel has to allow for that.
  if (!ReadProperty(p, key, channelKey) || channelKey.empty()) return;
  auto channel = std::make_shared<TChannel>();
  channel->key = channelKey;
  // The slot is a plain pointer that owns nothing, and it must be taken before the move below
  // empties channel. The shared_ptr<void> in ownedChannels keeps the object alive and still
  // destroys it as a TChannel, which lets one list hold channels of different types.
  slot = channel.get();
  character.ownedChannels.push_back(std::move(channel));
}

// What every kind reads: the model root, the facing angles and the channels.
void ReadCharacter(Character& character, const AssetJson& p) {
  ReadProperty(p, "modelRoot", character.modelRootPath);
  ReadProperty(p, "leftDirectionAngles", character.leftDirectionAngles);
  ReadProperty(p, "rightDirectionAngles", character.rightDirectionAngles);
  // The channel's type is deduced from the slot: deathStartEvent makes a GameEventCharacter,
  // onHitEvent a GameEventProjectile and onChangeHpEvent a GameEventVector2Int. Changing a field's
  // type in the class therefore changes what is created here.
  ReadChannel(character, p, "deathStartEvent", character.deathStartEvent);
  ReadChannel(character, p, "deathFinishEvent", character.deathFinishEvent);
  ReadChannel(character, p, "spawnEvent", character.spawnEvent);
  ReadChannel(character, p, "statRefreshEvent", character.statRefreshEvent);
  ReadChannel(character, p, "skillResetEvent", character.skillResetEvent);
  ReadChannel(character, p, "onHitEvent", character.onHitEvent);
  ReadChannel(character, p, "onChangeHpEvent", character.onChangeHpEvent);
  ReadChannel(character, p, "onChangeMpEvent", character.onChangeMpEvent);
  ReadChannel(character, p, "onBuffStartEvent", character.onBuffStartEvent);
  ReadChannel(character, p, "onBuffEndEvent", character.onBuffEndEvent);
}

// Adds two channels to the ten of ReadCharacter, so a hero owns at most twelve from its asset.
void ReadHero(Hero& hero, const AssetJson& p) {
  ReadCharacter(hero, p);
  ReadChannel(hero, p, "expGetEvent", hero.expGetEvent);
  ReadChannel(hero, p, "levelUpEvent", hero.levelUpEvent);
}

// Also registered for Monster, GoldMonster, SilverMonster and Creature, so a key added here is
// read for those kinds as well.
void ReadNPC(NPC& npc, const AssetJson& p) {
  ReadCharacter(npc, p);
  ReadChannel(npc, p, "shortcutOnEvent", npc.shortcutOnEvent);
  ReadChannel(npc, p, "shortcutOffEvent", npc.shortcutOffEvent);
}

void ReadMainType(const AssetJson& p, CharacterLook::MainType& value) {
  using Main = CharacterLook::MainType;
  // The accepted spellings, compared exactly: "HandLeft" matches, "handLeft" throws. A new
  // MainType value needs a row here before an asset can name it.
  static const std::pair<const char*, Main> names[] = {{"Body", Main::Body},
                                                       {"Head", Main::Head},
                                                       {"HandLeft", Main::HandLeft},
                                                       {"HandRight", Main::HandRight},
                                                       {"HandLeftForBow", Main::HandLeftForBow}};
  std::string text;
  // Without the property the part keeps the main type it already has.
  if (!ReadProperty(p, "mainType", text)) return;
  for (const auto& [name, main] : names)
    if (text == name) {
      value = main;
      return;
    }
  throw AssetFormatError("mainType: unknown name \"" + text + "\"");
}

void ReadParts(HeroLookParts& part, const AssetJson& p) {
  ReadMainType(p, part.mainType);
  ReadEnumList(p, "lookTypes", part.lookTypeList);
}

// The common part of both hands; the left hand's reader adds isBowSupport after it.
void ReadHandParts(HeroLookHandParts& part, const AssetJson& p) {
  ReadParts(part, p);
  ReadProperty(p, "shoulderBone", part.shoulderBoneName);
}

void ReadEquipParts(HeroEquipParts& part, const AssetJson& p) {
  ReadEnumProperty(p, "lookType", part.type);
  ReadProperty(p, "sprite", part.spritePath);
}

void ReadAttachPoint(HeroEquipAttachPoint& point, const AssetJson& p) {
  ReadEnumList(p, "itemSubTypes", point.itemSubTypes);
  ReadProperty(p, "holdOffset", point.holdOffset);
  ReadProperty(p, "holdAngle", point.holdAngle);
}

void ReadEnhanceFx(EquipmentEnhanceFxPlayer& player, const AssetJson& p) {
  ReadProperty(p, "bgMask", player.bgMaskPath);
  ReadProperty(p, "fgMask", player.fgMaskPath);
  ReadProperty(p, "bgAnimation", player.bgAnimationPath);
  ReadProperty(p, "fgAnimation", player.fgAnimationPath);
}

void ReadGradeFx(EquipmentGradeFxPlayer& player, const AssetJson& p) {
  ReadProperty(p, "boneFollower", player.boneFollowerPath);
  ReadProperty(p, "animator", player.animatorPath);
  ReadProperty(p, "defaultBone", player.defaultBone);
  ReadProperty(p, "rotateBone", player.rotateBone);
  ReadProperty(p, "defaultAngle", player.defaultAngle);
  ReadProperty(p, "rotateAngle", player.rotateAngle);
}

// Shared by the NPC, monster, pet and creature looks. AlterLook has its own reader, which takes
// only the two deathAlpha keys, so a change to those here must be repeated there.
void ReadNPCLook(NPCLook& look, const AssetJson& p) {
  ReadProperty(p, "rangeProjectileBone", look.rangeProjectileBoneName);
  ReadProperty(p, "meleeProjectileBone", look.meleeProjectileBoneName);
  ReadProperty(p, "ignoreShadowTable", look.ignoreShadowTable);
  ReadProperty(p, "deathAlphaCurve", look.deathAlphaCurve);
  ReadProperty(p, "deathAlphaTime", look.deathAlphaTime);
  ReadProperty(p, "useFixedUpdate", look.useFixedUpdate);
}

}  // namespace

// The quoted name is separate from the C++ type: ZELRA::Pet is registered as plain "Pet". Renaming
// a class leaves its asset name alone, while changing the string breaks assets that use it.
void RegisterCharacterComponentTypes() {
  using platform::ComponentTypes;
  ComponentTypes::Register<Hero>("Hero", ReadHero);
  ComponentTypes::Register<Monster>("Monster", ReadNPC);
  ComponentTypes::Register<GoldMonster>("GoldMonster", ReadNPC);
  ComponentTypes::Register<SilverMonster>("SilverMonster", ReadNPC);
  ComponentTypes::Register<NPC>("NPC", ReadNPC);
  // Pet and Alter take the plain character reader, so shortcutOnEvent and shortcutOffEvent are
  // ignored for them, unlike for Creature.
  ComponentTypes::Register<ZELRA::Pet>("Pet", ReadCharacter);
  ComponentTypes::Register<ZELRA::Creature>("Creature", ReadNPC);
  ComponentTypes::Register<ZELRA::Alter>("Alter", ReadCharacter);
  ComponentTypes::Register<ZELRA::PetActionController>(
      "PetActionController", [](ZELRA::PetActionController& controller, const AssetJson& p) {
        ReadProperty(p, "bindLookEvents", controller.bindLookEvents);
      });

  // Registered without a reader, so no property is passed to it from here.
  ComponentTypes::Register<HeroLook>("HeroLook");
  ComponentTypes::Register<ZELRA::AlterLook>("AlterLook", [](ZELRA::AlterLook& look, const AssetJson& p) {
    ReadProperty(p, "deathAlphaCurve", look.deathAlphaCurve);
    ReadProperty(p, "deathAlphaTime", look.deathAlphaTime);
  });
  ComponentTypes::Register<HeroLookParts>("HeroLookParts", ReadParts);
  ComponentTypes::Register<HeroLookLeftHandParts>(
      "HeroLookLeftHandParts", [](HeroLookLeftHandParts& part, const AssetJson& p) {
        ReadHandParts(part, p);
        ReadProperty(p, "isBowSupport", part.isBowSupport);
      });
  ComponentTypes::Register<HeroLookRightHandParts>("HeroLookRightHandParts", ReadHandParts);
  ComponentTypes::Register<HeroEquipParts>("HeroEquipParts", ReadEquipParts);
  // Weapon parts take the same two keys as other equip parts, lookType and sprite.
  ComponentTypes::Register<HeroEquipWeaponParts>("HeroEquipWeaponParts", ReadEquipParts);
  ComponentTypes::Register<HeroEquipAttachPoint>("HeroEquipAttachPoint", ReadAttachPoint);
  ComponentTypes::Register<HeroSubWeaponAttachPoint>(
      "HeroSubWeaponAttachPoint", [](HeroSubWeaponAttachPoint& point, const AssetJson& p) {
        ReadAttachPoint(point, p);
        ReadProperty(p, "sortingOrder", point.sortingOrder);
      });

  ComponentTypes::Register<NPCLook>("NPCLook", ReadNPCLook);
  ComponentTypes::Register<MonsterLook>("MonsterLook", ReadNPCLook);
  ComponentTypes::Register<PetLook>("PetLook", ReadNPCLook);
  ComponentTypes::Register<CreatureLook>("CreatureLook", ReadNPCLook);

  platform::RegisterMaskComponentTypes();
  ComponentTypes::Register<EquipmentEnhanceFxPlayer>("EquipmentEnhanceFxPlayer", ReadEnhanceFx);
  ComponentTypes::Register<EquipmentGradeFxPlayer>("EquipmentGradeFxPlayer", ReadGradeFx);

  // A hero's room links.
  ComponentTypes::Register<platform::RoomView>("RoomView");
  ComponentTypes::Register<CharacterPhotonSync>("CharacterPhotonSync");
  ComponentTypes::Register<HeroLocalChat>("HeroLocalChat");
  ComponentTypes::Register<CharacterForUI>("CharacterForUI", [](CharacterForUI& renderer, const AssetJson& p) {
    ReadProperty(p, "camera", renderer.camPath);
    ReadProperty(p, "root", renderer.characterRootPath);
    platform::Vector2 size;
    // The size is read as a float vector and each side is cut toward zero, so 512.9 gives 512. If
    // it is not read, textureSize keeps its default.
    if (ReadProperty(p, "textureSize", size))
      renderer.textureSize = {static_cast<int>(size.x), static_cast<int>(size.y)};
  });
}
