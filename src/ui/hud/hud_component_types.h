#pragma once
// Registers the battle HUD's components under their type names for templates.
void RegisterHudComponentTypes();
