#pragma once
// The chat lines and voices of a town NPC, found by the NPC's name.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "data/csv_data.h"
#include "platform/data_asset.h"

class NpcReplyTalkInfo {
 public:
  NpcReplyTalkInfo() = default;
  // The sounds are kept only when not empty.
  NpcReplyTalkInfo(const std::string& talkId, const std::string& sound1, const std::string& sound2);

  std::string chat_tag;                 // text key of the chat line
  std::vector<std::string> list_sound;  // sound-effect names

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("chat_tag", &NpcReplyTalkInfo::chat_tag),
                           platform::Field("list_sound", &NpcReplyTalkInfo::list_sound));
  }
};

class NpcReplyData {
 public:
  int32_t id = 0;  // kept in the row's form; rows are found by name
  std::string job_name;
  std::string name;  // the NPC's name and the row's string key
  int32_t quick_move = 0;
  std::vector<NpcReplyTalkInfo> talk_info;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &NpcReplyData::id), platform::Field("job_name", &NpcReplyData::job_name),
                           platform::Field("name", &NpcReplyData::name),
                           platform::Field("quick_move", &NpcReplyData::quick_move),
                           platform::Field("talk_info", &NpcReplyData::talk_info));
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

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &OriginNpcReplyData::id),
                           platform::Field("job_name", &OriginNpcReplyData::job_name),
                           platform::Field("name", &OriginNpcReplyData::name),
                           platform::Field("quick_move", &OriginNpcReplyData::quick_move),
                           platform::Field("chat_tag", &OriginNpcReplyData::chat_tag),
                           platform::Field("chat_sound_1", &OriginNpcReplyData::chat_sound_1),
                           platform::Field("chat_sound_2", &OriginNpcReplyData::chat_sound_2));
  }
};
