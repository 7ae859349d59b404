#pragma once
// Registers the battle HUD's components under their type names for templates:
//   CommonTopWidget     dropGetEvent
//   AlertText           textPath, iconPath (a line of UIAlert's toasts)
//   SleepingModeCanvas  operations OnClickOther, OnReleaseBlack
//   SleepingModeWindow
//   UIMonsterRemainCount  onClickSpawnBoss, deathEvent (channel keys); operations OnClickSpawnBoss,
//                         OnToggleAutoSpawn(bool)
//   UIBossStatus          hitEvent, deathEvent (channel keys)
//   UIMultiColorHpBar     colorCount, playTime
//   UICharacterDirector
//   MapNameWindow         closeOnTweenEnd
void RegisterHudComponentTypes();
