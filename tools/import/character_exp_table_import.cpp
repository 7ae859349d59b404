/*
 * Registers the character experience table, naming no import function for it.
 */
#include "data/character_exp_table.h"
#include "data/table/table_importers.h"

void RegisterCharacterExpImporters() { TableImporters::Register<CharacterExpTableInAsset>(); }
