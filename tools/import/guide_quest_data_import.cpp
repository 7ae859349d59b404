/*
 * Registers the guide quest table with the shared import from origin rows, instantiated for this
 * table's origin and asset types.
 */
#include "data/guide_quest_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::GuideQuestData;
using ZELRA::Data::GuideQuestDataTableAsset;
using ZELRA::Data::OriginGuideQuestData;

}  // namespace

void RegisterGuideQuestImporters() {
  TableImporters::Register<GuideQuestDataTableAsset,
                           &row_import::ImportRowsFromOrigins<OriginGuideQuestData, GuideQuestDataTableAsset>>();
}
