#pragma once
// The rankings; the game server knows them by name.

enum class RankType : int {
  None = 0,
  level = 1,
  combat = 2,
  dragontw = 3,
  dragonlw = 4,
  dragonrw = 5,
};
