/*
 * Adds the automatic-use mark, empty look and busy overlay to the base skill cell. Awake links the
 * parts, Refresh redraws them for the slot's skill, and OnUpdate then advances the cooldown and
 * passes the lock state to SetUseLock.
 */
#include "ui/hud/ui_quick_slot_skill_button.h"

#include "resources/resource_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_tween_animation.h"

void UIQuickSlotSkillButton::Awake() {
  UIQuickSlotSkill::Awake();
  autoObj = UI::FindNode(node(), "Auto");
  emptyObj = UI::FindNode(node(), "Empty");
  frameImamge = UI::FindPart<platform::Image>(node(), "Frame");
  skillUseLockObj = UI::FindPart<platform::Image>(node(), "UseLock");
  if (skillUseLockObj != nullptr) lockAnimation = skillUseLockObj->GetComponent<UI::UITweenAnimation>();
}

void UIQuickSlotSkillButton::Refresh(HeroData* heroData, bool isAutoBattle) {
  UIQuickSlotSkill::Refresh(heroData);
  if (heroData == nullptr) return;
  if (autoObj != nullptr) {
    // Data is tested before its number is read; the mark needs auto battle, a skill usable with
    // the weapon and automatic use on for this slot.
    autoObj->SetActive(isAutoBattle && data_ != nullptr && heroData->IsAvaliableWeaponInUseActiveSKill(data_->no) &&
                       heroData->activeSkill.IsAutoUse(heroData->level, index));
  }
  if (emptyObj != nullptr) emptyObj->SetActive(data_ == nullptr);
  if (frameImamge != nullptr) {
    ResourceManager* resources = ResourceManager::Instance();
    const std::string& name = data_ != nullptr ? frameEquip : frameEmpty;
    // An unset sprite name or absent resource manager clears the frame's sprite.
    frameImamge->SetSprite(resources != nullptr && !name.empty() ? resources->GetUISprite(name) : nullptr);
  }
  // Flag and overlay are reset together, so the next SetUseLock(true) counts as a change and shows
  // the overlay again.
  skillUseLock = false;
  UI::SetPartActive(skillUseLockObj, false);
  // The base refresh drew nothing while the ticking was off (after the last cool-down ended), so
  // a refresh after a use shows its cool-down at once.
  RefreshCooltimeFroce();
}

void UIQuickSlotSkillButton::OnUpdate(float deltaTime, bool skillLock) {
  (void)deltaTime;
  RefreshCooltime();
  SetUseLock(skillLock);
}

void UIQuickSlotSkillButton::SetUseLock(bool isLock) {
  // OnUpdate calls this with the current state each time; skipping equal states keeps the tween
  // from restarting.
  if (data_ == nullptr || skillUseLock == isLock) return;
  UI::SetPartActive(skillUseLockObj, isLock);
  if (isLock && lockAnimation != nullptr && lockAnimation->CreateTween()) lockAnimation->Goto(0.0f);
  skillUseLock = isLock;
}

void UIQuickSlotSkillButton::RefreshCooltimeFroce() {
  SetEnabled(true);
  RefreshCooltime();
}
