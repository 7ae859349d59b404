#pragma once
// Registers the battle HUD's components under their type names for templates:
//   CommonTopWidget     dropGetEvent
//   AlertText           textPath, iconPath (a line of UIAlert's toasts)
//   SleepingModeCanvas
void RegisterHudComponentTypes();
