/*
 * Carries chat lines between the copies of one hero in a room: ChatLisner sends a line as JSON
 * through the hero's room view, and OnRoomRpc passes an arriving one to ChatMessage. There it must
 * pass the ownership check, the parse and the name check, in that order, before the shared
 * onLocalMessage callback gets it.
 */
#include "battle/characters/hero_local_chat.h"

#include <nlohmann/json.hpp>

#include "core/log_util.h"
#include "core/toast_channel.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"

void HeroLocalChat::Awake() {
  if (photonView == nullptr && node() != nullptr) photonView = node()->GetComponent<platform::RoomView>();
}

void HeroLocalChat::ChatLisner(const UserChatMessage& chatMessage) {
  const platform::RoomClient* client = photonView != nullptr ? photonView->Client() : nullptr;
  if (client == nullptr || client->IsOfflineMode() || !client->IsConnected()) {
    ToastChannel::Pop(DISCONNECT_TEXT_KEY);
    return;
  }
  nlohmann::ordered_json json = chatMessage;
  // A refused call is only logged; the toast is kept for the offline and disconnected cases above.
  if (!photonView->RPC(CHAT_MESSAGE_RPC, json.dump()))
    LogUtil::LogWarning("HeroLocalChat: the line was not sent; the hero is in no room");
}

std::optional<UserChatMessage> HeroLocalChat::ChatMessage(const std::string& messageJson,
                                                          const platform::RoomMessageInfo& info) {
  // The owner is worked out from the view id alone, so a line from another player is dropped
  // before its text is parsed.
  if (platform::RoomClient::OwnerActorNumber(info.viewID) != info.senderActorNumber) {
    LogUtil::LogWarning("HeroLocalChat: a chat line on view " + std::to_string(info.viewID) + " from player " +
                        std::to_string(info.senderActorNumber) + ", who does not own it, is dropped");
    return std::nullopt;
  }
  UserChatMessage message;
  // The try covers the conversion as well as the parse, because a missing key or a wrong type
  // throws the same exception family. A half-filled message is never handed on.
  try {
    from_json(nlohmann::ordered_json::parse(messageJson), message);
  } catch (const nlohmann::json::exception& e) {
    LogUtil::LogError(std::string("jsonToDataStr json parser fail : ") + e.what());
    return std::nullopt;
  }
  // The line names its sender itself: it is taken only when that is the player the room says
  // sent it.
  const platform::RoomClient* client = photonView != nullptr ? photonView->Client() : nullptr;
  const std::optional<platform::RoomPlayer> sender = client != nullptr ? client->Player(info.senderActorNumber) : std::nullopt;
  const std::string claimed = message.userId + "_" + message.name;
  // With userId "42" and name "Ann" the room must know the sender as "42_Ann". A sender that
  // cannot be looked up is refused like a mismatch.
  if (!sender || sender->userId != claimed) {
    LogUtil::LogWarning("HeroLocalChat: a chat line from player " + std::to_string(info.senderActorNumber) + " that names " +
                        claimed + " is dropped");
    return std::nullopt;
  }
  if (onLocalMessage) onLocalMessage(message);
  return message;
}

bool HeroLocalChat::OnRoomRpc(const std::string& method, const std::string& text, const platform::RoomMessageInfo& info) {
  if (method != CHAT_MESSAGE_RPC) return false;
  ChatMessage(text, info);
  // True means the method name was recognised, even when ChatMessage dropped the line.
  return true;
}
