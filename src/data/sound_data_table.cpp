/*
 * Turns a sound text asset into table rows and gives each sound name a remembered integer id.
 */
#include "data/sound_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/row_import.h"

int32_t SoundDataTableAsset::GetKey(SoundData& row) {
  if (const auto it = keyTable.find(row.name); it != keyTable.end()) return it->second;
  const int32_t id = idGenerator.GenerateNewID(row.name);
  keyTable.emplace(row.name, id);
  return id;
}

void SoundDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginSoundData>> origins;
  std::vector<int> lines;
  // Parsing fills locals first, so a failed parse returns with the earlier rows and ids still in
  // place.
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  keyTable.clear();
  idGenerator.Clear();
  list.clear();
  list.reserve(origins.size());
  for (const auto& origin : origins) list.push_back(row_import::MakeEntry(*this, origin->ToData()));
  ReportDuplicateKeys(lines, textAsset->name, "name");
  LogUtil::Log("Load Success!!!");
}
