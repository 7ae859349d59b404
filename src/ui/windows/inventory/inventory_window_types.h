#pragma once
// Registers the inventory and item windows and their widgets under their type names for templates.
void RegisterInventoryWindowTypes();
