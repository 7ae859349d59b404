/*
 * Registers the daily mission table without a row function of its own.
 */
#include "data/mission_daily_data.h"
#include "data/table/table_importers.h"

void RegisterMissionDailyImporters() { TableImporters::Register<ZELRA::Data::MissionDailyDataTableAsset>(); }
