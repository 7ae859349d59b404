#pragma once
// Every table asset type of the game, by the type name the asset catalogue stores. The game's loader
// and the data build both take their list of tables from here.
#include <string>
#include <vector>

// Registers every table asset type with the platform's asset types; safe to call again.
void RegisterTableAssetTypes();
// The registered table asset type names, in registration order.
const std::vector<std::string>& TableAssetTypeNames();
