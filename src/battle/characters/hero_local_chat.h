#pragma once
// A hero's room chat: while the player is in no chat channel, a chat line goes to every player of
// the room (the sender included) as the remote call "ChatMessage" on the hero's view, and arrives
// on each player's copy of that hero, which hands it to the chat.
#include <functional>
#include <optional>
#include <string>

#include "net/chat_message.h"
#include "platform/component.h"
#include "platform/rooms/room_client.h"

namespace platform {
class RoomView;
}

class HeroLocalChat : public platform::Component, public platform::IRoomRpcTarget {
 public:
  static constexpr const char* CHAT_MESSAGE_RPC = "ChatMessage";
  static constexpr const char* DISCONNECT_TEXT_KEY = "ui_chat_disconnect";

  HeroLocalChat() = default;
  // A copy (a template instantiated) finds its own view when it wakes.
  HeroLocalChat(const HeroLocalChat& other) : Component(other) {}

  // Sends the line to the room; offline or not connected it shows the toast "ui_chat_disconnect"
  // and sends nothing.
  void ChatLisner(const UserChatMessage& chatMessage);
  // The remote call's receiving end: the line as the chat shows it, or none when its text does
  // not parse (logged). Only a line sent by the player who owns this hero, and whose userId + "_" +
  // name is that player's user id in the room, is taken: any player of the room may call, and a
  // line names its sender itself.
  std::optional<UserChatMessage> ChatMessage(const std::string& messageJson, const platform::RoomMessageInfo& info);

  bool OnRoomRpc(const std::string& method, const std::string& text, const platform::RoomMessageInfo& info) override;

  // Where received lines go while no chat channel is joined: the chat's local-message entry, bound
  // by the chat when it starts; lines are dropped while nothing is bound.
  static inline std::function<void(const UserChatMessage&)> onLocalMessage;

  platform::RoomView* photonView = nullptr;

 protected:
  void Awake() override;
};
