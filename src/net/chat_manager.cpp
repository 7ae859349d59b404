/*
 * Joins the chat panel to the two sources of lines, the service listener and the room. Outgoing
 * text is masked, cut and given to the listener; incoming lines from either source end in AddChat,
 * which composes the shown line and, on the local channel, also feeds the speech bubble. The panel
 * and the listener are held as object references and looked up at each use, so either may be
 * absent. The current channel is not stored here but derived from the listener's id.
 */
#include "net/chat_manager.h"

#include <cctype>
#include <string>

#include "core/game_context.h"
#include "battle/characters/hero_local_chat.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/chat_client_listener.h"
#include "net/chat_panel.h"
#include "net/network_manager.h"
#include "platform/utf8.h"

namespace {

// An index outside the list falls back to the local channel: with four entries, -1 and 4 give 0,
// while 3 stays 3.
int ChannelIndex(const std::vector<std::string>& list, int index) {
  return index < 0 || index >= static_cast<int>(list.size()) ? 0 : index;
}

const HeroData* CurrentHero() {
  const UserData* user = GameContext::GetCurrentUserData();
  return user != nullptr ? user->CurrentHero() : nullptr;
}

// Case-insensitive ASCII search of a tag.
size_t FindTag(const std::string& text, std::string_view tag) {
  // Only the text is lowered, so tag must be given in lower case. Adding on the left side keeps a
  // text shorter than the tag from wrapping the unsigned size.
  for (size_t i = 0; i + tag.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < tag.size() && std::tolower(static_cast<unsigned char>(text[i + k])) == tag[k]) ++k;
    if (k == tag.size()) return i;
  }
  return std::string::npos;
}

}  // namespace

void ChatManager::Initialize() {
  HeroLocalChat::onLocalMessage = [](const UserChatMessage& message) { ChatManager::Instance()->OnLocalMessage(message); };
}

void ChatManager::ChatConnect(ChatPanel* widget, int channelIndex, ChannelCallback callback) {
  // The panel and callback are stored first, because for the local channel CreateOrConnect reports
  // the connection before it returns.
  uiChat = widget;
  onConnectedChannel = std::move(callback);
  const std::string& channelId = listChannel[static_cast<size_t>(ChannelIndex(listChannel, channelIndex))];
  // The callbacks capture this manager, so it must outlive the listener's use of them.
  chatListener = ChatClientListener::CreateOrConnect(
      channelId, CurrentHero(), [this](const std::string& id) { OnConnectedChannel(id); },
      [this](bool reset, const ChatMessage* message) { OnGetMessage(reset, message); });
}

void ChatManager::ChatDisconnect() {
  // Unbinding the panel stops the display at once; the listener reference is kept, so
  // SubscribeChannel can connect again.
  uiChat = nullptr;
  if (ChatClientListener* listener = chatListener.Get()) listener->Disconnect(false);
}

void ChatManager::SubscribeChannel(int channelIndex, ChannelCallback callback) {
  onConnectedChannel = std::move(callback);
  ChatClientListener* listener = chatListener.Get();
  if (listener == nullptr) return;
  listener->SubscribeChannel(listChannel[static_cast<size_t>(ChannelIndex(listChannel, channelIndex))],
                             [this](const std::string& id) { OnConnectedChannel(id); });
}

void ChatManager::OnConnectedChannel(const std::string& channelId) {
  // The callback is kept after the call, unlike the listener's one-time callback.
  if (onConnectedChannel) onConnectedChannel(GetIndexSubscribeChannel(channelId));
}

int ChatManager::GetIndexSubscribeChannel(const std::string& channelId) const {
  if (channelId.empty()) return 0;
  for (size_t i = 0; i < listChannel.size(); ++i)
    if (listChannel[i] == channelId) return static_cast<int>(i);
  return 0;
}

int ChatManager::GetIndexSubcribeChannel() const {
  const ChatClientListener* listener = chatListener.Get();
  return listener != nullptr ? GetIndexSubscribeChannel(listener->GetSubscribeChannelId()) : 0;
}

std::string ChatManager::CutUtf16(std::string_view text, size_t maxUnits) {
  size_t units = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t next = pos;
    const char32_t c = platform::DecodeUtf8(text, next);
    // Code points above 0xFFFF take two units. With maxUnits 3, "ab" followed by an emoji stops at
    // "ab", since 2 + 2 exceeds 3.
    const size_t width = c > 0xFFFF ? 2 : 1;
    if (units + width > maxUnits) break;
    units += width;
    pos = next;
  }
  return std::string(text.substr(0, pos));
}

// In "</nopa</noparse>rse>" the first removal leaves "</noparse>", which the next search from the
// start finds and removes too. Each pass shortens the text, so the loop ends.
std::string ChatManager::NoParse(std::string_view text) {
  static constexpr std::string_view kClose = "</noparse>";
  std::string inner(text);
  // Removing one may join the text around it into another.
  for (size_t at = FindTag(inner, kClose); at != std::string::npos; at = FindTag(inner, kClose)) inner.erase(at, kClose.size());
  return "<noparse>" + inner + "</noparse>";
}

std::string ChatManager::ChatTime(int64_t sendTime) {
  int64_t secondsOfDay = sendTime % 86400;
  // The remainder of a negative time is negative: -60 becomes 86340, shown as "[23:59]". For 90061
  // the remainder is 3661, shown as "[01:01]".
  if (secondsOfDay < 0) secondsOfDay += 86400;
  const int64_t hours = secondsOfDay / 3600;
  const int64_t minutes = secondsOfDay / 60 % 60;
  return core::Format("[{0:00}:{1:00}]", hours, minutes);
}

std::string ChatManager::ReplaceBadWord(std::string_view text) {
  // The cut comes last because "***" may be longer than the word it replaces.
  return CutUtf16(StringManager::Instance()->ReplaceBadword(text), MAX_CONTENT_LENGTH);
}

// Bad words are masked rather than refused, so BadWord is not among the answers given here.
// Without a network manager or ping data the closed-chat check is passed over.
int32_t ChatManager::SendChatMessage(const std::string& message) {
  if (NetworkManager::HasInstance()) {
    const auto& ping = NetworkManager::Instance()->LastPingData();
    if (ping && ping->closeChat) return static_cast<int32_t>(ReqFail::BannedUser);
  }
  const std::string filtered = ReplaceBadWord(message);
  ChatClientListener* listener = chatListener.Get();
  if (listener != nullptr && listener->SendChatMessage(filtered)) return static_cast<int32_t>(ReqFail::None);
  return static_cast<int32_t>(ReqFail::ServerDisconnect);
}

int32_t ChatManager::OnLocalMessage(const UserChatMessage& message) {
  if (uiChat.Get() == nullptr) return 1;
  // The room has no system sender: a player's line under the system's name is not a notice.
  if (message.name == SYSTEM_NAME) {
    LogUtil::LogWarning("ChatManager: a room line named " + message.name + " from " + message.userId + " is dropped");
    return 0;
  }
  // The text comes from another player's client, so it is masked and cut again here.
  if (GetIndexSubcribeChannel() == 0) AddChat(message.name, ReplaceBadWord(message.message), message.rank, message.sendTime);
  return 0;
}

void ChatManager::OnGetMessage(bool reset, const ChatMessage* message) {
  ChatPanel* widget = uiChat.Get();
  if (widget == nullptr) return;
  // The reset comes before the null check, so a dropped first message still clears the panel.
  if (reset) widget->ClearListMessage();
  if (message == nullptr) return;
  // A line that is not a player's has neither rank nor time, hence the zeros.
  if (const auto* user = dynamic_cast<const UserChatMessage*>(message)) AddChat(user->name, user->message, user->rank, user->sendTime);
  else AddChat(message->name, message->message, 0, 0);
}

// The name is appended as given, so the caller must already have wrapped it. Colour "FF0000" and
// mark "1st" give "<color=#FF0000>[1st]</color>" before the name; no rank or no colour gives the
// name alone.
std::string ChatManager::GetRankingName(int32_t rank, const std::string& name) {
  if (rank <= 0) return name;
  const std::string color = ConstantDataTable::GetChattingRankColorCode(rank);
  if (color.empty()) return name;
  const std::string mark = StringManager::Instance()->GetText("nrank", false, {std::to_string(rank)});
  return core::Format(MESSAGE_RANK_FORMAT, color, mark) + name;
}

void ChatManager::AddChat(const std::string& name, const std::string& content, int32_t rank, int64_t sendTime) {
  const bool system = name == SYSTEM_NAME;
  std::string start;
  std::string shownName;
  std::string text;
  if (system) {
    // The notice's text is the game's own; the sender name is shown as it is, not as a tag.
    shownName = NoParse(name);
    text = StringManager::Instance()->GetTextOrKey(content);
  } else {
    // Only the name is wrapped, before the mark is added, so the mark's colour tag still works.
    shownName = rank >= 1 ? GetRankingName(rank, NoParse(name)) : NoParse(name);
    text = CutUtf16(content, MAX_CONTENT_LENGTH);
    const HeroData* hero = CurrentHero();
    if (sendTime > 0 && hero != nullptr && hero->optionInfo.EnableChattingTime()) start = ChatTime(sendTime);
  }
  // Masking comes before NoParse, so it cannot alter the wrapper's own tags.
  const std::string masked = StringManager::Instance()->ReplaceBadword(text);
  const std::string line = start + shownName + " : " + (system ? masked : NoParse(masked));
  if (ChatPanel* widget = uiChat.Get()) widget->ShowUiChatMessage(line);
  // The bubble gets the bare name and the masked text without the wrapper.
  if (GetIndexSubcribeChannel() == 0 && !system && !name.empty() && uiChatBubbleController) uiChatBubbleController(name, masked);
}

// Replaces the earlier callback; an empty one turns bubbles off.
void ChatManager::RegistChatBubbleController(BubbleCallback onChatMessage) { uiChatBubbleController = std::move(onChatMessage); }

template class Singleton<ChatManager>;
