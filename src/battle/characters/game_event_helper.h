#pragma once
// Packs two ints into the pair channel's payload and reads them back: a character's runtime id with
// a value (MP use, recovery, buffs, skill use), or a ranking with a rank.
#include "core/game_event_channels.h"
#include "ui/windows/meta/rank_type.h"

class Character;

class GameEventHelper {
 public:
  GameEventHelper() = delete;

  // Nothing without a channel or an owner; otherwise raises (owner's runtime id, value).
  static void Raise(GameEventVector2Int* param, const Character* owner, int value);
  static int GetTargetID(platform::Vector2Int value) { return value.x; }
  static int GetValue(platform::Vector2Int value) { return value.y; }

  // Nothing without a channel; otherwise raises (rank type, rank).
  static void Raise(GameEventVector2Int* param, RankType rankType, int rank);
  static RankType GetRankType(platform::Vector2Int value) { return static_cast<RankType>(value.x); }
  static int GetRank(platform::Vector2Int value) { return value.y; }
};
