/*
 * Runs one swing of one hand, from the start check to the exit. Refresh caches what the worn item
 * decides, IsStartable gates the swing, OnEnter plays a random clip and sets up attackEvent, and
 * OnUpdate makes the hit when attackEvent reports its time. The template holds this flow, while
 * the two subclasses supply the slot, body part, speed stat, range and attackable flag. Refresh
 * has to run after an item change, because the swing works from the cached values.
 */
#include "battle/combat/hero_attack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/game_context.h"
#include "sound/sound_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look.h"
#include "battle/combat/character_action_controller.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_option_data_cache.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/animation/skeleton.h"
#include "platform/enum_names.h"
#include "platform/random.h"

// The result bounds the random clip index drawn in OnEnter, so it has to agree with the clips that
// exist for the sub-type.
template <class T>
int32_t HeroAttack<T>::AnimationCount(SubType subType) {
  switch (subType) {
    case SubType::Axe:
    case SubType::Staff:
      return 2;
    case SubType::Bow:
    case SubType::Crossbow:
    case SubType::Handgun:
    case SubType::Gun:
    case SubType::Mace:
    case SubType::Shield:
    case SubType::Holster:
    case SubType::Quiver:
    case SubType::Sorcery:
    case SubType::Witchcraft:
      return 1;
    default:
      return DEFAULT_ANIMATION_COUNT;
  }
}

// The trail starts without a sprite because the slot functions are still pure virtual while this
// constructor runs; PickParts builds it again with the weapon's sprite.
template <class T>
HeroAttack<T>::HeroAttack(CharacterActionController* controller)
    : CharacterAction(controller), attackActionBehaviour(Owner()),
      swingFxBehaviour(Owner(), nullptr, false, true, 0.0f, nullptr) {}

// A look that is not an IHeroLook leaves both parts null, and so does a part of another type for
// its own pointer. The other methods therefore test handParts before using it.
template <class T>
void HeroAttack<T>::PickParts() {
  const Character* owner = Owner();
  auto* heroLook = owner != nullptr ? dynamic_cast<IHeroLook*>(owner->Look()) : nullptr;
  if (heroLook == nullptr) return;
  handParts = dynamic_cast<T*>(heroLook->GetParts(AnimationBodyType()));
  const LookType weaponLook = WeaponSlot() == EquipSlot::Weapon ? LookType::WeaponMain : LookType::WeaponSub;
  equpItemParts = dynamic_cast<HeroEquipWeaponParts*>(heroLook->GetEquipSlot(weaponLook));
  swingFxBehaviour = WeaponSwingBehaviour(Owner(), equpItemParts != nullptr ? equpItemParts->spriteRederer : nullptr,
                                          false, true, 0.0f, nullptr);
}

template <class T>
float HeroAttack<T>::AttackSpeed() const {
  const Character* owner = Owner();
  return owner != nullptr && owner->Data != nullptr ? static_cast<float>(owner->Data->RuntimeStat.Get(AttackSpeedStatType()))
                                                    : 1.0f;
}

template <class T>
void HeroAttack<T>::Refresh() {
  Character* owner = Owner();
  CharacterLook* look = owner != nullptr ? owner->Look() : nullptr;
  attackEvent.Refresh(look != nullptr ? look->GetCreateProjectileEventTable(AnimationBodyType()) : nullptr);

  const Item::ItemData* item =
      owner != nullptr && owner->Data != nullptr ? owner->Data->GetEquipItem(static_cast<int>(WeaponSlot())) : nullptr;
  // An empty hand counts as SubType::None, which falls to the default of 3 clips.
  itemSubType = item != nullptr ? item->GetSubType() : SubType::None;
  isRangeAttack = Item::ItemInfo::IsRangeAttackType(itemSubType);
  animationCount = AnimationCount(itemSubType);

  // Set to zero first, so the splash of the former item does not stay when the new one has no such
  // option.
  splashDistance = 0.0f;
  if (item != nullptr) {
    const ItemOptionDataCache& options = item->EquipOption();
    if (const auto it = options.find(ItemOption::Splash); it != options.end()) splashDistance = it->second.currValue;
  }
  // Needs isRangeAttack from above, so the sub-type has to be read before the effect name.
  bulletEffectName = owner != nullptr ? owner->GetBaseWeaponFxName(isRangeAttack, WeaponSlot()) : std::string();
  soundName = item != nullptr ? item->GetAttackSound().value_or(std::string()) : std::string();
  useSound = !soundName.empty();

  const float knockbackDistance =
      owner != nullptr && owner->Data != nullptr ? static_cast<float>(owner->Data->RuntimeStat.Get(StatType::Knockback))
                                                 : 0.0f;
  attackActionBehaviour.Refresh(isRangeAttack ? RANGE_PROJECTILE : DEFAULT_PROJECTILE, splashDistance, knockbackDistance);
  swingFxBehaviour.Refresh(item);
  LastAttackError = ZELRA::AttackError::None;
}

// The effect and sound names stay empty until Refresh reads the item again.
template <class T>
void HeroAttack<T>::Clear() {
  CharacterAction::Clear();
  bulletEffectName.clear();
  soundName.clear();
  if (handParts != nullptr) handParts->OnExitAttackAction(true);
  attackActionBehaviour.Clear();
  attackEvent.OnClear();
  targetId = -1;
}

// The order of the checks decides which error is kept. A target at 250 with a reach of 200 gives
// RangeOver even if the cooldown has not passed either, because the cooldown is asked last.
template <class T>
bool HeroAttack<T>::IsStartable() {
  using ZELRA::AttackError;
  if (IsActive()) {
    LastAttackError = AttackError::AlreadyAttack;
    return false;
  }
  if (!IsAttackable()) {
    LastAttackError = AttackError::NotAttackCondtion;
    return false;
  }
  bool hasAttackTarget = false;
  Character* attackTarget = nullptr;
  // Without a CharacterManager hasAttackTarget stays false, so the attack is refused as LostTarget
  // and the distance of 0 is not used.
  const float distance = CharacterManager::HasInstance()
                             ? CharacterManager::Instance()->GetAttackTargetDistance(Owner(), hasAttackTarget, attackTarget)
                             : 0.0f;
  if (!hasAttackTarget) {
    LastAttackError = AttackError::LostTarget;
    return false;
  }
  // A target exactly at the range still passes.
  if (distance > GetRange()) {
    LastAttackError = AttackError::RangeOver;
    return false;
  }
  if (!attackActionBehaviour.IsStartable(false)) {
    LastAttackError = AttackError::Cootime;
    return false;
  }
  LastAttackError = AttackError::None;
  return true;
}

template <class T>
void HeroAttack<T>::OnEnter() {
  CharacterAction::OnEnter();
  Character* owner = Owner();
  CharacterLook* look = owner != nullptr ? owner->Look() : nullptr;
  const float speed = AttackSpeed();
  animationIndex = platform::Random::Range(0, animationCount);
  float length = 0.0f;
  std::string clipName;
  if (look != nullptr) {
    // The speed goes to the look before the clip is played, and the clip name is read after, since
    // it is the name of the clip last played.
    look->UpdateAnimationSpeed(speed);
    length = look->PlayAnimation(AnimationBodyType(), Type(), animationIndex);
    clipName = handParts != nullptr ? handParts->GetLastClipName() : look->GetLastPlayAnimationClipName(AnimationBodyType());
  }
  // Clip name, length and speed together set up the event timing of this swing. Without a look the
  // name is empty and the length 0.
  attackEvent.OnEnter(clipName, length, speed);
  // Remembered so that OnChangeTarget can tell a real change of target from a call with the same
  // id.
  targetId = owner != nullptr ? owner->AttackTargetID : -1;
  attackActionBehaviour.OnAttackEnter(length);
  UpdateAim();
  if (owner != nullptr) owner->UpdateDirection();
  if (useSound && SoundManager::HasInstance()) SoundManager::Instance()->PlayBySFXName(soundName);
}

template <class T>
bool HeroAttack<T>::OnUpdate(float deltaTime) {
  CharacterAction::OnUpdate(deltaTime);
  UpdateAim();
  swingFxBehaviour.OnUpdate(deltaTime);
  // The event is handled before the end test, so a long frame that passes both the event time and
  // the end of the clip still gets to make its hit before the action stops.
  bool isEventTime = false;
  attackEvent.OnUpdate(elapsed, isEventTime);
  if (isEventTime) OnCreateProjectile();
  return elapsed <= attackEvent.AnimationTime;
}

template <class T>
void HeroAttack<T>::OnCreateProjectile() {
  // The event behaviour can refuse; then no projectile is made and the locks stay.
  if (!attackEvent.OnEvent()) return;
  Character* owner = Owner();
  if (owner != nullptr)
    attackActionBehaviour.CreateProjectile(bulletEffectName,
                                           owner->GetProjectileStartPosition(WeaponSlot() == EquipSlot::Weapon, false));
  // The locks go as soon as the hit is made, not at the end of the clip, so other actions need not
  // wait for the rest of the swing.
  UnlockAll();
}

template <class T>
void HeroAttack<T>::OnChangeTarget() {
  attackActionBehaviour.OnChangeTarget();
  const Character* owner = Owner();
  // A swing is cut short only if the target id differs and IsPlayEvent is not set; after the hit,
  // the clip plays on to its end.
  if (IsActive() && owner != nullptr && owner->AttackTargetID != targetId && !attackEvent.IsPlayEvent &&
      Controller != nullptr)
    Controller->ExitAction(Type());
}

// The attack speed is read at each start, so the trail follows the stat as it stands at that
// moment.
template <class T>
void HeroAttack<T>::OnSwingFx(bool isStart) {
  if (isStart)
    swingFxBehaviour.Start(AttackSpeed(), true);
  else
    swingFxBehaviour.Stop(false);
}

template <class T>
void HeroAttack<T>::OnExit() {
  // Both times are copied before attackEvent.OnExit, so the error text shows the values of this
  // swing whatever that call does to them.
  const float animationTime = attackEvent.AnimationTime;
  const float eventTime = attackEvent.EventTime;
  if (!attackEvent.OnExit(isActive))
    LogUtil::LogError(core::Format(
        "[{0}] baseAttack excute error! animationTotal :  {1} elapsed : {2} actionType : {3} createProjectileTime : {4} time : {5}",
        AnimationBodyType() == CharacterLook::MainType::HandRight ? "HandRight" : "HandLeft", animationTime, elapsed,
        platform::EnumToString(Type()), eventTime, GameContext::RealTime()));
  targetId = -1;
  if (handParts != nullptr) handParts->OnExitAttackAction(true);
  swingFxBehaviour.Stop(false);
  // The base exit comes last, after isActive and elapsed have been read for the check and the
  // message above.
  CharacterAction::OnExit();
}

// Called on enter and on each update, so a ranged hand keeps following a moving target. Melee
// hands return at once.
template <class T>
void HeroAttack<T>::UpdateAim() {
  if (!isRangeAttack || handParts == nullptr || Owner() == nullptr) return;
  handParts->AimAtAttackTarget(*Owner());
}

// The template bodies live in this file and the header declares these two instances extern, so a
// further hand part type needs a line in both places.
template class HeroAttack<HeroLookRightHandParts>;
template class HeroAttack<HeroLookLeftHandParts>;

// PickParts is called in this body because WeaponSlot and AnimationBodyType answer for this class
// only once the base is constructed.
HeroAttackWeapon::HeroAttackWeapon(CharacterActionController* controller) : HeroAttack(controller) { PickParts(); }

float HeroAttackWeapon::GetRange() const { return Owner() != nullptr ? Owner()->RangeRight() : 0.0f; }

bool HeroAttackWeapon::IsAttackable() const {
  const Character* owner = Owner();
  return owner != nullptr && owner->Data != nullptr && owner->Data->RightAttackable;
}

HeroAttackAuxiliary::HeroAttackAuxiliary(CharacterActionController* controller) : HeroAttack(controller) {
  PickParts();
}

// The off hand has its own reach, so one hand can be in range of a target while the other is not.
float HeroAttackAuxiliary::GetRange() const { return Owner() != nullptr ? Owner()->RangeLeft() : 0.0f; }

bool HeroAttackAuxiliary::IsAttackable() const {
  const Character* owner = Owner();
  return owner != nullptr && owner->Data != nullptr && owner->Data->LeftAttackable;
}
