#pragma once
// The chat lines and voices of a town NPC, found by the NPC's name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"
#include "platform/data_asset.h"

class NpcReplyTalkInfo {
 public:
  NpcReplyTalkInfo() = default;
  // The sounds are kept only when not empty.
  NpcReplyTalkInfo(const std::string& talkId, const std::string& sound1, const std::string& sound2);

  std::string chat_tag;                 // text key of the chat line
  std::vector<std::string> list_sound;  // sound-effect names

  template <class Self = NpcReplyTalkInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("chat_tag", &Self::chat_tag),
                           platform::Field("list_sound", &Self::list_sound));
  }
};

class NpcReplyData {
 public:
  int32_t id = 0;  // kept in the row's form; rows are found by name
  std::string job_name;
  std::string name;  // the NPC's name and the row's string key
  int32_t quick_move = 0;
  std::vector<NpcReplyTalkInfo> talk_info;

  template <class Self = NpcReplyData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id), platform::Field("job_name", &Self::job_name),
                           platform::Field("name", &Self::name),
                           platform::Field("quick_move", &Self::quick_move),
                           platform::Field("talk_info", &Self::talk_info));
  }
};

// One chat line of one NPC; an NPC with several lines has several CSV lines of its name.
class OriginNpcReplyData {
 public:
  static constexpr CSVData CSV_DATA{"NpcReplyDataTable", "id"};

  int32_t id = 0;
  std::string job_name;
  std::string name;
  int32_t quick_move = 0;
  std::string chat_tag;
  std::string chat_sound_1;
  std::string chat_sound_2;

  template <class Self = OriginNpcReplyData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("job_name", &Self::job_name),
                           platform::Field("name", &Self::name),
                           platform::Field("quick_move", &Self::quick_move),
                           platform::Field("chat_tag", &Self::chat_tag),
                           platform::Field("chat_sound_1", &Self::chat_sound_1),
                           platform::Field("chat_sound_2", &Self::chat_sound_2));
  }
};

class NpcReplyDataTable : public TableByStringKey<NpcReplyData> {
 public:
  using TableByStringKey<NpcReplyData>::TableByStringKey;

  std::string GetStringKey(const NpcReplyData& row) const override { return row.name; }
  // The row of an NPC name, or null (no log).
  const NpcReplyData* GetValue(std::string_view key) const { return TryGetValue(key); }
};

// The data build merges the lines of one NPC name into one row, in the order of each name's first
// line.
class NpcReplyDataTableAsset : public TableAsset<NpcReplyData, NpcReplyDataTable> {
 public:
  ~NpcReplyDataTableAsset() override;
  std::unique_ptr<NpcReplyDataTable> CreateTable(int capacity) override {
    return std::make_unique<NpcReplyDataTable>(capacity);
  }
  // The id remembered for the row's name, else a new one from the name, remembered.
  int32_t GetKey(NpcReplyData& row) override;
  std::string GetAssetKey(NpcReplyData& row) override { return row.name; }
  std::string_view CsvAddress() const override { return OriginNpcReplyData::CSV_DATA.TableAddress; }

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

extern template class Table<NpcReplyData>;
extern template class TableByStringKey<NpcReplyData>;
extern template class TableAsset<NpcReplyData, NpcReplyDataTable>;
