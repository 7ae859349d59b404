#pragma once
// The player's hero character takes up stat changes of its data (new items, new pets, a switch).
class HeroData;

namespace HeroCharacterStats {

// When the player's hero character is in play (and, when `hero` is given, its data is that hero):
// refreshes its stats, with its look and controllers too when `equipChanged` (a worn item left),
// and marks the user-sheet combatPower for saving when the combat power moved. True when it moved.
bool RefreshMyCharacter(const HeroData* hero, bool equipChanged = false);

}  // namespace HeroCharacterStats
