#include "data/npc_reply_data.h"

#include <unordered_map>

#include "data/table/table_importers.h"

namespace {

// Merges the lines of one NPC name into one row, in the order of each name's first line.
void ImportReplies(NpcReplyDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginNpcReplyData>> origins;
  if (!CSVReader::TryParseList(origins, textAsset)) return;
  asset.keyTable.clear();
  asset.idGenerator.Clear();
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
    byName.emplace(row->name, row.get());
    rows.push_back(std::move(row));
  }
  asset.list.clear();
  asset.list.reserve(rows.size());
  for (auto& row : rows) asset.list.push_back(row_import::MakeEntry(asset, std::move(row)));
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterNpcReplyImporters() { TableImporters::Register<NpcReplyDataTableAsset, &ImportReplies>(); }
