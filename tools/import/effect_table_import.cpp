/*
 * Registers the effect table, naming no import function for it.
 */
#include "battle/characters/effect_table.h"
#include "data/table/table_importers.h"

void RegisterEffectTableImporters() { TableImporters::Register<Game::Effect::EffectTableInAsset>(); }
