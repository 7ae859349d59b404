/*
 * Plays clips, combines skins and passes on events for the skeletons a hero is built from. A
 * request goes from action and sub-type through a shared cache of clip names to the skeleton, and
 * the part remembers it so that a hand can later catch up with the body. Hands put a priority gate
 * before that path, which opens again when the clip completes, and turn a shoulder bone towards
 * the target. The ordinary left hand and the bow-support arm take turns being shown. Awake has to
 * run first, since it finds the skeleton and stores the bones' rest angles.
 */
#include "battle/characters/hero_look_parts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "resources/resource_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/spine_extension.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"

using platform::SkeletonInstance;

namespace {

// Depends on the order of SubType: every value from Sword to Wand counts as an attacking weapon,
// and those from Bow to Wand as ranged too. A new entry placed inside these ranges changes which
// idle clip the hands play.
bool IsAttackingSubType(SubType subType) {
  const int value = static_cast<int>(subType);
  return value >= static_cast<int>(SubType::Sword) && value <= static_cast<int>(SubType::Wand);
}

bool IsRangeSubType(SubType subType) {
  const int value = static_cast<int>(subType);
  return value >= static_cast<int>(SubType::Bow) && value <= static_cast<int>(SubType::Wand);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is required, as tolower is undefined for negative char values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

// Copies the settings only. Skeleton, skin tables, listeners and last action start fresh, so the
// copy needs its own Awake.
HeroLookParts::HeroLookParts(const HeroLookParts& other)
    : Component(other), mainType(other.mainType), lookTypeList(other.lookTypeList) {}

void HeroLookParts::Awake() {
  if (skeletonAnimation == nullptr && node() != nullptr)
    skeletonAnimation = node()->GetComponentInChildren<SkeletonInstance>(true);
  if (skeletonAnimation == nullptr) return;
  // Time is moved by OnUpdate instead, which lets the look decide when and whether a part
  // advances.
  skeletonAnimation->manualUpdate = true;
  skeletonAnimation->Initialize(false);
  // Registered after Initialize, when the state exists. Each run of Awake adds another listener,
  // so a second run would report every event twice. The listener holds this part's address, so the
  // part must outlive its use by the state.
  if (platform::AnimationState* state = skeletonAnimation->state())
    state->Event.push_back([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
      OnAnimationEvent(entry, event);
    });
}

// With the table forgotten, the next ChangeSkin counts as a change even for the same name, which
// forces the skin to be combined again. Until then the skeleton keeps the skin it has.
void HeroLookParts::Refresh() {
  skinTable.clear();
  skinChangeTable.clear();
  LastAction.reset();
}

bool HeroLookParts::IsLoopAction(CharacterActionType actionType) {
  return actionType == CharacterActionType::Idle || actionType == CharacterActionType::Run ||
         actionType == CharacterActionType::MoveToPosition;
}

std::optional<std::string> HeroLookParts::MakeClipName(MainType main, CharacterActionType action, SubType equipItem,
                                                       int index) {
  switch (action) {
    case CharacterActionType::Idle:
      if (main == MainType::HandLeft || main == MainType::HandRight) {
        // Anything outside Sword to Wand, an empty hand or an auxiliary item alike, rests in the
        // default pose.
        if (!IsAttackingSubType(equipItem)) return "idle_default";
        return IsRangeSubType(equipItem) ? "idle_range_weapon" : "idle_close_weapon";
      }
      if (main == MainType::Body || main == MainType::Head) return "idle";
      return std::nullopt;
    case CharacterActionType::Run:
    case CharacterActionType::MoveToPosition:
      return "run";
    case CharacterActionType::AttackWeapon:
    case CharacterActionType::AttackAuxiliary: {
      const int value = static_cast<int>(equipItem);
      // Sub-types outside 1 to Quiver borrow the sword's clips. The index counts from 0 but the
      // clips from 01, so such a sub-type in a weapon attack with index 0 gives
      // "attack_R_sword_01".
      const std::string kind =
          value >= 1 && value <= static_cast<int>(SubType::Quiver) ? Lower(platform::EnumToString(equipItem)) + "_" : "sword_";
      return std::string("attack_") + (action == CharacterActionType::AttackWeapon ? "R_" : "L_") + kind +
             core::Format("{0:D2}", index + 1);
    }
    case CharacterActionType::Skill:
      return MAGIC_CLIP_NAME_COMBINE;
    default:
      return std::nullopt;
  }
}

// Packs the request into one number: the index in steps of 1, the sub-type in steps of 8, the
// action in steps of 512. An attack with sub-type 3 and index 1 adds 3 * 8 + 1 = 25 to its
// action's base. Keys stay distinct while the index is below 8 and the sub-type below 64. Whatever
// MakeClipName depends on must also be in the key, or the cache returns another request's clip.
int HeroLookParts::GetClipNameKey(MainType main, CharacterActionType action, SubType equipItem, int index) {
  const int a = static_cast<int>(action) * 512;
  switch (action) {
    case CharacterActionType::Idle:
      // Only idle clips differ between hands, body and head, so only this key carries the part
      // type.
      return a + static_cast<int>(equipItem) * 8 + static_cast<int>(main) * 4194304;
    case CharacterActionType::Run:
    case CharacterActionType::MoveToPosition:
      return a;
    case CharacterActionType::AttackWeapon:
    case CharacterActionType::AttackAuxiliary:
      return a + static_cast<int>(equipItem) * 8 + index;
    default:
      return a;
  }
}

const std::string& HeroLookParts::GetClipName(MainType main, CharacterActionType action, SubType equipItem, int index) {
  // Shared by every part; a request without a clip is cached as none (empty) too.
  static std::unordered_map<int, std::string> clipNameTable;
  const int key = GetClipNameKey(main, action, equipItem, index);
  auto it = clipNameTable.find(key);
  if (it == clipNameTable.end())
    it = clipNameTable.emplace(key, MakeClipName(main, action, equipItem, index).value_or(std::string())).first;
  // Entries are never erased, and an unordered_map keeps references valid when it grows, so
  // callers may hold the result.
  return it->second;
}

// Returns the clip's length, or 0 when nothing was started. A request without a clip changes
// nothing, not even LastAction.
float HeroLookParts::PlayAnimation(CharacterActionType actionType, SubType subType, int index,
                                   SkillActionType skill) {
  const std::string& clip = GetClipName(Type(), actionType, subType, index);
  if (clip.empty()) return 0.0f;
  skillActionType = skill;
  // Stored before the lock is tested, so a locked part still knows the latest request.
  LastAction = LastActionData{actionType, subType, index, skill,
                              skeletonAnimation != nullptr ? skeletonAnimation->timeScale : 1.0f};
  if (animationLock) return 0.0f;
  const float duration = SpineExtension::PlayAnimation(skeletonAnimation, clip, IsLoopAction(actionType));
  if (duration > 0.0f) lastClipName = clip;
  return duration;
}

bool HeroLookParts::IsPlaying(CharacterActionType actionType, SubType subType, int index) {
  const std::string& clip = GetClipName(Type(), actionType, subType, index);
  return !clip.empty() && SpineExtension::IsPlaying(skeletonAnimation, clip);
}

void HeroLookParts::ClearAnimation() {
  if (skeletonAnimation != nullptr && skeletonAnimation->state() != nullptr) skeletonAnimation->state()->ClearTracks();
  lastClipName.clear();
}

void HeroLookParts::OnUpdate(float deltaTime) {
  if (skeletonAnimation != nullptr) skeletonAnimation->Update(deltaTime);
}

bool HeroLookParts::TryFindBone(const std::string& name, platform::Bone*& bone) {
  bone = nullptr;
  // An empty name is reported and refused before the skeleton is searched.
  if (name.empty()) {
    LogUtil::LogWarning("boneName is null or Empty !!");
    return false;
  }
  if (skeletonAnimation != nullptr && skeletonAnimation->skeleton() != nullptr)
    bone = skeletonAnimation->skeleton()->FindBone(name);
  if (bone == nullptr) LogUtil::LogWarning("not find bone ! boneName : " + name);
  return bone != nullptr;
}

platform::Vector3 HeroLookParts::GetBoneWorldPosition(const std::string& name) {
  platform::Bone* bone = nullptr;
  // Success implies that the skeleton exists, so it can be used without another test. When the
  // bone is missing the part's own position stands in, and zero without a node.
  if (TryFindBone(name, bone)) return skeletonAnimation->BoneWorldPosition(*bone);
  return node() != nullptr ? node()->position() : platform::Vector3::zero();
}

// Look types this part does not show are ignored, so the same set of skins can be offered to every
// part. Pass false for updateSkins to collect several changes, then call UpdateSkins once to
// combine them.
void HeroLookParts::ChangeSkin(LookType lookType, const std::string& skinName, bool updateSkins) {
  if (std::find(lookTypeList.begin(), lookTypeList.end(), lookType) == lookTypeList.end()) return;
  const auto it = skinTable.find(lookType);
  if (it != skinTable.end() && it->second == skinName) return;
  skinTable[lookType] = skinName;
  skinChangeTable[lookType] = true;
  if (updateSkins) UpdateSkins();
}

// Combines the named skins into one in the order of lookTypeList. It returns early when nothing
// was marked as changed, which avoids a rebuild. Empty names and names the skeleton data does not
// have add nothing.
void HeroLookParts::UpdateSkins() {
  bool changed = false;
  for (LookType type : lookTypeList) changed = changed || skinChangeTable[type];
  if (!changed) return;
  skinChangeTable.clear();
  applySkin.Clear();
  const platform::SkeletonData* data = skeletonAnimation != nullptr ? skeletonAnimation->skeletonData() : nullptr;
  for (LookType type : lookTypeList) {
    const auto it = skinTable.find(type);
    if (it == skinTable.end() || it->second.empty() || data == nullptr) continue;
    if (const platform::SkeletonSkin* skin = data->FindSkin(it->second)) applySkin.AddSkin(*skin);
  }
  platform::Skeleton* skeleton = skeletonAnimation != nullptr ? skeletonAnimation->skeleton() : nullptr;
  if (skeleton == nullptr) return;
  // The skeleton is given the address of the member, not a temporary, because it goes on drawing
  // from that skin.
  skeleton->SetSkin(&applySkin);
  // Slots go back to the setup pose so that attachments of the former skin don't linger; applying
  // the state then restores what the running animation sets, without waiting for the next update.
  skeleton->SetSlotsToSetupPose();
  skeletonAnimation->state()->Apply(*skeleton);
}

void HeroLookParts::SetTintColor(platform::Color color) { SpineExtension::SetColor(skeletonAnimation, color); }

platform::Color HeroLookParts::GetTintColor() const { return SpineExtension::GetColor(skeletonAnimation); }

void HeroLookParts::UpdateAnimationSpeed(float speed) { SpineExtension::UpdateAnimationSpeed(skeletonAnimation, speed); }

float HeroLookParts::GetCurrentAnimationFrame() const {
  const platform::TrackEntry* entry =
      skeletonAnimation != nullptr && skeletonAnimation->state() != nullptr ? skeletonAnimation->state()->GetCurrent(0) : nullptr;
  // Reads track 0; without a running entry the time is 0.
  return entry != nullptr ? entry->trackTime() : 0.0f;
}

const CharacterLook::EventTable* HeroLookParts::GetCreateProjectileEventTable() const {
  if (skeletonAnimation == nullptr || skeletonAnimation->skeletonDataAsset == nullptr) return nullptr;
  return ResourceManager::Instance()->GetSpineDamageEventTable(skeletonAnimation->skeletonDataAsset);
}

EquipSlot HeroLookParts::EquipItemType() const {
  switch (Type()) {
    case MainType::HandRight:
      return EquipSlot::Weapon;
    case MainType::HandLeft:
      return EquipSlot::SubWeapon;
    default:
      return EquipSlot::None;
  }
}

void HeroLookParts::OnAnimationEvent(platform::TrackEntry*, const platform::SkeletonEvent& event) {
  if (event.name == CREATE_PROJECTILE_EVENT_NAME) {
    // Walks a copy of the list, so a listener may add or remove listeners while it is being
    // called.
    for (const AnimationEventListener& listener : std::vector<AnimationEventListener>(onAnimationEvent))
      listener(Type(), event, skillActionType);
    // The skill is used up by the first projectile event; a later one in the same clip reports
    // None. Swing events leave it alone.
    skillActionType = SkillActionType::None;
  } else if (event.name == SWING_FX_START_EVENT_NAME || event.name == SWING_FX_END_EVENT_NAME) {
    const bool start = event.name == SWING_FX_START_EVENT_NAME;
    for (const SwingFxListener& listener : std::vector<SwingFxListener>(onSwingFxEvent)) listener(Type(), start);
  }
}

// ---- hands

HeroLookHandParts::HeroLookHandParts(const HeroLookHandParts& other)
    : HeroLookParts(other), shoulderBoneName(other.shoulderBoneName) {}

void HeroLookHandParts::Awake() {
  HeroLookParts::Awake();
  if (skeletonAnimation == nullptr || skeletonAnimation->state() == nullptr) return;
  skeletonAnimation->state()->Complete.push_back([this](platform::TrackEntry* entry) { OnAnimationComplete(entry); });
  if (!shoulderBoneName.empty() && skeletonAnimation->skeleton() != nullptr) {
    ShoulderBone = skeletonAnimation->skeleton()->FindBone(shoulderBoneName);
    // Read here, before any aiming, since ResetAim returns the bone to this angle.
    if (ShoulderBone != nullptr) resetAngle = ShoulderBone->rotation;
  }
}

// The skill test comes first, so an attack that carries a skill ranks 11 and can't be cut off by a
// plain attack at 10. Movement and idle share rank 1 and replace each other freely.
int HeroLookHandParts::GetPlayProperty(CharacterActionType actionType, SkillActionType skill) {
  if (skill != SkillActionType::None || actionType == CharacterActionType::Skill) return 11;
  switch (actionType) {
    case CharacterActionType::Death:
      return 20;
    case CharacterActionType::AttackWeapon:
    case CharacterActionType::AttackAuxiliary:
      return 10;
    case CharacterActionType::Idle:
    case CharacterActionType::Run:
    case CharacterActionType::MoveToPosition:
      return 1;
    default:
      return 0;
  }
}

float HeroLookHandParts::PlayAnimation(CharacterActionType actionType, SubType subType, int index,
                                       SkillActionType skill) {
  const int priority = GetPlayProperty(actionType, skill);
  // Equal ranks pass, so an attack (10) can restart during an attack, while a run (1) is refused
  // with 0 until the attack completes or is cleared.
  if (priority < playActionProperty) return 0.0f;
  const float duration = HeroLookParts::PlayAnimation(actionType, subType, index, skill);
  // Only a clip that really started takes the rank. A missing clip or a locked part leaves the
  // gate as it was, since no completion would come to open it.
  if (duration > 0.0f) {
    playActionCompleClipName = GetClipName(Type(), actionType, subType, index);
    playActionProperty = priority;
  }
  return duration;
}

void HeroLookHandParts::OnAnimationComplete(platform::TrackEntry* trackEntry) {
  // A looping clip reports completion on every round, and a replaced clip may still report its
  // own. Neither may open the gate, so only the remembered one-shot clip counts.
  if (trackEntry == nullptr || trackEntry->loop() || trackEntry->animationName() != playActionCompleClipName) return;
  playActionProperty = 0;
  ResetAim();
}

void HeroLookHandParts::ClearAnimation() {
  HeroLookParts::ClearAnimation();
  playActionProperty = 0;
  playActionCompleClipName.clear();
  ResetAim();
}

void HeroLookHandParts::ResetAim() {
  if (ShoulderBone != nullptr) ShoulderBone->rotation = resetAngle;
}

namespace {

// The signed angle in degrees from the facing f to v, positive counter-clockwise.
float SignedAimAngle(platform::Vector2 f, platform::Vector2 v) {
  const float lengths = (f.x * f.x + f.y * f.y) * (v.x * v.x + v.y * v.y);
  float angle = 0.0f;
  // A target on the same spot has no direction; the angle stays 0 and the division by zero is
  // avoided.
  if (lengths >= 1e-30f) {
    // Rounding can push the quotient slightly past 1, for which acos would give NaN.
    const float cosine = std::clamp((f.x * v.x + f.y * v.y) / std::sqrt(lengths), -1.0f, 1.0f);
    angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
  }
  // The sign of the cross product picks the side. Facing (1, 0) with a target at (3, 3) gives a
  // cosine of 0.707 and a cross product of 3, so +45 degrees.
  return f.x * v.y - f.y * v.x >= 0.0f ? angle : -angle;
}

}  // namespace

// Turns the shoulder towards the owner's current attack target, or back to rest when that target
// is not registered.
void HeroLookHandParts::AimAtAttackTarget(Character& owner) {
  Character* target = Character::FindRegistered(owner.AttackTargetID);
  if (target == nullptr) {
    ResetAim();
    return;
  }
  // Has to come before Direction is read, or the angle would be measured from an outdated facing.
  owner.UpdateDirection();
  const bool facingRight = owner.Direction == Character::DirectionType::Right;
  const platform::Vector2 facing{facingRight ? 1.0f : -1.0f, 0.0f};
  const platform::Vector3 offset = target->LocalPosition() - owner.LocalPosition();
  const float angle = SignedAimAngle(facing, {offset.x, offset.y});
  // The sign flips with the facing, so both sides raise the arm equally. A target at (3, 3) facing
  // right measures +45 and one at (-3, 3) facing left measures -45; both set the bone to -45.
  if (ShoulderBone != nullptr) ShoulderBone->rotation = facingRight ? -angle : angle;
}

// Ends an attack early. With syncBodyAnimation the hand drops its clip and joins the action the
// body last received, using the sub-type applied to this hand's own equipment.
void HeroLookHandParts::OnExitAttackAction(bool syncBodyAnimation) {
  ResetAim();
  if (!syncBodyAnimation) return;
  if (skeletonAnimation != nullptr && skeletonAnimation->state() != nullptr) skeletonAnimation->state()->ClearTracks();
  // Must be cleared before the replay, or the attack's rank of 10 would refuse the body's run or
  // idle at 1.
  playActionProperty = 0;
  playActionCompleClipName.clear();
  HeroLookParts* body = Look != nullptr ? Look->GetParts(MainType::Body) : nullptr;
  if (body == nullptr || !body->LastAction) return;
  const LastActionData action = *body->LastAction;
  // Set before PlayAnimation, which stores the current time scale in this hand's LastAction.
  if (skeletonAnimation != nullptr) skeletonAnimation->timeScale = action.timeScale;
  PlayAnimation(action.actionType, Look->GetApplyedEquipITemSubType(HandLookType()), action.index, action.skillActionType);
  // Moves the new clip on by the time the body has already played; otherwise the hand would start
  // at 0 and swing out of step.
  if (skeletonAnimation != nullptr) skeletonAnimation->Update(body->GetCurrentAnimationFrame());
}

void HeroLookHandParts::FindHandBones() {
  // The search is marked as done only once a skeleton exists, so an early call is repeated later.
  // After that a bone that was not found stays null and is not searched for again.
  if (handBonesLooked_ || skeletonAnimation == nullptr || skeletonAnimation->skeleton() == nullptr) return;
  handBonesLooked_ = true;
  platform::Skeleton& skeleton = *skeletonAnimation->skeleton();
  rangeProjectileBones = {skeleton.FindBone(RangeProjectileStartBoneName()), skeleton.FindBone(RangeProjectileEndBoneName())};
  meleeProjectileBone = skeleton.FindBone(MeleeProjectileBoneName());
}

bool HeroLookHandParts::TryGetRangePorojectilePosition(platform::Vector3& start, platform::Vector3& end) {
  FindHandBones();
  // Both ends are needed for a direction; with either bone missing the outputs are left untouched.
  if (rangeProjectileBones[0] == nullptr || rangeProjectileBones[1] == nullptr) return false;
  start = skeletonAnimation->BoneWorldPosition(*rangeProjectileBones[0]);
  end = skeletonAnimation->BoneWorldPosition(*rangeProjectileBones[1]);
  return true;
}

bool HeroLookHandParts::TryGetMeleeProjectilePosition(platform::Vector3& position) {
  FindHandBones();
  if (meleeProjectileBone == nullptr) return false;
  position = skeletonAnimation->BoneWorldPosition(*meleeProjectileBone);
  return true;
}

void HeroLookLeftHandParts::SetShown(bool shown) {
  if (node() != nullptr) node()->SetActive(shown);
}

// Visibility is switched before the priority gate is asked, so a refused clip can still swap the
// two left arms.
float HeroLookLeftHandParts::PlayAnimation(CharacterActionType actionType, SubType subType, int index,
                                           SkillActionType skill) {
  if (actionType == CharacterActionType::AttackWeapon) {
    if (subType == SubType::Shield || subType == SubType::Holster || subType == SubType::Quiver) {
      SetShown(!isBowSupport);
      // Changed to the auxiliary attack before the base call, so the name remembered for
      // completion is that of the "attack_L_" clip really played. These items use clip 01 whatever
      // the right hand's index.
      return HeroLookHandParts::PlayAnimation(CharacterActionType::AttackAuxiliary, subType, 0, skill);
    }
    if (subType == SubType::Bow) {
      // The bow is held by the support arm, which has no clip of its own.
      SetShown(isBowSupport);
      return 0.0f;
    }
    // Other weapons leave the current visibility as it is.
    return HeroLookHandParts::PlayAnimation(actionType, subType, index, skill);
  }
  // Any action but a weapon attack brings the ordinary hand back and hides the support arm.
  SetShown(!isBowSupport);
  return HeroLookHandParts::PlayAnimation(actionType, subType, index, skill);
}

void HeroLookLeftHandParts::OnUpdate(float deltaTime) {
  // The support arm has no clip to advance, and a hidden hand stands still until it is shown
  // again.
  if (node() != nullptr && node()->activeInHierarchy() && !isBowSupport) HeroLookParts::OnUpdate(deltaTime);
}

void HeroLookRightHandParts::Awake() {
  HeroLookHandParts::Awake();
  if (skeletonAnimation == nullptr || skeletonAnimation->skeleton() == nullptr) return;
  RotateBone = skeletonAnimation->skeleton()->FindBone(ROTATE_BONE_NAME);
  // The rest angle is taken before anything turns the bone; ClearAnimation and Refresh both return
  // to it.
  if (RotateBone != nullptr) rotateBoneRestAngle = RotateBone->rotation;
}

void HeroLookRightHandParts::ResetRotate() {
  if (RotateBone != nullptr) RotateBone->rotation = rotateBoneRestAngle;
}

void HeroLookRightHandParts::ClearAnimation() {
  HeroLookHandParts::ClearAnimation();
  ResetRotate();
}

void HeroLookRightHandParts::Refresh() {
  HeroLookHandParts::Refresh();
  ResetRotate();
}

platform::Vector3 HeroLookRightHandParts::GetRoteateBonePosition() const {
  // Without the bone the hand's own position is used, and zero without a node.
  if (RotateBone == nullptr || skeletonAnimation == nullptr) return node() != nullptr ? node()->position() : platform::Vector3::zero();
  return skeletonAnimation->BoneWorldPosition(*RotateBone);
}
