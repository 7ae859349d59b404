#include <memory>
#include <vector>

#include "core/log_util.h"
#include "data/guide_quest_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::GuideQuestData;
using ZELRA::Data::GuideQuestDataTableAsset;
using ZELRA::Data::OriginGuideQuestData;

void ImportGuideQuests(GuideQuestDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginGuideQuestData>(
          asset, textAsset, [](const OriginGuideQuestData& o) { return std::make_shared<GuideQuestData>(o); }, lines))
    return;
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterGuideQuestImporters() {
  TableImporters::Register<GuideQuestDataTableAsset, &ImportGuideQuests>();
}
