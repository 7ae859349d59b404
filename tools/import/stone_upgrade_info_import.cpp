/*
 * Registers the stone upgrade and stone level-up tables without row functions of their own.
 */
#include "data/stone_upgrade_info.h"
#include "data/table/table_importers.h"

void RegisterStoneUpgradeImporters() {
  TableImporters::Register<ZELRA::Data::StoneUpgradeTableAsset>();
  TableImporters::Register<ZELRA::Data::Stone::StoneLevelUpTableAsset>();
}
