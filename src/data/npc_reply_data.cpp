#include "data/npc_reply_data.h"

NpcReplyTalkInfo::NpcReplyTalkInfo(const std::string& talkId, const std::string& sound1, const std::string& sound2)
    : chat_tag(talkId) {
  if (!sound1.empty()) list_sound.push_back(sound1);
  if (!sound2.empty()) list_sound.push_back(sound2);
}
