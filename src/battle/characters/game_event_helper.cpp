/*
 * Sends an id or ranking together with a number as one pair, and does nothing when there is no
 * channel to raise.
 */
#include "battle/characters/game_event_helper.h"

#include "battle/characters/character.h"

void GameEventHelper::Raise(GameEventVector2Int* param, const Character* owner, int value) {
  if (param == nullptr || owner == nullptr) return;
  param->Raise(platform::Vector2Int(owner->RuntimeID(), value));
}

void GameEventHelper::Raise(GameEventVector2Int* param, RankType rankType, int rank) {
  if (param == nullptr) return;
  param->Raise(platform::Vector2Int(static_cast<int>(rankType), rank));
}
