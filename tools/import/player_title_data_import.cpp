/*
 * Registers the player title table without a row function of its own.
 */
#include "data/player_title_data.h"
#include "data/table/table_importers.h"

void RegisterPlayerTitleImporters() { TableImporters::Register<PlayerTitleDataTableAsset>(); }
