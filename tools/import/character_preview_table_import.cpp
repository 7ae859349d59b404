/*
 * Registers the character preview table, naming no import function for it.
 */
#include "data/character_preview_table.h"
#include "data/table/table_importers.h"

void RegisterCharacterPreviewImporters() { TableImporters::Register<CharacterPreviewTable>(); }
