#pragma once
// The talk bubble built into an NPC's name plate: a random talk line of the NPC for three seconds,
// shortened as a chat bubble shortens it. The plate counts it down with the engine's frame time.
//
// Template properties: "label" (the path of the message label). The layout sorter is the node's own.
#include <functional>
#include <string>

#include "ui/hud/chat_bubble_base.h"
#include "ui/hud/ui_chat_bubble.h"

class UINpcChatBubble : public ChatBubbleBase<UINpcChatBubble> {
 public:
  static constexpr size_t MAXIMUM_LENGTH = UIChatBubble::MAXIMUM_LENGTH;
  static constexpr size_t LINE_MAXIMUM_LENGHT = UIChatBubble::LINE_MAXIMUM_LENGHT;
  static constexpr const char* OVER_LENGTH_END_STRING = UIChatBubble::OVER_LENGTH_END_STRING;

  UINpcChatBubble() = default;
  UINpcChatBubble(const UINpcChatBubble& other) = default;

  void Refresh(const std::string& msg);
  // The shortened message, laid out.
  void SetTextMessage(const std::string& msg);
  // Empties the label and calls back once; nothing while it shows no message.
  void Close();
};
