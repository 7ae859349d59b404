/*
 * Builds the chat lines of town NPCs and gives each row a numeric key derived from its name, so
 * rows can be stored by number yet found by name.
 */
#include "data/npc_reply_data.h"

#include "data/table/table_types.h"

NpcReplyTalkInfo::NpcReplyTalkInfo(const std::string& talkId, const std::string& sound1, const std::string& sound2)
    : chat_tag(talkId) {
  // With an empty first sound, the second one becomes element 0.
  if (!sound1.empty()) list_sound.push_back(sound1);
  if (!sound2.empty()) list_sound.push_back(sound2);
}

int32_t NpcReplyDataTableAsset::GetKey(NpcReplyData& row) {
  // The key comes from the name, and the row's id column is not used.
  return RememberedStringKey(keyTable, idGenerator, row.name);
}

NpcReplyDataTableAsset::~NpcReplyDataTableAsset() = default;

template class Table<NpcReplyData>;
template class TableByStringKey<NpcReplyData>;
template class TableAsset<NpcReplyData, NpcReplyDataTable>;

void RegisterNpcReplyTableTypes() { TableTypes::Add<NpcReplyDataTableAsset>("NpcReplyDataTableAsset"); }
