/*
 * Follows one boss through channel events and a per-frame tick. OnCreate finds the parts and binds
 * the channels, Refresh picks the boss and fills the labels and bar, and the hit and death
 * handlers then only move the bar. The `boss` reference is the state they share: while it
 * resolves, OnUpdate keeps the status open, and once it is empty the status lasts only until the
 * bar stops playing.
 */
#include "ui/hud/ui_boss_status.h"

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/monster.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_type.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_multi_color_hp_bar.h"

void UIBossStatus::OnCreate(GameScene* scene) {
  UIFloatingWdget::OnCreate(scene);
  if (bossNameLabel == nullptr) bossNameLabel = UI::FindPart<platform::Label>(node(), "Name");
  if (battleCombatLabel == nullptr) battleCombatLabel = UI::FindPart<platform::Label>(node(), "Combat");
  if (hpBar == nullptr) hpBar = UI::FindPart<UIMultiColorHpBar>(node(), "HpBar");
  // Bound once: a status is created again for each boss.
  if (!channels.empty()) return;
  // The listeners hold an ObjectRef and test it on each event, so they do not depend on a bare
  // `this` staying valid.
  const platform::ObjectRef<UIBossStatus> self(this);
  channels.Listen<ProjectileHitData>(node(), hitEventKey, "hit_listener", [self](ProjectileHitData hit) {
    if (UIBossStatus* status = self.Get()) status->OnHitMonster(hit);
  });
  channels.Listen<Character*>(node(), deathEventKey, "death_listener", [self](Character* character) {
    if (UIBossStatus* status = self.Get()) status->OnDeath(character);
  });
}

void UIBossStatus::Refresh(const std::any& uiData) {
  UIFloatingWdget::Refresh(uiData);
  // Forgotten before the payload is checked, so a wrong payload cannot leave the previous boss
  // being followed.
  boss.Reset();
  const auto* data = std::any_cast<BossUIData>(&uiData);
  if (data == nullptr) return;
  Monster* found = CharacterManager::HasInstance()
                       ? CharacterManager::Instance()->Get<Monster>(data->runtimeId, true)
                       : nullptr;
  boss = platform::ObjectRef<Monster>(found);
  // Both values are the maximum HP from the payload. The boss's current HP reaches the bar only
  // with its next hit.
  if (hpBar != nullptr) hpBar->Init(data->hp, data->hp);
  StringManager* texts = StringManager::Instance();
  if (bossNameLabel != nullptr) {
    std::string name;
    // A level above 0 is put on its own line over the name; otherwise the name stands alone.
    if (data->level > 0) name = texts->GetText("nlevel", false, {std::to_string(data->level)}) + "\n";
    bossNameLabel->SetText(name + texts->GetText(data->name));
  }
  if (battleCombatLabel != nullptr)
    battleCombatLabel->SetText(texts->GetText("combat") + " : " + texts->GetDigitStringWithUnit(data->combat, 2));
  if (found == nullptr) {
    if (hpBar != nullptr) hpBar->SetAnimation(0);
    boss.Reset();
  }
}

void UIBossStatus::OnHitMonster(const ProjectileHitData& hit) {
  Monster* followed = boss.Get();
  // The channel carries hits on other monsters too, so the target's runtime id decides. A hit
  // without a result is ignored.
  if (followed == nullptr || hit.targetID != followed->RuntimeID() || !hit.result.has_value()) return;
  const CharacterRuntimeStat* stat = followed->RuntimeStat();
  // The HP is read from the monster's stat instead of subtracting the hit's damage, so a skipped
  // event causes no lasting drift. The fraction is dropped: 12.7 is shown as 12.
  if (hpBar != nullptr && stat != nullptr) hpBar->SetAnimation(MathHelper::FloorToLong(stat->Get(StatType::HP)));
}

void UIBossStatus::OnDeath(Character* character) {
  Monster* followed = boss.Get();
  if (followed == nullptr || character == nullptr || character->Type() != CharacterType::Monster ||
      character->RuntimeID() != followed->RuntimeID())
    return;
  // Reset before the drain starts: from here OnHitMonster returns early, so a late hit cannot move
  // the bar away from 0.
  boss.Reset();
  if (hpBar != nullptr) hpBar->SetAnimation(0);
}

bool UIBossStatus::OnUpdate(float deltaTime) {
  const bool finished = UIFloatingWdget::OnUpdate(deltaTime);
  // Ticked before the checks below, so IsPlaying answers for this frame.
  if (hpBar != nullptr) hpBar->OnUpdate(deltaTime);
  if (finished) return true;
  if (boss.Get() != nullptr) return false;
  // With no boss left, the status is finished only when the bar has ended its animation, which
  // lets the drain to 0 be seen.
  return hpBar == nullptr || !hpBar->IsPlaying();
}

void UIBossStatus::OnClose() {
  boss.Reset();
  UIFloatingWdget::OnClose();
}
