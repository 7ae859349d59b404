#pragma once
// The chat panel. Here: whether its input field has the focus, while which typed keys belong to it
// and the game samples no input.
class UIChatWidget {
 public:
  static bool isFocusedChatInputField() { return focusedChatInputField; }
  static void SetFocusedChatInputField(bool focused) { focusedChatInputField = focused; }

 private:
  static inline bool focusedChatInputField = false;
};
