// The game-server client against a real loopback game server: pacing and the queue, the forms of
// every operation as the server reads them, failures answered as Fail, and the JSON conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <thread>

#include <httplib.h>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/characters/hero_portrait_data.h"
#include "game_server/game_server.h"
#include "net/encrypt_utility.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/payload_keys.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/services/application.h"
#include "platform/template_asset.h"
#include "support/content_folder.h"
#include "ui/framework/server_wait_window.h"

namespace {

using namespace std::chrono_literals;
using json = nlohmann::ordered_json;
using R = NetworkRequestResult;
using UI::ServerWaitWindow;

// One frame of a 60 Hz display, in seconds of the manual clock. Tests that must cross long
// intervals, such as the ping's, pass one-second frames instead.
constexpr float kFrame = 1.0f / 60.0f;

// Each test gets its own loopback server and an in-memory preference store, while the client comes
// from Instance() and is pointed at that server. TearDown does not restore the static settings of
// NetworkManager, so a test that switches useEncrypt must switch it back itself, also on its
// failing paths.
class GameServerClientTest : public platform_test::EngineTest {
 protected:
  void SetUp() override {
    // The client keeps its UUID in the preferences, so a memory store gives the test an identity
    // that does not depend on what an earlier run left on disk.
    platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>());
    RegisterContentTypes();
    const std::string built = test_support::BuiltContentFolder();
    ASSERT_FALSE(built.empty()) << "no built content";
    std::string error;
    auto spinner = platform::ReadTemplateFile(built + "/templates/builtin/prefab/window/system/server_wait.json", error);
    ASSERT_NE(spinner, nullptr) << error;
    // The spinner's template is registered before any request is made, since requests that show
    // the wait window need it. TearDown clears the registration again.
    ResourceManager::AddBuiltInPrefab(ServerWaitWindow::RES_ADDRESS, std::move(spinner));
    server = servers::GameServer::StartLoopback();
    ASSERT_NE(server, nullptr);
    net = NetworkManager::Instance();
    ASSERT_NE(net, nullptr);
    // The addresses can be read once the server is up, so this follows the start and its null
    // check.
    net->gameApiUrl = server->Address();
    net->gatewayUrl = server->GatewayAddress();
    // Well below the 10 s limit of FramesUntil, so a lost reply shows up as a Fail answer instead
    // of a wait that runs out.
    net->requestTimeoutMs = 3000;
  }
  void TearDown() override {
    ResourceManager::ClearBuiltInPrefabs();
    platform::Preferences::SetCurrent(nullptr);
  }

  // Frames of the manual clock, with a little real time between them for the transport, until the
  // condition holds (false after 10 s of real time).
  bool FramesUntil(const std::function<bool()>& done) {
    // The limit is taken from the steady clock because the manual clock moves a sixtieth of a
    // second per pass however short the pass is. The condition is tested first, so one that
    // already holds runs no frame at all.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1, kFrame);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // A plain request with a form of one entry; the answer lands in `answer`.
  struct Answer {
    // Counted rather than flagged, so a callback that runs twice fails a check for exactly one
    // call.
    int calls = 0;
    R result = R::None;
    std::string text;
  };
  // The callback holds a reference, so the Answer must stay alive and in place until the request
  // has been answered.
  NetworkManager::Callback Into(Answer& answer) {
    return [&answer](R result, const std::string& text) {
      ++answer.calls;
      answer.result = result;
      answer.text = text;
    };
  }
  // Takes a form from the pool and fills one entry. Callers that move the result into a request
  // keep no share of it themselves.
  static std::shared_ptr<RequestForm> Form(const std::string& key, json value) {
    auto form = RequestForm::Get();
    form->Set(key, std::move(value));
    return form;
  }
  // Lists the keys in the order they stand in the body. That works because json is the ordered
  // variant here; the default nlohmann::json would sort them and hide a wrong order.
  static std::vector<std::string> Keys(const json& body) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    return keys;
  }

  std::unique_ptr<servers::GameServer> server;
  // Borrowed from NetworkManager::Instance(); the fixture does not delete it.
  NetworkManager* net = nullptr;
};

// The start times are not observed directly. They are worked out from the request lock, which a
// starting request sets REQUEST_DELAY ahead of the current clock.
TEST_F(GameServerClientTest, TwoCallsInOneFrameStartOneAfterTheOtherAtLeastAPacingApart) {
  // With no delay the pacing is what holds the second request back. With 400 ms the manual clock
  // is normally far past the pacing when the reply comes, so only the unfinished first request
  // holds it.
  for (const auto delay : {0ms, 400ms}) {
    SCOPED_TRACE(delay.count());
    // The second request of the previous round may still have its lock ahead of the clock. Waiting
    // it out makes the first request below start inside its own call.
    ASSERT_TRUE(FramesUntil([&] { return net->RequestLockTime() < engine->clock().realtimeSinceStartup(); }));
    server->SetReplyDelay(delay);
    Answer first, second;
    net->RequestGameAPI("logs/etc", Form("n", 1), false, Into(first), true);
    // Read before the second call, while the lock still belongs to the first request.
    const double firstStart = net->RequestLockTime() - NetworkManager::REQUEST_DELAY;
    EXPECT_TRUE(net->IsRequestInFlight());
    net->RequestGameAPI("logs/etc", Form("n", 2), false, Into(second), true);
    // The count is one, not two, because the first request has already left the queue and is in
    // flight.
    EXPECT_EQ(net->QueuedRequestCount(), 1u);

    // Minus one means not seen yet, so each frame number is recorded once, at the first check
    // after the event.
    int64_t firstDoneFrame = -1, secondStartFrame = -1;
    double secondStart = 0.0;
    // The condition doubles as a probe: it runs between frames and notes when the first answer has
    // arrived and when the queue has emptied, which is the moment the second request starts.
    ASSERT_TRUE(FramesUntil([&] {
      if (first.calls == 1 && firstDoneFrame < 0) firstDoneFrame = engine->clock().frameCount();
      if (secondStartFrame < 0 && net->QueuedRequestCount() == 0) {
        secondStartFrame = engine->clock().frameCount();
        secondStart = net->RequestLockTime() - NetworkManager::REQUEST_DELAY;
      }
      return second.calls == 1;
    }));
    EXPECT_EQ(first.result, R::Success);
    EXPECT_EQ(first.text, "{}");
    EXPECT_EQ(second.result, R::Success);
    // The small allowance covers rounding in the subtraction of clock values; the gap itself must
    // be the full pacing.
    EXPECT_GE(secondStart - firstStart, NetworkManager::REQUEST_DELAY - 1e-6);
    // The second starts in a frame after the one that finished the first; with a slow reply, in
    // the very next frame.
    EXPECT_GT(secondStartFrame, firstDoneFrame);
    if (delay > 0ms) {
      EXPECT_EQ(secondStartFrame, firstDoneFrame + 1);
    }
    // The answer can arrive before the in-flight state clears, so the round ends only when the
    // client is idle again.
    ASSERT_TRUE(FramesUntil([&] { return !net->IsRequestInFlight(); }));
  }
  const auto received = server->ReceivedRequests();
  ASSERT_EQ(received.size(), 4u);
  // Two rounds of two requests arrive as 1, 2, 1, 2, so even positions hold 1 and odd ones 2.
  for (size_t i = 0; i < received.size(); ++i) EXPECT_EQ(received[i].body["n"], i % 2 == 0 ? 1 : 2) << i;
}

TEST_F(GameServerClientTest, AQueuedSaveAtTheHeadHoldsTheQueueWhileAutoSaveIsLocked) {
  Answer first, save, behind;
  net->RequestGameAPI("logs/etc", Form("n", 1), false, Into(first), true);
  net->RequestGameAPI(NetworkManager::GAME_API_SAVE_USER_DATA, Form("n", 2), false, Into(save), true);
  net->RequestGameAPI("logs/etc", Form("n", 3), false, Into(behind), true);
  // Locked after the calls: the first request is already on its way and is unaffected, while the
  // save now stands at the head of the queue.
  net->AutoSaveLock();
  ASSERT_TRUE(FramesUntil([&] { return first.calls == 1; }));
  Frames(60, kFrame);  // a second: long past the pacing
  // The save and the log behind it both remain. The log could be sent by itself, but the queue
  // does not let it overtake the save.
  EXPECT_EQ(net->QueuedRequestCount(), 2u);
  EXPECT_FALSE(net->IsRequestInFlight());
  EXPECT_EQ(server->ReceivedRequests().size(), 1u);

  net->AutoSaveUnlock();
  // Waiting for the last request is enough, because the queue keeps its order and the save must
  // have been answered before it.
  ASSERT_TRUE(FramesUntil([&] { return behind.calls == 1; }));
  EXPECT_EQ(save.calls, 1);
  const auto received = server->ReceivedRequests();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[1].path, "save/single");
  EXPECT_EQ(received[2].body["n"], 3);
}

TEST_F(GameServerClientTest, EveryOperationSendsItsEntriesInOrderWithTheTokenFirst) {
  using namespace Game::Network::Server;
  // This stored value is what the login forms send as assetDown, expected as 77 further down.
  platform::ProtectedPreferences::Current().SetInt64("AssetUpdateTime", 77);
  const std::string secret = "secret-token-0123";
  // Set directly, without a login, so that one known text can be looked for in both the bodies and
  // the logs.
  net->accessToken = secret;
  // The result each callback receives: requests succeed, and the operations that want a record
  // fail without one (the token names no account here: the withdrawal is refused; the mail take
  // reads its error answer and hands no record on).
  struct Case {
    // One row per operation: how to call it, the path the server should see, the exact key order,
    // the result handed to the callback and the values peculiar to it. The call wraps callbacks of
    // different shapes into one that takes the result alone.
    const char* name;
    std::function<void(NetworkManager&, std::function<void(R)>)> call;
    std::string path;
    std::vector<std::string> keys;
    R result;
    json values = json::object();
  };
  // Declared outside the table because the CreateUser row captures it by reference and runs later,
  // in the loop.
  const HeroPortraitData portrait;
  const std::vector<Case> cases = {
      {"Initialize", [](NetworkManager& n, auto done) { n.Initialize([done](R r, const auto&, const auto&) { done(r); }); },
       "gateway", {"store", "version", "uuid"}, R::Success},
      {"CheckUser", [](NetworkManager& n, auto done) { n.CheckUser(ZELRALoginType::Guest, "pot-1", [done](R r, const auto&) { done(r); }); },
       "checkuser", {"store", "version", "uuid", "gamePotId"}, R::Success},
      {"LoginAPIServer",
       [](NetworkManager& n, auto done) { n.LoginAPIServer(ZELRALoginType::Google, "pot-1", [done](R r, const auto&, const auto&) { done(r); }); },
       "login", {"store", "version", "uuid", "loginType", "gamePotId", "model", "assetDown"}, R::Success,
       {{"loginType", 1}, {"model", "headless"}}},
      {"GetRank", [](NetworkManager& n, auto done) { n.GetRank(RankType::level, 1, true, [done](R r, const auto&) { done(r); }); },
       "rank/list", {"accessToken", "version", "type", "ros"}, R::Success, {{"type", "level"}, {"ros", 1}}},
      {"DragonRankReward", [](NetworkManager& n, auto done) { n.DragonRankReward(2, false, [done](R r, const auto&) { done(r); }); },
       "rank/reward", {"accessToken", "version", "type", "part"}, R::Success, {{"type", "dragonrw"}, {"part", 2}}},
      {"GetUserInfoDetail", [](NetworkManager& n, auto done) { n.GetUserInfoDetail("u-9", true, [done](R r, const auto&) { done(r); }); },
       "rank/detail", {"accessToken", "version", "userId"}, R::Success, {{"userId", "u-9"}}},
      {"RequestMailGet", [](NetworkManager& n, auto done) { n.RequestMailGet([done](R r, const auto&) { done(r); }); },
       "mail/get", {"accessToken", "version"}, R::Success},
      {"RequestMailTake", [](NetworkManager& n, auto done) { n.RequestMailTake("all", [done](R r, const auto&) { done(r); }); },
       "mail/take", {"accessToken", "version", "mid"}, R::Success, {{"mid", "all"}}},
      {"Withdraw", [](NetworkManager& n, auto done) { n.Withdraw([done](R r, const auto&) { done(r); }); },
       "withdraw", {"accessToken", "version"}, R::Fail},
      {"GetData", [](NetworkManager& n, auto done) { n.GetData(SaveType::invtWpn, false, [done](R r, const auto&) { done(r); }); },
       "getdata", {"accessToken", "version", "reskey"}, R::Success, {{"reskey", "invtWpn"}}},
      // Last: its record hands the client a new access token.
      {"CreateUser",
       [&portrait](NetworkManager& n, auto done) {
         n.CreateUser(ZELRALoginType::Guest, "pot-1", "Hanbyeol", portrait, [done](R r, const auto&, const auto&) { done(r); });
       },
       "login", {"store", "version", "uuid", "nickName", "loginType", "gamePotId", "portrait", "model", "assetDown"}, R::Success,
       {{"loginType", 0}, {"nickName", "Hanbyeol"}, {"portrait", HeroPortraitData().ToServerData()}}},
  };
  // Opened before the loop so that the search for the token covers the log lines of every row.
  platform::LogCapture logs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the requests of earlier rows would still be listed and received[0] would belong
    // to the first row.
    server->ClearReceived();
    int calls = 0;
    R result = R::None;
    c.call(*net, [&](R r) {
      ++calls;
      result = r;
    });
    // Both conditions are needed: the callback may run while the request still counts as in
    // flight, and the next row should start from an idle client.
    ASSERT_TRUE(FramesUntil([&] { return calls > 0 && !net->IsRequestInFlight(); }));
    // Two spare frames give a mistaken second callback the chance to show before the count is
    // checked.
    Frames(2, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(ServerWaitWindow::IsShow());
    auto received = server->ReceivedRequests();
    // The login's first ping goes out beside it.
    std::erase_if(received, [](const auto& r) { return r.path == "ping"; });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, c.path);
    EXPECT_EQ(received[0].status, 200);
    // Whole lists are compared, so a missing, additional or misplaced entry fails.
    EXPECT_EQ(Keys(received[0].body), c.keys);
    // Shared entries and this operation's own, where sent.
    json values = {{"accessToken", secret}, {"store", 1}, {"uuid", NetworkManager::GetUUID()}, {"assetDown", 77},
                   {"version", platform::Application::version()}, {"gamePotId", "pot-1"}};
    // The row's own values are laid over the shared ones and would win on an equal key. A key with
    // no expected value, such as the model sent by CreateUser, is checked by name and position
    // alone.
    values.update(c.values);
    for (const auto& [key, value] : received[0].body.items()) {
      if (values.contains(key)) {
        EXPECT_EQ(value, values[key]) << key;
      }
    }
  }
  // Set by the two rows that log in, LoginAPIServer and CreateUser.
  EXPECT_TRUE(net->IsGameServerLogin);
  // The token reaches the server but never a log line.
  for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  // The withdrawal sends accessToken and version, yet its log line shows version alone: the
  // token's entry is left out of the logged form altogether.
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "[REQ] " + server->Address() + "/withdraw : " +
                                                         json{{"version", platform::Application::version()}}.dump()));
}

TEST_F(GameServerClientTest, AMissingTokenIsSentAsNullAndMailTakeKeepsTheVersionOfItsForm) {
  // The form already holds a version when it is handed over. The operation must keep that value
  // instead of the application's, and still place accessToken ahead of it.
  auto form = RequestForm::Get();
  form->Set("version", "9.9.9");
  int calls = 0;
  // The form is passed without moving it, so the test keeps a share and can look at it after the
  // request has finished.
  net->RequestMailTake("m-1", [&](R, const auto&) { ++calls; }, form);
  ASSERT_TRUE(FramesUntil([&] { return calls == 1; }));
  const json body = server->ReceivedRequests().at(0).body;
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"accessToken", "version", "mid"}));
  EXPECT_TRUE(body["accessToken"].is_null());
  EXPECT_EQ(body["version"], "9.9.9");
  // The form went back to its pool, emptied.
  EXPECT_EQ(form->Count(), 0u);
}

TEST_F(GameServerClientTest, ABurstOfRequestsGivesEveryFormBackToThePool) {
  // A dozen requests in one frame, as a player's quick taps or the scripted play post their logs:
  // each queued request holds its form until its answer.
  constexpr int kBurst = 12;
  // A burst no larger than the pool would pass without showing what happens to the forms beyond
  // it.
  static_assert(kBurst > RequestForm::kPoolSize);
  platform::LogCapture logs;
  // Sized in full beforehand, because the callbacks keep references to the elements and a growing
  // vector would move them.
  std::vector<Answer> answers(kBurst);
  // Plain addresses, kept only to recognise the forms later. They are compared and not followed,
  // since the forms have been given away.
  std::vector<const RequestForm*> sent;
  for (Answer& answer : answers) {
    // The list's size before the push serves as the number, so the requests carry 0 to 11.
    auto form = Form("n", static_cast<int>(sent.size()));
    sent.push_back(form.get());
    net->RequestGameAPI("logs/etc", std::move(form), false, Into(answer), true);
  }
  // The last request leaves the queue last, so its answer means the whole burst is done.
  ASSERT_TRUE(FramesUntil([&] { return answers.back().calls == 1; }));
  for (const Answer& answer : answers) EXPECT_EQ(answer.result, R::Success);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_EQ(logs.Count(platform::LogLevel::Warning), 0u) << logs.Texts(platform::LogLevel::Warning).front();
  // Every one of them is kept for the next burst: the same forms come out again, emptied.
  std::vector<std::shared_ptr<RequestForm>> again;
  // All twelve are taken before one is released, so the check covers the whole set and not one
  // form handed out again and again.
  for (int i = 0; i < kBurst; ++i) again.push_back(RequestForm::Get());
  for (const auto& form : again) {
    EXPECT_NE(std::find(sent.begin(), sent.end(), form.get()), sent.end());
    EXPECT_EQ(form->Count(), 0u);
  }
  // Returned by hand, because these forms were not passed to a request that would release them.
  for (auto& form : again) RequestForm::Release(form);
}

TEST_F(GameServerClientTest, FailedExchangesAnswerFailAndCloseTheSpinner) {
  // Arrange brings the failure about just before the request, and undo removes it once the answer
  // is in, so that the next round starts from a working setup.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> undo;
  };
  // The stopped server stands last: its undo does not start it again, so a row after it would fail
  // for that reason instead of its own. In the time-out row a reply after 800 ms meets a limit of
  // 150 ms.
  const std::vector<Case> cases = {
      {"HTTP 500", [&] { server->FailNext(500); }, [] {}},
      {"reply past the time-out", [&] { net->requestTimeoutMs = 150; server->SetReplyDelay(800ms); },
       [&] { net->requestTimeoutMs = 3000; server->SetReplyDelay(0ms); }},
      // A body the server cannot read as an envelope. (Another key would not do: the loopback
      // server reads the same process-wide key, so it would depend on when its thread looks.)
      {"unreadable body", [] { NetworkManager::useEncrypt = false; }, [] { NetworkManager::useEncrypt = true; }},
      {"server stopped", [&] { server->Stop(); }, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each failure is met by both kinds of request, the login with its typed reply and the plain
    // call with its text.
    for (const bool login : {true, false}) {
      // Idle and past the pacing, so the request is built and sent at once.
      ASSERT_TRUE(FramesUntil([&] { return !net->IsRequestInFlight() && net->RequestLockTime() < engine->clock().realtimeSinceStartup(); }));
      // Done after the wait for an idle client, so that a one-time failure such as FailNext is
      // meant for the request below and not for an earlier one.
      c.arrange();
      Answer answer;
      if (login) {
        net->LoginAPIServer(ZELRALoginType::Guest, "pot", [&](R result, const auto& reply, const std::string& text) {
          ++answer.calls;
          answer.result = result;
          answer.text = text;
          // Even a failed login passes on a reply object, so its callback does not receive an
          // empty optional here.
          EXPECT_TRUE(reply.has_value());
        });
      } else {
        net->RequestGameAPI("logs/game", Form("n", 1), true, Into(answer), true);
      }
      EXPECT_TRUE(net->IsRequestInFlight());
      EXPECT_TRUE(ServerWaitWindow::IsShow());
      ASSERT_TRUE(FramesUntil([&] { return answer.calls == 1; }));
      c.undo();
      EXPECT_EQ(answer.result, R::Fail);
      // The two paths report failure differently: the login's text is empty, while the plain
      // request passes on its fixed message.
      EXPECT_EQ(answer.text, login ? "" : "request fail");
      EXPECT_FALSE(net->IsGameServerLogin);
      EXPECT_FALSE(ServerWaitWindow::IsShow());
      // The count is checked besides the visibility, so that each opened spinner is known to have
      // been matched by a close.
      EXPECT_EQ(ServerWaitWindow::ReferenceCount(), 0);
    }
  }
  const auto received = server->ReceivedRequests();
  // The unreadable body row runs once as a login and once as a plain request, which makes two
  // answers with status 400. The list can still be read after the server has stopped.
  EXPECT_EQ(std::count_if(received.begin(), received.end(), [](const auto& r) { return r.status == 400; }), 2);
}

TEST_F(GameServerClientTest, ASecondRoutineWhileOneIsInFlightAnswersFailAndLetsGo) {
  // Keeps the first request in flight while the second routine is started beside it.
  server->SetReplyDelay(200ms);
  Answer first, second;
  net->RequestGameAPI("logs/etc", Form("n", 1), false, Into(first), true);
  auto form = Form("n", 2);
  // The spinner is opened by hand and its number given to the routine, which then has the duty of
  // closing it.
  const int spinner = ServerWaitWindow::Pop();
  platform::LogCapture logs;
  // Started directly, which goes round the queue that would otherwise have held the second request
  // back. No frame runs before the checks below, so the refusal must be complete when StartRoutine
  // returns.
  net->StartRoutine(net->RequestRawDataRoutine(server->Address() + "/logs/etc", form, spinner, Into(second), true));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "request 동시 요청!!"));
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(second.result, R::Fail);
  // The test still holds the form, so the zero shows that the refused routine emptied it and not
  // merely that it dropped its share.
  EXPECT_EQ(form->Count(), 0u);
  EXPECT_FALSE(ServerWaitWindow::IsShow());
  ASSERT_TRUE(FramesUntil([&] { return first.calls == 1; }));
  EXPECT_EQ(first.result, R::Success);
  // One request in total: the refused one did not reach the server.
  EXPECT_EQ(server->ReceivedRequests().size(), 1u);
}

TEST_F(GameServerClientTest, TheServerKeepsLogsAndAccountsAndCountsWhatArrived) {
  Answer login, log, etc;
  net->LoginAPIServer(ZELRALoginType::Guest, "pot-7", [&](R r, const auto&, const auto&) { ++login.calls; login.result = r; });
  // Kept in a variable so the same array can be compared with what the server stored.
  auto record = json::array({{{"code", "GOODS_gold"}, {"prevQty", "1"}, {"incDecQty", "2"}, {"nowQty", "3"}, {"etc", ""}}});
  auto gameLog = RequestForm::Get();
  gameLog->AddAll(json{{"version", "1"}, {"content", "황금 동굴"}, {"stime", 1}, {"etime", 2}, {"record", record}});
  net->RequestGameAPI(NetworkManager::GAME_API_LOG_GAME, gameLog, false, Into(log), true);
  net->RequestGameAPI(NetworkManager::GAME_API_LOG_ETC, Form("content", "etc"), false, Into(etc), true);
  // The last of the three in the queue, so the login and the game log have been answered as well.
  ASSERT_TRUE(FramesUntil([&] { return etc.calls == 1; }));
  EXPECT_EQ(login.result, R::Success);
  // The server finds accounts by the client's UUID, not by the gamePotId sent with the login.
  const auto account = server->FindAccount(NetworkManager::GetUUID());
  ASSERT_TRUE(account.has_value());
  EXPECT_EQ(account->gamePotId, "pot-7");
  const auto games = server->GameLogs();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].body["content"], "황금 동굴");
  EXPECT_EQ(games[0].body["record"], record);
  // A log form goes out as the caller filled it; the token is not added, although the login came
  // first.
  EXPECT_FALSE(games[0].body.contains("accessToken"));
  EXPECT_EQ(server->EtcLogs().size(), 1u);
  // The login's first ping goes out between the requests.
  ASSERT_TRUE(FramesUntil([&] { return server->CountsByPath()["ping"] == 1 && !net->IsPingInFlight(); }));
  // The lines follow the order of the paths, not of arrival: logs/etc stands before logs/game
  // although it was sent after it.
  EXPECT_EQ(server->Summary(), "login: 1\nlogs/etc: 1\nlogs/game: 1\nping: 1\n");
}

TEST_F(GameServerClientTest, TheLoginStartsThePingAndItsReplyIsRead) {
  Game::Network::Server::PingResponse announced;
  announced.newMail = true;
  announced.closeChat = true;
  announced.dragonRwd = 1;
  announced.photonFixedRegion = "jp";
  announced.evt = Game::Network::Server::RecordMap<Game::Network::Server::LongArray>{{"777", {1, 2, 3}}};
  server->SetPing(announced);
  const auto pings = [this] { return server->CountsByPath()["ping"]; };
  // Empty until a first reply has been read, which is what the wait below relies on.
  EXPECT_FALSE(net->LastPingData().has_value());
  R login = R::None;
  // Opened before the login because the error about the event is logged while the first ping's
  // reply is handled.
  platform::LogCapture capture;
  net->LoginAPIServer(ZELRALoginType::Guest, "pot", [&](R result, const auto&, const std::string&) { login = result; });
  ASSERT_TRUE(FramesUntil([&] { return net->LastPingData().has_value(); }));
  EXPECT_EQ(login, R::Success);
  EXPECT_EQ(pings(), 1);
  // A reference into the client's own record, so it is used only until the next ping; the later
  // check asks for the record again.
  const auto& ping = *net->LastPingData();
  EXPECT_TRUE(ping.newMail);
  EXPECT_TRUE(ping.closeChat);
  EXPECT_EQ(ping.dragonRwd, 1);
  EXPECT_EQ(ping.photonFixedRegion, "jp");
  // Its events went to the event list (777 has no row here).
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "<color=red> Event not exist - event id: 777</color>"));
  const json sent = server->ReceivedRequests().back().body;
  EXPECT_TRUE(sent.contains("accessToken"));
  EXPECT_EQ(sent["version"], platform::Application::version());

  // The next one 170 s of unscaled time later, held while another request is in flight.
  Frames(169, 1.0f);
  EXPECT_EQ(pings(), 1);
  // The 300 ms are real time, while the two one-second frames below take next to none. The clock
  // thus passes 170 s, at 171, with the reply still outstanding.
  server->SetReplyDelay(300ms);
  Answer held;
  net->RequestGameAPI(NetworkManager::GAME_API_LOG_ETC, Form("content", "etc"), false, Into(held), true);
  Frames(2, 1.0f);
  EXPECT_TRUE(net->IsRequestInFlight());
  EXPECT_EQ(pings(), 1) << "held by the request in flight";
  // Taken back so that the ping that was held does not wait for a slow reply of its own.
  server->SetReplyDelay(0ms);
  ASSERT_TRUE(FramesUntil([&] { return pings() == 2 && !net->IsPingInFlight(); }));
  EXPECT_EQ(held.calls, 1);

  // A reply that does not decipher leaves the last record and reads as no data.
  server->FailNext(200);
  platform::LogCapture broken;
  bool forced = false;
  // The callback tells whether the exchange worked, not whether the record could be read. It
  // reports true here although the log says no data, and the wait would run out if it reported
  // false.
  net->ForcePing([&](bool ok) { forced = ok; });
  ASSERT_TRUE(FramesUntil([&] { return forced; }));
  EXPECT_TRUE(broken.Contains(platform::LogLevel::Error, "ping reply : FAIL(no data)"));
  EXPECT_EQ(net->LastPingData()->photonFixedRegion, "jp");
  EXPECT_EQ(net->PingDelay(), 0.0f);
}

// The creation's and the account check's replies are read from the body as it came, deciphered.
TEST_F(GameServerClientTest, TheCreationAndAccountCheckRepliesReadTheirCipheredRecords) {
  using Game::Network::Server::CheckUserResponse;
  using Game::Network::Server::LoginData;
  // Encrypts the whole envelope as one text, the form in which PreProcess expects a body.
  const auto ciphered = [](const json& envelope) { return EncryptUtility::Encrypt(envelope.dump()); };
  const json status = {{"utcTime", 5}, {"code", 200}, {"message", "SUCCESS"}, {"notice", ""}};
  {
    std::optional<NetworkManager::Response<LoginData>> reply;
    // Filled beforehand to show that a good reply overwrites the text with an empty one.
    std::string info = "stale";
    R result = R::Success;
    const json login = {{"success", true}, {"status", status},
                        {"data", {{"info", {{"userId", "u-1"}, {"deviceIdentifier", "tok"}, {"lastSaveTime", 0},
                                            {"nickName", "별빛"}, {"closeChat", 0}, {"newMail", 0}, {"joinDateTime", 9}}},
                                  {"userSheet", {{"portrait", "[2,3,4,5,1,1]"}}}}}};
    NetworkManager::PreProcess(result, ciphered(login), reply, info);
    ASSERT_TRUE(reply && reply->data);
    EXPECT_EQ(reply->data->info.nickName, "별빛");
    EXPECT_EQ(reply->data->info.deviceIdentifier, "tok");
    // The look stays the text the server sent; it is not parsed into an array at this point.
    EXPECT_EQ(reply->data->sheet.portrait, "[2,3,4,5,1,1]");
    EXPECT_EQ(info, "");
  }
  {
    std::optional<NetworkManager::Response<CheckUserResponse>> reply;
    std::string info;
    R result = R::Success;
    const json check = {{"success", true}, {"status", status}, {"data", {{"isUser", true}, {"diff", false}, {"withdraw", 0}}}};
    NetworkManager::PreProcess(result, ciphered(check), reply, info);
    ASSERT_TRUE(reply && reply->data);
    EXPECT_TRUE(reply->data->isUser);
  }
  // No record: a body that does not decipher, the "{}" every other reply reads as, plain JSON, an
  // error answer (kept, for its code).
  const json error = {{"success", false}, {"error", {{"code", 1130}, {"message", "Duplicate_nickname"}, {"notice", ""}}}};
  // The same five bodies are read as both record types, so neither reader may invent a record from
  // an unusable body.
  for (const std::string& body : {std::string("garbage"), std::string("{}"), error.dump(), ciphered(error), std::string()}) {
    SCOPED_TRACE(body);
    std::optional<NetworkManager::Response<LoginData>> login;
    std::optional<NetworkManager::Response<CheckUserResponse>> check;
    std::string loginInfo, checkInfo;
    R result = R::Success;
    NetworkManager::PreProcess(result, body, login, loginInfo);
    NetworkManager::PreProcess(result, body, check, checkInfo);
    EXPECT_EQ(loginInfo, "FAIL(no data)");
    EXPECT_EQ(checkInfo, "FAIL(no data)");
    // Tests both levels, because the enciphered error answer does give a reply object, just one
    // without data.
    EXPECT_FALSE(login && login->data);
    EXPECT_FALSE(check && check->data);
    // PreProcess reports a missing record through the text and leaves the result as it was given,
    // so turning it into a failure is up to the caller.
    EXPECT_EQ(result, R::Success);
  }
  std::optional<NetworkManager::Response<LoginData>> refused;
  std::string info;
  R result = R::Success;
  NetworkManager::PreProcess(result, ciphered(error), refused, info);
  ASSERT_TRUE(refused.has_value());
  // This envelope has no status, so code() takes the number from the error part.
  EXPECT_EQ(refused->code(), 1130);
}

// Against the loopback server: no account, then the creation keeps the name and look sent, and the
// check reads the account back.
TEST_F(GameServerClientTest, TheCreationIsAnsweredFromTheAccountsTableAndTheCheckSeesIt) {
  struct Check {
    int calls = 0;
    R result = R::None;
    std::string text;
  } check;
  // One complete account check, from a cleared record to an idle client. It returns the outcome of
  // the wait, because a fatal gtest assertion cannot be used in a function that returns a value.
  const auto ask = [&] {
    check = {};
    net->CheckUser(ZELRALoginType::Guest, "pot-3", [&](R r, const std::string& t) {
      ++check.calls;
      check.result = r;
      check.text = t;
    });
    return FramesUntil([&] { return check.calls == 1 && !net->IsRequestInFlight(); });
  };
  ASSERT_TRUE(ask());
  // An unset value would mean that no check has been read yet, so this is asserted before the
  // value is followed.
  ASSERT_TRUE(net->HasAccount.has_value());
  EXPECT_FALSE(*net->HasAccount);
  EXPECT_EQ(check.text, "0");

  HeroPortraitData portrait;
  portrait.tone = 3;
  portrait.face = 7;
  portrait.hair.no = 5;
  portrait.race = 2;
  int calls = 0;
  R result = R::None;
  NetworkManager::LoginReply reply;
  net->CreateUser(ZELRALoginType::Guest, "pot-3", "한별", portrait, [&](R r, const NetworkManager::LoginReply& answer, const std::string&) {
    ++calls;
    result = r;
    reply = answer;
  });
  ASSERT_TRUE(FramesUntil([&] { return calls == 1 && !net->IsRequestInFlight(); }));
  EXPECT_EQ(result, R::Success);
  ASSERT_TRUE(reply && reply->data);
  EXPECT_EQ(reply->data->info.nickName, "한별");
  EXPECT_EQ(reply->data->info.userId, NetworkManager::GetUUID());
  // The look travels as JSON text, so the expected value is the array written out, not the array
  // itself.
  EXPECT_EQ(reply->data->sheet.portrait, json(portrait.ToServerData()).dump());
  EXPECT_TRUE(net->IsGameServerLogin);
  // The access token for later requests is the reply's deviceIdentifier.
  EXPECT_EQ(net->accessToken, reply->data->info.deviceIdentifier);
  const auto account = server->FindAccount(NetworkManager::GetUUID());
  ASSERT_TRUE(account.has_value());
  EXPECT_EQ(account->nickName, "한별");
  EXPECT_EQ(account->portrait, json(portrait.ToServerData()).dump());

  ASSERT_TRUE(ask());
  EXPECT_TRUE(*net->HasAccount);

  // A reply that does not decipher: Fail with no record, and the check leaves what it knew.
  server->FailNext(200);
  calls = 0;
  net->CreateUser(ZELRALoginType::Guest, "pot-3", "한별", portrait, [&](R r, const NetworkManager::LoginReply& answer, const std::string& text) {
    ++calls;
    result = r;
    reply = answer;
    EXPECT_EQ(text, "FAIL(no data)");
  });
  ASSERT_TRUE(FramesUntil([&] { return calls == 1 && !net->IsRequestInFlight(); }));
  // The HTTP status was 200, so the failure comes from the missing record and not from the
  // transport.
  EXPECT_EQ(result, R::Fail);
  EXPECT_FALSE(reply && reply->data);
  // FailNext covers one request and was used up by the creation, so it is set again for the check.
  server->FailNext(200);
  ASSERT_TRUE(ask());
  EXPECT_EQ(check.text, "FAIL(no data)");
  // Still true from the check before: an unreadable reply must not be taken for the absence of an
  // account.
  EXPECT_TRUE(*net->HasAccount);
}

TEST_F(GameServerClientTest, ReplyCodesDecideTheResultAndWhetherToGoOn) {
  using Game::Network::Server::Error;
  using Game::Network::Server::ResponseBase;
  using Game::Network::Server::Status;
  // A success envelope whose status carries the code, together with a notice text.
  const auto ok = [](int code) {
    ResponseBase r;
    r.success = true;
    r.status = Status{1, code, "", "under maintenance"};
    return std::optional<ResponseBase>(r);
  };
  // An error envelope: the code sits in the error part and no status is set.
  const auto error = [](int code) {
    ResponseBase r;
    r.error = Error{code, "m", ""};
    return std::optional<ResponseBase>(r);
  };
  struct Case {
    R result;
    std::optional<ResponseBase> reply;
    R expected;
    std::string info;
    bool goOn;
    bool notice;
  };
  // The info text follows the kind of envelope and the result follows the code. A status of 403
  // therefore gives Quit while the text says SUCCESS, error 700 fails but lets the game go on, and
  // 1403 leaves a notice without stopping anything.
  const std::vector<Case> cases = {
      {R::Success, ok(200), R::Success, "SUCCESS", true, false},
      {R::Success, error(700), R::Fail, "FAIL(700)", true, false},
      {R::Success, ok(403), R::Quit, "SUCCESS", false, true},
      {R::Success, error(1120), R::Quit, "FAIL(1120)", false, true},
      {R::Success, ok(1403), R::Success, "SUCCESS", true, true},
      {R::Fail, std::nullopt, R::Quit, "request fail", false, true},
  };
  for (const Case& c : cases) {
    R result = c.result;
    // Starts as the transport's failure text. A reply replaces it, and the last row, which has
    // none, keeps it.
    std::string info = "request fail";
    // A new client for each row, so that a notice or lock left by one reply cannot satisfy the
    // checks of the next.
    NetworkManager fresh;
    EXPECT_EQ(fresh.ProcResponse(result, info, c.reply), c.goOn) << static_cast<int>(c.reply ? c.reply->code() : 0);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(info, c.info);
    EXPECT_EQ(fresh.LastNotice().has_value(), c.notice);
    // The auto-save lock goes with Quit alone; a plain Fail leaves saving possible.
    EXPECT_EQ(fresh.IsAutoSaveLocked(), c.expected == R::Quit);
  }
}

// A peer that answers every post with the same plain JSON, as a server with the cipher off does.
class PlainPeer {
 public:
  explicit PlainPeer(std::string reply) : reply_(std::move(reply)) {
    // The pattern matches every path, so the login, the mail request and the ping get the same
    // body.
    server_.Post(R"(/.*)", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(reply_, "application/json");
    });
    // Bound before the thread starts, so the port number is known here and not written by another
    // thread.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~PlainPeer() {
    // Stopping makes the listening call return. Without it the join would wait forever, and
    // without the join the destruction of a running std::thread would end the program.
    server_.stop();
    thread_.join();
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  // Set before the server starts and only read afterwards, so the handler needs no lock.
  std::string reply_;
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
};

TEST_F(GameServerClientTest, ReplyLogsMaskTheAccessTokenWithTheCipherOff) {
  const std::string token = "plain-token-4567";
  // Spaced as a pretty-printing server writes it, the token in both places a reply carries one.
  const json reply = {{"success", true},
                      {"status", {{"code", 200}, {"utcTime", 1}}},
                      {"data", {{"info", {{"userId", "u-1"}, {"deviceIdentifier", token}}}, {"accessToken", token}}}};
  // The indent of 2 also puts a space after each colon, so the masking has to cope with spacing
  // between key and value.
  PlainPeer peer(reply.dump(2));
  net->gameApiUrl = peer.Address();
  net->accessToken = token;
  NetworkManager::useEncrypt = false;
  platform::LogCapture logs;
  int calls = 0;
  net->LoginAPIServer(ZELRALoginType::Guest, "pot-1", [&](R, const auto&, const auto&) { ++calls; });
  net->RequestMailTake("all", [&](R, const auto&) { ++calls; });
  // The login's first ping is answered by the same peer. It goes out a frame after the login, or
  // later while the mail request is in flight, so the wait lasts until its reply is logged too.
  const auto repliesLogged = [&] {
    size_t count = 0;
    for (const auto& line : logs.Lines()) count += line.text.starts_with("[RES] ");
    return count;
  };
  // The outcome is stored instead of asserted at once, because a fatal assertion would leave the
  // test with the cipher still switched off for those that follow.
  const bool answered = FramesUntil([&] {
    return calls == 2 && repliesLogged() >= 3 && !net->IsRequestInFlight() && !net->IsPingInFlight();
  });
  NetworkManager::useEncrypt = true;
  ASSERT_TRUE(answered);
  size_t replies = 0, logins = 0;
  for (const auto& line : logs.Lines()) {
    EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    const bool res = line.text.starts_with("[RES] "), login = line.text.starts_with("OnLogin result : ");
    if (!res && !login) continue;
    // The flags are added as numbers, 0 or 1, so each line counts towards the one kind it belongs
    // to.
    replies += res;
    logins += login;
    EXPECT_NE(line.text.find("\"deviceIdentifier\": \"***\""), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("\"accessToken\": \"***\""), std::string::npos) << line.text;
    // An ordinary field must stay readable, which shows that the masking is limited to the token's
    // fields.
    EXPECT_NE(line.text.find("\"userId\": \"u-1\""), std::string::npos) << line.text;
  }
  // Login, mail and ping make three. Without the counts the loop would also pass if no reply had
  // been logged.
  EXPECT_EQ(replies, 3u);
  EXPECT_EQ(logins, 1u);
}

TEST_F(GameServerClientTest, WithARefusedKeySettingEveryRequestIsRefusedNamingIt) {
  ::setenv(PayloadKeys::kGameServerKeyVariable, std::string(40, 'k').c_str(), 1);
  // Makes the key be worked out again from the environment, so the reset is needed after setting
  // the variable and again after removing it.
  PayloadKeys::Reset();
  platform::LogCapture logs;
  Answer answer;
  net->RequestGameAPI("logs/etc", Form("n", 1), false, Into(answer), true);
  // Stored so that the variable is removed and the keys reset before a failed wait can end the
  // test.
  const bool answered = FramesUntil([&] { return answer.calls == 1 && !net->IsRequestInFlight(); });
  ::unsetenv(PayloadKeys::kGameServerKeyVariable);
  PayloadKeys::Reset();
  ASSERT_TRUE(answered);
  EXPECT_EQ(answer.result, R::Fail);
  EXPECT_TRUE(server->ReceivedRequests().empty()) << "nothing was sent, under no key or the default";
  // The refusal must name the variable to be mended, so a bare error line is not enough.
  bool named = false;
  for (const std::string& line : logs.Texts(platform::LogLevel::Error))
    named = named || (line.starts_with("request refused : ") && line.find(PayloadKeys::kGameServerKeyVariable) != std::string::npos);
  EXPECT_TRUE(named);
  // Mended, the next request goes out.
  Answer next;
  net->RequestGameAPI("logs/etc", Form("n", 2), false, Into(next), true);
  ASSERT_TRUE(FramesUntil([&] { return next.calls == 1; }));
  EXPECT_EQ(next.result, R::Success);
}

TEST(GameServerJsonTest, ConversionsEscapeAndReadBackWithoutThrowing) {
  // The JSON text is percent-escaped: [ becomes %5B, the comma %2C and ] %5D.
  EXPECT_EQ(NetworkManager::SerializeObject(std::vector<int>{1, 2}), "%5B1%2C2%5D");
  EXPECT_EQ(NetworkManager::DeserializeJsonStringForStruct<std::vector<int>>("%5B1%2C2%5D"), (std::vector<int>{1, 2}));
  const nlohmann::json value = {{"name", "한 글"}, {"n", 3}};
  EXPECT_EQ(NetworkManager::DeserializeJsonString<nlohmann::json>(NetworkManager::SerializeObject(value)), value);
  // A number written as a quoted string is accepted where an integer is wanted.
  EXPECT_EQ(NetworkManager::DeserializeJsonStringForStruct<int>("\"5\""), 5);
  EXPECT_EQ(NetworkManager::DeserializeJsonStringForStruct<int>("null"), std::nullopt);
  EXPECT_EQ(NetworkManager::DeserializeJsonStringForStruct<int>(""), std::nullopt);
  // Opened after the conversions above, so the count of one error belongs to the broken text
  // alone.
  platform::LogCapture logs;
  // Unescapes to {broken, which is not JSON: the caller gets no value and one logged error instead
  // of an exception.
  EXPECT_EQ(NetworkManager::DeserializeJsonStringForStruct<int>("%7Bbroken"), std::nullopt);
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 1u);
  EXPECT_THROW(NetworkManager::SendBitic(1), std::logic_error);
  // A plus becomes a space and %41 an A, while %zz is not a hexadecimal pair and stays as written.
  EXPECT_EQ(NetworkManager::UrlUnescape("a+b%zz%41"), "a b%zzA");
}

TEST(GameServerJsonTest, AReplyIsReadOnlyWithTheCipherOff) {
  struct Case {
    bool cipher;
    std::string body;
    std::string read;
  };
  // With the cipher on, a body that is not empty reads as {} whatever it holds, and an empty one
  // stays empty. With it off the body is passed on unchanged.
  const std::vector<Case> cases = {{true, "any reply", "{}"}, {true, "", ""}, {false, "{\"a\":1}", "{\"a\":1}"}, {false, "", ""}};
  for (const Case& c : cases) {
    NetworkManager::useEncrypt = c.cipher;
    platform::HttpResponse response;
    response.status = 200;
    response.body = c.body;
    R result = R::Success;
    std::string text;
    NetworkManager::GetResponseData(response, result, text);
    EXPECT_EQ(text, c.read) << c.cipher << " " << c.body;
    EXPECT_EQ(result, R::Success);
  }
  // The switch is shared by the whole process. The checks in the loop do not end the test, so this
  // line is reached even when one fails.
  NetworkManager::useEncrypt = true;
}

TEST(GameServerJsonTest, TheUuidIsMadeOnceAndKept) {
  // This test does not use the fixture, so it brings its own empty store and removes it at the
  // end.
  platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>());
  const std::string uuid = NetworkManager::GetUUID();
  // 32 hexadecimal digits and four hyphens. Position 14 follows the second hyphen and holds the
  // version digit, 4 for a random UUID.
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_EQ(uuid[8], '-');
  EXPECT_EQ(uuid[14], '4');
  EXPECT_EQ(NetworkManager::GetUUID(), uuid);
  EXPECT_EQ(platform::Preferences::GetString("UUID"), uuid);
  platform::Preferences::SetCurrent(nullptr);
}

TEST_F(GameServerClientTest, ThePendingLogPostsThroughTheClientAndAFailedPostKeepsItsRecords) {
  LogSingleTon* log = LogSingleTon::Instance();
  // The pending list is static, so records left by an earlier test would spoil the counts below.
  log->ClearRecords();
  // Refused first: the records come back, ahead of one added while the post was under way.
  server->FailNext(500);
  log->addRecordes(LogGoodsData("골드", 10, 5, 15), false);
  log->saveLogData("캐릭터", "");
  // The list is emptied as soon as the post begins, which keeps a record added meanwhile apart
  // from those being sent.
  EXPECT_TRUE(LogSingleTon::PendingRecords().empty());
  log->addRecordes(LogGoodsData("젬", 1, 1, 2), false);
  // Two means that the refused record has come back beside the new one.
  ASSERT_TRUE(FramesUntil([&] { return LogSingleTon::PendingRecords().size() == 2; }));
  EXPECT_EQ(LogSingleTon::PendingRecords()[0].code, "골드");
  EXPECT_TRUE(server->GameLogs().empty());

  // Taken: both records reach the server's table, the list is empty, nothing is sent twice.
  ASSERT_TRUE(FramesUntil([&] { return !net->IsRequestInFlight(); }));
  log->saveLogData("캐릭터", "부활(1-2)");
  ASSERT_TRUE(FramesUntil([&] { return server->GameLogs().size() == 1; }));
  const json body = server->GameLogs()[0].body;
  EXPECT_EQ(body["content"], "캐릭터");
  EXPECT_EQ(body["subcontent"], "부활(1-2)");
  // Both records travel in one post, the returned one first.
  ASSERT_EQ(body["record"].size(), 2u);
  EXPECT_EQ(body["record"][1]["code"], "젬");
  // A few more frames, so that a record put back or a repeated post would show.
  Frames(5, kFrame);
  EXPECT_TRUE(LogSingleTon::PendingRecords().empty());
  EXPECT_EQ(server->GameLogs().size(), 1u);
}

TEST_F(GameServerClientTest, TheProbeAnswersByTheTransportAndAFailedPingStartsTheLostNetworkFlow) {
  std::vector<R> answers;
  net->CreateRequest(server->Address() + "/anything", [&answers](R result) { answers.push_back(result); });
  ASSERT_TRUE(FramesUntil([&] { return answers.size() == 1; }));
  EXPECT_EQ(answers[0], R::Success) << "any reply is a working network";
  server->Stop();
  // With the server stopped the connection itself fails, which is the case the probe counts as no
  // network.
  net->CreateRequest(server->Address() + "/anything", [&answers](R result) { answers.push_back(result); });
  ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers[1], R::Fail);

  platform::LogCapture log;
  // The ping's handler is called directly, so both outcomes are tried without waiting for the
  // ping's interval.
  net->OnRequestFinished_Ping(R::Success);
  EXPECT_FALSE(net->IsAutoSaveLocked());
  net->OnRequestFinished_Ping(R::Fail);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Ping Failed"));
  // A failed ping locks the auto-save, which a successful one left open just before.
  EXPECT_TRUE(net->IsAutoSaveLocked());
}

}  // namespace
