/*
 * Fits the shared mode HUD to the Dokkebe world: creation and refresh run the base class first and
 * then its counters, and giving up is judged by the hero's mode record.
 */
#include "ui/hud/ui_monster_remain_count_in_dokkebe.h"

#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"

using ZELRA::Dokkebe::DokkebeDungeon;

bool UIMonsterRemainCountInDokkebe::IsModeWorld(const World* candidate) const {
  return dynamic_cast<const DokkebeDungeon*>(candidate) != nullptr;
}

DokkebeDungeon* UIMonsterRemainCountInDokkebe::DokkebeWorld() const {
  return static_cast<DokkebeDungeon*>(CurrentModeWorld());
}

void UIMonsterRemainCountInDokkebe::OnCreate(GameScene* scene) {
  UIMonsterRemainCountInMode::OnCreate(scene);
  FindCounterParts();
}

void UIMonsterRemainCountInDokkebe::Refresh() {
  UIMonsterRemainCountInMode::Refresh();
  RefreshCounters();
}

bool UIMonsterRemainCountInDokkebe::RefusesGiveup() const {
  // Read afresh: the record may have changed since the last refresh.
  const HeroData* hero = Hero();
  // Without a hero or a record giving up is not refused; a single recorded kill is enough to
  // refuse it.
  const ModeClearData* record = hero != nullptr ? hero->modeProgress.Current() : nullptr;
  return record != nullptr && record->killCount > 0;
}
