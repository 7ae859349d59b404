#pragma once
// What the chat manager asks of the chat panel it is bound to: the finished lines go in, and a
// channel that starts over clears them. The panel (a widget) implements it.
#include <string>

class ChatPanel {
 public:
  virtual ~ChatPanel() = default;
  // One more line in the panel.
  virtual void ShowUiChatMessage(const std::string& message) = 0;
  // The panel's lines go; the next starts the list again.
  virtual void ClearListMessage() = 0;
};
