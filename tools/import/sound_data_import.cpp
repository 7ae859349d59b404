/*
 * Imports the sound table; ImportSounds parses the whole text before it clears anything, so a text
 * that does not parse leaves the old rows and keys in place.
 */
#include "data/sound_data.h"
#include "data/table/table_importers.h"

namespace {

// One row per line; the names' ids start afresh.
void ImportSounds(SoundDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginSoundData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  asset.keyTable.clear();
  asset.idGenerator.Clear();
  asset.list.clear();
  asset.list.reserve(origins.size());
  for (const auto& origin : origins) asset.list.push_back(row_import::MakeEntry(asset, origin->ToData()));
  // Each origin made one entry, so lines and asset.list match by index.
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "name");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterSoundDataImporters() { TableImporters::Register<SoundDataTableAsset, &ImportSounds>(); }
