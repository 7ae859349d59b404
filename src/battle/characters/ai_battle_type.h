#pragma once
// How a character fights on its own: not at all, automatically, or holding its place.

enum class AIBattleType : int {
  None = 0,
  AutoBattle = 1,
  Hold = 2,
};
