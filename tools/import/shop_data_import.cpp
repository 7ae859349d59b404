/*
 * Registers the shop data table without a row function of its own.
 */
#include "data/shop_data.h"
#include "data/table/table_importers.h"

void RegisterShopDataImporters() { TableImporters::Register<ShopDataTableAsset>(); }
