#pragma once
// The NPC replies by NPC name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/npc_reply_data.h"
#include "data/table_asset.h"
#include "data/table_by_string_key.h"
#include "data/table_id_generator.h"

class NpcReplyDataTable : public TableByStringKey<NpcReplyData> {
 public:
  using TableByStringKey<NpcReplyData>::TableByStringKey;

  std::string GetStringKey(const NpcReplyData& row) const override { return row.name; }
  // The row of an NPC name, or null (no log).
  const NpcReplyData* GetValue(std::string_view key) const { return TryGetValue(key); }
};

class NpcReplyDataTableAsset : public TableAsset<NpcReplyData, NpcReplyDataTable> {
 public:
  std::unique_ptr<NpcReplyDataTable> CreateTable(int capacity) override {
    return std::make_unique<NpcReplyDataTable>(capacity);
  }
  // The id remembered for the row's name, else a new one from the name, remembered.
  int32_t GetKey(NpcReplyData& row) override;
  std::string GetAssetKey(NpcReplyData& row) override { return row.name; }
  // Merges the lines of one NPC name into one row, in the order of each name's first line.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginNpcReplyData::CSV_DATA.TableAddress; }

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};
