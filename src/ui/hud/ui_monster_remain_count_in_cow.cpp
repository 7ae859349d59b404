/*
 * Adds the run's experience total to the shared counters. Refresh and each monster death let the
 * base class do its part first, then read the total afresh from the Cow world and write it to the
 * label.
 */
#include "ui/hud/ui_monster_remain_count_in_cow.h"

#include <algorithm>
#include <limits>

#include "battle/characters/character.h"
#include "battle/world/modes/cow/cow_dungeon.h"
#include "core/string_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_parts.h"

void UIMonsterRemainCountInCow::OnCreate(GameScene* scene) {
  UIMonsterRemainCountInMode::OnCreate(scene);
  FindCounterParts();
  totalExpCountLabel = UI::FindPart<platform::Label>(node(), "TotalExp/Count");
  totalExpLayoutSorter = UI::FindPart<UILayoutSorter>(node(), "TotalExp");
}

bool UIMonsterRemainCountInCow::IsModeWorld(const World* candidate) const {
  return dynamic_cast<const CowDungeon*>(candidate) != nullptr;
}

CowDungeon* UIMonsterRemainCountInCow::CowWorld() const { return static_cast<CowDungeon*>(CurrentModeWorld()); }

void UIMonsterRemainCountInCow::Refresh() {
  UIMonsterRemainCountInMode::Refresh();
  RefreshCounters();
  RefreshTotalExpCountText();
}

void UIMonsterRemainCountInCow::OnDeathMonster(Character* character) {
  if (character == nullptr || character->Type() != CharacterType::Monster) return;
  UIMonsterRemainCountInMode::OnDeathMonster(character);
  RefreshTotalExpCountText();
}

// Needs a living StringManager, which RefreshTotalExpCountText checks before calling.
std::string UIMonsterRemainCountInCow::ExpText(uint64_t totalExp) {
  StringManager* strings = StringManager::Instance();
  constexpr uint64_t kInt32Max = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  // 2,147,483,647 is the last total to take the 32-bit form; one more goes on to the 64-bit one,
  // as narrowing it would turn it negative.
  if (totalExp <= kInt32Max) return strings->GetDigtStringWithComma(static_cast<int32_t>(totalExp));
  constexpr uint64_t kInt64Max = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // Totals beyond the signed 64-bit range are held at its maximum, again to avoid a negative
  // number.
  return strings->GetDigtStringWithComma(static_cast<int64_t>(std::min(totalExp, kInt64Max)));
}

void UIMonsterRemainCountInCow::RefreshTotalExpCountText() {
  const CowDungeon* cow = CowWorld();
  if (totalExpCountLabel == nullptr || cow == nullptr || !StringManager::HasInstance()) return;
  totalExpCountLabel->SetText(ExpText(cow->TotalExp()));
  // Comes after SetText, so that the group is arranged around the new text.
  if (totalExpLayoutSorter != nullptr) totalExpLayoutSorter->Refresh();
}
