/*
 * Carries chat between clients of one process without a network. A published message waits in its
 * client's send queue until Flush, called by Service, Disconnect or the worker, has the hub add it
 * to the channel's history and post a call to each subscriber's inbox. Service swaps that inbox
 * out and runs the calls, which is where messages reach channels_ and the listener. Where both
 * locks are held, sendMutex_ is taken before the hub's mutex_, and the worker is joined with
 * neither held.
 */
#include "platform/chat/chat_hub.h"

#include <algorithm>

namespace platform {

namespace {

ChatService* currentService = nullptr;

}  // namespace

void ChatChannel::Add(const std::string& sender, const std::string& message) {
  senders.push_back(sender);
  messages.push_back(message);
  TruncateMessages();
}

void ChatChannel::TruncateMessages() {
  // A limit of zero or less keeps everything. With a limit of 3 and 5 messages, drop is 2 and the
  // two oldest go from both vectors, whose indexes must stay matched.
  if (messageLimit <= 0 || messages.size() <= static_cast<size_t>(messageLimit)) return;
  const auto drop = static_cast<std::ptrdiff_t>(messages.size() - static_cast<size_t>(messageLimit));
  messages.erase(messages.begin(), messages.begin() + drop);
  senders.erase(senders.begin(), senders.begin() + drop);
}

ChatService& ChatService::Current() {
  if (currentService != nullptr) return *currentService;
  // The embedded service lives until the process ends.
  static ChatHub* embedded = new ChatHub();
  return *embedded;
}

// The service is not owned here. Null makes Current fall back to the embedded hub, and the
// returned pointer lets a caller restore the previous choice.
ChatService* ChatService::SetCurrent(ChatService* service) {
  ChatService* previous = currentService;
  currentService = service;
  return previous;
}

// ---- HubChatClient

HubChatClient::~HubChatClient() {
  // The worker is joined before the hub's lock is taken, as its Flush may be waiting for that same
  // lock.
  StopWorker();
  if (hub_ == nullptr) return;
  std::lock_guard lock(hub_->mutex_);
  hub_->UnsubscribeAllLocked(this);
  std::erase(hub_->clients_, this);
}

bool HubChatClient::Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) {
  if (hub_ == nullptr || state_ != ChatState::Disconnected) return false;
  // The reserved sender is refused as a user id, so no client publishes under the operator's name.
  if (appId.empty() || region_.empty() || userId.empty() || userId == SYSTEM_SENDER) return false;
  appId_ = appId;
  appVersion_ = appVersion;
  userId_ = userId;
  {
    std::lock_guard sendLock(sendMutex_);
    lobby_ = ChatHub::LobbyKey(appId, appVersion, region_);
  }
  state_ = ChatState::Connecting;
  std::lock_guard lock(hub_->mutex_);
  if (std::find(hub_->clients_.begin(), hub_->clients_.end(), this) == hub_->clients_.end()) hub_->clients_.push_back(this);
  Post([this] {
    if (state_ != ChatState::Connecting) return;
    state_ = ChatState::ConnectedToFrontEnd;
    if (useWorker_) StartWorker();
    listener_.OnChatStateChange(state_);
    listener_.OnConnected();
  });
  return true;
}

void HubChatClient::Disconnect() {
  if (hub_ == nullptr || state_ == ChatState::Disconnected || state_ == ChatState::Disconnecting) return;
  // What was published while connected still goes out.
  Flush();
  // Flush comes first because a stopping worker returns without sending what is still queued. Both
  // come before the hub's lock below, which Flush takes itself and the worker may need to finish.
  StopWorker();
  state_ = ChatState::Disconnecting;
  subscribed_.clear();
  channels_.clear();
  status_ = ChatUserStatus::Offline;
  std::lock_guard lock(hub_->mutex_);
  hub_->UnsubscribeAllLocked(this);
  std::erase(hub_->clients_, this);
  // Nothing said before the disconnection reaches the listener after it.
  inbox_.clear();
  Post([this] {
    if (state_ != ChatState::Disconnecting) return;
    state_ = ChatState::Disconnected;
    listener_.OnChatStateChange(state_);
    listener_.OnDisconnected();
  });
}

bool HubChatClient::Subscribe(const std::vector<std::string>& channels, int historyLength) {
  if (hub_ == nullptr || !CanChat() || channels.empty()) return false;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> histories;
  std::lock_guard lock(hub_->mutex_);
  for (const std::string& name : channels) {
    ChatHub::Channel& channel = hub_->lobbies_[lobby_][name];
    if (std::find(channel.subscribers.begin(), channel.subscribers.end(), this) == channel.subscribers.end())
      channel.subscribers.push_back(this);
    subscribed_.insert(name);
    // With 100 messages kept and a historyLength of 30, count is 30 and the copy starts at the
    // 71st; with 5 kept it is 5, and a negative length gives none.
    const size_t count = historyLength > 0 ? std::min(channel.history.size(), static_cast<size_t>(historyLength)) : 0;
    histories.emplace_back(name, std::vector<std::pair<std::string, std::string>>(channel.history.end() - static_cast<std::ptrdiff_t>(count),
                                                                                  channel.history.end()));
  }
  // Posted under the same hold of the lock as the history copy, so a message delivered later
  // queues behind this call and finds the channel already in channels_.
  Post([this, histories = std::move(histories)] {
    std::vector<std::string> names;
    for (const auto& [name, history] : histories) {
      if (subscribed_.count(name) == 0) continue;
      auto [it, added] = channels_.try_emplace(name, name);
      // Subscribing again leaves a held channel as it is, so history isn't added twice, yet the
      // listener is still told.
      if (added)
        for (const auto& [sender, message] : history) it->second.Add(sender, message);
      names.push_back(name);
    }
    if (!names.empty()) listener_.OnSubscribed(names, std::vector<bool>(names.size(), true));
  });
  return true;
}

bool HubChatClient::SetOnlineStatus(int status) {
  if (!CanChat()) return false;
  status_ = status;
  return true;
}

bool HubChatClient::PublishMessage(const std::string& channelName, const std::string& message) {
  if (hub_ == nullptr || !CanChat() || subscribed_.count(channelName) == 0) return false;
  Queue(channelName, message);
  return true;
}

void HubChatClient::Service() {
  if (hub_ == nullptr) return;
  if (!WorkerRunning()) Flush();
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(hub_->mutex_);
    calls.swap(inbox_);
  }
  // The calls run without the lock because a listener may call Subscribe or Disconnect, which take
  // it, and one thread must not lock a std::mutex twice.
  for (auto& call : calls) call();
}

void HubChatClient::Post(std::function<void()> call) { inbox_.push_back(std::move(call)); }

void HubChatClient::Flush() {
  std::lock_guard sendLock(sendMutex_);
  if (outgoing_.empty() || hub_ == nullptr) return;
  std::lock_guard lock(hub_->mutex_);
  for (const Outgoing& item : outgoing_) hub_->DeliverLocked(lobby_, item.channel, userId_, item.message);
  outgoing_.clear();
}

// ---- ChatHub

ChatHub::~ChatHub() {
  std::lock_guard lock(mutex_);
  for (HubChatClient* client : clients_) client->hub_ = nullptr;
}

std::unique_ptr<ChatClient> ChatHub::CreateClient(IChatClientListener& listener) { return CreateHubClient(listener); }

std::unique_ptr<HubChatClient> ChatHub::CreateHubClient(IChatClientListener& listener) {
  return std::unique_ptr<HubChatClient>(new HubChatClient(this, listener));
}

void ChatHub::PublishAsOperator(const std::string& appId, const std::string& appVersion, const std::string& region,
                                const std::string& channelName, const std::string& message) {
  std::lock_guard lock(mutex_);
  DeliverLocked(LobbyKey(appId, appVersion, region), channelName, ChatClient::SYSTEM_SENDER, message);
}

std::vector<std::pair<std::string, std::string>> ChatHub::History(const std::string& appId, const std::string& appVersion,
                                                                  const std::string& region,
                                                                  const std::string& channelName) const {
  std::lock_guard lock(mutex_);
  auto lobby = lobbies_.find(LobbyKey(appId, appVersion, region));
  if (lobby == lobbies_.end()) return {};
  auto channel = lobby->second.find(channelName);
  if (channel == lobby->second.end()) return {};
  return {channel->second.history.begin(), channel->second.history.end()};
}

size_t ChatHub::ClientCount() const {
  std::lock_guard lock(mutex_);
  // A client counts from a successful Connect, before its listener hears OnConnected, until
  // Disconnect or its destruction.
  return clients_.size();
}

std::string ChatHub::LobbyKey(const std::string& appId, const std::string& appVersion, const std::string& region) {
  return appId + '\n' + appVersion + '\n' + region;
}

void ChatHub::DeliverLocked(const std::string& lobby, const std::string& channelName, const std::string& sender,
                            const std::string& message) {
  // The [] lookups create a missing lobby or channel, so a message enters the history even before
  // anyone subscribes.
  Channel& channel = lobbies_[lobby][channelName];
  channel.history.emplace_back(sender, message);
  while (channel.history.size() > HISTORY_LIMIT) channel.history.pop_front();
  for (HubChatClient* client : channel.subscribers) {
    // Only queued here, as this may run on another client's worker. If the client has disconnected
    // by the time the call runs, FindChannel gives null and the message is dropped.
    client->Post([client, channelName, sender, message] {
      ChatChannel* held = client->FindChannel(channelName);
      if (held == nullptr) return;
      held->Add(sender, message);
      client->listener_.OnGetMessages(channelName, {sender}, {message});
    });
  }
}

// Goes through every lobby to remove the client's pointer; the channels and their histories stay
// for later subscribers.
void ChatHub::UnsubscribeAllLocked(HubChatClient* client) {
  for (auto& [key, channels] : lobbies_)
    for (auto& [name, channel] : channels) std::erase(channel.subscribers, client);
}

}  // namespace platform
