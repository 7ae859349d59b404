/*
 * Registers the stone shop table without a row function of its own.
 */
#include "data/stone_shop_info.h"
#include "data/table/table_importers.h"

void RegisterStoneShopImporters() { TableImporters::Register<ZELRA::Data::StoneShopTableAsset>(); }
