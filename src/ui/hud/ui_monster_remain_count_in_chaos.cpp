/*
 * Draws the kill bar and the monsters left in a Chaos run. Refresh shows the progress group and
 * fills it from the map data and kill record; each monster death redraws bar and label. A spawned
 * boss hides the whole group, which stays hidden until the next Refresh.
 */
#include "ui/hud/ui_monster_remain_count_in_chaos.h"

#include "battle/characters/character.h"
#include "battle/world/map_info.h"
#include "battle/world/modes/chaos/chaos_dungeon.h"
#include "battle/world/monster_data.h"
#include "core/string_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

void UIMonsterRemainCountInChaos::OnCreate(GameScene* scene) {
  UIMonsterRemainCountInMode::OnCreate(scene);
  progressRoot = UI::FindNode(node(), "ProgressRoot");
  remainCountLabel = UI::FindPart<platform::Label>(node(), "ProgressRoot/RemainCount");
}

bool UIMonsterRemainCountInChaos::IsModeWorld(const World* candidate) const {
  return dynamic_cast<const ChaosDungeon*>(candidate) != nullptr;
}

// The unchecked cast relies on CurrentModeWorld handing out only a world that IsModeWorld accepts.
ChaosDungeon* UIMonsterRemainCountInChaos::ChaosWorld() const { return static_cast<ChaosDungeon*>(CurrentModeWorld()); }

void UIMonsterRemainCountInChaos::Refresh() {
  UIMonsterRemainCountInMode::Refresh();
  if (progressRoot != nullptr) progressRoot->SetActive(true);
  SetProgress(KillProgress(), false);
  RereshRemainCountText();
  RefreshCountDown();
}

void UIMonsterRemainCountInChaos::RereshRemainCountText() {
  if (remainCountLabel == nullptr) return;
  // With a maximum of 100 and 97 kills, "3" follows the text. A reached maximum, or no map data
  // (counted as 0), blanks the label.
  const int32_t left = (mapData != nullptr ? mapData->monster_max : 0) - KillCount();
  if (left < 1 || !StringManager::HasInstance()) {
    remainCountLabel->SetText("");
    return;
  }
  remainCountLabel->SetText(StringManager::Instance()->GetText("reach_text") + std::to_string(left));
}

void UIMonsterRemainCountInChaos::OnSpawnCharacter(Character* character) {
  if (character == nullptr || character->Type() != CharacterType::Monster || progressRoot == nullptr) return;
  // Data that is not MonsterData gives null here and leaves the group as it is, like an ordinary
  // monster.
  const auto* data = dynamic_cast<const MonsterData*>(character->Data);
  if (data != nullptr && data->IsBoss()) progressRoot->SetActive(false);
}

void UIMonsterRemainCountInChaos::OnDeathMonster(Character* character) {
  if (character == nullptr || character->Type() != CharacterType::Monster) return;
  SetProgress(KillProgress(), true);
  RereshRemainCountText();
}

std::string UIMonsterRemainCountInChaos::GiveupSubTextName() const {
  return mapData != nullptr ? mapData->GetMapName() : std::string();
}
