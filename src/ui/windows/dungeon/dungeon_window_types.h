#pragma once
// Registers the dungeon windows under their type names for templates:
//   OfflineRewardPopup
void RegisterDungeonWindowTypes();
