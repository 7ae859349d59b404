#pragma once
// The player's hero character takes up stat changes of its data (new items, new pets).
class HeroData;

namespace HeroCharacterStats {

// When the hero's own character is in play: refreshes its stats and marks the user-sheet
// combatPower for saving when the combat power moved. True when it moved.
bool RefreshByStatChange(HeroData& hero);

}  // namespace HeroCharacterStats
