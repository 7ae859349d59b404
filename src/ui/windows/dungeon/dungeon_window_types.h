#pragma once
// Registers the dungeon windows under their type names for templates:
//   OfflineRewardPopup, DungeonWindow (and the bottom menu's Dungeon entry), ModeMapButton,
//   MonsterIcon, UISpawnMonsters and its five variants, UIModeRewardIcon, UIModeRewards, the sweep
//   result windows (Chaos, Cow, Dokkebe, Dragon, GoldCave QuickClearWindow)
void RegisterDungeonWindowTypes();
