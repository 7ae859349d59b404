#pragma once
// Registers the skill windows and their widgets under their type names for templates, and the
// bottom menu's creation of the skill window.
void RegisterGrowthWindowTypes();
