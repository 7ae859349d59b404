// The game-server client's game logs, and the poster the pending log list posts through.
#include <utility>

#include "core/log_util.h"
#include "net/game_log_form.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/request_form.h"
#include "platform/object.h"

// Builds request forms for game and etc logs, sends them through RequestGameAPI, and wraps the
// caller's callback so that any result other than Success is first logged as a warning. The
// wrapper then passes the result and text on unchanged, or stops there if the callback is empty.
// InstallGameLogPoster gives LogSingleTon a function that leads back into RequestGameLog, so logs
// posted from there take the same route as direct ones.
NetworkManager::Callback NetworkManager::GameLogCompletion(Callback completed) {
  return [this, completed = std::move(completed)](NetworkRequestResult result, const std::string& text) {
    OnRequestGameLogCmd(result, text);
    if (completed) completed(result, text);
  };
}

void NetworkManager::RequestGameLog(const std::string& content, std::span<const LogGoodsData> records,
                                    std::optional<int64_t> startTime, std::optional<int64_t> endTime,
                                    const std::string& sub, Callback completed) {
  std::shared_ptr<RequestForm> form = RequestForm::Get();
  // Each missing time falls back to ServerTime() separately: with startTime 500 and no endTime,
  // the entries get 500 and the current server time.
  form->AddAll(GameLogForm::Entries(content, records, startTime.value_or(ServerTime()), endTime.value_or(ServerTime()), sub));
  RequestGameAPI(GAME_API_LOG_GAME, std::move(form), false,
                 GameLogCompletion(std::move(completed)),
                 true);
}

void NetworkManager::RequestGameLogUsePool(const std::string& content, std::span<const LogGoodsData> records,
                                           std::optional<int64_t> startTime, std::optional<int64_t> endTime,
                                           const std::string& sub, Callback completed) {
  RequestGameLog(content, records, startTime, endTime, sub, std::move(completed));
}

void NetworkManager::RequestEtcLog(const std::string& content, const std::string& records, const std::string& sub,
                                   Callback completed) {
  std::shared_ptr<RequestForm> form = RequestForm::Get();
  form->AddAll(GameLogForm::EtcEntries(content, records, sub));
  RequestGameAPI(GAME_API_LOG_ETC, std::move(form), false,
                 GameLogCompletion(std::move(completed)),
                 true);
}

void NetworkManager::OnRequestGameLogCmd(NetworkRequestResult result, const std::string& text) {
  // A failed log ends here as a warning; this handler does not queue or resend it.
  if (result != NetworkRequestResult::Success) LogUtil::LogWarning("game log not taken: " + text);
}

void NetworkManager::InstallGameLogPoster() {
  // The poster is kept outside this object, so it holds an ObjectRef and checks it on each call
  // instead of relying on a bare this.
  LogSingleTon::SetPoster([self = platform::ObjectRef<NetworkManager>(this)](
                              const std::string& content, LogSingleTon::Records records, int64_t start, int64_t end,
                              const std::string& sub, LogSingleTon::Completed done) {
    if (!self.IsAlive()) {
      // Reporting false here means the caller still gets an answer when the manager is gone.
      if (done) done(false);
      return;
    }
    self.Get()->RequestGameLog(content, records, start, end, sub,
                               [done](NetworkRequestResult result, const std::string&) {
                                 if (done) done(result == NetworkRequestResult::Success);
                               });
  });
}
