#pragma once
// The chat façade of the chat panel: it binds the panel, picks the channel by index (0 the local
// channel of the room, 1 to 3 the service channels), filters and cuts outgoing text, and composes
// every shown line: the optional "[HH:mm]" send time, the sender (with the rank mark of a ranked
// player) and the text. A player's name and text reach the line inside a "<noparse>" span, so
// markup in them shows as text; the time and the rank mark stay rich text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "net/chat_message.h"
#include "platform/object.h"

class ChatClientListener;
class ChatPanel;

class ChatManager : public Singleton<ChatManager> {
 public:
  // The answers of SendChatMessage, as the panel names them.
  enum class ReqFail : int32_t { None = 0, NotYetReady = 1, ServerDisconnect = 2, BadWord = 3, BannedUser = 4 };

  static constexpr const char* SYSTEM_NAME = SystemChatMessage::SYSTEM_NAME;
  // Most UTF-16 units of a message text.
  static constexpr size_t MAX_CONTENT_LENGTH = 128;
  static constexpr const char* MESSAGE_RANK_FORMAT = "<color=#{0}>[{1}]</color>";

  using ChannelCallback = std::function<void(int channelIndex)>;
  // The speech bubble of a local-channel line: the sender's name as received and the masked text.
  using BubbleCallback = std::function<void(const std::string& nickname, const std::string& message)>;

  // Index 0: the local channel (no service channel).
  const std::vector<std::string> listChannel{"", "channel_1", "channel_2", "channel_3"};

  // Called when the game-server client starts: the room's chat lines come here from now on.
  void Initialize() override;

  void ChatConnect(ChatPanel* uiChat, int channelIndex, ChannelCallback onConnectedChannel);
  void ChatDisconnect();
  void SubscribeChannel(int channelIndex, ChannelCallback onConnectedChannel);
  // 0 sent, 2 not sent, 4 chat closed for the player.
  int32_t SendChatMessage(const std::string& message);
  // A line of the room: 1 when no panel is bound, else 0 (shown only on the local channel).
  int32_t OnLocalMessage(const UserChatMessage& message);
  // Bad words masked, then cut to MAX_CONTENT_LENGTH UTF-16 units.
  std::string ReplaceBadWord(std::string_view text);
  // 0 for an empty id or one not in listChannel.
  int GetIndexSubscribeChannel(const std::string& channelId) const;
  // The index of the client's subscribed channel; 0 without a client.
  int GetIndexSubcribeChannel() const;
  void RegistChatBubbleController(BubbleCallback onChatMessage);

  void AddChat(const std::string& name, const std::string& content, int32_t rank, int64_t sendTime);
  std::string GetRankingName(int32_t rank, const std::string& name);
  // From the client: reset clears the panel's lines first; none shows nothing.
  void OnGetMessage(bool reset, const ChatMessage* message);
  void OnConnectedChannel(const std::string& channelId);

  // The first whole characters of text that fit in maxUnits UTF-16 units: a character that would
  // end past the limit (the second half of a pair) is left out whole.
  static std::string CutUtf16(std::string_view text, size_t maxUnits);
  // The text as literal text of a rich-text line: inside "<noparse>" with any inner "</noparse>"
  // removed.
  static std::string NoParse(std::string_view text);
  // "[HH:mm]" of a Unix time, UTC.
  static std::string ChatTime(int64_t sendTime);

  ChatPanel* BoundWidget() const { return uiChat.Get(); }
  ChatClientListener* Listener() const { return chatListener.Get(); }

 private:
  platform::ObjectRef<ChatClientListener> chatListener;
  BubbleCallback uiChatBubbleController;
  platform::ObjectRef<ChatPanel> uiChat;
  ChannelCallback onConnectedChannel;
};

// Compiled once, in chat_manager.cpp.
extern template class Singleton<ChatManager>;
