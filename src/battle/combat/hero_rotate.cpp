/*
 * Gives the shared rotation the hero's own parts: the right hand's bone to turn, the weapon trail
 * and the skill projectile. StartAnimation halts the hand's clip and starts the trail, OnUpdate
 * keeps the trail going while the base rotation runs, and ReleaseHand undoes both. OnExit and
 * Clear each go through ReleaseHand before the base class.
 */
#include "battle/combat/hero_rotate.h"

#include "battle/characters/character.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/combat/hero_dash.h"
#include "battle/combat/projectile_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"

namespace {

// Null without an owner, a HeroLook or a main weapon part; the trail is then built without a
// sprite.
platform::SpriteRenderer* MainWeaponSprite(const Character* owner) {
  auto* look = owner != nullptr ? dynamic_cast<HeroLook*>(owner->Look()) : nullptr;
  HeroEquipParts* weapon = look != nullptr ? look->GetEquipSlot(LookType::WeaponMain) : nullptr;
  return weapon != nullptr ? weapon->spriteRederer : nullptr;
}

}  // namespace

HeroRotate::HeroRotate(CharacterActionController* controller)
    : CharacterRotate(controller),
      rightHands(FindRightHands(Owner())),
      swingFxBehaviour(Owner(), MainWeaponSprite(Owner()), true, false, TRAIL_MARGIN, [this] {
        // The lambda reads rightHands each time the trail asks for a position, and gives the zero
        // point when there is no hand.
        return rightHands != nullptr ? rightHands->GetRoteateBonePosition() : platform::Vector3::zero();
      }) {
  swingFxBehaviour.SetEmitTerm(WeaponSwingBehaviour::ROTATE_EMIT_TERM);
}

platform::Bone* HeroRotate::GetRotateBone() { return rightHands != nullptr ? rightHands->RotateBone : nullptr; }

void HeroRotate::Refresh() {
  CharacterRotate::Refresh();
  const Character* owner = Owner();
  // The trail rests until a spin starts it: not emitting, timers cleared and no speed; it may
  // play only with a weapon worn.
  swingFxBehaviour.Refresh(owner != nullptr && owner->Data != nullptr
                               ? owner->Data->GetEquipItem(static_cast<int>(EquipSlot::Weapon))
                               : nullptr);
  swingFxBehaviour.SetAnimationSpeed(0.0f);
}

// The pause lasts until ReleaseHand resumes the hand, so a new way of ending the spin has to call
// that too or the hand stays frozen.
void HeroRotate::StartAnimation() {
  if (rightHands != nullptr) {
    rightHands->ClearAnimation();
    rightHands->PauseAnimation();
    rightHands->ResetAim();
  }
  swingFxBehaviour.Start(1.0f, true);
}

// Returns -1 when nothing can be created: no hero data, a skill number the hero does not have, no
// skill info or no ProjectileManager. Otherwise the result is the one from CreateSkillProjectile.
int32_t HeroRotate::CreateProjectile(const RotateData& data) {
  const HeroData* hero = Owner() != nullptr ? Owner()->GetData<HeroData>() : nullptr;
  ActiveSkillData* skill = nullptr;
  if (hero == nullptr || !hero->activeSkill.TryGetValue(data.skillNo, skill) || skill == nullptr) return -1;
  const ActiveSkillInfo* info = skill->Info();
  if (info == nullptr || !ProjectileManager::HasInstance()) return -1;
  return ProjectileManager::Instance()->CreateSkillProjectile(data.hitData, info->projectile_name, data.weaponFxName, false,
                                                              0.0f, *skill);
}

void HeroRotate::ResetRoateBone() {
  if (rightHands != nullptr) rightHands->ResetRotate();
}

bool HeroRotate::OnUpdate(float deltaTime) {
  const bool running = CharacterRotate::OnUpdate(deltaTime);
  // The trail is not advanced on the step in which the rotation ends.
  if (running) swingFxBehaviour.OnUpdate(deltaTime);
  return running;
}

// Shared by OnExit and Clear. It can run without a spin having started, so it has to tolerate a
// trail that is not playing and a missing hand.
void HeroRotate::ReleaseHand() {
  swingFxBehaviour.Stop(false);
  if (rightHands != nullptr) {
    rightHands->ResumeAnimation();
    rightHands->OnExitAttackAction(true);
  }
}

void HeroRotate::OnExit() {
  ReleaseHand();
  CharacterRotate::OnExit();
}

void HeroRotate::Clear() {
  ReleaseHand();
  CharacterRotate::Clear();
}
