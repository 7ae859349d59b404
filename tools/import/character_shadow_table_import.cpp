/*
 * Registers the character shadow table, naming no import function for it.
 */
#include "data/character_shadow_table.h"
#include "data/table/table_importers.h"

void RegisterCharacterShadowImporters() { TableImporters::Register<CharacterShadowTableAsset>(); }
