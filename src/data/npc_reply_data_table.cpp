/*
 * Groups parsed CSV lines into one shared row per NPC name, then fills the asset's list from the
 * finished rows. GetKey gives each name a number and remembers it in keyTable, which is emptied
 * together with idGenerator after each successful parse. A reload thus starts with no remembered
 * names.
 */
#include "data/npc_reply_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/row_import.h"

int32_t NpcReplyDataTableAsset::GetKey(NpcReplyData& row) {
  if (const auto it = keyTable.find(row.name); it != keyTable.end()) return it->second;
  const int32_t id = idGenerator.GenerateNewID(row.name);
  keyTable.emplace(row.name, id);
  return id;
}

void NpcReplyDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginNpcReplyData>> origins;
  // A failed parse returns before anything is cleared, so the earlier list and remembered ids
  // stay.
  if (!CSVReader::TryParseList(origins, textAsset)) return;
  keyTable.clear();
  idGenerator.Clear();
  std::vector<std::shared_ptr<NpcReplyData>> rows;
  std::unordered_map<std::string, NpcReplyData*> byName;
  for (const auto& origin : origins) {
    if (const auto it = byName.find(origin->name); it != byName.end()) {
      // Later lines of a name add their talk entry even when its tag is empty.
      it->second->talk_info.emplace_back(origin->chat_tag, origin->chat_sound_1, origin->chat_sound_2);
      continue;
    }
    auto row = std::make_shared<NpcReplyData>();
    row->job_name = origin->job_name;
    row->name = origin->name;
    row->quick_move = origin->quick_move;
    if (!origin->chat_tag.empty()) row->talk_info.emplace_back(origin->chat_tag, origin->chat_sound_1, origin->chat_sound_2);
    // The raw pointer must be taken before the move below; it stays valid because rows keeps the
    // object alive while later lines are merged.
    byName.emplace(row->name, row.get());
    rows.push_back(std::move(row));
  }
  list.clear();
  list.reserve(rows.size());
  for (auto& row : rows) list.push_back(row_import::MakeEntry(*this, std::move(row)));
  LogUtil::Log("Load Success!!!");
}
