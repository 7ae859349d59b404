// The online services after the shop: what the game server's ping announced (the events running,
// still shown and over, the event button and the mail badge), then the platform server's
// exchanges: the backup of the saved document and its restore, a coupon redeemed twice, the mailbox
// listed and its first mail confirmed, and the server's time. It runs over frames (each platform
// request waits for the client's one-a-second pacing) and hands its lines over once it is over, so
// the output does not depend on when the answers came.
#include "demo/flows.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "core/ex_coroutine.h"
#include "data/event_group_data.h"
#include "data/table_manager.h"
#include "model/items/reward_item_data.h"
#include "net/data_request.h"
#include "net/network_manager.h"
#include "net/post_response.h"
#include "net/qd_utill_manager.h"
#include "platform/enum_names.h"
#include "platform/routine.h"

namespace demo {

namespace {

using json = nlohmann::ordered_json;

constexpr const char* kCoupon = "WELCOME2027";

std::string EventLine(int id) {
  const bool running = NetworkManager::AvailableEvent(id);
  const bool shown = NetworkManager::EnableEventUI(id);
  const auto* row = TableManager::Instance()->Get<ZELRA::Data::EventGroupData>(id);
  const std::string kind = row != nullptr ? platform::EnumToString(row->eventType) : std::string("?");
  const std::string control = row != nullptr && row->serverControl == ZELRA::Data::ZELRA_EventControl::Server ? "server" : "client";
  return "event " + std::to_string(id) + " (" + kind + ", " + control + "): " +
         (running ? "running" : shown ? "shown after its end" : "over");
}

// One platform request through the queued client, waited for.
struct Exchange {
  bool done = false;
  std::optional<std::string> reply;
};

std::optional<json> ReadReply(const std::optional<std::string>& reply) {
  if (!reply) return std::nullopt;
  std::string text = *reply;
  while (!text.empty() && text.back() == '\0') text.pop_back();
  json read = json::parse(text, nullptr, false);
  if (read.is_discarded()) return std::nullopt;
  return read;
}

platform::Routine PlatformPlay(std::shared_ptr<std::string> lines) {
  const auto print = [lines](const std::string& line) { *lines += line + "\n"; };
  NetworkManager* network = NetworkManager::Instance();

  // The ping's announcements, as the event windows and the top bar read them.
  const auto& ping = network->LastPingData();
  print(std::string("ping: ") + (ping ? "answered" : "no answer"));
  std::vector<int> ids;
  if (ping && ping->evt)
    for (const auto& [key, times] : *ping->evt) ids.push_back(std::stoi(key));
  for (const auto& [id, info] : NetworkManager::GetDicUIEnableEvent())
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  for (const int id : ids) print(EventLine(id));
  print("event button: " + std::to_string(NetworkManager::GetEventGroupIdEnabledAddButton()));
  print(std::string("mail badge: ") + (ping && ping->newMail ? "on" : "off") +
        ", chat: " + (ping && ping->closeChat ? "closed" : "open"));

  // The backup, as the login sends it for a hero of level 100 or more; then its restore.
  network->RequestBackupSave();
  const platform::WaitUntil backedUp{[] { return DataRequest::PendingIds().empty(); }};
  co_await backedUp;
  auto restore = std::make_shared<DataRequest>();
  co_await ExCoroutine::ExStartCoroutine(DataRequest::RoutineRequestData(restore));
  if (restore->IsSuccess && restore->Response) {
    const json detail = json::parse(*restore->Response, nullptr, false);
    const json document = detail.is_string() ? json::parse(detail.get<std::string>(), nullptr, false) : detail;
    const json& data = document.is_object() && document.contains("data") ? document["data"] : document;
    print("backup restored: " + std::to_string(data.is_object() ? data.size() : 0) + " parts");
  } else {
    print("backup restore failed, error code " + std::to_string(restore->errorCode));
  }

  // A coupon redeemed twice: the second use is refused.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto exchange = std::make_shared<Exchange>();
    QDUtillManager::instance().requestMirel_Coupon([exchange](int, const std::optional<std::string>& reply) {
      exchange->reply = reply;
      exchange->done = true;
    }, DataRequest::UserPlatformId(), kCoupon);
    const platform::WaitUntil redeemed{[exchange] { return exchange->done; }};
    co_await redeemed;
    const std::optional<json> read = ReadReply(exchange->reply);
    print(std::string("coupon ") + kCoupon + ": " +
          (read && read->contains("result") ? (*read)["result"].dump() : std::string("no answer")) +
          (read && read->contains("reward") ? " " + (*read)["reward"].dump() : std::string()));
  }

  // The mailbox, and its first mail confirmed.
  auto mail = std::make_shared<DataRequest>();
  co_await ExCoroutine::ExStartCoroutine(DataRequest::RoutineGetMail(mail));
  std::vector<PostResponse> posts;
  if (mail->IsSuccess && mail->Response) {
    const json list = json::parse(*mail->Response, nullptr, false);
    if (list.is_array())
      for (const json& each : list) posts.push_back(each.get<PostResponse>());
  }
  print("mailbox: " + std::to_string(posts.size()) + " mail");
  for (PostResponse& post : posts) {
    std::string rewards;
    for (const Item::RewardItemData& reward : post.Rewards())
      rewards += " " + (reward.name.empty() ? platform::EnumToString(reward.type()) + " " + std::to_string(reward.no) : reward.name) +
                 " x" + std::to_string(reward.count);
    print("mail " + std::to_string(post.no) + " from " + post.sender + ": " + post.title + " ->" + rewards);
  }
  if (!posts.empty()) {
    auto confirm = std::make_shared<DataRequest>();
    co_await ExCoroutine::ExStartCoroutine(DataRequest::RoutineConfirmMail(confirm, std::to_string(posts.front().no)));
    print("mail " + std::to_string(posts.front().no) + " confirmed: " + confirm->Response.value_or("no answer"));
  }

  // The server's clock.
  auto time = std::make_shared<Exchange>();
  QDUtillManager::instance().requestMirel_GetCurentTime([time](int, const std::optional<std::string>& reply) {
    time->reply = reply;
    time->done = true;
  });
  const platform::WaitUntil timeAnswered{[time] { return time->done; }};
  co_await timeAnswered;
  const std::optional<json> now = ReadReply(time->reply);
  print("platform server time: " + (now && now->contains("currentTime") ? (*now)["currentTime"].dump() : std::string("-")));
}

}  // namespace

platform::RoutineHandle RunPlatformPlay(std::shared_ptr<std::string> lines) {
  if (!NetworkManager::HasInstance() || !TableManager::Instance()) return {};
  return ExCoroutine::ExStartCoroutine(PlatformPlay(std::move(lines)));
}

}  // namespace demo
