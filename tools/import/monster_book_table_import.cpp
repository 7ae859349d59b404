/*
 * Registers the monster book table without a row function of its own.
 */
#include "data/monster_book_table.h"
#include "data/table/table_importers.h"

void RegisterMonsterBookImporters() { TableImporters::Register<MonsterBookTableInAsset>(); }
