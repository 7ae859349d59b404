// The network manager's watch over the session: a second device saving the same account, the
// content locks of the remote configuration, the reachability of the internet and the ban mark,
// and the one way out when either is lost: back to the title scene.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/system_notice_channel.h"
#include "core/toast_channel.h"
#include "net/cloud_save_manager.h"
#include "net/network_manager.h"
#include "net/notice_popup_channel.h"
#include "net/remote_config_channel.h"
#include "net/task_extensions.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/services/network_reachability.h"

namespace {

// 180 s in 100-ns ticks.
constexpr int64_t kDuplicateLoginTicks = 1'800'000'000;

constexpr const char* kNetworkFailTextKey = "error_access_token";
constexpr const char* kBannedTextKey = "notice_banned_user";
constexpr const char* kContentsLockKey = "contentsLock";

std::string Text(const char* key) { return StringManager::Instance()->GetText(key); }

void PostToMainThread(std::function<void()> action) {
  if (platform::Engine* engine = platform::Engine::Current()) engine->dispatcher().Post(std::move(action));
}

}  // namespace

ContentsEnumWrapper ReadContentsEnumWrapper(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text);
  if (!document.is_object()) throw std::invalid_argument("the lock list is not a JSON object");
  ContentsEnumWrapper wrapper;
  // A missing or null list reads as no lock, as the engine's reader leaves it empty.
  const auto values = document.find("values");
  if (values == document.end() || values->is_null()) return wrapper;
  if (!values->is_array()) throw std::invalid_argument("values is not an array");
  for (const auto& value : *values) {
    if (!value.is_number_integer()) throw std::invalid_argument("a value is not a whole number: " + value.dump());
    // Cut to 32 bits, 4294967299 would close feature 3.
    const bool fits = value.is_number_unsigned() ? std::in_range<int32_t>(value.get<uint64_t>())
                                                 : std::in_range<int32_t>(value.get<int64_t>());
    if (!fits) throw std::out_of_range("a value is out of range: " + value.dump());
    wrapper.values.push_back(static_cast<ContentsType>(value.get<int32_t>()));
  }
  return wrapper;
}

bool NetworkManager::IsDuplicateLogin(int64_t time) {
  const platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr) return false;
  const int64_t now = engine->clock().UtcNowTicks();
  // Compared without a difference, which could leave 64 bits for a corrupt saved time.
  return time >= now - kDuplicateLoginTicks && time <= now + kDuplicateLoginTicks;
}

void NetworkManager::UpdateContentLock(const std::string& remoteString) {
  if (remoteString.empty()) return;
  try {
    const ContentsEnumWrapper wrapper = ReadContentsEnumWrapper(remoteString);
    std::vector<std::string> names;
    names.reserve(wrapper.values.size());
    std::string joined;
    for (const ContentsType type : wrapper.values) {
      names.push_back(platform::EnumToString(type));
      if (!joined.empty()) joined += ",";
      joined += names.back();
    }
    LogUtil::LogWarning("Content Lock Updated: " + joined);
    conLock = std::move(names);
  } catch (const std::exception& e) {
    LogUtil::LogError(std::string("UpdateContentLock Exception : ") + e.what());
  }
}

bool NetworkManager::ContentLock(ContentsType type) {
  if (!HasInstance()) return false;
  const auto& locks = Instance()->conLock;
  if (!locks) return false;
  const std::string name = platform::EnumToString(type);
  for (const std::string& locked : *locks)
    if (locked == name) return true;
  return false;
}

void NetworkManager::CheckOnline() {
  if (checkNetErrorRoutine.IsRunning()) StopRoutine(checkNetErrorRoutine);
  checkNetErrorRoutine = StartRoutine(CheckNetErrorRoutine());
}

void NetworkManager::CheckBan() {
  if (periodCheckRoutine.IsRunning()) StopRoutine(periodCheckRoutine);
  periodCheckRoutine = StartRoutine(PeriodCheckRoutine());
}

platform::Routine NetworkManager::CheckNetErrorRoutine() {
  while (true) {
    switch (platform::NetworkReachability::internetReachability()) {
      case platform::InternetReachability::LocalAreaNetwork: LogUtil::Log("📡 Wi-Fi"); break;
      case platform::InternetReachability::CarrierDataNetwork: LogUtil::Log("📶 Mobile data"); break;
      default:
        LogUtil::Log("❌ No internet");
        NetworkFailProcess();
        co_return;
    }
    co_await platform::WaitForSecondsRealtime{onlineCheckSeconds};
  }
}

platform::Routine NetworkManager::PeriodCheckRoutine() {
  const platform::ObjectRef<NetworkManager> self(this);
  const std::function<void(const bool&)> onFetched = [self](const bool& fetched) {
    if (!fetched) return;
    PostToMainThread([self] {
      NetworkManager* network = self.Get();
      if (network == nullptr) return;
      platform::RemoteConfigService* config = RemoteConfigChannel::Service();
      const std::string text = config != nullptr ? config->appConfig().GetString(kContentsLockKey, "{}") : "{}";
      network->UpdateContentLock(text);
      LogUtil::LogWarning("Updated Content Lock Info: " + text);
    });
  };
  // Each awaited routine is made in a statement of its own: with the task and the callback as
  // temporaries of the co_await expression, GCC 12 released them while the routine still used them.
  while (true) {
    LogUtil::Log("CheckBan");
    bool banned = false;
    const std::function<void(const bool&)> onBanned = [&banned](const bool& answer) { banned = answer; };
    platform::Routine banCheck = TaskExtensions::AsCoroutine<bool>(CloudSaveManager::Instance()->IsBannedUser(), onBanned);
    co_await std::move(banCheck);
    if (banned) {
      // Handed over to a later main-thread update, never run inside the task's completion.
      PostToMainThread([self] {
        LogUtil::LogWarning("Ban User Detected");
        if (NetworkManager* network = self.Get()) network->BanUserProcess();
      });
      co_return;
    }
    platform::Routine fetch = TaskExtensions::AsCoroutine<bool>(RemoteConfigChannel::FetchConfigsAsync(), onFetched);
    co_await std::move(fetch);
    co_await platform::WaitForSecondsRealtime{periodCheckSeconds};
  }
}

void NetworkManager::CreateRequest(const std::string& url, std::function<void(NetworkRequestResult)> callback) {
  Http().Get(url, requestTimeoutMs, [callback = std::move(callback)](const platform::HttpResponse& response) {
    if (callback) callback(response.transportError || response.timedOut ? NetworkRequestResult::Fail : NetworkRequestResult::Success);
  });
}

void NetworkManager::OnRequestFinished_Ping(NetworkRequestResult result) {
  if (result == NetworkRequestResult::Success) return;
  const auto fail = [this] {
    if (checkNetErrorRoutine.IsRunning()) StopRoutine(checkNetErrorRoutine);
    NetworkFailProcess();
  };
  try {
    LogUtil::LogWarning("Ping Failed");
    fail();
  } catch (const std::exception& e) {
    // The lost-network flow still runs once, after the failure is noted.
    LogUtil::LogError(std::string("Ping Exception : ") + e.what());
    fail();
  }
}

void NetworkManager::NetworkFailProcess() { RestartFromTitle(kNetworkFailTextKey); }

void NetworkManager::BanUserProcess() { RestartFromTitle(kBannedTextKey); }

void NetworkManager::RestartFromTitle(const char* textKey) {
  ToastChannel::Pop(textKey);
  const std::string reason = Text(textKey);
  ZELRA::ZELRAStatics::SetRestartInfo(ZELRA::RestartInfo("", reason));
  AutoSaveLock();
  // No buttons: the countdown answers; any answer returns to the title scene.
  const std::string message = reason + Text("notice_game_restart");
  const auto goTitle = [](int /*response*/) { GameContext::GoTitle(); };
  SystemNoticeChannel::Show("", message, "", "", goTitle);
  if (platform::Component* notice = NoticePopupChannel::ShownSystemNotice()) {
    // The notice on screen counts down and answers by itself.
    NoticePopupChannel::Open(notice, "", message, "", "", goTitle, Text("notice_go_title"), restartCountdownSeconds);
    return;
  }
  // Without a window (no UI root yet) the countdown is ours.
  restartCountdownLeft = restartCountdownSeconds;
  restartCountdown.Start(*this, 1.0, 1.0, [this] { OnRestartCountdownTick(); });
}

void NetworkManager::OnRestartCountdownTick() {
  if (--restartCountdownLeft > 0) return;
  restartCountdown.Stop();
  // The countdown's own answer: to the title scene, even when another notice replaced this one.
  GameContext::GoTitle();
}
