#pragma once
// A speech bubble that a name plate carries over a character for three seconds, pooled. Long
// messages are shortened to 25 UTF-16 units and "...", in lines of 10 units; a cut or a break never
// splits a surrogate pair (it moves one unit earlier instead).
//
// Template properties: "label" (the path of the message label). The layout sorter is the node's own.
#include <functional>
#include <string>
#include <string_view>

#include "core/object_pool.h"
#include "ui/hud/chat_bubble_base.h"

class UIChatBubble : public ChatBubbleBase<UIChatBubble> {
 public:
  static constexpr size_t MAXIMUM_LENGTH = 26;
  static constexpr size_t LINE_MAXIMUM_LENGHT = 10;
  static constexpr const char* OVER_LENGTH_END_STRING = "...";

  UIChatBubble() = default;
  UIChatBubble(const UIChatBubble& other) = default;

  // The message as a bubble shows it: unchanged up to 26 units, else cut and broken into lines.
  static std::string ReplaceMessage(std::string_view msg);

  void Refresh(const std::string& msg);
  void Close() { Finish(); }
};

// The chat bubbles of the plates; a bubble closed goes back to the pool it came from.
class UIChatBubblePool : public ComponentPool<UIChatBubble> {
 protected:
  UIChatBubble* CreateNewItem() override;
};
