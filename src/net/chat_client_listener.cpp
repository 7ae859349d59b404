/*
 * Runs the chat connection from hero key to shown line. Connect stores the user key and the wanted
 * channel, ConnectToService opens the client, and the client's events then subscribe to that
 * channel, report it once to the waiting callback and replay its latest messages. The wanted
 * channel id is the shared state: it is set before any connecting or disconnecting, and the later
 * events read it afresh, so an answer for a channel since left is ignored. An empty id means the
 * local channel, whose lines bypass the service.
 */
#include "net/chat_client_listener.h"

#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_local_chat.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/pel_global.h"
#include "net/qd_util.h"
#include "net/room_hero_records.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

namespace {

std::string JoinNames(const std::vector<std::string>& names) { return nlohmann::json(names).dump(); }

}  // namespace

ChatClientListener::ChatClientListener() { systemChatMessageTemplate.name = SystemChatMessage::SYSTEM_NAME; }

// The static pointer is cleared only when it still names this object, so destroying an old
// listener does not forget a newer one.
ChatClientListener::~ChatClientListener() {
  if (instance == this) instance = nullptr;
}

std::string ChatClientListener::ChatVerstion() { return std::string(PelGlobal::ChatVersionPrefix()) + "1"; }

ChatAppSettings& ChatClientListener::chatAppSettings() {
  static ChatAppSettings settings;
  return settings;
}

ChatClientListener* ChatClientListener::CreateOrConnect(const std::string& channelId, const HeroData* hero,
                                                        ConnectedCallback onConnectedChannel, MessageCallback onGetMessage,
                                                        platform::SceneNode* parent) {
  // An existing listener is reused with its connection, and parent then has no effect.
  if (instance == nullptr) {
    platform::Engine* engine = platform::Engine::Current();
    if (engine == nullptr) {
      LogUtil::LogError("ChatClientListener: no engine to hold the chat client");
      return nullptr;
    }
    platform::SceneNode* node = engine->CreateNode("ChatClientListener", parent);
    if (parent == nullptr) engine->DontDestroyOnLoad(node);
    instance = node->AddComponent<ChatClientListener>();
  }
  // Both callbacks must be in place before Connect, which for an empty channel id calls
  // onConnectedChannel before it returns.
  instance->onConnectedChannel = std::move(onConnectedChannel);
  instance->onGetMessage = std::move(onGetMessage);
  instance->Connect(channelId, hero);
  return instance;
}

void ChatClientListener::Connect(const std::string& channelId, const HeroData* hero) {
  const std::string key = hero != nullptr ? PhotonUserKey::GetUserKey(*hero) : std::string();
  // A null hero has produced an empty key, so this return also guards the uses of hero below.
  if (key.empty()) return;
  if (chatClient != nullptr && chatClient->CanChat() && chatUserID == key) return;
  chatUserID = key;
  chatMessageTemplate.userId = hero->userId;
  chatMessageTemplate.name = hero->name;
  if (!channelId.empty()) {
    subscribeChannelId = channelId;
    ConnectToService();
    return;
  }
  subscribeChannelId.clear();
  // The callback is moved out and the member emptied before the call, so it runs once and may
  // itself store a new one without that being wiped afterwards.
  if (ConnectedCallback callback = std::move(onConnectedChannel)) {
    onConnectedChannel = nullptr;
    callback(std::string());
  }
}

// Makes the client on first use and reuses it afterwards.
void ChatClientListener::ConnectToService() {
  if (chatClient != nullptr) {
    // While the connection is still opening, storing another channel id is enough, because
    // OnConnected reads the id only once the connection is up.
    if (chatClient->CanChat() || chatClient->State() == platform::ChatState::Connecting) return;
    // Still leaving: its disconnection connects again.
    if (chatClient->State() == platform::ChatState::Disconnecting) {
      reconnect = true;
      return;
    }
  } else {
    chatClient = platform::ChatService::Current().CreateClient(*this);
  }
  // The region and the sending mode are set before Connect, so that they apply to the connection
  // it opens.
  chatClient->SetChatRegion(ConstantDataTable::PhotonChatRegion());
  // A headless run hands its messages over on the main thread, so that it repeats.
  platform::Engine* engine = platform::Engine::Current();
  chatClient->SetUseBackgroundWorkerForSending(engine == nullptr || !engine->dispatcher().lockstep());
  if (!chatClient->Connect(chatAppSettings().appIdChat, ChatVerstion(), chatUserID))
    LogUtil::LogError("Chat server connecting fail!!");
}

// With reconnectAfter the channel id survives, so OnDisconnected can connect again and OnConnected
// subscribe to it. Without it both the id and any pending reconnect are dropped.
void ChatClientListener::Disconnect(bool reconnectAfter) {
  if (chatClient != nullptr && chatClient->CanChat()) chatClient->Disconnect();
  if (!reconnectAfter) subscribeChannelId.clear();
  reconnect = reconnectAfter;
}

// Changes channel through a whole new connection. Going from "channel_1" to "channel_2" stores the
// new id and disconnects; OnDisconnected connects again, OnConnected subscribes to "channel_2",
// and OnSubscribed calls the callback.
void ChatClientListener::SubscribeChannel(const std::string& channelId, ConnectedCallback callback) {
  LogUtil::Log("[MirelChatManager] show_subscribe_channel() " + channelId);
  if (channelId.empty()) {
    if (subscribeChannelId.empty()) return;
    Disconnect(false);
    subscribeChannelId.clear();
    if (callback) callback(std::string());
    return;
  }
  // This compares with the wanted channel, not with a subscription the service has confirmed.
  if (channelId == subscribeChannelId) {
    if (callback) callback(channelId);
    return;
  }
  onConnectedChannel = std::move(callback);
  subscribeChannelId = channelId;
  if (chatClient != nullptr && chatClient->CanChat()) Disconnect(true);
  else ConnectToService();
}

// Completes the template whose userId and name Connect filled in. True means handed on: on the
// local channel that is the result even without an own hero, while a service channel needs an open
// connection and an accepted publish.
bool ChatClientListener::SendChatMessage(const std::string& message) {
  chatMessageTemplate.sendTime = NetworkManager::ServerTime();
  chatMessageTemplate.message = message;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // The rank is read at each send, so a change shows from the next line on.
  chatMessageTemplate.rank = hero != nullptr ? hero->rankInfo.combatRank : 0;
  const std::optional<std::string> json = QDUtil::instance().jsonStrToJsonObj(chatMessageTemplate);
  if (subscribeChannelId.empty()) {
    Hero* myHero = CharacterManager::MyCharacter.Get();
    if (myHero != nullptr && myHero->localChat != nullptr) myHero->localChat->ChatLisner(chatMessageTemplate);
    else LogUtil::LogWarning("ChatClientListener: no own hero to carry a local chat line");
    return true;
  }
  if (chatClient == nullptr || !json) return false;
  return chatClient->CanChat() && chatClient->PublishMessage(subscribeChannelId, *json);
}

std::unique_ptr<ChatMessage> ChatClientListener::ReadChannelMessage(const std::string& sender, const std::string& text) {
  // Both kinds of line are read as a player's line; members a system notice lacks keep their
  // defaults.
  UserChatMessage parsed;
  // The catch covers malformed text as well as members of the wrong kind, since both raise types
  // derived from json::exception.
  try {
    from_json(nlohmann::ordered_json::parse(text), parsed);
  } catch (const nlohmann::json::exception& e) {
    LogUtil::LogError(std::string("jsonToDataStr json parser fail : ") + e.what());
    return nullptr;
  }
  const bool systemSender = sender == platform::ChatClient::SYSTEM_SENDER;
  const bool systemName = parsed.name == SystemChatMessage::SYSTEM_NAME;
  if (systemSender && systemName) {
    auto system = std::make_unique<SystemChatMessage>();
    system->message = std::move(parsed.message);
    return system;
  }
  // For sender "7_Ann", userId "7" with name "Ann" passes, while name "Bob" gives "7_Bob" and is
  // dropped. A line with only one of the two system marks also falls through to the warning.
  if (!systemSender && !systemName && parsed.userId + "_" + parsed.name == sender)
    return std::make_unique<UserChatMessage>(std::move(parsed));
  LogUtil::LogWarning("ChatClientListener: a message from " + sender + " that names " + parsed.userId + "_" + parsed.name +
                      " is dropped");
  return nullptr;
}

void ChatClientListener::ShowChannelMessage(const std::string& channelId) {
  if (channelId.empty()) return;
  if (channelId != subscribeChannelId) {
    LogUtil::Log("ShowChannel() " + channelId + " is not subscribe channel " + subscribeChannelId);
    return;
  }
  platform::ChatChannel* channel = chatClient != nullptr ? chatClient->FindChannel(channelId) : nullptr;
  if (channel == nullptr) {
    LogUtil::Log("ShowChannel failed to find channel: " + channelId);
    return;
  }
  // With 25 messages, first becomes 5 and entries 5 to 24 are shown; with 7 it is 0 and all are
  // shown.
  const size_t count = channel->MessageCount();
  if (count == 0) return;
  // The callback may change the client's channels: read copies.
  const size_t first = count > static_cast<size_t>(INCOMING_MSG_COUNT) ? count - INCOMING_MSG_COUNT : 0;
  // Both lists are cut at the same offset, so senders[i] stays the sender of messages[i].
  const std::vector<std::string> senders(channel->senders.begin() + static_cast<std::ptrdiff_t>(first), channel->senders.end());
  const std::vector<std::string> messages(channel->messages.begin() + static_cast<std::ptrdiff_t>(first), channel->messages.end());
  for (size_t i = 0; i < messages.size(); ++i) {
    const std::unique_ptr<ChatMessage> message = ReadChannelMessage(senders[i], messages[i]);
    // A dropped message is still passed on as null, because the call for index 0 carries the reset
    // that clears the old lines.
    if (onGetMessage) onGetMessage(i == 0, message.get());
  }
}

void ChatClientListener::DebugReturn(platform::ChatDebugLevel level, const std::string& message) {
  const std::string line = core::Format("DebugReturn[{0}]::{1}", static_cast<int>(level), message);
  if (level == platform::ChatDebugLevel::Error) LogUtil::LogError(line);
  else if (level == platform::ChatDebugLevel::Warning) LogUtil::LogWarning(line);
  else LogUtil::Log(line);
}

void ChatClientListener::OnChatStateChange(platform::ChatState state) {
  LogUtil::Log(core::Format("OnChatStateChange::{0}", static_cast<int>(state)));
}

void ChatClientListener::OnConnected() {
  LogUtil::Log("OnConnected " + chatClient->ChatRegion());
  // The id may have been emptied while the connection was opening; the client then stays connected
  // without a channel.
  if (!subscribeChannelId.empty()) chatClient->Subscribe({subscribeChannelId}, INCOMING_MSG_COUNT);
  chatClient->SetOnlineStatus(platform::ChatUserStatus::Online);
}

void ChatClientListener::OnDisconnected() {
  LogUtil::Log("OnDisconnected");
  if (!reconnect) return;
  // Cleared before connecting, because ConnectToService may set it again.
  reconnect = false;
  ConnectToService();
}

void ChatClientListener::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& /*results*/) {
  if (channels.empty()) return;
  LogUtil::Log("OnSubscribed() channelId : " + channels.front());
  for (auto& [name, channel] : chatClient->PublicChannels()) {
    channel.messageLimit = INCOMING_MSG_COUNT;
    channel.TruncateMessages();
  }
  // A late answer for another channel leaves the callback waiting for the wanted one.
  if (channels.front() != subscribeChannelId) return;
  // A copy, so the id does not depend on the caller's list while the callback changes channels.
  const std::string channelId = channels.front();
  if (ConnectedCallback callback = std::move(onConnectedChannel)) {
    onConnectedChannel = nullptr;
    callback(channelId);
  }
  // If the callback has switched channels, the check in ShowChannelMessage makes this show
  // nothing.
  ShowChannelMessage(channelId);
}

void ChatClientListener::OnUnsubscribed(const std::vector<std::string>& channels) {
  LogUtil::Log("OnUnsubscribed() " + JoinNames(channels));
}

// The arrived lines are read from the channel's own list, not from the arguments, so the client
// must have stored them there before this call.
void ChatClientListener::OnGetMessages(const std::string& channelName, const std::vector<std::string>& /*senders*/,
                                       const std::vector<std::string>& /*messages*/) {
  LogUtil::Log("OnGetMessages in [" + channelName + "]");
  ShowChannelMessage(channelName);
}

void ChatClientListener::OnPrivateMessage(const std::string& sender, const std::string& message, const std::string& channelName) {
  LogUtil::Log(core::Format("OnPrivateMessage({0}, {1}, {2})", sender, message, channelName));
}

void ChatClientListener::OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) {
  LogUtil::Log(core::Format("OnStatusUpdate({0}, {1}, {2}, {3})", user, status, gotMessage, message));
}

void ChatClientListener::OnUserSubscribed(const std::string& channel, const std::string& user) {
  LogUtil::Log("OnUserSubscribed(" + channel + ", " + user + ")");
}

void ChatClientListener::OnUserUnsubscribed(const std::string& channel, const std::string& user) {
  LogUtil::Log("OnUserUnsubscribed(" + channel + ", " + user + ")");
}

void ChatClientListener::Update() {
  // The client's events are delivered from here, so connecting and receiving advance only while
  // this component is updated.
  if (chatClient != nullptr) chatClient->Service();
}

void ChatClientListener::OnDestroy() {
  // Forgetting the destroyed component lets the next CreateOrConnect build a new one.
  if (instance == this) instance = nullptr;
}
