#pragma once
// The chat message records: a line of chat as the room call and the chat channels carry it, as
// JSON with the members "name", "message" and, for a player's line, "userId", "rank", "sendTime".
// A system notice is a ChatMessage named "<SYSTEM>" whose message is a text key.
// A reader fills the members it finds and raises nlohmann's errors for one of the wrong kind.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

class ChatMessage {
 public:
  virtual ~ChatMessage() = default;

  // The sender's hero name.
  std::string name;
  std::string message;
};

class UserChatMessage : public ChatMessage {
 public:
  // The sender's player id.
  std::string userId;
  // The sender's combat-power rank; 0 or less: none.
  int32_t rank = 0;
  // Server clock, Unix seconds, when sent.
  int64_t sendTime = 0;
};

// A notice of the service itself: its name is "<SYSTEM>" and its message a text key, shown in the
// player's language.
class SystemChatMessage : public ChatMessage {
 public:
  static constexpr const char* SYSTEM_NAME = "<SYSTEM>";
  SystemChatMessage() { name = SYSTEM_NAME; }
};

void to_json(nlohmann::ordered_json& j, const ChatMessage& r);
void to_json(nlohmann::ordered_json& j, const UserChatMessage& r);
void from_json(const nlohmann::ordered_json& j, ChatMessage& r);
void from_json(const nlohmann::ordered_json& j, UserChatMessage& r);
