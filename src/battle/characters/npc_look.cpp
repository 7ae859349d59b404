/*
 * Drives a character drawn by one skeleton, from loading its asset to playing clips and passing on
 * its events. Initialize finds the skeleton and collider, then LoadSkins clears the old look, sets
 * up the asset and sizes collider, status bar and shadow from it. Each frame OnUpdate advances the
 * animation and marks the mesh dirty, and LateUpdate rebuilds it. The play methods record the
 * current skill, which OnAnimationEvent hands to the listeners. Derived looks change the outcome
 * through the virtual address, scale, range and shadow methods.
 */
#include "battle/characters/npc_look.h"

#include <algorithm>
#include <stdexcept>

#include "resources/resource_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/i_npc_character_data.h"
#include "battle/characters/spine_extension.h"
#include "battle/world/npc_data.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

// Members not listed here keep their header defaults, so a copy has no skeleton, listeners,
// projectile bone or subscription until Initialize and LoadSkins have run on it.
NPCLook::NPCLook(const NPCLook& other)
    : CharacterLook(other),
      rangeProjectileBoneName(other.rangeProjectileBoneName),
      meleeProjectileBoneName(other.meleeProjectileBoneName),
      ignoreShadowTable(other.ignoreShadowTable),
      deathAlphaCurve(other.deathAlphaCurve),
      deathAlphaTime(other.deathAlphaTime),
      useFixedUpdate(other.useFixedUpdate) {}

void NPCLook::Initialize(Character* newOwner) {
  CharacterLook::Initialize(newOwner);
  accumulatedTime = 0.0f;
  lastClipName.clear();
  if (node() == nullptr) return;
  if (bodyCollider == nullptr)
    if (platform::SceneNode* body = node()->Find("bodyCont")) bodyCollider = body->GetComponent<platform::CircleCollider2D>();
  if (skeletonAnimation == nullptr) skeletonAnimation = node()->GetComponentInChildren<platform::SkeletonInstance>(true);
  // The look drives its skeleton, and reads its bones only through it.
  if (skeletonAnimation != nullptr) {
    skeletonAnimation->manualUpdate = true;
    skeletonAnimation->deferPose = true;
  }
}

void NPCLook::SetTintColor(platform::Color color) { SpineExtension::SetColor(skeletonAnimation, color); }

namespace {
// Made once at start-up, so a look-up neither copies nor checks a guard.
const std::string kIdleClip = "idle", kRunClip = "run", kSkillClip = NPCLook::DEFAULT_SKILL_CLIP, kDeathClip = "death";
}  // namespace

// Clip holds a reference to its name, so each case must return one of the start-up strings; a
// temporary would leave the reference dangling.
std::optional<NPCLook::Clip> NPCLook::GetSpineClipName(CharacterActionType actionType) {
  const std::string &idle = kIdleClip, &run = kRunClip, &skill = kSkillClip, &death = kDeathClip;
  switch (actionType) {
    case CharacterActionType::Idle:
      return Clip{idle, true};
    case CharacterActionType::Run:
    case CharacterActionType::MoveToPosition:
      return Clip{run, true};
    // Both kinds share one clip, so IsPlaying cannot tell a weapon attack from a skill.
    case CharacterActionType::AttackWeapon:
    case CharacterActionType::Skill:
      return Clip{skill, false};
    case CharacterActionType::Death:
      return Clip{death, false};
    default:
      return std::nullopt;
  }
}

bool NPCLook::HasClip(const std::string& name) const {
  const platform::SkeletonData* data = skeletonAnimation != nullptr ? skeletonAnimation->skeletonData() : nullptr;
  if (data == nullptr) {
    LogUtil::Log("skeleton data asset is null");
    return false;
  }
  if (data->FindAnimation(name) != nullptr) return true;
  LogUtil::LogWarning("not found skeleton animation : " + name);
  return false;
}

bool NPCLook::IsPlaying(MainType, CharacterActionType actionType, int) {
  const std::optional<Clip> clip = GetSpineClipName(actionType);
  return clip && SpineExtension::IsPlaying(skeletonAnimation, clip->name);
}

float NPCLook::PlayAnimation(CharacterActionType actionType, int) {
  // Reset before the clip is looked up, so events of a plain action are not reported under the
  // previous skill, even when nothing gets played.
  skillAction = SkillActionType::None;
  const std::optional<Clip> clip = GetSpineClipName(actionType);
  // A result of 0 means no clip was started, and lastClipName still names the earlier one.
  if (!clip || !HasClip(clip->name)) return 0.0f;
  const float duration = SpineExtension::PlayAnimation(skeletonAnimation, clip->name, clip->loop);
  lastClipName = clip->name;
  return duration;
}

float NPCLook::PlayAnimation(MainType, CharacterActionType, int) {
  throw std::logic_error("NPCLook::PlayAnimation by part is not implemented");
}

std::string NPCLook::GetSkillClipName(SkillActionType skillActionType) const {
  switch (skillActionType) {
    case SkillActionType::Skill1:
    case SkillActionType::Skill2:
    case SkillActionType::Skill3:
    case SkillActionType::Skill4: {
      const auto* custom = owner != nullptr ? dynamic_cast<const INpcCharacterData*>(owner->Data) : nullptr;
      if (custom == nullptr) return DEFAULT_SKILL_CLIP;
      // The index is the offset from Skill1, so Skill1 itself asks for 0. An empty answer makes
      // PlaySkillAnimation return 0 without logging a missing clip.
      return custom->GetCustomSkillClipName(static_cast<int>(skillActionType) - static_cast<int>(SkillActionType::Skill1));
    }
    default:
      return DEFAULT_SKILL_CLIP;
  }
}

float NPCLook::PlaySkillAnimation(SkillActionType skillActionType, SubType) {
  // Set even if no clip can be played. It stays until an "attack_damage" event, the next plain
  // action, another skill or Clear.
  skillAction = skillActionType;
  const std::string name = GetSkillClipName(skillActionType);
  if (name.empty() || !HasClip(name)) return 0.0f;
  const float duration = SpineExtension::PlayAnimation(skeletonAnimation, name, false);
  lastClipName = name;
  return duration;
}

bool NPCLook::IsSkillPlaying(SkillActionType skillActionType, SubType) {
  return SpineExtension::IsPlaying(skeletonAnimation, GetSkillClipName(skillActionType));
}

void NPCLook::OnUpdate(float deltaTime) {
  if (skeletonAnimation == nullptr) return;
  if (!useFixedUpdate) {
    skeletonAnimation->Update(deltaTime);
    updateSpineAnimation = true;
    return;
  }
  // At 60 updates a second, a fixed frame of about 0.0667 s falls due roughly every fourth call.
  // Calls that advance nothing leave the flag alone, so no mesh is rebuilt for them.
  if (SpineExtension::OnUpdateFixedTime(skeletonAnimation, deltaTime, accumulatedTime, FIXED_FRAME_TIME, MAX_FRAME_SKIP))
    updateSpineAnimation = true;
}

void NPCLook::LateUpdate() {
  if (!updateSpineAnimation) return;
  // Lowering the flag here means several updates before one late update cost a single rebuild.
  updateSpineAnimation = false;
  if (skeletonAnimation != nullptr) skeletonAnimation->LateUpdateMesh();
}

void NPCLook::UpdateAnimationSpeed(float speed) { SpineExtension::UpdateAnimationSpeed(skeletonAnimation, speed); }

std::string NPCLook::GetSpriteLibraryAssetAddress() const {
  const auto* npc = owner != nullptr ? owner->GetData<NPCData>() : nullptr;
  return npc != nullptr ? npc->spriteLibraryAddress : std::string();
}

std::string NPCLook::GetSpineAnimationAddress() const {
  const auto* npc = owner != nullptr ? owner->GetData<NPCData>() : nullptr;
  return npc != nullptr ? npc->spineDataAddress : std::string();
}

platform::Vector2 NPCLook::GetShadowSize(platform::Vector2& targetScale) {
  const auto* npc = owner != nullptr ? owner->GetData<NPCData>() : nullptr;
  return TableManager::Instance()->GetShadowSize(npc != nullptr ? npc->img : std::string(), 1.0f, targetScale);
}

float NPCLook::GetBodyWidth() const {
  platform::Vector3 position;
  return SpineExtension::GetColliderSize(skeletonAnimation, position).x;
}

void NPCLook::ShowSkeleton(bool show) {
  if (skeletonAnimation != nullptr) skeletonAnimation->SetEnabled(show);
}

void NPCLook::SubscribeEvents() {
  platform::AnimationState* state = skeletonAnimation != nullptr ? skeletonAnimation->state() : nullptr;
  // A state is made anew by each initialisation; one subscription per state.
  if (state == nullptr || subscribedState_ == state) return;
  // The pointer is only compared, never followed. Clear resets it because a later state could be
  // allocated at the same address and would then miss its subscription.
  subscribedState_ = state;
  // The callback captures a bare this, so the state must not raise events after the look is gone.
  state->Event.push_back([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
    OnAnimationEvent(entry, event);
  });
}

void NPCLook::LoadSkins(CharacterData* data) {
  // Comes before the null check, so loading null data leaves the look empty with its skeleton
  // hidden.
  Clear();
  if (data == nullptr) return;
  const float scale = GetApplyedScale();
  const std::string address = GetSpineAnimationAddress();
  // Without an address or a skeleton the asset is null, yet the collider, status bar, shadow and
  // direction below are still handled.
  platform::SkeletonDataAsset* asset =
      address.empty() || skeletonAnimation == nullptr ? nullptr : ResourceManager::Instance()->GetNPCSpineData(address);
  if (asset != nullptr) {
    // Clear has just removed the asset, so a load that finds one initialises the skeleton and gets
    // a fresh state.
    if (skeletonAnimation->skeletonDataAsset != asset || !skeletonAnimation->valid()) {
      skeletonAnimation->skeletonDataAsset = asset;
      skeletonAnimation->Initialize(true);
    }
    ShowSkeleton(true);
    // A plain NPC look gets 1.0 × 0.8 = 0.8, while a monster look of scale 1.5 gets 1.5 × 2.0 =
    // 3.0.
    if (skeletonAnimation->node() != nullptr)
      skeletonAnimation->node()->SetLocalScale({scale * SpineScale(), scale * SpineScale(), 1.0f});
    SubscribeEvents();
    if (platform::Skeleton* skeleton = skeletonAnimation->skeleton()) {
      if (IsRangeAttack()) projectileBone = skeleton->FindBone(rangeProjectileBoneName);
      // Clear nulled the bone, so null here means the look is not ranged or its skeleton lacks the
      // range bone; both fall back to the melee bone.
      if (projectileBone == nullptr) projectileBone = skeleton->FindBone(meleeProjectileBoneName);
    }
  }

  platform::Vector3 center;
  // Measured only after the asset is set up, since the size comes from the skeleton.
  const platform::Vector2 size = SpineExtension::GetColliderSize(skeletonAnimation, center);
  const float colliderScale = std::max(size.x, size.y);
  SetBodyColliderSize(colliderScale, center);
  // For bounds of 80 by 120 centred at y = 60, the larger side 120 puts the bar at 60 + 60 + 30 =
  // 150.
  SetStatusBarPosition(center.y + colliderScale * 0.5f + 30.0f);

  if (ignoreShadowTable) {
    // The shadow's own transform keeps whatever scale it had; only the target scale is set.
    TargetScale = {1.0f, 1.0f};
  } else {
    platform::Vector2 targetScale;
    const platform::Vector2 shadow = GetShadowSize(targetScale);
    if (shadowTransform != nullptr) shadowTransform->SetLocalScale({shadow.x, shadow.y, 0.0f});
    TargetScale = targetScale;
  }
  if (auto* npc = dynamic_cast<NPCData*>(data); npc != nullptr && owner != nullptr) owner->SetDirection(npc->dir, true);
}

void NPCLook::SetBodyColliderSize(float colliderScale, platform::Vector3 position) {
  if (bodyCollider == nullptr || bodyCollider->node() == nullptr) return;
  // The size is applied through the node's scale and not the collider's radius, with a fifth
  // added: 120 becomes 144.
  bodyCollider->node()->SetLocalScale({colliderScale * 1.2f, colliderScale * 1.2f, 1.0f});
  bodyCollider->node()->SetLocalPosition(position);
}

void NPCLook::SetStatusBarPosition(float yPosition) {
  if (statusBarPos == nullptr) return;
  platform::Vector3 position = statusBarPos->localPosition();
  position.y = yPosition;
  statusBarPos->SetLocalPosition(position);
}

const CharacterLook::EventTable* NPCLook::GetCreateProjectileEventTable(MainType) {
  if (skeletonAnimation == nullptr || skeletonAnimation->skeletonDataAsset == nullptr) return nullptr;
  return ResourceManager::Instance()->GetSpineDamageEventTable(skeletonAnimation->skeletonDataAsset);
}

// A forced ranged shot from a melee look searches the range bone by name, because LoadSkins stored
// the melee bone for it. If that fails, the stored bone is used, and without one the base class
// decides.
platform::Vector3 NPCLook::GetProjectileStartPosition(bool isRight, bool forceRange) {
  if (forceRange && !IsRangeAttack() && skeletonAnimation != nullptr) {
    platform::Vector3 position;
    if (skeletonAnimation->TryGetBoneWorldPosition(rangeProjectileBoneName, position)) return position;
  }
  if (projectileBone != nullptr && skeletonAnimation != nullptr) return skeletonAnimation->BoneWorldPosition(*projectileBone);
  return CharacterLook::GetProjectileStartPosition(isRight, forceRange);
}

platform::Vector3 NPCLook::GetEffectTargetPosition(std::string_view baseBoneName) {
  platform::Vector3 position;
  if (skeletonAnimation != nullptr && skeletonAnimation->TryGetBoneWorldPosition(std::string(baseBoneName), position))
    return position;
  // A missing bone falls back to the look's own position, and a look without a node to the origin.
  return node() != nullptr ? node()->position() : platform::Vector3::zero();
}

// Undoes what LoadSkins linked, while the registered listeners stay. The bone pointer is dropped
// because it points into the skeleton that the next load replaces.
void NPCLook::Clear() {
  lastClipName.clear();
  skillAction = SkillActionType::None;
  accumulatedTime = 0.0f;
  projectileBone = nullptr;
  subscribedState_ = nullptr;
  if (skeletonAnimation == nullptr) return;
  skeletonAnimation->ClearState();
  skeletonAnimation->skeletonDataAsset = nullptr;
  ShowSkeleton(false);
}

void NPCLook::SetAlpha(float alpha) {
  platform::Color color = SpineExtension::GetColor(skeletonAnimation);
  color.a = alpha;
  SpineExtension::SetColor(skeletonAnimation, color);
}

bool NPCLook::SetDeathAlpha(float elapsed) {
  // Without keys or a positive time the alpha is left untouched, and this test also prevents a
  // division by zero below.
  if (deathAlphaCurve.keys().empty() || deathAlphaTime <= 0.0f) return false;
  // The curve runs over normalised time: 0.5 s into a fade of 2 s reads it at 0.25.
  const float alpha = deathAlphaCurve.Evaluate(elapsed / deathAlphaTime);
  SetAlpha(alpha);
  return alpha > 0.0f;
}

void NPCLook::OnAnimationEvent(platform::TrackEntry*, const platform::SkeletonEvent& event) {
  // Iterates over a copy, so a listener may add or remove listeners during the event; such a
  // change takes effect from the next event.
  for (const AnimationEventListener& listener : std::vector<AnimationEventListener>(onAnimationEvent))
    listener(MainType::HandRight, event, skillAction);
  // Cleared only after the listeners have seen it, so later events of the same clip report None.
  if (event.name == "attack_damage") skillAction = SkillActionType::None;
}
