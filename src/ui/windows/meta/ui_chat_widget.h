#pragma once
// The chat panel over the battle view. While its object is enabled it is attached to the chat
// manager, which connects to the chat service on the chosen channel and hands back finished lines;
// the panel shows them in a fixed ring of line objects, the newest last, and the newest again in
// its one-line preview. Its board (lines, channel choice, text field, send) opens from the show
// button or the chat key once the hero has the chat level, and takes the height last dragged.
//
// The template's parts: "FrameHide/Preview" (a UIChatMessage), the lines under "Board/Lines"
// (UIChatMessage each, at least one) in ring order, and, each optional: "Board" (the board's
// rectangle), "Board/Input" (InputField), "Board/BtnSend", "Board/BtnHideBoard", "Board/Channel"
// (UIDropDown), "FrameShow" and "FrameHide" (the expanded and the collapsed frame).
#include <array>
#include <string>
#include <vector>

#include "net/chat_panel.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "ui/framework/ui_floating_wdget.h"
#include "ui/hud/hud_channel_listener.h"

class UIChatMessage;
namespace UI {
class UIDropDown;
}
struct InputEventData;
namespace platform {
class Button;
class InputField;
class RectTransform;
}  // namespace platform

class UIChatWidget : public UI::UIFloatingWdget, public ChatPanel {
 public:
  static constexpr const char* ClassName = "UIChatWidget";
  // The channel name keys by channel index, as the chat manager numbers the channels.
  static constexpr std::array<const char*, 4> CHANNEL_NAME_STRING_KEY = {"ui_chat_channel_local", "ui_chat_channel_1",
                                                                          "ui_chat_channel_2", "ui_chat_channel_3"};
  // The preference that keeps the board height of the last drag.
  static constexpr const char* CHAT_BOARD_HEIGHT_KEY = "ChatBoardHeight";
  static constexpr float BOARD_TWEEN_SECONDS = 0.3f;

  UIChatWidget() = default;
  // A copy keeps the channel choice; its parts, state and channels are its own.
  UIChatWidget(const UIChatWidget& other) : UIFloatingWdget(other), ChatPanel(other), channelIndex(other.channelIndex) {}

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

  // The send button and the field's end of editing: the field's text is sent when it passes the
  // checks (not empty, the delay over, no character outside the allowed set).
  void OnClickSend();
  void OnInputTextSummit(const std::string& text);
  // Opens the board, when the hero has the chat level.
  void OnCompleteShow();
  // The board has been closed.
  void OnCompleteHide();
  // The hide control: the board and the expanded frame go, the collapsed frame comes back.
  void HideBoard();
  // The chat key opens the board and gives the text field the focus.
  void OnInputEvent(const InputEventData& input);

  // The back key is the board's only while it is open.
  bool IgnoreEscapeKey() const override { return !isShow; }
  void OnClickClose() override;

  bool IsShow() const { return isShow; }
  bool EnableSend() const { return enableSendMessage; }
  UIChatMessage* Preview() const { return txtSimpleMessage; }
  const std::vector<UIChatMessage*>& Lines() const { return listUiChatMessage; }
  platform::InputField* InputMessage() const { return inputMessage; }
  platform::Button* BtnSend() const { return btnSend; }
  platform::Button* BtnHideBoard() const { return btnHideBoard; }
  platform::RectTransform* ChatBoard() const { return trChatBoard; }
  UI::UIDropDown* DropdownChannel() const { return dropdownChannel; }
  // The shown lines' texts, top to bottom.
  std::vector<std::string> ShownLines() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void SetDelaySendMessage();
  void EnableSendMessage();
  void InitDropdownMenu();
  void OnShowChatBoard();
  void Send(const std::string& text);

  static inline bool focusedChatInputField = false;

  platform::RectTransform* trChatBoard = nullptr;
  UIChatMessage* txtSimpleMessage = nullptr;
  std::vector<UIChatMessage*> listUiChatMessage;
  platform::InputField* inputMessage = nullptr;
  platform::Button* btnSend = nullptr;
  platform::Button* btnHideBoard = nullptr;
  UI::UIDropDown* dropdownChannel = nullptr;
  platform::SceneNode* frameShow = nullptr;
  platform::SceneNode* frameHide = nullptr;

  int indexListUiChatMessage = 0;
  int indexUiChatMessageStartSibling = 0;
  bool isShow = false;
  bool enableSendMessage = true;
  int channelIndex = 0;
  bool attached = false;
  platform::RoutineHandle delayedEnable;
  platform::Tween boardTween;
  UI::HudChannels channels;
};
