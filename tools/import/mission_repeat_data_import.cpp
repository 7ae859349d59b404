/*
 * Registers the repeat mission table without a row function of its own.
 */
#include "data/mission_repeat_data.h"
#include "data/table/table_importers.h"

void RegisterMissionRepeatImporters() { TableImporters::Register<ZELRA::Data::MissionRepeatDataTableAsset>(); }
