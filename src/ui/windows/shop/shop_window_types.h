#pragma once
// Registers the shop and summon windows and their widgets under their type names for templates,
// and the bottom menu's creations of the two windows.
void RegisterShopWindowTypes();
