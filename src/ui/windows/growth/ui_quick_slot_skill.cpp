/*
 * Draws one quick slot: the equipped skill's icon, the lock, the weapon ban and the cooldown.
 * Refresh looks the skill up by hero level and slot index and stores the full cooldown of an open
 * slot, and RefreshCooltime divides the remaining time by it. Once nothing remains, EmptyCooltime
 * hides the cover and label and disables the component, after which RefreshCooltime returns at
 * once until something enables it.
 */
#include "ui/windows/growth/ui_quick_slot_skill.h"

#include <cmath>
#include <string>

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "battle/combat/cooltime_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

void UIQuickSlotSkill::Awake() {
  icon = UI::FindPart<platform::Image>(node(), "Icon");
  lockObj = UI::FindNode(node(), "Lock");
  lockLevelLabel = UI::FindPart<platform::Label>(node(), "Lock/Level");
  cooltimeCorverImg = UI::FindPart<platform::Image>(node(), "Cover");
  cooltimeLabel = UI::FindPart<platform::Label>(node(), "CoolLabel");
  bannedImg = UI::FindPart<platform::Image>(node(), "Banned");
}

void UIQuickSlotSkill::Refresh(HeroData* heroData) {
  // With no hero the slot keeps what it last showed.
  if (heroData == nullptr) return;
  const int level = heroData->level;
  data_ = heroData->activeSkill.GetEquipSlotSkill(level, index);
  if (icon != nullptr) {
    const ActiveSkillInfo* info = data_ != nullptr ? data_->Info() : nullptr;
    ResourceManager* resources = ResourceManager::Instance();
    icon->SetSprite(info != nullptr && resources != nullptr ? resources->GetUISprite(info->icon) : nullptr);
    // An empty slot shows its frame, not a blank picture.
    UI::SetPartActive(icon, data_ != nullptr);
  }
  isLock_ = !ActiveSkillinventory::IsOpenSlot(level, index);
  if (lockObj != nullptr) lockObj->SetActive(isLock_);
  if (isLock_) {
    if (lockLevelLabel != nullptr) lockLevelLabel->SetText("lv" + std::to_string(ActiveSkillinventory::GetSlotLevel(index)));
    UI::SetPartActive(bannedImg, false);
  } else {
    // The full cooldown is the divisor in RefreshCooltime, and 0 for an empty slot sends that
    // method to EmptyCooltime.
    cooltime = data_ != nullptr ? heroData->GetActiveSkillCooltime(data_) : 0.0f;
    UI::SetPartActive(bannedImg, data_ != nullptr && !heroData->IsAvaliableWeaponInUseActiveSKill(data_->no));
  }
  RefreshCooltime();
}

void UIQuickSlotSkill::OnUpdate(float deltaTime, bool skillLock) {
  (void)deltaTime;
  (void)skillLock;
  // The remaining time is read afresh from CooltimeManager, so deltaTime is not needed for
  // counting down.
  RefreshCooltime();
}

void UIQuickSlotSkill::RefreshCooltime() {
  if (!enabled()) return;
  const Hero* hero = CharacterManager::MyCharacter.Get();
  // A zero cooldown has to leave here, before the division below.
  if (cooltime == 0.0f || hero == nullptr) {
    EmptyCooltime();
    return;
  }
  const CooltimeManager* cooltimes = CooltimeManager::HasInstance() ? CooltimeManager::Instance() : nullptr;
  const float remaining = cooltimes != nullptr ? cooltimes->GetRemainSkillCooltime(hero, data_) : 0.0f;
  // The cover shows the share still to wait: 3 left of 12 gives a fill of 0.25.
  if (cooltimeCorverImg != nullptr) cooltimeCorverImg->SetFillAmount(remaining / cooltime);
  if (cooltimeLabel != nullptr) {
    const HeroData* current = GameContext::GetCurrentHeroData();
    // The short form rounds up, so 2.3 reads 3 and a running cooldown does not read 0; the other
    // form reads 2.30. With no current hero the short form is used.
    const bool simply = current == nullptr || current->optionInfo.EnableSimplySkillCool();
    cooltimeLabel->SetText(simply ? core::Format("{0}", static_cast<int>(std::ceil(remaining)))
                                  : core::Format("{0:0.00}", remaining));
  }
  if (remaining <= 0.0f) {
    EmptyCooltime();
    return;
  }
  UI::SetPartActive(cooltimeCorverImg, true);
  UI::SetPartActive(cooltimeLabel, true);
}

void UIQuickSlotSkill::EmptyCooltime() {
  if (cooltimeCorverImg != nullptr) {
    cooltimeCorverImg->SetFillAmount(0.0f);
    UI::SetPartActive(cooltimeCorverImg, false);
  }
  if (cooltimeLabel != nullptr) {
    cooltimeLabel->SetText("");
    UI::SetPartActive(cooltimeLabel, false);
  }
  SetEnabled(false);
}

void UIQuickSlotSkill::OnClick() {
  // A copy, so a listener may change onClick while the loop runs.
  const std::vector<std::function<void(UIQuickSlotSkill*)>> listeners = onClick;
  for (const auto& listener : listeners)
    if (listener) listener(this);
}
