#pragma once
// The chat panel over the battle view. While its object is enabled it is attached to the chat
// manager, which connects to the chat service on the chosen channel and hands back finished lines;
// the panel shows them in a fixed ring of line objects, the newest last, and the newest again in
// its one-line preview.
//
// The template's parts: "Preview" (a UIChatMessage) and the lines under "Lines" (UIChatMessage
// each, at least one), in ring order.
#include <array>
#include <string>
#include <vector>

#include "net/chat_panel.h"
#include "ui/framework/ui_floating_wdget.h"

class UIChatMessage;

class UIChatWidget : public UI::UIFloatingWdget, public ChatPanel {
 public:
  static constexpr const char* ClassName = "UIChatWidget";
  // The channel name keys by channel index, as the chat manager numbers the channels.
  static constexpr std::array<const char*, 4> CHANNEL_NAME_STRING_KEY = {"ui_chat_channel_local", "ui_chat_channel_1",
                                                                          "ui_chat_channel_2", "ui_chat_channel_3"};

  // Whether the input field has the focus, while which typed keys belong to it and the game
  // samples no input.
  static bool isFocusedChatInputField() { return focusedChatInputField; }
  static void SetFocusedChatInputField(bool focused) { focusedChatInputField = focused; }

  // One more line in the ring; the preview shows it too.
  void ShowUiChatMessage(const std::string& message) override;
  // Hides every line and restarts the ring; the preview keeps its text.
  void ClearListMessage() override;
  // A channel is ready: the lines cleared and its "connected" line shown ("[map name] " first for
  // the local channel).
  void OnConnectedChannel(int channelIndex);
  // The channel choice (the drop-down's value).
  void OnDropdownChannel(int channelIndex);
  int ChannelIndex() const { return channelIndex; }
  // The channel the panel connects to when it is next enabled.
  void SetChannelIndex(int index) { channelIndex = index; }

  UIChatMessage* Preview() const { return txtSimpleMessage; }
  const std::vector<UIChatMessage*>& Lines() const { return listUiChatMessage; }
  // The shown lines' texts, top to bottom.
  std::vector<std::string> ShownLines() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline bool focusedChatInputField = false;

  UIChatMessage* txtSimpleMessage = nullptr;
  std::vector<UIChatMessage*> listUiChatMessage;
  int indexListUiChatMessage = 0;
  int indexUiChatMessageStartSibling = 0;
  bool isShow = false;
  int channelIndex = 0;
  bool attached = false;
};
